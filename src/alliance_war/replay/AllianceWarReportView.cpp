/*
 * Turns a finished battle's figures into label texts and offers its recording for replay. The data
 * is read into a local report, from a boxed object or a keyed hash, and the labels are filled from
 * it at once. Of the report, the view keeps the animation id alone: it decides whether the button
 * is enabled, and Replay passes it on to the replay menu.
 */
#include "alliance_war/replay/AllianceWarReportView.h"

#include "Views/Common/VistaLocalize.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::AllianceWar {

VG_DESCRIBE(AllianceWarReportView) {
  VG_FIELDS(alcHonorTip, alcHonorVal, personalHonorTip, personalHonorVal, troopCostTip, troopCostVal, troopKillTip,
            troopKillVal, wallKillTip, wallKillVal, replyButton, iconSprite, statusTitle);
  VG_MESSAGES(Replay);
}

// Anything below 1 reads as the None text: 0 and -5 both do, while 1 is already formatted as a
// number.
std::string AllianceWarReportView::figure(std::int64_t value) {
  return value >= 1 ? Global::NumFormat(value) : Datas::getArString("Common.None");
}

void AllianceWarReportView::OnInitWithData(const Value& data) {
  AlliWarDataClass::SeigeReport report;
  if (const auto* boxed = data.find<AlliWarDataClass::SeigeReport>())
    report = *boxed;
  else if (const Hash body = Hash::fromValue(data); body && !body.hasValue())
    report = AlliWarDataClass::SeigeReport(body);
  else
    return;
  // This class overrides Init with an empty body, so the base set-up is called here by name, and
  // only once a usable report has been read.
  VistaPaneBase::Init();
  const std::pair<Ref<engine::PaneLabel>&, std::int64_t> figures[]{{alcHonorVal, report.AllianceHonor},
                                                                   {personalHonorVal, report.PersonalHonor},
                                                                   {troopCostVal, report.TroopCost},
                                                                   {troopKillVal, report.TroopKilled},
                                                                   {wallKillVal, report.WallKilled}};
  for (const auto& [label, value] : figures)
    if (label) label->text = figure(value);
  _animatId = report.AnimatorId;
  if (replyButton) {
    replyButton->onClick.set(guard([this] { Replay(); }));
    // A battle without a recording has nothing to play: its button stays, greyed.
    replyButton->setIsEnabled(!_animatId.empty());
  }
  if (statusTitle)
    Common::VistaLocalize::TrySetLocalizeMapKey(&statusTitle->node(), report.IsVictory ? "IsVictory" : "Notcomplete");
}

void AllianceWarReportView::Replay() {
  if (_animatId.empty() || !MenuMgr::exists()) return;
  MenuMgr::Instance().PopMenu(kMenuName);
  MenuMgr::Instance().PushMenuWithArray({"AllianceWarReplayMenu", _animatId});
}

}  // namespace vellgard::Views::AllianceWar
