// The campaign menu's tab of the alliance's bosses: the list page by page, the choice of a living boss, the attack and
// its cool-down, the rewards, and what follows a march on a boss: the victory pop-up or the battle's report.
#include <algorithm>

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "purchases/Payment.h"
#include "pve/AllianceBossGDS.h"
#include "pve/AllianceBossItem.h"
#include "pve/PVEManager.h"
#include "pve/screens/CampaignMenu.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {
namespace {

// Builds the bosses' tab and carries a blow on a boss from choice to result. The tab's drawer asks
// for the list and fills the scroll list page by page, and SelectBoss marks one living row as
// chosen. That row's "selected" flag gives the campaign type that the cool-down, its purchase and
// the attack work with, so clearing the flags ends the choice. A march's result is held for
// kResultDelay while the buttons rest, then its reports open and the list is read afresh.
constexpr int kAllianceBossMarch = 11;

std::string T(std::string_view key) { return Datas::getArString(key); }

}  // namespace

// Runs in two steps: it empties the tab at once, then fills it when CheckAllianceBoss answers.
// selectMapID is deliberately left alone in the first step, because the answer uses it to narrow
// the list to one map and to choose that map's boss.
void CampaignMenu::WindowDrawer_AllianceBoss::InitComponents() {
  CampaignMenu& m = *menu;
  m.menuHead->setTitle(T("Campaign.AllianceBossTitle"));
  if (!m.CheckIsCampaign_AllianceBoss()) return;
  // The other groups are hidden before this one is shown, so that a widget standing in two groups
  // would end up visible.
  for (const auto* group : {&m.campainUIList, &m.eliteCampaignUIList, &m.epicCampaignUIList})
    m.SetUIObjectVisibleByGroup(*group, false);
  m.SetUIObjectVisibleByGroup(m.allianceBossUIList, true);
  m.newAllianceBoss->SetVisible(false);
  m.newAllianceMask->SetVisible(false);
  m.rewardCount->SetVisible(false);
  m.EnableScrollist(true);
  m.inputPager->setPages(0, 0);
  m.inputPager->setAllGray();
  m.selectBossID = -1;
  m.selectBossItem = {};
  m.scrollAllianceBoss->ClearData();
  m.showGroup(m.allianceBossUIList);
  m.HideAllianceBossCoolDownTime();
  PVEManager::instance().CheckAllianceBoss(guard([menu = menu] {
    CampaignMenu& m = *menu;
    // The answer may come after the menu has closed or the ruler has changed tabs; filling the
    // widgets then would disturb another tab's body.
    if (!m.menuOpen || !m.CheckIsCampaign_AllianceBoss()) return;
    auto& campaign = PVEManager::instance();
    const int type = m.GetCampaignTypeBySelectedBoss();
    m.titleRec->txt = T("Allianceboss.CD");
    // Opened from outside the campaign, the menu knows the boss's map but not its campaign.
    if (m.selectMapID != -1 && m.selectedBossCampaignType < 0)
      m.selectedBossCampaignType = campaign.CampaignTypeOfBossOn(m.selectMapID);
    // A selectMapID of -1 means that no map was asked for and the whole list is shown; otherwise
    // only the active bosses of that map and campaign are.
    m.g_allianceBoss = m.selectMapID == -1 ? campaign.getAllianceBoss()
                                           : campaign.getActiveAllianceBoss(m.selectMapID, m.selectedBossCampaignType);
    m.coolTime = campaign.GetAllianceBossCoolDownTime(type);
    m.g_rewardCount = campaign.g_rewardCount;
    m.bShowFlash = m.g_rewardCount > 0;
    if (!m.bShowFlash) {
      m.curFlashAlpha = 0.5f;
      m.curFlashDir = 0;
    }
    m.btnGetReward->EnableBlueButton(m.g_rewardCount > 0);
    m.rewardCount->txt = std::to_string(m.g_rewardCount);
    m.rewardCount->SetVisible(m.g_rewardCount > 0);
    m.coolDownTime->txt = "  " + Global::timeFormatStr(std::max<std::int64_t>(0, m.coolTime));
    if (m.g_allianceBoss.empty()) {
      m.newAllianceBoss->txt = T("Allianceboss.ActiveBoss");
      m.newAllianceBoss->SetVisible(true);
      m.newAllianceMask->SetVisible(true);
    } else {
      m.curPage = 1;
      // The rows must be in the scroll list before SelectBoss runs, since it looks for the chosen
      // boss's widget among the list's items. The first boss is on page 1, so it is found there.
      m.ResetDataSource(1);
      if (m.selectMapID != -1) {
        const Hash first = m.g_allianceBoss.front();
        m.SelectBoss(Hash{{"bossId", first.child("id").toInt()}, {"campaignType", first.child("type").toInt()}});
      }
    }
    m.showGroup(m.allianceBossUIList);
    // coolTime is tested only here because SelectBoss above may have replaced it with the rest of
    // the chosen boss's own campaign.
    if (m.coolTime > 0)
      m.ShowAllianceBossCoolDownTime();
    else
      m.HideAllianceBossCoolDownTime();
    m.getAllianceBossTime = GameMain::unixtime();
  }));
}

