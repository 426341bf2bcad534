// What the player hears.
#include "engine/audio/AudioSource.h"
#include "tools/drive/Verb.h"
#include "ui/sound/SoundMgr.h"

namespace drive {
namespace {

using vellgard::SoundMgr;

bool isHeard(const std::string& name) {
  const SoundMgr& sound = SoundMgr::instance();
  const auto plays = [&](const engine::AudioSource* source) {
    return source->isPlaying() && !source->muted() && source->clip()->name().starts_with(name);
  };
  return plays(sound.musicPlayer) || plays(sound.effectPlayer) || plays(sound.effectPlayer2) ||
         plays(sound.qandorPeoplePlayer);
}

}  // namespace

VG_VERB(hear, "hear NAME|nothing: a sound whose name starts so plays within five seconds, or none does") {
  const std::string& name = step.word(0);
  driver.waitFor(
      "the sound " + name, [&] { return name == "nothing" ? !isHeard("") : isHeard(name); }, 5);
}

VG_VERB(music, "music on|off: throws the player's switch for music") {
  if (step.word(0) != "on" && step.word(0) != "off") throw UsageFailure("on or off?");
  SoundMgr::instance().SetMusicEnable(step.word(0) == "on");
}

}  // namespace drive
