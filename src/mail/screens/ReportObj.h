// The report view: one stored report of any march kind, drawn from its header with no request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/HashObject.h"
#include "core/Unbuilt.h"
#include "core/constants/World.h"
#include "mail/screens/NewDetailObj.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/TemplateLook.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class ImageNumber;
class ItemPic;
class Label;
class PercentBar;
class ScrollView;
class ScoutReportObj;
class ReportTroopDetailItem;
class MiningRewardItem;

/// The window after a report in which the winner of a perfect attack may close the beaten city.
class CountDown {
 public:
  void GetBattleTime(const Hash& seed);
  std::int64_t GetReportUnixTime(const Hash& header);
  void Update();
  bool IsShowBattle() const { return timeRemaining > 0; }
  std::int64_t TimeRemaining() const { return timeRemaining; }

 private:
  std::int64_t reportTime = 0, endTime = 0, timeRemaining = 0, battleNum = 0;
};

class ReportObj : public UIObject {
  VG_CLASS(ReportObj, UIObject)

  static constexpr char ATTACK_WIN[] = "attack_win", ATTACK_DEFEAT[] = "attack_defeat", DragonBoss[] = "dragonBoss",
                        PersonalBoss[] = "personalBoss", RallyBoss[] = "rallyBoss";

  void Init() override;
  void setData(const Hash& header);
  void setObjColor(float r, float g, float b, float a);
  void Clear();
  void Update() override;
  void Draw() override;

  // The pieces that every kind of report shares.
  void initDisplayData();
  std::string renderReportTitle(const std::string& lead);
  void attackReport(const std::string& title = {});
  void rallyAttackHeaderTitle();
  std::string renderAttackResult();
  void rallyRenderBattleReport();
  void rallyAttackReport();
  int GetAttackFX_ID() const;
  std::string getAttackReportType() const;
  std::string renderAttackScenery() const { return getAttackReportType(); }

  // Sections.
  void setLootData(int kind);
  void changeColorAndFormat(const Ref<Label>& label, std::int64_t amount);
  bool isDropItem();
  void initGloryValue();
  void initCastarValue();
  void allianceWarReport();
  bool isPerfectAttack() const;
  void IsBattle();
  static std::string timeFormat(std::int64_t seconds);

  // Scouting.
  void scoutReport();
  void scoutLadderWarReport();
  std::string renderImproveEagleEyes(bool isInstantScout) const;
  void ParseLadderWarKnightData(const Hash& header);

  // Kinds built elsewhere.
  void mineReport();
  void initPveCampaignData();
  void initLadderWarData();
  void initWorldBossData();
  void initDragonBossData();
  /// The line under the scene of a report of a dragon fight that tells what the blow was.
  void describeDragon();
  void initPersonalBossData();
  void initRallyBossData();
  void locatePve(const Value& clickParam);

  const Hash& header() const { return g_header; }
  const Hash& body() const { return g_data; }
  bool isDrawn() const { return g_isDraw; }

  Ref<Label> DetailFrame;
  Ref<ScrollView> scrollDisplay;
  Ref<ComposedUIObj> componentHeader, componentScene, componentLoot, componentDetail, componentGlory, componentReport,
      componentDescript, componentSeprator, componentAlWarGain, componentWorldBoss, componentDragonBoss,
      componentMining;
  Ref<Label> headerTitle, titleConquer, headerDate, headerNo, labelScoutName;
  Ref<Button> titleLocationBtn, titleLocationBtn1;
  Ref<Label> labelPic, labelTitle, flag, lightBG, picFrame, picFrame2, lbDesBoss, cdTime;
  Ref<ImageNumber> WoL;
  Ref<Button> battleFunctionBtn;
  Ref<Label> numGold, numFood, numWood, numStone, numSteel, numPearl, numAuralite;
  Ref<Label> picGold, picFood, picWood, picStone, picSteel, picPearl, picAuralite, bgLoot;
  Ref<ItemPic> dropItemPic;
  Ref<Label> dropItemName, dropItemDes, dropItemBg;
  Ref<Label> gloryTitle, gloryScore, gloryTimes, gloryBg, gloryIcon;
  Ref<Label> reportAttacker, attackerRace, reportAttackerDes, reportWin, reprotAttackerFought, reprotAttackerSurvive,
      reportDefender, defenderRace, reportDefenderDes, reprotDefenderFought, reprotDefenderSurvive, reportBG,
      reportBGLine;
  Ref<Button> attackerLocationBtn, btmDetail, btnDetailArrow;
  Ref<Label> des, desBack, seprator, allianceWarGain, allianceWarGainBg;
  Ref<Label> labelDescription, picDivideLine2, castarInfo, labelScoutReport, labelExplanaton;
  Ref<ScoutReportObj> scoutUnit, scoutFrt, scoutView, scoutRes, scoutTec, scoutBuild, scoutLadderWarKnight;
  Ref<PercentBar> HPBar, KillBar;
  Ref<Label> dragonScrollFrame;
  /// The world boss's block: the score that a blow made.
  Ref<Label> worldBossScoreBg, lbScoreTitle, lbScore;
  Ref<Label> HP, dragonScore, dragonScoreTitle, lbNewScore, dragonTitle, dragonKillFrame, dragonKillTitle,
      rallyCountTitle, rallyRewardDes;
  Ref<MiningRewardItem> dragonScrollItem;
  Ref<ReportTroopDetailItem> ReportTroopScrollItem;
  Ref<Label> miningScrollBG, miningScrollFrame, miningTitle, miningCountBg, miningCount, miningCountLost,
      miningCountLoot;
  Ref<MiningRewardItem> miningScrollItem;

