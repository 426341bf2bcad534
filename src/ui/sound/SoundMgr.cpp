/*
 * Plays music, people's voices and effects through four audio sources. `PlayMusic` and
 * `PlayOTAMusic` by name store what is wanted in `_MusicPath` and the source's loop flag, then go
 * through `PlayMusicInner`, which starts it if music is allowed and not muted. What cannot start
 * yet is tried again when `UpdateCanPlayMusic` succeeds or music is switched on.
 */
#include "ui/sound/SoundMgr.h"

#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "core/Engine.h"
#include "core/TexturePath.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Bundle.h"
#include "engine/device/Preferences.h"
#include "gamedata/assets/OTAManager.h"

namespace vellgard {
namespace {

constexpr char kMusicKey[] = "GAME_MUSIC", kEffectsKey[] = "GAME_SFX";
constexpr char kTapSound[] = "on_tap";

Ref<SoundMgr> singleton;

void start(engine::AudioSource& source, SoundMgr::Clip clip, bool loop) {
  source.setClip(std::move(clip));
  source.loop = loop;
  source.play();
}

}  // namespace

VG_DESCRIBE(SoundMgr) {
  VG_FIELDS(musicPlayer, qandorPeoplePlayer, effectPlayer, effectPlayer2, _PlayCheckCoolDown, _PlayDelay);
}

SoundMgr& SoundMgr::instance() {
  // Creating the prefab runs `OnCreate`, which sets `singleton`; the next line relies on that.
  if (!singleton) engine::templates::instantiate("Prefabs/SoundMgr");
  return *singleton;
}

void SoundMgr::OnCreate() {
  // A second instance removes itself before it touches the preferences or takes over `singleton`.
  if (singleton) return engine::destroyNodeOf(this);
  SetMusicEnable(IsMusicEnabled());
  SetEffectEnable(IsEffectEnabled());
  singleton = this;
  engine::scene::keep(node());
  _UpdateCoolDown = _PlayCheckCoolDown;
}

bool SoundMgr::IsMusicEnabled() { return engine::preferences::getInt(kMusicKey, 1) == 1; }
bool SoundMgr::IsEffectEnabled() { return engine::preferences::getInt(kEffectsKey, 1) == 1; }

void SoundMgr::SetMusicEnable(bool enable) {
  engine::preferences::setInt(kMusicKey, enable);
  // The mute state has to be set before `PlayMusicInner`, which gives up on a muted player. A tune
  // requested by name while muted was remembered and can start now.
  musicPlayer->setMuted(!enable);
  if (qandorPeoplePlayer) qandorPeoplePlayer->setMuted(!enable);
  if (enable)
    PlayMusicInner();
  else
    musicPlayer->pause();
}

void SoundMgr::SetEffectEnable(bool enable) {
  engine::preferences::setInt(kEffectsKey, enable);
  effectPlayer->setMuted(!enable);
  effectPlayer2->setMuted(!enable);
}

void SoundMgr::SetMusicVolum(float volume) { musicPlayer->setVolume(volume); }

void SoundMgr::SetEffectVolum(float volume) {
  effectPlayer->setVolume(volume);
  effectPlayer2->setVolume(volume);
}

SoundMgr::Clip SoundMgr::LoadAudio(Name name, bool fromOTA) const {
  if (!fromOTA) return engine::AudioClip::load(TexturePath::AUDIO + name);
  const auto bundle = OTA::OTAManager::Instance().GetAssetBundle(_abName, true);
  engine::log::info("load audio ab:{}", _abName);
  if (!bundle) return nullptr;
  engine::log::info("load audio ab success");
  return bundle->findSound(name);
}

void SoundMgr::PlayEffect(Name name, bool loop) {
  if (!effectPlayer || effectPlayer->muted()) return;
  if (name != kTapSound) return start(*effectPlayer, LoadAudio(name, false), loop);
  // The tap sound is loaded once and then stays on `effectPlayer2`, so frequent taps need no new
  // load and leave a running named effect alone.
  start(*effectPlayer2, effectPlayer2->clip() ? effectPlayer2->clip() : LoadAudio(name, false), false);
}

void SoundMgr::PlayEffect(const Clip& clip, bool loop) {
  if (!clip || !effectPlayer || effectPlayer->muted()) return;
  if (loop)
    start(*effectPlayer, clip, true);
  else
    effectPlayer2->playOneShot(clip);
}

void SoundMgr::PlayRelativeToGear(Name name) {
  if (!name.empty() && !Datas::Instance().getDeviceInfo().LowendDevices()) PlayEffect("Gear/" + name);
}

void SoundMgr::PlayMusic(Name name, bool loop, bool diffRace) {
  // Set before `want`, because `PlayMusicInner` reads the flag to choose where the clip is loaded
  // from.
  _isPlayOTAMusic = false;
  want(name, loop, diffRace);
}

void SoundMgr::PlayOTAMusic(Name bundle, Name name, bool loop, bool diffRace) {
  engine::log::info("Play OTA Music");
  _isPlayOTAMusic = true;
  _abName = bundle;
  want(name, loop, diffRace);
}

void SoundMgr::want(std::string name, bool loop, bool diffRace) {
  // With race 2, "Battle" becomes "Battle_2". The name is kept even if nothing can play now.
  _MusicPath = diffRace ? fmt::format("{}_{}", name, Datas::Instance().getRaceId()) : std::move(name);
  musicPlayer->loop = loop;
  PlayMusicInner();
}

void SoundMgr::PlayMusic(const Clip& clip, bool loop) {
  if (!clip) return;
  _MusicPath = clip->name();
  musicPlayer->loop = loop;
  if (_CanPlayMusic && !musicPlayer->muted() && (musicPlayer->clip() != clip || !musicPlayer->isPlaying()))
    start(*musicPlayer, clip, loop);
}

void SoundMgr::PlayPVEMusic() { PlayMusic("QvR_Prestige_Music", true); }
void SoundMgr::PlaySplashMusic() { PlayMusic("Tamsko_Splash_Loop", false); }

void SoundMgr::PlayMusicInner() {
  if (!_CanPlayMusic) return UpdateCanPlayMusic();
  if (musicPlayer->muted()) return;
  if (_MusicPath.empty()) return musicPlayer->setClip(nullptr);
  // A tune that is already playing runs on instead of starting over.
  if (musicPlayer->isPlaying() && musicPlayer->clip()->name() == _MusicPath) return;
  start(*musicPlayer, LoadAudio(_MusicPath, _isPlayOTAMusic), musicPlayer->loop);
}

void SoundMgr::StopMusic() {
  // Forgetting the name keeps a later check or switch from starting the tune again.
  _MusicPath.clear();
  musicPlayer->stop();
  if (effectPlayer) effectPlayer->setClip(nullptr);
}

void SoundMgr::PlayPeopleMusic() {
  _isPlayOTAMusic = false;
  start(*qandorPeoplePlayer, LoadAudio("nuvex_Hollowpeaks_City_People", false), true);
}

void SoundMgr::StopPeopleMusic() {
  if (qandorPeoplePlayer) qandorPeoplePlayer->stop();
}

void SoundMgr::pause() {
  if (musicPlayer) musicPlayer->pause();
}

void SoundMgr::resume() {
  if (musicPlayer) musicPlayer->play();
}

void SoundMgr::Update() {
  _UpdateCoolDown -= engine::clock::deltaTime();
  if (_UpdateCoolDown < 0) UpdateCanPlayMusic();
}

void SoundMgr::OnPause(bool paused) {
  // On return to the game the check comes at once, without waiting for the cooldown.
  if (!paused) UpdateCanPlayMusic();
}

void SoundMgr::UpdateCanPlayMusic() {
  // `PlayMusicInner` calls back here while music is not allowed; this does not go round in
  // circles, because it is called only after `CanPlayMusic` has set the flag. From then on the
  // flag stays true and the check is not repeated.
  if (!_CanPlayMusic && CanPlayMusic()) PlayMusicInner();
}

bool SoundMgr::CanPlayMusic() {
  _UpdateCoolDown = _PlayCheckCoolDown;
  if (NativeCaller::getInstance().IsOtherMusicPlaying())
    _LastPlayingTime = engine::clock::time();
  else
    _CanPlayMusic = engine::clock::time() > _LastPlayingTime + _PlayDelay;
  return _CanPlayMusic;
}

}  // namespace vellgard
