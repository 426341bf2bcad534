// The reports of fights against dragons, personal bosses and rally bosses: the boss's life before and after, and what
// the fight won.
#include <algorithm>

#include "app/Datas.h"
#include "bosses/BossTables.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/runtime/Templates.h"
#include "mail/screens/ReportObj.h"
#include "mail/screens/ReportRows.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }
constexpr char kNoItems[] = "<color=#ffffffff>{0}</color>";
/// The dark band of the boss section as the template draws it, behind the life bar and the kill-reward lines.
constexpr float kBossBandHeight = 128;
/// Where the first list of rewards begins: under the rally's two lines of kill rewards, or else just under the life
/// bar.
constexpr float kRewardsUnderRallyLines = 75, kRewardsUnderLifeBar = 54;
/// The room left in a list's card under its last row, as the second list leaves it.
constexpr float kRewardsMargin = 19;

}  // namespace

void ReportObj::bossSection(float height, bool rallyLines) {
  componentDragonBoss->clearUIObject();
  // The first list's card, its title and its rows move up together when no rally lines stand above them.
  dragonScrollFrame->rect.y = rallyLines ? kRewardsUnderRallyLines : kRewardsUnderLifeBar;
  dragonTitle->rect.y = dragonScrollFrame->rect.y + 5;
  componentDragonBoss->rect.height = height;
  // The dark band behind the life bar keeps its lower edge in a section shorter than itself.
  if (!componentDragonBoss->decor.empty())
    componentDragonBoss->decor.front().rect.height = std::min(kBossBandHeight, height);
  componentDragonBoss->component = {KillBar,
                                    HPBar,
                                    HP,
                                    dragonScore,
                                    dragonScoreTitle,
                                    lbNewScore,
                                    dragonScrollFrame,
                                    dragonTitle,
                                    dragonKillFrame,
                                    dragonKillTitle,
                                    rallyCountTitle,
                                    rallyRewardDes};
}

void ReportObj::bossLifeBars(float x, std::int64_t after, std::int64_t killed, std::int64_t total) {
  for (const auto& bar : {HPBar, KillBar}) bar->rect.x = x + 10;
  HP->rect.x = x;
  const double whole = double(std::max<std::int64_t>(1, total));
  HPBar->Init(double(after), whole);
  KillBar->Init(double(after + killed), whole);
  HP->txt = fmt::format("{}/{}", Global::NumFormat(after), Global::NumFormat(total));
  for (const auto& widget : {Ref<UIObject>(HPBar), Ref<UIObject>(KillBar), Ref<UIObject>(HP)}) widget->SetVisible(true);
}

/// The rows of one reward table, as the first list or below it as the second; returns how many it made.
int ReportObj::bossRewards(const Hash& rewards, bool second, float lower) {
  if (second) {
    dragonKillFrame->rect.y = dragonScrollFrame->rect.height + dragonScrollFrame->rect.y + 30;
    dragonKillTitle->rect.y = dragonKillFrame->rect.y + 10;
  }
  int rows = 0;
  for (const auto& [key, count] : rewards) {
    if (!dragonScrollItem) break;
    MiningRewardItem& row = engine::clone(*dragonScrollItem);
    row.SetRowData(std::string(key), count);
    ++rows;
    row.UpdateBg(rows % 2 == 1);
    if (second) {
      row.rect.y = dragonKillFrame->rect.y + float(rows) * row.rect.height - 20;
      dragonKillFrame->rect.height = float(rows) * row.rect.height + 75;
    } else {
      row.rect.y = dragonScrollFrame->rect.y - kRewardsUnderRallyLines + float(rows) * row.rect.height + 40 + lower;
      dragonScrollFrame->rect.height = row.rect.y + row.rect.height + kRewardsMargin - dragonScrollFrame->rect.y;
    }
    componentDragonBoss->addUIObject(Ref<UIObject>(&row));
  }
  if (second) {
    componentDragonBoss->rect.height = dragonKillFrame->rect.height + dragonKillFrame->rect.y + 30;
    dragonKillFrame->SetVisible(true);
    dragonKillTitle->SetVisible(true);
    if (rows > 0) dragonKillTitle->txt = T("TileConquest.ItemsFound");
  } else {
    componentDragonBoss->rect.height = dragonScrollFrame->rect.height + dragonScrollFrame->rect.y + 30;
  }
  return rows;
}

