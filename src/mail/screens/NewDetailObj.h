// A battle's troop-by-troop detail: each side's rows of fought, survived, lost, revived and wounded.
#pragma once

#include "core/HashObject.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class Label;
class ReportTroopItem;
class ReportTroopItemHeader;
class ScrollView;

class NewDetailObj : public UIObject {
  VG_CLASS(NewDetailObj, UIObject)
  void Init() override;
  void setData(const Hash& param);
  void clearComponent();
  void Update() override;
  void Draw() override;
  bool CheckIsWorldBoss() const;
  void ReqAllianceHelp();

  Ref<Label> labelAttackerHeader, labelAttackerTitle, labelDefenderHeader, labelDefenderTitle, attackerUnderLine,
      defenderUnderLine, attackerCrit, defenderCrit, quillanSkillIcon, allianceWarAttackerSummary,
      allianceWarDefenderSummary;
  Ref<ScrollView> scrollView;
  Ref<Button> btnHelp;
  Ref<ComposedUIObj> componentAtkHeader, componentDefHeader, componentAttacker, componentDefender;
  // Patterns for the rows and the team headers: they are cloned, and the clones go into the lists.
  Ref<ReportTroopItem> clone_troopDetail;
  Ref<ReportTroopItemHeader> clone_troopAttackerHeader;

 private:
  void renderDetail();
  void RallyBossRenderDetail();
  // The count is the caller's running row number; it is raised here and decides the row's line and
  // background.
  ReportTroopItem& unitRow(const Hash& source, const char* side, int race, const std::string& unit, int& count);

  Hash g_header, g_data;
  // g_marchStatus holds the header's reportType. The two counts start from 0 with each setData,
  // and attackerCount covers all teams of a rally.
  int g_marchStatus = 0, attackerCount = 0, defenderCount = 0;
  // Whether an alliance boss report may offer the help button.
  bool battleFlag = false;
};

}  // namespace vellgard
