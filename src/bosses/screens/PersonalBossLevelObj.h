// The level slider and number field of the summons, as a row of a list: its data is the highest level offered.
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

class InputText;
class Slider;

class PersonalBossLevelObj : public ListItem {
  VG_CLASS(PersonalBossLevelObj, ListItem)

  void Init() override;
  void Draw() override;
  void Update() override;
  void SetRowData(const Value& data) override;
  void SetOwnedCnt(int cnt);
  void SetMaxUse(int /*cnt*/) {}
  void handlerSliderValueChanged(std::int64_t value);
  /// Tells the list's owner to hold still while the slider is pressed.
  void handlerSliderTouchDown(bool pressed);
  std::string handlerFilterInputFunc(const std::string& oldStr, const std::string& newStr);
  std::string handlerInputDoneFunc(const std::string& input);

  Ref<Label> sliderFrame;
  Ref<Slider> slider;
  Ref<InputText> useCnt;
  int maxUse = 1;
  int defValue = 1;
};

}  // namespace vellgard
