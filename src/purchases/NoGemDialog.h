// Offers the store to a player who is short of gems.
#pragma once

#include "ui/menus/ConfirmDialog.h"

namespace vellgard {

class NoGemDialog : public ConfirmDialog {
  VG_CLASS(NoGemDialog, ConfirmDialog)

  void OnPush(const Value& param) override;
};

}  // namespace vellgard
