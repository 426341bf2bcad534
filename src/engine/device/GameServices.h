// The phone's game service as the iPhone offers it: the local player's achievements, scores and the service's own
// views. No phone is here: the service keeps what it was told for this run, and every call is recorded as a call of
// the plug-in class "GameServices", so that journeys can see it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
/// The service's challenges between its players, which the iPhone's newer service offers.
void showChallenges();

/// The service's player signed in on this device, with the service's proof of his id for the game's server.
struct LocalPlayer {
  std::string id, alias, signature;
};
/// What the service signs its players' ids with.
void setSigningKey(std::string key);
/// The owner of the device signs in to the service; he stays signed in on this device from then on.
void signIn(const std::string& id, const std::string& alias);
/// Nobody until someone has signed in on this device.
std::optional<LocalPlayer> localPlayer();

}  // namespace engine::gameServices
