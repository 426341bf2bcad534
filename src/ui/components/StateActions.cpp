#include "ui/components/StateActions.h"

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaLocalize.h"
#include "core/CoHelper.h"
#include "core/Text.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {

namespace {

void runAfter(float delay, std::function<void()> action) {
  if (delay > 0)
    CoHelper::Instance().callAfter("sound", delay, std::move(action));
  else
    action();
}

Value asVariable(const Value& result, QVRGetProperty::VariableType type) {
  using enum QVRGetProperty::VariableType;
  if (const auto whole = Text::parseInteger(result.toString()); whole && type == INT) return *whole;
  if ((type == STRING && result.isText()) || (type == FLOAT && result.isReal()) || (type == BOOL && result.isBool()))
    return result;
  throw engine::TypeError("the value does not fit the state machine's variable");
}

}  // namespace

VG_DESCRIBE(QVRGetProperty) { VG_FIELDS(behaviour, getMethodName, myFsmGo, setFsmValName, variableType, everyFrame); }
VG_DESCRIBE(QVRPlaySound) { VG_FIELDS(audioClip, delay, isLoop, isMusic); }
VG_DESCRIBE(QVRStopSound) { VG_FIELDS(delay, isMusic); }
VG_DESCRIBE(VistaLocalizeAction) { VG_FIELDS(target, mapKey, suffix); }
VG_DESCRIBE(VistaSwitchTouchAction) { VG_FIELDS(enable, affectGUI); }

void QVRGetProperty::enter() {
  update();
  if (!everyFrame) finish();
}

void QVRGetProperty::update() {
  if (!behaviour || !myFsmGo) return;
  const auto* getters = dynamic_cast<const INamedGetters*>(behaviour.get());
  myFsmGo->variables[setFsmValName] = asVariable(getters ? getters->GetByName(getMethodName) : Value(), variableType);
}

void QVRPlaySound::Play(const std::string& clip, bool loop, bool isMusic) {
  SoundMgr& sound = SoundMgr::instance();
  // Music goes by name, so that a tune refused now still starts when music is allowed again. An effect that does
  // not loop sounds over the named effect that plays rather than cutting it off.
  if (isMusic) return sound.PlayMusic(clip, loop);
  sound.PlayEffect(sound.LoadAudio(clip, false), loop);
}

void QVRPlaySound::enter() {
  runAfter(delay, std::bind_front(Play, audioClip, isLoop, isMusic));
  finish();
}

void QVRStopSound::Stop(bool isMusic) {
  isMusic ? SoundMgr::instance().StopMusic() : SoundMgr::instance().StopEffect();
}

void QVRStopSound::enter() {
  runAfter(delay, std::bind_front(Stop, isMusic));
  finish();
}

void VistaLocalizeAction::enter() {
  if (!mapKey.empty()) Views::Common::VistaLocalize::TrySetLocalizeMapKey(target, mapKey);
  if (!suffix.empty()) Views::Common::VistaLocalize::TrySetContentSuffix(target, suffix);
  finish();
}

void VistaSwitchTouchAction::enter() {
  Views::Common::VistaInputGlobalCtrl::EnableVistaInput(enable);
  if (affectGUI) machine().node().sendUpward(enable ? "EnableGUIMenu" : "DisableGUIMenu");
  finish();
}

}  // namespace vellgard
