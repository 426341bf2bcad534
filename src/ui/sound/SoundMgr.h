// Plays all music and sound effects, and keeps the player's two switches for them.
#pragma once

#include "engine/runtime/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace vellgard {

class SoundMgr : public engine::Component {
  VG_CLASS(SoundMgr, engine::Component)

  using Clip = engine::Shared<engine::AudioClip>;
  using Name = const std::string&;

  /// Made from "Prefabs/SoundMgr" if no scene has brought one.
  static SoundMgr& instance();

  static bool IsMusicEnabled();
  static bool IsEffectEnabled();
  void SetMusicEnable(bool enable);
  void SetEffectEnable(bool enable);
  void SetMusicVolum(float volume);
  void SetEffectVolum(float volume);

  /// A named effect cuts off the one before; the tap sound has a source of its own.
  void PlayEffect(Name name, bool loop = false);
  /// Unless it loops, a clip sounds over whatever else does.
  void PlayEffect(const Clip& clip, bool loop);
  void PlayRelativeToGear(Name name);
  /// Effects always play to their end.
  void StopEffect() {}

  /// With `diffRace`, the tune of the player's race.
  void PlayMusic(Name name, bool loop, bool diffRace = false);
  void PlayMusic(const Clip& clip, bool loop);
  void PlayOTAMusic(Name bundle, Name name, bool loop, bool diffRace = false);
  void PlayPVEMusic();
  void PlaySplashMusic();
  void StopMusic();
  void PlayPeopleMusic();
  void StopPeopleMusic();
  void pause();
  void resume();

  /// Null when there is no such clip, or its bundle has not arrived.
  Clip LoadAudio(Name name, bool fromOTA) const;

  engine::Ref<engine::AudioSource> musicPlayer, qandorPeoplePlayer, effectPlayer, effectPlayer2;

  void OnCreate() override;
  void Update() override;
  void OnPause(bool paused) override;

 private:
  void want(std::string name, bool loop, bool diffRace);
  void PlayMusicInner();
  /// The game keeps silent while another application plays music, and for `_PlayDelay` seconds after.
  void UpdateCanPlayMusic();
  bool CanPlayMusic();

  bool _CanPlayMusic = false, _isPlayOTAMusic = false;
  std::string _abName, _MusicPath;
  double _LastPlayingTime = 0;
  float _PlayCheckCoolDown = 0.5f, _PlayDelay = 20, _UpdateCoolDown = 0;
};

}  // namespace vellgard
