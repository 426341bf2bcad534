// The chancellor's pop-ups for his alliance's name and description; every member reads the description there.
#pragma once

#include "ui/menus/PopMenu.h"

namespace vellgard {

class AllianceVO;
class Button;
class InputText;
class Label;

class AllianceRename : public PopMenu {
  VG_CLASS(AllianceRename, PopMenu)

 public:
  static constexpr int kRenameItem = 924;

  void Init() override;
  void Update() override;
  void OnClickConfirm();
  void Close();

  Ref<InputText> inputCode;
  Ref<Button> btnConfirm;
  Ref<Label> cost;
};

class AllianceDesPopup : public PopMenu {
  VG_CLASS(AllianceDesPopup, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void btnDone_Click();

  Ref<Label> description, tips, line1, line2;
  Ref<InputText> input;
  Ref<Button> btnDone;

 private:
  void showEditing(bool edit);

  Shared<AllianceVO> alliance;
  bool editing = false;
};

}  // namespace vellgard
