// The report kinds of the campaign, the mines, the ladder war and the bosses.
#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/runtime/Templates.h"
#include "mail/screens/ReportObj.h"
#include "mail/screens/ReportRows.h"
#include "pve/PVEChapter.h"
#include "pve/PVEManager.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }

}  // namespace

// Sets mysideWin and picks the picture from it. The scene's name decides: "win" or "victory"
// anywhere in it is a win, and with orReturned a march that turned back counts as one too. The
// race comes from the player's own side, so side 1 reads "s1Race". The callers run attackReport
// first.
void ReportObj::battleScene(bool orReturned) {
  const std::string race = g_header.child("s" + g_header.child("side").toText() + "Race").toText();
  mysideWin =
      Text::contains(g_attackScene, "win") || Text::contains(g_attackScene, "victory") || (orReturned && turnedBack());
  texturePath =
      std::string(mysideWin ? ATTACK_WIN : ATTACK_DEFEAT) + "_" + race + "_" + std::to_string(GetAttackFX_ID());
}

// Fills the mining card from the minerals node: the totals come from c and cDetail, the item rows
// from r. The card's height grows with the rows, and the frame and its background are sized from
// it at the end.
void ReportObj::mineReport() {
  attackReport(T("TileConquest.GainsFrom"));
  battleScene(true);
  labelTitle->txt = Text::upper(g_attackResult);
  labelDescription->txt = g_attackDescription;
  miningTitle->txt = Global::Format("<color=#ffffffff>{0}</color>", {T("TileConquest.NoItemsFound")});
  componentMining->rect.height = 145;
  componentMining->clearUIObject();
  componentMining->component = {miningScrollBG, miningScrollFrame, miningTitle,    miningCountBg,
                                miningCount,    miningCountLost,   miningCountLoot};
  // These zeros remain on show when the report has no detail for the mined resource.
  miningCount->txt = Global::Format(" {0} {1}", {T("TileConquest.Mined"), 0});
  miningCountLost->txt = Global::Format(" {0} {1}", {T("TileConquest.Lost"), 0});
  miningCountLoot->txt = Global::Format("{0} {1}", {T("TileConquest.Looted"), 0});
  const Hash minerals = g_data.child("minerals");
  const auto counted = minerals.child("c").keys();
  if (!counted.empty() && minerals.has("cDetail")) {
    // Only the first resource listed under c is looked up in cDetail.
    if (const Hash detail = minerals.child("cDetail").child(counted.front())) {
      miningCount->txt =
          Global::Format(" {0} {1}", {T("TileConquest.Mined"), Global::NumSimlify(detail.child("mined").toLong())});
      // With nothing lost the plain 0 set above stays; a loss is shown in red with a minus sign.
      if (const std::int64_t lost = detail.child("losted").toLong(); lost > 0)
        miningCountLost->txt =
            Global::Format(" {0} <color=#ff0000>-{1}</color>", {T("TileConquest.Lost"), Global::NumSimlify(lost)});
      miningCountLoot->txt =
          Global::Format(" {0} {1}", {T("TileConquest.Looted"), Global::NumSimlify(detail.child("looted").toLong())});
    }
  }
  int rows = 0;
  for (const auto& [key, count] : minerals.child("r")) {
    // Without a row template no rows are made, and the title keeps saying that nothing was found.
    if (!miningScrollItem) break;
    MiningRewardItem& row = engine::clone(*miningScrollItem);
    row.SetRowData(std::string(key), count);
    ++rows;
    row.UpdateBg(rows % 2 == 1);
    // With rows 50 high, the first stands at 90 and the second at 140, which makes the card 230
    // high.
    row.rect.y = float(rows) * row.rect.height + 40;
    componentMining->addUIObject(Ref<UIObject>(&row));
    componentMining->rect.height = row.rect.y + row.rect.height + 40;
  }
  if (rows > 0) miningTitle->txt = T("TileConquest.ItemsFound");
  // Taken from the final height, hence after the loop: a card of 230 gives a frame of 155 and a
  // background of 137, and a card without rows, at 145, gives 70 and 52.
  miningScrollFrame->rect.height = componentMining->rect.height - 75;
  miningScrollBG->rect.height = miningScrollFrame->rect.height - 18;
  add(componentMining);
}

void ReportObj::initPveCampaignData() {
  attackReport();
  if (g_data.has("lid")) {
    const std::int64_t lid = g_data.child("lid").toLong();
    // March type 11 has the alliance boss title in place of a level name, and locatePve ignores
    // clicks for it.
    const std::string name = g_marchType == 11 ? T("ModalTitle.AllianceBoss")
                                               : PVEManager::instance().GetLevelName(
                                                     int(lid), PVEManager::GetCampaignTypeByMarch(g_marchType));
    titleLocationBtn->txt = " (" + name + ")";
    titleLocationBtn->OnClick = guard([this](const Value& param) { locatePve(param); });
    titleLocationBtn->clickParam = Hash{{"lid", lid}}.toValue();
    headerTitle->txt = T("ModalMessagesViewReports.BattleAt");
    // The button is measured first because the title is fitted with that width in mind; the
    // button's place then follows from the fitted title.
    titleLocationBtn->rect.width = titleLocationBtn->GetWidth();
    fitHeaderTitle(titleLocationBtn->rect.width);
    // The name's own leading space is the word's gap after the title.
    titleLocationBtn->rect.x = headerTitle->rect.x + headerTitle->rect.width;
  }
  // Unlike in a mine, a march that turned back is no win here.
  battleScene(false);
  setLootData(g_marchType);
  // setLootData runs for each march type, but the loot card is added for these three only.
  if (g_marchType == 10 || g_marchType == 17 || g_marchType == 22) add(componentLoot);
  initGloryValue();
  if (isDropItem()) add(componentDetail);
  addBattleRows();
  labelTitle->txt = Text::upper(g_attackResult);
  labelDescription->txt = g_attackDescription;
}

