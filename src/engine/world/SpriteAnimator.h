// Plays named clips of pictures on the sprite renderer of its node.
#pragma once

#include <map>

#include "engine/render/Picture.h"
#include "engine/runtime/Component.h"

namespace engine {

struct SpriteClip : Described {
  VG_CLASS(SpriteClip, Described)

  std::vector<Picture> frames;
  float fps = 10;
  float speed = 1;
  bool loop = true;
};

class SpriteAnimator : public Component {
  VG_CLASS(SpriteAnimator, Component)

  std::map<std::string, SpriteClip> clips;
  std::string startClip;
  /// Gets the name of a clip that has played to its end.
  std::function<void(const std::string& clip)> onFinished;

  /// From its first frame. False when there is no such clip.
  bool play(const std::string& clip);
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  const std::string& currentClip() const { return current_; }

  void Start() override;
  void Update() override;

 private:
  void advance(float seconds);

  std::string current_;
  float position_ = 0;  // in frames
  bool playing_ = false;
};

}  // namespace engine
