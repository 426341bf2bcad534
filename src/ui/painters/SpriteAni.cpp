/*
 * Derives the current picture from the time played, so a slow frame skips pictures instead of
 * delaying the run.
 */
#include "ui/painters/SpriteAni.h"

namespace vellgard {

void SpriteAni::Play(bool isLooping) {
  const bool ranOut = !sequence_.empty() && engine::saturate<unsigned>(time_ * float(fps_)) > sequence_.size();
  if (ranOut) time_ = 0;
  isPlaying_ = true;
  isLooping_ = isLooping;
}

void SpriteAni::Update() {
  if (!isPlaying_ || sequence_.empty()) return;
  time_ += engine::clock::deltaTime();
  const std::size_t frame = engine::saturate<unsigned>(time_ * float(fps_));
  // With 4 pictures, frame 4 still counts and wraps to picture 0; frame 5 ends a single run.
  isPlaying_ = isLooping_ || frame <= sequence_.size();
  if (isPlaying_) currentFrame_ = frame % sequence_.size();
}

void SpriteAni::Draw() const {
  if (isEnabled && !sequence_.empty()) sprite_->Draw(sequence_[currentFrame_], rect);
}

}  // namespace vellgard
