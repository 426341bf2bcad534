// Offers the store to a player who is short of gems.
#pragma once

#include "core/Unbuilt.h"
#include "ui/menus/ConfirmDialog.h"

namespace vellgard {

class NoGemDialog : public ConfirmDialog {
  VG_CLASS(NoGemDialog, ConfirmDialog)

  void Init() override {
    Super::Init();
    VG_UNBUILT();
  }
};

}  // namespace vellgard
