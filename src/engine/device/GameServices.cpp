/*
 * Stands in for a phone's game service: each request is recorded through the plug-in layer, then
 * answered from memory a frame later. Progress and best scores share one in-memory object and last
 * for the run, whereas the signed-in player is read from disk at each request. The signing key has
 * to be set before the local player is asked for, as the signature is made at that moment.
 */
#include "engine/device/GameServices.h"

#include <map>

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Plugin.h"
#include "engine/device/Signature.h"
#include "engine/runtime/Task.h"

namespace engine::gameServices {
namespace {

constexpr char kService[] = "GameServices";
constexpr double kComplete = 100.0;
/// The signed-in player's id and alias, separated by a tab, in a file of the phone's own beside the game's data: the
/// service is the phone's, and keeps its player however the game's settings are cleared, or the game installed again.
std::filesystem::path playerFile() { return device::dataFolder() / "game-services"; }

struct Service : Tracked {
  std::string key;
  std::map<std::string, double> progress;
  std::map<std::string, std::int64_t> bestScores;
};

Service& service() {
  // Allocated and not freed, so it stays valid for tasks and callers that still run during program
  // exit.
  static auto& instance = *new Service;
  return instance;
}

// The callback is taken by value so that it lives in the coroutine across the wait; a reference
// could dangle by the next frame.
Task answerLater(std::function<void()> answer) {
  co_await nextFrame();
  answer();
}

void later(std::function<void()> answer) { tasks::start(service(), answerLater(std::move(answer))); }

}  // namespace

void loadAchievements(std::function<void(const std::vector<Achievement>&)> loaded) {
  plugin::call(kService, "loadAchievements");
  later([loaded = std::move(loaded)] {
    std::vector<Achievement> achievements;
    // The list is built when the answer is due, so progress reported later in the same frame as
    // the request is included.
    for (const auto& [id, percent] : service().progress) achievements.push_back({id, percent >= kComplete});
    if (loaded) loaded(achievements);
  });
}

void reportProgress(const std::string& id, double percent, std::function<void(bool)> reported) {
  plugin::call(kService, "reportProgress", {id, percent});
  double& kept = service().progress[id];
  // Progress does not fall: after a report of 40, one of 30 leaves 40. A new id starts at 0.
  kept = std::max(kept, percent);
  later([reported = std::move(reported)] {
    if (reported) reported(true);
  });
}

void reportScore(std::int64_t score, const std::string& board, std::function<void(bool)> reported) {
  plugin::call(kService, "reportScore", {score, board});
  std::int64_t& best = service().bestScores[board];
  best = std::max(best, score);
  later([reported = std::move(reported)] {
    if (reported) reported(true);
  });
}

void showLeaderboards() { plugin::call(kService, "showLeaderboards"); }
void showAchievements() { plugin::call(kService, "showAchievements"); }
void showChallenges() { plugin::call(kService, "showChallenges"); }

void setSigningKey(std::string key) { service().key = std::move(key); }

void signIn(const std::string& id, const std::string& alias) {
  files::writeAtomically(playerFile(), id + '\t' + alias);
}

std::optional<LocalPlayer> localPlayer() {
  const std::string stored = files::read(playerFile()).value_or("");
  const std::size_t tab = stored.find('\t');
  // A missing file reads as empty text and has no tab; an empty id puts the tab at 0. Both mean
  // nobody is signed in.
  if (tab == 0 || tab == std::string::npos) return std::nullopt;
  const std::string id = stored.substr(0, tab);
  // The split is at the first tab, so an alias may hold further tabs.
  return LocalPlayer{id, stored.substr(tab + 1), signature::of(service().key, id)};
}

}  // namespace engine::gameServices