// Closes the report and opens the campaign map of its level. Nothing happens for march type 11 or
// without a level id.
void ReportObj::locatePve(const Value& clickParam) {
  const Hash param = Hash::fromValue(clickParam);
  if (g_marchType == 11 || !param || !param.has("lid")) return;
  const int type = PVEManager::GetCampaignTypeByMarch(g_marchType);
  // Dividing by 1000 twice leads from level to map to chapter: 3012005 gives map 3012 and chapter
  // 3.
  const int chapterId = int(param.child("lid").toLong() / 1000) / 1000;
  auto& campaign = PVEManager::instance();
  // Tested before the menu is popped, so that the report stays open when the chapter is not there.
  if (!campaign.GetPveChapter(chapterId, type)) return;
  MenuMgr::Instance().PopMenu();
  // The callback holds plain numbers and not this report, whose menu has just been popped.
  campaign.CheckPveData([chapterId, type] {
    // The check may have rebuilt the campaign: the chapter that opens is the one that it now holds.
    const Shared<PVEChapter> chapter = PVEManager::instance().GetPveChapter(chapterId, type);
    if (!chapter) return;
    // The copy of the shared pointer keeps the chapter alive until its history has arrived; a
    // chapter that already has its history opens at once.
    const auto open = [chapter] { MenuMgr::Instance().PushMenu("PVEMapMenu", Value(chapter), "trans_horiz"); };
    if (chapter->hasSyncHistory)
      open();
    else
      chapter->CheckPastPveData(chapterId, type, open);
  });
}

// A ladder battle has no place to go to, so the location button serves as a plain caption.
void ReportObj::initLadderWarData() {
  setLootData(10);
  if (isDropItem()) add(componentDetail);
  addBattleRows();
  labelTitle->txt = Text::upper(g_attackResult);
  labelDescription->txt = g_attackDescription;
  headerTitle->txt = T("ModalMessagesViewReports.BattleAt");
  headerTitle->rect.width = headerTitle->GetWidth();
  titleLocationBtn->txt = T("Ladder.WarBtn");
  // Clears the handler, so that a click does not use one set for an earlier report.
  titleLocationBtn->OnClick = nullptr;
  titleLocationBtn->rect.width = titleLocationBtn->GetWidth();
  // The gap of 10 is added here, where the campaign title relies on a space in the button's text.
  titleLocationBtn->rect.x = headerTitle->rect.x + headerTitle->rect.width + 10;
  titleLocationBtn->SetVisible(true);
}

// A blow at the world boss: the player's side always counts as the winner, and the score is the damage dealt.
void ReportObj::initWorldBossData() {
  attackReport();
  const std::string race = g_header.child("s" + g_header.child("side").toText() + "Race").toText();
  texturePath = std::string(ATTACK_WIN) + "_" + race + "_" + std::to_string(GetAttackFX_ID());
  mysideWin = true;
  setLootData(10);
  lbScoreTitle->txt = T("Common.Score");
  // The score is grouped as every figure of the game; one that is no whole number is shown as it came.
  const std::string score = Global::GetString(g_data.child("might").value());
  const auto whole = Text::parseInteger(score);
  lbScore->txt = whole ? Global::NumFormat(*whole) : score;
  add(componentWorldBoss);
  if (isDropItem()) add(componentDetail);
  addBattleRows();
  labelTitle->txt = Text::upper(g_attackResult);
  labelDescription->txt = g_attackDescription;
  ReRenderComponentForWorldBoss();
}

// Shows the same defender widgets that ReRenderComponentForDragonBoss hides, with question marks
// for the totals. The title has a fixed width because no location button follows it.
void ReportObj::ReRenderComponentForWorldBoss() {
  for (const auto& widget :
       {reprotDefenderFought, reprotDefenderSurvive, reportDefenderDes, defenderRace, reportBGLine})
    widget->SetVisible(true);
  showDefenderTotals("???", "???");
  headerTitle->txt = T("WorldBoss.BattleReportTitle");
  headerTitle->rect.width = 300;
  titleLocationBtn->SetVisible(false);
  // The boss stands where a ruler's name does, at the head of the line; the string is written for a sentence's middle.
  reportDefenderDes->txt = Text::upperFirst(T("WorldBoss.PageTitle"));
}

}  // namespace vellgard
