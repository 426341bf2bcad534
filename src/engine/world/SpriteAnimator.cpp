/*
 * Turns elapsed time into a frame position within the current clip and puts that frame's picture
 * on the node's SpriteRenderer. Start plays startClip only if no clip was chosen earlier, and
 * Update moves the position on while playing.
 */
#include "engine/world/SpriteAnimator.h"

#include "engine/runtime/Clock.h"
#include "engine/world/Codecs.h"
#include "engine/world/Renderer.h"

namespace engine {

VG_DESCRIBE(SpriteClip) { VG_FIELDS(frames, fps, speed, loop); }
VG_DESCRIBE(SpriteAnimator) { VG_FIELDS(clips, startClip); }

bool SpriteAnimator::play(const std::string& clip) {
  if (!clips.contains(clip)) return false;
  current_ = clip;
  position_ = 0;
  playing_ = true;
  // Shows the first frame at once instead of at the next Update.
  advance(0);
  return true;
}

void SpriteAnimator::Start() {
  if (current_.empty()) play(startClip);
}

void SpriteAnimator::Update() {
  if (playing_) advance(clock::deltaTime());
}

void SpriteAnimator::advance(float seconds) {
  const auto found = clips.find(current_);
  if (found == clips.end() || found->second.frames.empty()) return stop();
  const SpriteClip& clip = found->second;
  const float length = float(clip.frames.size());
  position_ += seconds * clip.fps * clip.speed;
  if (clip.loop) position_ = glm::mod(position_, length);
  if (auto* sprite = node().get<SpriteRenderer>())
    sprite->picture = clip.frames[std::min<std::size_t>(saturate<unsigned>(position_), clip.frames.size() - 1)];
  if (clip.loop || position_ < length) return;
  stop();
  // The callback and the name are copied because a listener may call play or replace onFinished
  // while it runs.
  if (const auto finished = onFinished) finished(std::string(current_));
}

}  // namespace engine