// Gives -1 when no boss is chosen. The row's flag decides, not selectBossID, so a selectBoss left
// over from an earlier choice counts for nothing once its flag is 0.
int CampaignMenu::GetCampaignTypeBySelectedBoss() const {
  return selectBoss && selectBoss.child("selected").toInt() == 1 ? selectBoss.child("type").toInt() : -1;
}

// Needs a list with at least one boss, since the clamp requires an upper bound of 1 or more. With
// 32 bosses and 15 to a page there are three pages, and a request for page 5 shows page 3.
void CampaignMenu::ResetDataSource(int page) {
  const int pages = pagesFor(g_allianceBoss.size(), pageSize);
  page = std::clamp(page, 1, pages);
  const std::vector<Hash> rows = pageOf(g_allianceBoss, page, pageSize);
  scrollAllianceBoss->ClearData();
  scrollAllianceBoss->SetData(rows);
  scrollAllianceBoss->ResetPos();
  // Holds the clamped page, and is set before the pager is, so that a change reported for this
  // same page ends at the check in inputPager_Changed.
  curPage = page;
  inputPager->setPages(page, pages);
  if (pages > 1)
    inputPager->setToNormal();
  else
    inputPager->setAllGray();
}

// A real change of page drops the choice, flags included, so the attack and the cool-down have no
// campaign to act on until another boss is chosen.
void CampaignMenu::inputPager_Changed(int page) {
  if (inputPager->getTotalPage() < 1 || page == curPage) return;
  selectMapID = selectBossID = -1;
  for (const Hash& boss : g_allianceBoss) boss.set("selected", 0);
  ResetDataSource(page);
}

// Ids are matched together with the campaign type, as bosses of two campaigns may share an id. The
// pass also clears the flag of every other row, so at most the matching living bosses stay marked;
// a dead one marks nothing.
void CampaignMenu::SelectBoss(const Value& param) {
  const Hash which = Hash::fromValue(param);
  const int bossId = which.child("bossId").toInt(), type = which.child("campaignType").toInt();
  for (const Hash& boss : g_allianceBoss) {
    const bool chosen = boss.child("type").toInt() == type && boss.child("id").toInt() == bossId &&
                        boss.child("status").toInt() == AllianceBossItem::STATUS_ALIVE;
    boss.set("selected", chosen ? 1 : 0);
    if (!chosen) continue;
    selectBoss = boss;
    RefreshAllianceBossCoolDownTime();
  }
  // Only the rows now in the scroll list are searched. If the boss is on another page,
  // selectBossItem keeps its earlier value, so a caller that must not act on an old row clears it
  // first.
  for (const auto& row : scrollAllianceBoss->Items())
    if (const auto boss = row.as<AllianceBossItem>();
        boss && boss->bossTrueID == bossId && boss->CampaignType() == type)
      selectBossItem = boss;
  selectBossID = bossId;
  // Another blow waits for the last one's result, which brings the rest that it began.
  btnAttack->EnableBlueButton(!resultDue);
}

void CampaignMenu::RefreshAllianceBossCoolDownTime() {
  auto& campaign = PVEManager::instance();
  const int type = GetCampaignTypeBySelectedBoss();
  const std::int64_t now = GameMain::unixtime();
  // The refresh rests a few seconds, with a boss chosen or not: a refresh clears the choice. While a march's result is
  // due it rests until the result shows, which reads the list itself.
  if (now - g_refreshTime >= kRefreshRest && !resultDue) btnRefresh->EnableBlueButton(true);
  if (type < 0) {
    btnAttack->EnableBlueButton(false);
    return;
  }
  if (campaign.GetAllianceBossCoolDownTime(type) < 1) {
    campaign.SetAllianceBossCoolDownTime(type, 0);
    coolTime = 0;
    HideAllianceBossCoolDownTime();
  } else {
    // Each campaign's rest runs from when it was last set, not from the last frame that counted down another's: a
    // boss of the elite campaign chosen after one of the normal shows what is left of the elite rest.
    coolTime = campaign.AllianceBossCoolDownLeft(type);
    // Writing back what is left restarts the count from now. With 90 seconds set and 30 gone, 60
    // is stored, and ten seconds later 50 are left; getAllianceBossTime is moved to the same
    // moment to match.
    campaign.SetAllianceBossCoolDownTime(type, coolTime);
    coolDownTime->txt = "  " + Global::timeFormatStr(coolTime);
    getAllianceBossTime = now;
    ShowAllianceBossCoolDownTime();
  }
}

