// Tweens started from code. Each belongs to a node and ends with it.
#pragma once

#include "engine/runtime/Node.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

using Done = std::function<void()>;

/// Calls `apply` each frame with the eased share of the way, last with 1, and then `done`.
void run(Node& owner, float seconds, Ease ease, std::function<void(float)> apply, Done done = {});
/// A move replaces the node's earlier one.
void moveTo(Node& node, Vec3 worldPosition, float seconds, Ease ease, Done done = {});
void moveLocalTo(Node& node, Vec3 localPosition, float seconds, Ease ease, Done done = {});

bool isRunning(const Node& owner);
/// Ends the node's tweens where they are; `done` is not called.
void stop(Node& owner);
/// Freezes, or thaws, the tweens that exist now.
void setAllPaused(bool paused);

}  // namespace engine::tween
