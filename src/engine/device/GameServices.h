// The phone's game service as the iPhone offers it: the local player's achievements, scores and the service's own
// views. No phone is here: the service keeps what it was told for this run, and every call is recorded as a call of
// the plug-in class "GameServices", so that journeys can see it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::gameServices {

struct Achievement {
  std::string id;
  bool completed = false;
};

/// Answers in the next frame, as the service does.
void loadAchievements(std::function<void(const std::vector<Achievement>&)> loaded);
void reportProgress(const std::string& id, double percent, std::function<void(bool)> reported);
void reportScore(std::int64_t score, const std::string& board, std::function<void(bool)> reported);
void showLeaderboards();
void showAchievements();

}  // namespace engine::gameServices