// The parameter is a campaign type. This can only take the countdown away; a rest that still runs
// leaves the widgets as they are.
void CampaignMenu::RefreshCoolDown(const Value& param) {
  coolTime = PVEManager::instance().GetAllianceBossCoolDownTime(param.toInt());
  if (coolTime < 1) HideAllianceBossCoolDownTime();
}

// The band above the countdown only names it: without a rest to count down it would stand empty, so it goes too.
void CampaignMenu::ShowAllianceBossCoolDownTime() {
  for (const auto& widget : {coolDwonBG, coolDownTime, titleRec, titleBg}) widget->SetVisible(true);
  btnCooldown->SetVisible(true);
}

void CampaignMenu::HideAllianceBossCoolDownTime() {
  for (const auto& widget : {coolDwonBG, coolDownTime, titleRec, titleBg}) widget->SetVisible(false);
  btnCooldown->SetVisible(false);
}

// Stops without a chosen boss or a running rest, then when the gems do not suffice, and opens no
// dialog when openBuyCoolDown returns no options.
void CampaignMenu::handleBuyCoolDown(const Value& /*param*/) {
  const int type = GetCampaignTypeBySelectedBoss();
  if (type < 0 || coolTime < 1) return;
  auto& campaign = PVEManager::instance();
  if (!Payment::instance().CheckGems(campaign.GetAllianceBossCoolDownPrice(type))) return;
  if (const Hash options = campaign.openBuyCoolDown(type)) MenuMgr::Instance().PushEventDoneDialog(options);
}

void CampaignMenu::RefreshBoss(const Value& /*param*/) {
  // The choice is cleared even when another tab is shown, so the next build of this tab starts
  // from the full list rather than from one map's bosses.
  selectedBossCampaignType = selectMapID = selectBossID = -1;
  for (const Hash& boss : g_allianceBoss) boss.set("selected", 0);
  // A march's result comes a few seconds after the march, when the ruler may have gone to another tab: that tab keeps
  // its body and its title, and the bosses' tab reads the list afresh whenever it is built again.
  if (!CheckIsCampaign_AllianceBoss()) return;
  resetAllianceBoss();
  btnRefresh->EnableBlueButton(false);
  g_refreshTime = GameMain::unixtime();
}

// Opens the march menu only when the chosen boss resolves to a level; without a choice or a level
// the click does nothing.
void CampaignMenu::AttckBoss(const Value& /*param*/) {
  const int type = GetCampaignTypeBySelectedBoss();
  if (type < 0) return;
  if (const auto level = AllianceBossItem::LevelOf(selectBoss, type))
    MenuMgr::Instance().PushMenu("PVEMarchMenu", Value(level), "trans_pop");
}

// bRewards is read inside the answer, after the check has been made, and decides between the
// rewards menu and a message that there are none.
void CampaignMenu::GetRewards(const Value& /*param*/) {
  PVEManager::instance().CheckAllianceReward(guard([this] {
    if (!menuOpen) return;
    if (PVEManager::instance().bRewards)
      MenuMgr::Instance().PushMenu("AllianceBossRewards", {}, "trans_pop");
    else
      MenuMgr::Instance().PushMessage(T("Allianceboss.NoReward"));
  }));
}

// Marks the row of the boss that a march was sent to, choosing that boss first if another row or
// none is chosen. The map is the level id without its last three digits: level 12003 lies on map
// 12. A map that is not found gives boss id 0.
void CampaignMenu::SetBossAttack(const Value& param) {
  const Hash at = Hash::fromValue(param);
  const std::int64_t levelId = at.child("levelId").toLong();
  const int type = at.child("campaignType").toInt();
  const int mapId = static_cast<int>(levelId / 1000);
  const auto map = PVEManager::instance().GetMapByID(mapId, type);
  const int bossId = map ? map->allianceBossTrueID : 0;
  const bool shown = CheckIsCampaign_AllianceBoss();
  if (shown && selectBossItem && selectBossItem->bossTrueID == bossId && selectBossItem->CampaignType() == type) {
    selectBossItem->SetBossAttack();
  } else {
    if (levelId == 0 || !shown) return;
    // Cleared first because SelectBoss leaves it unchanged when no row matches, and the attack
    // would then be shown on the previously chosen boss.
    selectBossItem = {};
    SelectBoss(Hash{{"bossId", bossId}, {"campaignType", type}});
    if (selectBossItem) selectBossItem->SetBossAttack();
  }
  // The map has served its purpose once the attack is marked, so the next build of the tab lists
  // all the bosses again.
  selectMapID = -1;
}

