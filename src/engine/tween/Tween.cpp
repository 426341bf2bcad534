/*
 * Keeps a node's tweens as shared entries in a component on that node, added when the first one
 * starts. Starting appends an entry, each update advances the unpaused ones by the frame time, and
 * stopping only flags them. Flagged entries are dropped at the end of an update.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Scene.h"

namespace engine::tween {
namespace {

/// The tweens of one node.
class TweenHost : public Component {
  VG_CLASS(TweenHost, Component)

  struct Entry {
    float seconds;
    Ease ease;
    std::function<void(float)> apply;
    Done done;
    bool isMove = false, paused = false, ended = false;
    float elapsed = 0;
  };

  void Update() override {
    // Goes over a copy, since a callback may start a tween and grow the list; such a tween waits
    // for the next update. The copy shares its entries, so a stop made in one callback also holds
    // for the entries after it.
    for (const auto& entry : std::vector(entries)) {
      if (entry->paused || entry->ended) continue;
      entry->elapsed += clock::deltaTime();
      // Flagged before the callbacks, so `done` already finds this tween ended. Zero seconds ends
      // here at once and never reaches the division.
      const bool last = entry->ended = entry->elapsed >= entry->seconds;
      entry->apply(last ? 1 : eased(entry->ease, entry->elapsed / entry->seconds));
      if (last && entry->done) entry->done();
    }
    std::erase_if(entries, [](const auto& entry) { return entry->ended; });
  }

  std::vector<std::shared_ptr<Entry>> entries;
};

VG_DESCRIBE(TweenHost) {}

void move(Node& node, Vec3 from, Vec3 to, void (Node::*place)(Vec3), float seconds, Ease ease, Done done) {
  auto& entries = node.getOrAdd<TweenHost>().entries;
  for (const auto& entry : entries) entry->ended |= entry->isMove;
  run(
      node, seconds, ease, [=, &node](float t) { (node.*place)(glm::mix(from, to, t)); }, std::move(done));
  // `run` appends, so the last entry is this move.
  entries.back()->isMove = true;
}

}  // namespace

void run(Node& owner, float seconds, Ease ease, std::function<void(float)> apply, Done done) {
  owner.getOrAdd<TweenHost>().entries.emplace_back(
      new TweenHost::Entry{seconds, ease, std::move(apply), std::move(done)});
}

void moveTo(Node& node, Vec3 worldPosition, float seconds, Ease ease, Done done) {
  move(node, node.position(), worldPosition, &Node::setPosition, seconds, ease, std::move(done));
}

void moveLocalTo(Node& node, Vec3 localPosition, float seconds, Ease ease, Done done) {
  move(node, node.localPosition(), localPosition, &Node::setLocalPosition, seconds, ease, std::move(done));
}

bool isRunning(const Node& owner) {
  const auto* host = owner.get<TweenHost>();
  return host && std::any_of(host->entries.begin(), host->entries.end(), [](auto& entry) { return !entry->ended; });
}

void stop(Node& owner) {
  if (const auto* host = owner.get<TweenHost>())
    for (const auto& entry : host->entries) entry->ended = true;
}

void setAllPaused(bool paused) {
  for (const auto* host : scene::findAll<TweenHost>())
    for (const auto& entry : host->entries) entry->paused = paused;
}

}  // namespace engine::tween
