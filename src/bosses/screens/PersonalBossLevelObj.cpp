/*
 * Keeps a slider and a number field on one level, with defValue as the lowest and maxUse as the
 * highest. Row data sets the maximum and puts the slider on it, and typed text goes through the
 * helpers of SelectPersonalBossLevel. Update copies the slider's value into the field, so the
 * slider holds the level that counts.
 */
#include "bosses/screens/PersonalBossLevelObj.h"

#include "bosses/screens/SelectPersonalBossLevel.h"

#include "core/Global.h"
#include "core/HashObject.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(PersonalBossLevelObj) { VG_FIELDS(sliderFrame, slider, useCnt, maxUse, defValue); }

void PersonalBossLevelObj::Init() {
  Super::Init();
  SelectPersonalBossLevel::BindLevelField(*useCnt, *slider, maxUse, defValue);
  slider->valueChangedFunc = guard([this](std::int64_t value) { handlerSliderValueChanged(value); });
  slider->touchDownFunc = guard([this](bool pressed, Slider&) { handlerSliderTouchDown(pressed); });
}

void PersonalBossLevelObj::SetRowData(const Value& data) {
  // Null data keeps the former range and level.
  if (data.isNull()) return;
  maxUse = Global::INT32(data);
  SetOwnedCnt(maxUse);
}

void PersonalBossLevelObj::SetOwnedCnt(int cnt) {
  // The range is set before the value. Its upper end comes from maxUse and not from cnt, so
  // SetRowData has to store maxUse first.
  slider->Init(maxUse);
  slider->SetMinValue(defValue);
  slider->SetCurValue(cnt);
}

void PersonalBossLevelObj::Update() {
  Super::Update();
  useCnt->txt = std::to_string(slider->GetCurValue());
}

void PersonalBossLevelObj::Draw() {
  sliderFrame->Draw();
  slider->Draw();
  useCnt->Draw();
}

void PersonalBossLevelObj::handlerSliderValueChanged(std::int64_t value) { useCnt->txt = std::to_string(value); }

void PersonalBossLevelObj::handlerSliderTouchDown(bool pressed) {
  // Sends 0 on a press and 1 on the release; without a delegate nobody is told.
  if (handlerDelegate) handlerDelegate->HandleItemAction("updateable", Hash{{"updateable", pressed ? 0 : 1}}.toValue());
}

std::string PersonalBossLevelObj::handlerFilterInputFunc(const std::string& /*oldStr*/, const std::string& newStr) {
  return SelectPersonalBossLevel::filterLevel(*slider, maxUse, newStr);
}

std::string PersonalBossLevelObj::handlerInputDoneFunc(const std::string& input) {
  return SelectPersonalBossLevel::endLevelInput(*slider, defValue, input);
}

}  // namespace vellgard
