/*
 * Fills the boss pop-ups and keeps them in step with the boss on the map. OnPush writes the boss's
 * data into the widgets once; after that Update asks live for the current record, closes the
 * pop-up when it is gone, and otherwise refreshes the time, the attack state and the reward list.
 * Init has to run before rewards are shown, because stepRewards measures from the list position
 * saved there.
 */
#include "bosses/screens/BossInfoPopup.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/BossTables.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(BossInfoPopup) {
  VG_FIELDS(bg, eventName, bossName, curLevel, summoning, eventTimeFrame, dargonImgage, PictureFrame, bossTypeImgage,
            bossTypeLabel, bossPosition, attackBtn, awardBg, helpBtn, bloodBar, currentBlood, rallyAwardScroll,
            awardDescribe, eventTime);
}
VG_DESCRIBE(MapBossInfoMenu) {}

BossInfoPopup::Layout BossInfoPopup::layoutFor(int rewards) {
  switch (rewards) {
    case 0:
    case 1:
      return {174, 200, false};
    case 2:
      return {126, 90, false};
    case 3:
      return {81, 90, false};
    case 4:
      return {42, 90, false};
    default:
      return {0, 90, true};
  }
}

void BossInfoPopup::Init() {
  Super::Init();
  bloodBar->Init(1000, 1000);
  // Saved on the first Init only: stepRewards moves rect.x, so reading it again later would add
  // the offset to an already moved position.
  if (!listBase_) listBase_ = rallyAwardScroll->rect.x;
  rallyAwardScroll->Init();
  attackBtn->OnClick = guard([this] { Attack(); });
  if (helpBtn) helpBtn->OnClick = guard([this] { Second(); });
  rewardNum = 0;
  grossBloodInt = 0;
}

void BossInfoPopup::OnPopOver() {
  Super::OnPopOver();
  rallyAwardScroll->Clear();
}

void BossInfoPopup::showRewards(const std::string& rewards, bool fixedLayout) {
  const auto entries = Global::GetStringListByString(rewards);
  std::vector<int> items;
  for (const std::string& entry : entries)
    if (const int id = Global::INT32(Value(entry)); id > 0) items.push_back(id);
  // Counted after entries with an id of 0 or less are dropped, so the layout goes by the items
  // really listed. This and fixedLayout_ must be set before stepRewards, which reads both.
  rewardNum = int(items.size());
  fixedLayout_ = fixedLayout;
  rallyAwardScroll->SetData(items);
  stepRewards();
}

void BossInfoPopup::stepRewards() {
  // Without the fixed layout, any number of rewards is laid out like five: no offset, and
  // scrolling.
  const Layout layout = fixedLayout_ ? layoutFor(rewardNum) : layoutFor(5);
  rallyAwardScroll->colDist = int(layout.rowDistance);
  // Set from the saved base, so repeated calls do not make the list drift. Three rewards put it at
  // the base plus 81 with a distance of 90; six put it at the base itself and let it scroll.
  rallyAwardScroll->rect.x = *listBase_ + layout.offset;
  if (layout.scrolls) rallyAwardScroll->Update();
}

void BossInfoPopup::showTimeLeft(std::int64_t until) {
  // An end time of 0, or one already reached, leaves the label's text as it is.
  if (until != 0 && until > GameMain::unixtime())
    eventTime->txt = Global::timeFormatShortStr(until - GameMain::unixtime(), true);
}

void BossInfoPopup::showHealth(std::int64_t health) {
  currentBlood->txt = grossBloodInt > 0
                          ? fmt::format("{}/{}", Global::NumFormat(health), Global::NumFormat(grossBloodInt))
                          : Global::NumFormat(health);
}

bool BossInfoPopup::closeWhenGone(bool held) {
  if (held || !followsBoss) return false;
  // Reset before the menu is popped, so a later Update does not pop it a second time.
  followsBoss = false;
  MenuMgr::Instance().PopMenu(menuName);
  rallyAwardScroll->Clear();
  return true;
}

void MapBossInfoMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  followsBoss = !param.isNull();
  if (param.isNull()) return;
  data = param.as<Shared<MapBoss>>();
  bossId = data->bossId;
  x = data->boss_LX;
  y = data->boss_LY;
  // The label still holds the time of the boss shown before; a boss that never leaves has no time to show.
  eventTime->txt.clear();
  eventTime->SetVisible(data->expirationTime != 0);
  grossBloodInt = bossTables::fullStrength(levelUnits(*data));
  showTimeLeft(data->expirationTime);
  showHealth(data->bossExp);
  dargonImgage->image = Picture::load(kind().picture);
  // The full strength is raised to at least 1 here, so the bar does not get a maximum of 0 when
  // that strength is unknown.
  bloodBar->Init(double(data->bossExp), double(std::max<std::int64_t>(1, grossBloodInt)));
  bloodBar->SetVisible(true);
  showRewards(levelRewards(*data), true);
  // Without its level's row nothing is known that the boss may drop.
  awardDescribe->SetVisible(rewardNum > 0);
  eventName->txt = Datas::getArString(kind().eventTitle);
  bossName->txt = bossNameOf(*data);
  bossTypeLabel->txt = Datas::getArString(kind().kindLabel);
  bossPosition->txt = fmt::format("(x{},y{})", x, y);
  curLevel->txt = Datas::getArString("PersonalBoss.Boss_lv", {data->bossLevel});
  awardDescribe->txt = Datas::getArString("Common.ChanceToFind");
  showAttack(*data);
}

void MapBossInfoMenu::showAttack(const MapBoss& boss) {
  if (boss.isSelfSummon == 1) {
    attackBtn->SetVisible(true);
    summoning->SetVisible(false);
    attackBtn->txt = Datas::getArString("Common.Attack");
  } else if (boss.isSelfSummon == 0) {
    attackBtn->SetVisible(false);
    summoning->SetVisible(true);
    summoning->txt = Datas::getArString("PersonalBoss.Owner_Text1", {engine::Markup::escape(boss.summoner)});
  }
}

void MapBossInfoMenu::Update() {
  Super::Update();
  const auto boss = live();
  if (closeWhenGone(bool(boss))) return;
  if (boss) eventTime->SetVisible(boss->expirationTime != 0);
  if (boss && boss->bossStatus == MapBoss::Alive) {
    showAttack(*boss);
    if (boss->isSelfSummon == 1) attackBtn->changeToBlue();
    showTimeLeft(boss->expirationTime);
  }
  stepRewards();
}

void MapBossInfoMenu::closeSelf() {
  MenuMgr::Instance().PopMenu(menuName);
  rallyAwardScroll->Clear();
}

}  // namespace vellgard