 private:
  // The boss section: its fixed widgets, its life bars and its two lists of rewards.
  void bossSection(float height, bool rallyLines);
  void bossLifeBars(float x, std::int64_t after, std::int64_t killed, std::int64_t total);
  int bossRewards(const Hash& rewards, bool second, float lower = 0);
  bool summonedBossRewards(const Hash& rewards, int mode, float lower = 0);
  void bossLocation();
  /// The fight's result over the boss section, which is then laid out.
  void showBossResult();
  /// The defenders' line of the header: how many fought and how many survived.
  void showDefenderTotals(const std::string& fought, const std::string& survived);
  void ReRenderComponentForDragonBoss();
  void ReRenderComponentForWorldBoss();
  void successFunc(const Hash& body);
  /// Renders the held body; one that cannot be read is said to be so, and is not tried again at every frame.
  void render();
  void showUnreadable(const std::exception& failure);
  void Parse();
  bool canShowKnight() const;
  void transportReport();
  void reassignReport();
  void renderTitleForReassign(const std::string& lead);
  std::string renderNoBreachResult() const;
  void renderBattleReport();
  /// The battle's rows, for a report whose attackers fought.
  void addBattleRows();
  std::vector<std::pair<std::string, Hash>> getRallyTeamListSort() const;
  void renderScene(bool won);
  /// Whether the player attacked a ruler's city, the one fight after which the beaten city may be closed.
  bool beatARulersCity() const;
  void battleFunctionState();
  void statusText(int state, bool scout);
  /// Whether the report's march turned back without fighting.
  bool turnedBack() const { return Constant::ReportState::turnedBack(g_marchStatus); }
  /// The troop tables that the report's numbers come from.
  Hash battleTables() const;
  bool hasRaceGroups() const;
  void handleGear();
  void handleDetail();
  void locatePos(const Value& param);
  void place(const Ref<Label>& label, float x, bool measure = true);
  /// Sets the title line's lead to its text's width, or less where what follows it would leave the row.
  void fitHeaderTitle(float tail);
  void showLocation(const Ref<Button>& button, const std::string& text, int x, int y);
  void add(const Ref<UIObject>& entry);
  void attackBranch();
  /// The scene of a fought report: won or lost, of the player's race and the attack's effect.
  void battleScene(bool orReturned);
  void raidBranch();
  /// The scout's sections, each that the body holds, in the order the reports give them.
  void addScoutSections(bool withKnight);

  Hash g_header, g_data, seed;
  int g_marchType = 0, g_marchStatus = 0, reportID = 0, cityStatus = 2;
  bool g_isDraw = false, mysideWin = true, pressBattleBtn = false, gearVisible = false, unreadable = false;
  CountDown countDown;
  std::string texturePath, g_attackResult, g_attackDescription, g_attackScene;
  std::string g_transportTitle, g_transportHeader, g_transportScene;
  std::string g_scoutTitle, g_scoutHeader, g_scoutScene, g_scoutReportTitle, g_scoutReport;
  std::string finalTime = "0m0s";
  /// The random half of a raid's result, drawn once per report so that the view does not flicker.
  int raidVariant = 1;
  /// The scene as its template has it, with the result's line under the picture.
  TemplateLook sceneLook;
  /// The arrow of the button over the battle's rows, as its template has it.
  Picture detailArrow;
  /// The least height of the line that tells the outcome, as its template has it.
  float descriptionHeight = 40;
  /// The result's look on the banner, as the template and the view holding the report left it.
  TemplateLook resultLook;
};

}  // namespace vellgard
