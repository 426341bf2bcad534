#include "tutorial/first_time/StepVO.h"

#include "app/Datas.h"
#include "core/Text.h"
#include "net/http/LoomNet.h"
#include "tutorial/first_time/Effect.h"

namespace vellgard {

std::vector<int> FTEBaseVO::parseArray(std::string_view key) const {
  std::vector<int> numbers;
  for (const Hash& node : getValue(key).values()) numbers.push_back(node.toInt());
  return numbers;
}

Rect FTEBaseVO::getRect(std::string_view key) const {
  const auto part = [node = getValue(key)](const char* name) { return node.child(name).toInt(); };
  return {part("x"), part("y"), part("width"), part("height")};
}

engine::Insets FTEBaseVO::getInsets(std::string_view key) const {
  const auto side = [node = getValue(key)](const char* name) { return node.child(name).toFloat(); };
  return {side("left"), side("top"), side("right"), side("bottom")};
}

std::optional<BIVO> BIVO::read(const Hash& node) {
  constexpr int kDefaultStep = 200;
  if (node.size() == 0) return {};
  const int step = node["step"].toInt();
  return BIVO{step != 0 ? step : kDefaultStep, node["slice"].toInt()};
}

void BIVO::send() const {
  constexpr int kTutorialTracking = 100;
  LoomNet::SendBI(kTutorialTracking, step, slice);
}

void ElementVO::mergeDataFrom(const Hash& src) {
  FTEBaseVO::mergeDataFrom(src);
  type = getString("type");
  rect = getRect("rect");
  action = getString("action");
  group = getString("group");
  belowMask = getValue("belowMask").toBool();
  resetTextAlign();
  if (const std::string key = getString("textPath"); key == "FTE.NPC_End_2")
    text = Datas::getArString(key, {Datas::BeginnerProtectDays});
  else if (!key.empty())
    text = Datas::getArString(key);
}

void ElementVO::resetTextAlign() {
  using enum engine::Align;
  static constexpr std::pair<std::string_view, engine::Align> anchors[] = {{"upperleft", TopLeft},
                                                                           {"uppercenter", Top},
                                                                           {"middleleft", Left},
                                                                           {"middlecenter", Center},
                                                                           {"middleright", Right}};
  const std::string named = Text::lower(getString("textAligh"));
  for (const auto& [name, anchor] : anchors)
    if (name == named) textAlignment = anchor;
}

void ElementVO::initDefaultGroup(std::string_view name) {
  if (group.empty()) group = name;
}

void StepVO::mergeDataFrom(const Hash& src) {
  constexpr float kDefaultMask = 0.5f;
  FTEBaseVO::mergeDataFrom(src);
  type = getString("type");
  curStep = getInt("step");
  nextStep = getInt("nextStep");
  nextSteps = parseArray("nextSteps");
  time2Next = getFloat("time2Next");
  maskAlpha = getValue("mask") ? getFloat("mask") : kDefaultMask;
  touchNext = getValue("touchNext").toBool();
  fadeInTime = getFloat("inEffect.time");
  fadeOutTime = getFloat("outEffect.time");
  fadeInEffect = Effect::createEffect(getValue("inEffect"));
  fadeOutEffect = Effect::createEffect(getValue("outEffect"));
  rollStep = getInt("rollStep");
  showMask = getValue("showMask").toBool();
  focusCamera = getValue("focusCamera").toBool();
  focusSlotId = getString("focusSlotId");
  scenes = getString("scenes");
  showNext = !getValue("showNext").toBool();
  uiElements = getList<ElementVO>("uiElements");
  data = getValue("data").value();
  biVO = BIVO::read(getValue("BI"));
}

void StepVO::setStep(int step) {
  curStep = step;
  if (nextStep == 0) nextStep = step + 1;
  if (rollStep == 0) rollStep = step;
}

}  // namespace vellgard
