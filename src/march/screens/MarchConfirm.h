// Asks before a march sets out against another ruler, with a box to stop the question for good.
#pragma once

#include <functional>
#include <string>

#include "Views/Common/VistaInputWidgets.h"
#include "Views/Common/VistaMenuPane.h"

namespace vellgard {

/// What the question shows of a march, and what sends it.
struct MarchOrder {
  int type = 0;  ///< Its kind, an attack or a scouting.
  std::string target;
  int x = 0, y = 0;
  std::int64_t troops = 0;  ///< None for a scouting, which shows no count.
  std::int64_t seconds = 0;
  std::function<void()> send;
};

class MarchConfirm : public Views::Common::VistaMenuPane {
  VG_CLASS(MarchConfirm, Views::Common::VistaMenuPane)

  /// The preference: 1 (the default) asks, anything else does not.
  static constexpr char kPreference[] = "MARCH_CONFIRM";

  /// Sends the march at once when the player has turned the question off; otherwise asks.
  static void ask(MarchOrder order);
  void InitData(MarchOrder order);
  bool OnBackButton() override;

 private:
  void confirm();
  void cancel();
  /// The caption beside the box ticks it as well.
  void toggleDoNotAsk() { checkBox->OnClick(); }

  Ref<engine::PaneLabel> titleLab, targetLab, troopsLab, timeLab, soleTimeLab;
  Ref<Views::Common::VistaCheckBox> checkBox;
  Ref<engine::PaneButton> okButton, cancelButton;
  MarchOrder order;
  bool ticked = false;
};

}  // namespace vellgard