/// The one list of a summoned boss's report: hidden while the fight won nothing; a kill (mode 2) gives the list the
/// slayer's title. Returns whether the list is shown.
bool ReportObj::summonedBossRewards(const Hash& rewards, int mode, float lower) {
  if (!rewards || rewards.size() == 0) {
    dragonTitle->SetVisible(false);
    dragonScrollFrame->SetVisible(false);
    return false;
  }
  const int rows = bossRewards(rewards, false, lower);
  dragonKillFrame->SetVisible(false);
  dragonKillTitle->SetVisible(false);
  dragonTitle->txt = T("TileConquest.ItemsFound");
  if (rows > 0 && mode == 2) {
    dragonTitle->SetVisible(true);
    dragonTitle->txt = T("DragonSlayer.Reward_Text1");
  }
  return true;
}

void ReportObj::bossLocation() {
  titleLocationBtn->txt = fmt::format(" ({},{})", g_header.child("xcoord").toText(), g_header.child("ycoord").toText());
  titleLocationBtn->rect.width = titleLocationBtn->GetWidth();
  titleLocationBtn->rect.x = headerTitle->rect.x + headerTitle->rect.width;
  titleLocationBtn->clickParam =
      Hash{{"x", g_header.child("xcoord").toInt()}, {"y", g_header.child("ycoord").toInt()}}.toValue();
  titleLocationBtn->OnClick = guard([this](const Value& param) { locatePos(param); });
  titleLocationBtn->SetVisible(true);
}

void ReportObj::showBossResult() {
  labelTitle->txt = Text::upper(g_attackResult);
  labelDescription->txt = g_attackDescription;
  ReRenderComponentForDragonBoss();
}

void ReportObj::ReRenderComponentForDragonBoss() {
  for (const auto& widget :
       {reprotDefenderFought, reprotDefenderSurvive, reportDefenderDes, defenderRace, reportBGLine})
    widget->SetVisible(false);
  showDefenderTotals("???", "???");
}

void ReportObj::describeDragon() {
  const char* key = nullptr;
  switch (g_data.child("dragonReport").toInt()) {
    case 2:
      key = "DragonSlayer.Reward_Text5";
      break;
    case 3:
      key = "DragonSlayer.Reward_Text4";
      break;
    case 4:
      key = "DragonSlayer.Reward_Text6";
      break;
    default:
      for (const auto& widget : {lbDesBoss, picFrame2}) widget->SetVisible(false);
      return;
  }
  const auto row = DragonGDS::Instance().GetDragonGDS(g_data.child("DragonTypeId").toInt());
  lbDesBoss->txt = Datas::getArString(key, {row ? T(row->boss_name) : std::string()});
  for (const auto& widget : {lbDesBoss, picFrame2}) widget->SetVisible(true);
}

void ReportObj::initDragonBossData() {
  const int mode = g_data.child("dragonReport").toInt();
  attackReport();
  headerTitle->txt = T("DragonSlayer.Event_Title");
  headerTitle->rect.width = 300;
  titleLocationBtn->SetVisible(false);
  texturePath = "dragonBoss_" + g_data.child("dragonStatus").toText();
  dragonScoreTitle->txt.clear();
  dragonScore->txt = g_data.child("Score").toText();
  const bool rises = mode == 2 || mode == 3;
  lbNewScore->txt = (rises ? "+  " : "") + g_data.child("remainScore").toText();
  dragonScore->SetVisible(mode != 4);
  lbNewScore->SetVisible(mode != 1);
  // The points that the blow added follow the score. A hoard has no life bars: its points open the section, after
  // their caption.
  lbNewScore->rect.x = dragonScore->rect.x + dragonScore->GetWidth() + 12;
  if (mode == 4) {
    dragonScoreTitle->txt = T("Common.Score");
    dragonScoreTitle->rect.x = HPBar->rect.x;
    lbNewScore->rect.x = dragonScoreTitle->rect.x + dragonScoreTitle->GetWidth() + 12;
  }
  if (mode == 4) {
    for (const auto& widget : {Ref<UIObject>(HPBar), Ref<UIObject>(KillBar), Ref<UIObject>(HP)})
      widget->SetVisible(false);
  } else {
    bossLifeBars(0, g_data.child("afterBlood").toLong(), g_data.child("killBossBlood").toLong(),
                 g_data.child("totalBlood").toLong());
  }
  dragonTitle->txt = Global::Format(kNoItems, {T("TileConquest.NoItemsFound")});
  dragonKillTitle->txt = dragonTitle->txt;
  bossSection(130, false);
  dragonScoreTitle->SetVisible(true);
  rallyCountTitle->SetVisible(false);
  rallyRewardDes->SetVisible(false);
  const Hash dragons = g_data.child("dragons");
  const Hash kills = dragons ? dragons.child("r") : Hash();
  if (mode == 3 || mode == 2) {
    if (bossRewards(dragons ? dragons.child(mode == 3 ? "k" : "f") : Hash(), false) > 0)
      dragonTitle->txt = T(mode == 3 ? "DragonSlayer.Reward_Text1" : "DragonSlayer.Reward_Text2");
    if (kills && kills.size() > 0) bossRewards(kills, true);
  } else if (kills && kills.size() > 0) {
    dragonKillFrame->SetVisible(false);
    dragonKillTitle->SetVisible(false);
    if (bossRewards(kills, false) > 0)
      dragonTitle->txt = T(mode == 4 ? "DragonSlayer.Reward_Text3" : "TileConquest.ItemsFound");
  }
  add(componentDragonBoss);
  // A hoard that a critical blow let fall is no battle of its own.
  if (mode != 4) addBattleRows();
  showBossResult();
}

