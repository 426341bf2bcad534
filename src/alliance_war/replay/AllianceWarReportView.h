// The figures of a finished castle battle: honour won, troops lost and destroyed, the wall's damage, and the way to
// watch the battle again.
#pragma once

#include "Views/Common/VistaPaneBase.h"
#include "alliance_war/AlliWarDataClass.h"
#include "engine/panes/PaneControls.h"

namespace vellgard::Views::AllianceWar {

class AllianceWarReportView : public Common::VistaPaneBase {
  VG_CLASS(AllianceWarReportView, Common::VistaPaneBase)

 public:
  static constexpr char kMenuName[] = "AllianceWarReportPopMenu";

  /// The figure as shown: "None" for nothing.
  static std::string figure(std::int64_t value);

  void Init() override {}
  void OnInitWithData(const Value& data) override;
  void Replay();

 private:
  Ref<engine::PaneLabel> alcHonorTip, alcHonorVal, personalHonorTip, personalHonorVal, troopCostTip, troopCostVal,
      troopKillTip, troopKillVal, wallKillTip, wallKillVal;
  Ref<engine::PaneButton> replyButton;
  Ref<engine::PaneImage> iconSprite;
  Ref<engine::PaneLabel> statusTitle;
  std::string _animatId;
};

}  // namespace vellgard::Views::AllianceWar
