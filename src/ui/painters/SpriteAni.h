// A frame-by-frame animation from an atlas, which its owner steps and draws.
#pragma once

#include "ui/widgets/QVRSprite.h"

namespace vellgard {

class SpriteAni {
 public:
  SpriteAni(Shared<QVRSprite> sprite, std::vector<std::string> sequence, const Rect& rect, int fps)
      : rect(rect), sprite_(std::move(sprite)), sequence_(std::move(sequence)), fps_(fps) {}

  Rect rect;
  bool isEnabled = true;

  void SetPos(float x, float y) { rect = {x, y, rect.width, rect.height}; }
  /// Goes on from the time already played, or from the start once a single run has ended.
  void Play(bool isLooping);
  void Stop() { isPlaying_ = false; }
  bool isPlaying() const { return isPlaying_; }
  std::size_t currentFrame() const { return currentFrame_; }

  /// Without looping it ends on its first frame.
  void Update();
  void Draw() const;

 private:
  Shared<QVRSprite> sprite_;
  std::vector<std::string> sequence_;
  int fps_;
  std::size_t currentFrame_ = 0;
  float time_ = 0;
  bool isPlaying_ = false, isLooping_ = false;
};

}  // namespace vellgard
