// The join limits of an alliance: the least might and the least level an applicant needs. The chancellor sets them;
// every other member reads them.
#pragma once

#include "ui/menus/PopMenu.h"

namespace vellgard {

class AllianceVO;
class Button;
class InputText;
class Label;
class ToggleButton;

class AllianceMatchMenuPopup : public PopMenu {
  VG_CLASS(AllianceMatchMenuPopup, PopMenu)

 public:
  /// The highest level limit that can be asked.
  static constexpr int kHighestLevel = 200;

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void btnDone_OnClick();

  /// Keeps the digits of a level and clamps it to the levels there are; 0 reads as empty.
  static std::string handlerFilterInputFunc(const std::string& current, const std::string& typed);

  Ref<ToggleButton> cbMight, cbLevel;
  Ref<InputText> input_Might, input_Level;
  Ref<Label> l_might, l_level, tips, line1, line2;
  Ref<Button> btnDone;

 private:
  Shared<AllianceVO> alliance;
};

}  // namespace vellgard
