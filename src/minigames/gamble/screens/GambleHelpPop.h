// What the advanced gamble can give, one item a line.
#pragma once

#include "Views/Common/VistaMenuPane.h"

namespace vellgard::Views::GambleHelp {

class GambleHelpPop : public Common::VistaMenuPane {
  VG_CLASS(GambleHelpPop, Common::VistaMenuPane)

  void OnInitWithData(const Value& data) override;
  void CloseHelp();

  Ref<engine::PaneLabel> title, content;
  Ref<engine::PaneButton> okBtn;
};

}  // namespace vellgard::Views::GambleHelp