void CampaignMenu::setBossButtons(bool enabled) {
  for (const auto& button : {btnRefresh, btnGetReward, btnAttack}) button->EnableBlueButton(enabled);
}

// resultDue is raised together with greying the buttons, because choosing a boss during the wait
// would otherwise enable the attack again.
void CampaignMenu::OnAllianceBossMarch(const Value& param) {
  marchResult = Hash::fromValue(param);
  resultDue = true;
  setBossButtons(false);
  callAfter("bossMarchReport", kResultDelay, guard([this] { OnpenMarchReport(); }));
}

// The result is nested two deep, cities and then their marches. Only marches of the boss type that
// carry a "fght" entry are kept, and a null result gives an empty list.
std::vector<Hash> CampaignMenu::bossMarchesOf(const Hash& result) const {
  std::vector<Hash> marches;
  if (!result) return marches;
  for (const Hash& city : result.values())
    for (const Hash& march : city.values())
      if (march.child("marchType").toInt() == kAllianceBossMarch && march.has("fght")) marches.push_back(march);
  return marches;
}

// The attacker's name is read from the seed by path, such as "players.u42.n" for user 42, while
// the defender gets a general word for an enemy.
Hash CampaignMenu::reportOf(const Hash& march, bool withBattle) const {
  const std::string player = fmt::format("players.u{}.n", Datas::Instance().tvuid());
  Hash header{{"atknm", GameMain::getSeed().at(player).toText()}, {"defnm", T("Common.Enemy")}};
  if (withBattle) header.set("battle", 1);
  return Hash{{"data", march}, {"header", header}};
}

void CampaignMenu::OnpenMarchReport() {
  // Lowered before the list is rebuilt below, so that choosing a boss from then on can enable the
  // attack.
  resultDue = false;
  if (!marchResult) return;
  auto& menus = MenuMgr::Instance();
  for (const Hash& march : bossMarchesOf(marchResult)) {
    const Hash report = reportOf(march, true);
    if (march.child("winner").toInt() == 1) {
      // Kept for OpenResult, which shows the battle from the victory pop-up. After several wins in
      // one result, the last one's report stays.
      resultData = report;
      // Without a "boss_type", or with one that has no row, the pop-up is skipped, though the
      // report is still kept.
      if (const auto row =
              march.has("boss_type") ? AllianceBossGDS::GetBossByID(march.child("boss_type").toInt()) : std::nullopt)
        menus.PushMenu("AllianceWinMenu",
                       Hash{{"allianceBoss", Value::box(*row)}, {"campaignType", march.child("eliteAlliance").toInt()}},
                       "trans_pop");
    } else {
      g_openReport = true;
      menus.PushMenu("SubEmailDetail", report, "trans_pop");
    }
  }
  UpdateSeed::instance().update_seed_ajax(false);
  RefreshBoss(true);
  setBossButtons(true);
}

void CampaignMenu::OpenResult() {
  g_openReport = true;
  if (resultData) MenuMgr::Instance().PushMenu("SubEmailDetail", resultData, "trans_pop");
}

// Opens the reports again from marchResult, which OnpenMarchReport does not clear, this time
// without the "battle" mark in the header.
void CampaignMenu::OnpenMarchReportOnClose() {
  setBossButtons(true);
  if (!marchResult) return;
  for (const Hash& march : bossMarchesOf(marchResult))
    MenuMgr::Instance().PushMenu("SubEmailDetail", reportOf(march, false), "trans_pop");
  UpdateSeed::instance().update_seed_ajax(false);
}

// Switches the lists of all four tabs together, so the caller need not know which tab is shown.
void CampaignMenu::EnableScrollist(const Value& enable) {
  const bool on = enable.toBool();
  for (const auto& list : {scrollAllianceBoss, scrolllistChapters, eliteUI_scrollListChapter, epicUI_scrollListChapter})
    list->updateable = on;
}

// A request that names a boss other than the chosen one is ignored, so a late call for an earlier
// boss cannot drop a newer choice.
void CampaignMenu::ClearSelect(int bossTrueId) {
  if (bossTrueId != selectBossID) return;
  selectBoss = {};
  selectBossID = selectedBossCampaignType = -1;
  selectBossItem = {};
}

// Drops the choice whatever it is, but unlike ClearSelect keeps selectedBossCampaignType, which
// the drawer still uses together with selectMapID.
void CampaignMenu::UnselectBoss() {
  selectBoss = {};
  selectBossID = -1;
  selectBossItem = {};
}

}  // namespace vellgard
