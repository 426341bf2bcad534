// Plays one clip at a time, and any number of one-shots over it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/runtime/Component.h"

namespace engine {

class AudioSource : public Component {
  VG_CLASS(AudioSource, Component)

  AudioSource();
  ~AudioSource() override;

  const Shared<AudioClip>& clip() const { return clip_; }
  /// Another clip stops the one that plays.
  void setClip(Shared<AudioClip> clip);
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool muted() const { return muted_; }
  void setMuted(bool muted);

  /// From the start, or from where it was paused.
  void play();
  void pause();
  void stop();
  bool isPlaying() const;
  void playOneShot(Shared<AudioClip> clip);

  /// Takes effect at the next start.
  bool loop = false;
  bool playOnEnable = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;

 private:
  class Voice;

  void applyVolume();

  Shared<AudioClip> clip_;
  float volume_ = 1;
  bool muted_ = false, resumesWithApplication_ = false;
  std::unique_ptr<Voice> voice_;
  std::vector<std::unique_ptr<Voice>> oneShots_;
};

}  // namespace engine