void ReportObj::initPersonalBossData() {
  const int mode = g_data.child("personalBossReport").toInt();
  attackReport();
  headerTitle->txt = T("PersonalBoss.Event_Title");
  headerTitle->rect.width = headerTitle->GetWidth();
  bossLocation();
  texturePath = "personalBoss_" + g_data.child("personalBossStatus").toText();
  bossLifeBars(122, g_data.child("personalBossAfterBlood").toLong(), g_data.child("personalBossKillBossBlood").toLong(),
               g_data.child("personalBossTotalBlood").toLong());
  picFrame2->SetVisible(false);
  bossSection(mode == 1 ? 70 : 130, false);
  for (const auto& widget : {lbNewScore, dragonScoreTitle, lbDesBoss, dragonScore, rallyCountTitle, rallyRewardDes})
    widget->SetVisible(false);
  if (const Hash rewards = g_data.child("personalBossRewards")) summonedBossRewards(rewards.child("r"), mode);
  add(componentDragonBoss);
  addBattleRows();
  showBossResult();
}

void ReportObj::initRallyBossData() {
  const int mode = g_data.child("rallyBossReport").toInt();
  const int status = g_data.child("rallyBossStatus").toInt();
  rallyAttackHeaderTitle();
  headerTitle->txt = T("WarHall.Tab_Text1");
  headerTitle->rect.width = headerTitle->GetWidth();
  bossLocation();
  texturePath = "rallyBoss_" + std::to_string(status);
  bossLifeBars(122, g_data.child("rallyBossAfterBlood").toLong(), g_data.child("rallyBossKillBossBlood").toLong(),
               g_data.child("rallyBossTotalBlood").toLong());
  picFrame2->SetVisible(false);
  bossSection(mode == 1 ? 70 : 130, true);
  for (const auto& widget : {dragonScoreTitle, lbDesBoss, dragonScore}) widget->SetVisible(false);
  rallyCountTitle->SetVisible(true);
  rallyRewardDes->SetVisible(true);
  const auto config = RallyBossConfigGDS::Instance().GetRallyBossConfigGDSByRbId(g_data.child("rbId").toInt());
  const std::string name = config ? config->displayName() : "";
  rallyCountTitle->txt =
      Datas::getArString("RallyBoss.KillReward_Count",
                         {name, g_data.child("remainKillCount").toInt(), g_data.child("killRewardLimit").toInt()});
  rallyRewardDes->txt = Datas::getArString("RallyBoss.KillReward_Limit", {name});
  const Hash rewards = g_data.child("rallyBossRewards");
  const Hash found = rewards ? rewards.child("r") : Hash();
  // The list stands under the rally's lines of kill rewards, and takes the place of the line that says their limit.
  if (rewards && summonedBossRewards(found, mode, 22)) rallyRewardDes->SetVisible(false);
  if (status == 2) {
    if (rewards && g_data.child("remainKillCount").toInt() >= 0 && found && found.size() > 0) {
      rallyRewardDes->SetVisible(false);
    } else {
      for (const auto& widget : {rallyRewardDes, dragonTitle, dragonScrollFrame}) widget->SetVisible(true);
      dragonScrollFrame->rect.height = 165;
      componentDragonBoss->rect.height = dragonScrollFrame->rect.height + dragonScrollFrame->rect.y + 30;
    }
  } else if (status == 1) {
    rallyRewardDes->SetVisible(false);
    dragonScrollFrame->SetVisible(false);
  }
  add(componentDragonBoss);
  g_attackResult = renderAttackResult();
  rallyRenderBattleReport();
  showBossResult();
}

}  // namespace vellgard
