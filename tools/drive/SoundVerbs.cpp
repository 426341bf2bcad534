// What the player hears.
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Scene.h"
#include "tools/drive/Verb.h"
#include "ui/sound/SoundMgr.h"

namespace drive {
namespace {

using vellgard::SoundMgr;

bool plays(const engine::AudioSource* source, const std::string& name) {
  return source && source->isPlaying() && !source->muted() && source->clip()->name().starts_with(name);
}

std::vector<const engine::AudioSource*> sourcesOf(const SoundMgr& sound) {
  return {sound.musicPlayer, sound.effectPlayer, sound.effectPlayer2, sound.qandorPeoplePlayer};
}

bool isHeard(const std::string& name) {
  return std::ranges::any_of(sourcesOf(SoundMgr::instance()), [&](auto* source) { return plays(source, name); });
}

/// Remembers what played during each step, as a short sound that a tap starts is often over before the tap's
/// transitions and answers have settled.
class Earshot : public Extension {
 public:
  void beforeFrame(Driver&) override {
    // Looked for again only once it has gone or left the scene: a search of the whole scene in every frame cost more
    // than the rest of the driver's own work.
    if (!sound_ || !sound_->node().isActiveInScene()) sound_ = engine::scene::findFirst<SoundMgr>();
    if (!sound_) return;
    for (const auto* source : sourcesOf(*sound_))
      if (plays(source, "")) lastHeard_[std::string(source->clip()->name())] = step_;
  }
  void afterStep(Driver&) override { ++step_; }
  void shutDown() override {
    lastHeard_.clear();
    sound_ = nullptr;
  }

  /// A sound of that name played during the step before this one.
  bool justHeard(const std::string& name) const {
    return std::ranges::any_of(
        lastHeard_, [&](const auto& heard) { return heard.first.starts_with(name) && heard.second + 1 >= step_; });
  }

 private:
  std::map<std::string, int> lastHeard_;
  int step_ = 0;
  engine::Ref<SoundMgr> sound_;
};
VG_EXTENSION(Earshot);

const Earshot& earshot() {
  for (const auto& extension : extensions())
    if (const auto* found = dynamic_cast<const Earshot*>(extension.get())) return *found;
  throw std::logic_error("no earshot");
}

}  // namespace

VG_VERB(hear,
        "hear NAME|nothing: a sound whose name starts so played in the last step or plays within five seconds, "
        "or none plays") {
  const std::string& name = step.word(0);
  if (name != "nothing" && earshot().justHeard(name)) return;
  driver.waitFor(
      "the sound " + name, [&] { return name == "nothing" ? !isHeard("") : isHeard(name); }, 5);
}

VG_VERB(music, "music on|off: throws the player's switch for music") {
  if (step.word(0) != "on" && step.word(0) != "off") throw UsageFailure("on or off?");
  SoundMgr::instance().SetMusicEnable(step.word(0) == "on");
}

}  // namespace drive
