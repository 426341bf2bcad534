// The dialog that exchanges a promotion code for a chest, shown in the chest window and emptied into the inventory.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class InputText;

class PromoDlg : public PopMenu {
  VG_CLASS(PromoDlg, PopMenu)

 public:
  void Init() override;
  /// The chest window's description of a redeemed chest.
  static Hash chestOf(const Hash& answer);

  Ref<InputText> inputCode;
  Ref<Button> btnConfirm, btnCancel;

 private:
  void confirm();
};

}  // namespace vellgard
