/*
 * Shows a newly reached level and then its rewards, in two menus that pass the level along as a
 * "level" entry in their parameter. Claiming closes LevelupMenu and opens LevelRewards, which
 * fills fixed pools of rows from the LevelUp singleton. Both buttons of LevelRewards go through
 * leave, which closes the menu and calls LevelUp::check before anything else is opened.
 * ShowRewards may come before the menu is open; its position then waits in pendingCover until
 * OnPush takes it over. After that, Update follows the covering panel and shortens the list to end
 * where the panel begins.
 */
#include "quests/screens/LevelupMenu.h"

#include <algorithm>

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/KingdomGateLogic.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "gamedata/tables/MystryChestControl.h"
#include "quests/LevelUp.h"
#include "ui/menus/GuidePlace.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

// Left edge of the OK button while the chest button stands beside it.
constexpr float kOkBesideChest = 50;
constexpr int kInventoryChestTab = 2, kInventoryChestList = 4;
// Used when the seed names no levels for the alliance invitation.
constexpr std::array kDefaultInvitationLevels{4, 10};

// A parameter that is not a Hash gives level 0.
int levelOf(const Value& param) {
  const Hash* table = param.find<Hash>();
  return table ? table->child("level").toInt() : 0;
}

}  // namespace

VG_DESCRIBE(LevelupMenu) { VG_FIELDS(reachLevel, level, titlebg, line, bntClaim); }

void LevelupMenu::Init() {
  Super::Init();
  title->txt = Datas::getArString("LevelUp.Title");
  reachLevel->txt = Datas::getArString("LevelUp.Header");
  bntClaim->txt = Datas::getArString("fortuna_gamble.win_claimButton");
  bntClaim->OnClick = guard([this] { handleClaim(); });
  if (btnClose) btnClose->visible = false;
}

void LevelupMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  showLev = levelOf(param);
  level->txt = Datas::getArString("Common.Level") + " " + std::to_string(showLev);
}

void LevelupMenu::DrawItem() { drawAll(titlebg, reachLevel, level, line, bntClaim); }

void LevelupMenu::handleClaim() {
  MenuMgr& menus = MenuMgr::Instance();
  // This menu is closed before the next one opens, so the two never lie on top of each other. The
  // level goes along for LevelRewards to read with levelOf.
  menus.PopMenu("LevelupMenu");
  menus.PushMenu("LevelRewards", Hash{{"level", showLev}}, "trans_pop");
}

VG_DESCRIBE(UnlockItem) { VG_FIELDS(backLabel); }

void UnlockItem::SetRowData(const Value& data) {
  const auto item = data.as<Shared<LevelUp::UnlockItem>>();
  TextureMgr& textures = TextureMgr::instance();
  const auto type = static_cast<TextureType>(item->type);
  // Buildings have an atlas of their own here; every other type, the chest row added by
  // LevelRewards included, takes its tile from the default one.
  icon->SetSprite(type == TextureType::ICON_BUILDING ? textures.BuildingSpt() : textures.DefaultSpt());
  icon->SetTileName(textures.LoadTileNameFromSetting(item->texturePath, type));
  title->txt = item->name;
  description->txt = item->description;
}

void UnlockItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(backLabel, title, icon, description);
}

VG_DESCRIBE(LevelRewards) {
  VG_FIELDS(unlockList, rewardList, unlockItem, rewardItem, unlock, rewards, line, line2, reachLevel, titlebg, bntClaim,
            btnItems, scrollView);
  VG_MESSAGES(ShowRewards);
}

void LevelRewards::Init() {
  Super::Init();
  unlockList->growDown = rewardList->growDown = true;
  unlockList->Init();
  rewardList->Init();
  unlock->txt = Datas::getArString("LevelUp.Unlocked");
  rewards->txt = Datas::getArString("Common.Rewards");
  title->txt = Datas::getArString("LevelUp.Title");
  reachLevel->txt = Datas::getArString("Common.Congratulation");
  bntClaim->txt = Datas::getArString("Common.OK_Button");
  btnItems->txt = Datas::getArString("Common.ViewChest");
  bntClaim->OnClick = guard([this] { handleOk(); });
  btnItems->OnClick = guard([this] { handleItems(); });
  // The full height is kept because coverFrom shortens the view; OnPush puts it back from here,
  // and coverFrom never goes beyond it.
  listHeight = scrollView->rect.height;
  // Only empty slots are filled, so a repeated Init reuses the rows. OnPopOver empties them again.
  for (auto& slot : unlockItems)
    if (!slot) slot = &engine::clone(*unlockItem, &node());
  for (auto& slot : rewardItems)
    if (!slot) slot = &engine::clone(*rewardItem, &node());
  if (btnClose) btnClose->visible = false;
}

void LevelRewards::OnPush(const Value& param) {
  Super::OnPush(param);
  unlockList->Clear();
  rewardList->Clear();
  showLev = levelOf(param);
  LevelUp& model = LevelUp::instance();
  // This is a reference to the model's own list, so the chest row inserted below stays in the
  // model after the menu closes.
  std::vector<Shared<LevelUp::UnlockItem>>& unlocks = model.GetUnlockItems();
  const auto& prizes = model.GetRewards();
  const auto chest = std::ranges::find_if(prizes, [](const auto& prize) { return LevelUp::isLevelChest(prize->id); });
  const bool hasChest = chest != prizes.end();
  // Any unlock of the item type counts as the chest being listed already. That also keeps a second
  // push over the same list from adding the row twice.
  const bool chestListed = std::ranges::any_of(
      unlocks, [](const auto& item) { return item->type == static_cast<int>(TextureType::ICON_ITEM); });
  if (hasChest && !chestListed) {
    auto row = makeShared<LevelUp::UnlockItem>();
    row->type = static_cast<int>(TextureType::ICON_ITEM);
    row->texturePath = (*chest)->texturePath;
    row->name = (*chest)->name;
    row->description = Datas::getArString(
        "Common.LevelChestDesc", {QVR::DataTable::MystryChestControl::Instance().GetLevelOfChest((*chest)->id)});
    // Placed in front, the chest cannot be cut off by the pool's limit: with eight unlocks and the
    // chest there are nine entries, and it is the last unlock that goes unshown.
    unlocks.insert(unlocks.begin(), std::move(row));
  }
  for (std::size_t index = 0; index < unlocks.size() && index < kPoolSize; ++index) {
    unlockItems.at(index)->SetRowData(unlocks[index]);
    unlockList->AddItem(unlockItems.at(index).get());
  }
  TextureMgr& textures = TextureMgr::instance();
  for (std::size_t index = 0; index < prizes.size() && index < kPoolSize; ++index) {
    const auto& prize = prizes[index];
    RewardItem& row = *rewardItems.at(index);
    rewardList->AddItem(&row);
    if (prize->type == static_cast<int>(TextureType::ICON_ITEM)) {
      row.icon->SetSprite(textures.ItemSpt());
      row.frame->visible = LevelUp::isLevelChest(prize->id);
    } else if (prize->type == static_cast<int>(TextureType::ICON_ELSE)) {
      row.icon->SetSprite(textures.ElseIconSpt());
      row.frame->visible = false;
    }
    row.icon->SetTileName(prize->texturePath);
    row.description->txt = Global::NumFormat(prize->quant);
    row.title->txt = prize->name;
  }
  // The chest button needs a level chest among the rewards. Without one, a pop-up 600 wide and an
  // OK button 200 wide put that button at x = 200.
  btnItems->visible = hasChest;
  // Alone, the OK button stands in the middle of the pop-up, whatever its width.
  bntClaim->rect.x = hasChest ? kOkBesideChest : (rect.width - bntClaim->rect.width) / 2;
  scrollView->clearUIObject(true);
  // With nothing unlocked, the heading, the list and both lines are left out, and the rewards move
  // up to the top.
  if (!unlocks.empty()) {
    for (UIObject* part : std::initializer_list<UIObject*>{unlock.get(), line.get(), unlockList.get(), line2.get()})
      scrollView->addUIObject(part);
  }
  scrollView->addUIObject(rewards.get());
  scrollView->addUIObject(rewardList.get());
  // An earlier cover may have shortened the view, so its full height returns before the layout.
  scrollView->rect.height = listHeight;
  scrollView->AutoLayout();
  scrollView->MoveToTop();
  scrollView->setUnTouchArea({});
  // The waiting position is used up by this opening and does not carry over to the next. Clearing
  // coveredAt makes followCover lay the list out even if the panel stands where it last stood.
  cover = std::exchange(pendingCover, {});
  coveredAt.reset();
  followCover();
  SoundMgr::instance().PlayEffect("rare_drop");
}

void LevelRewards::Update() {
  Super::Update();
  followCover();
  scrollView->Update();
}

void LevelRewards::ShowRewards(float coveredFrom) {
  // Before the menu is open there is no layout to adjust, so the request is only stored.
  if (!MenuMgr::Instance().hasMenuByName(menuName)) {
    pendingCover = coveredFrom;
    return;
  }
  cover = coveredFrom;
  coveredAt.reset();
  followCover();
}

// The panel is laid out on the design screen; the pop-up, which keeps its height on a tall phone, draws its list
// elsewhere, and the list ends where the panel stands as drawn.
void LevelRewards::followCover() {
  constexpr float kSamePlace = 0.5f;
  if (!cover) return;
  const float top = guideplace::designIn(this, {0, *cover, UIConstants::SCREEN_WIDTH, 0}).y;
  // Compared with the last place laid out, not the last frame: after 500, a top of 500.3 is
  // ignored and 500.6 is acted on. Without this test every frame would call coverFrom, whose
  // ScrollToChild would undo the player's own scrolling.
  if (coveredAt && std::abs(*coveredAt - top) < kSamePlace) return;
  coveredAt = top;
  coverFrom(top);
}

// The list ends where the panel begins, so that its last rows can be brought out from under it.
void LevelRewards::coverFrom(float coveredFrom) {
  // The offsets of the pop-up and of the view are taken off: a panel at 700, a pop-up at 100 and a
  // view at 150 leave 450. A panel above the view gives 0, and one far below gives the full
  // height.
  scrollView->rect.height = std::clamp(coveredFrom - rect.y - scrollView->rect.y, 0.f, listHeight);
  scrollView->AutoLayout();
  scrollView->ScrollToChild(*rewards);
  scrollView->setUnTouchArea({0, coveredFrom, UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT - coveredFrom});
}

void LevelRewards::DrawItem() { drawAll(titlebg, reachLevel, scrollView, btnItems, bntClaim); }

// The lists let go of the rows before these are destroyed, and each slot is emptied in the same
// step, so a later Init clones new ones.
void LevelRewards::OnPopOver() {
  unlockList->Clear();
  rewardList->Clear();
  for (auto& slot : unlockItems) TryDestroy(std::exchange(slot, {}));
  for (auto& slot : rewardItems) TryDestroy(std::exchange(slot, {}));
  scrollView->clearUIObject(true);
}

// The order matters: the menu is gone and menuOpened is already false when check runs. Callers
// open their own menus afterwards.
void LevelRewards::leave() {
  MenuMgr::Instance().PopMenu();
  LevelUp::instance().menuOpened = false;
  LevelUp::instance().check();
}

void LevelRewards::handleOk() {
  leave();
  inviteToAlliance();
  KingdomGateLogic::Instance().HintKingDomGateUnlock(showLev);
}

void LevelRewards::handleItems() {
  leave();
  MenuMgr::Instance().PushMenu("InventoryMenu",
                               Hash{{"selectedTab", kInventoryChestTab}, {"selectedList", kInventoryChestList}});
}

// Invites only a player without an alliance whose current level, not showLev, is on the list. A
// missing or empty list falls back to 4 and 10; if the seed lists 5 and 12, level 4 brings no
// invitation.
void LevelRewards::inviteToAlliance() const {
  const Hash listed = GameMain::getSeed().child("alliance_join_attract_lvs");
  const int level = GameMain::instance().getPlayerLevel();
  if (Alliance::getInstance().hasAllianceInSeed()) return;
  std::vector<int> levels;
  if (listed)
    for (const Hash& value : listed.values()) levels.push_back(value.toInt());
  if (levels.empty()) levels.assign(kDefaultInvitationLevels.begin(), kDefaultInvitationLevels.end());
  if (std::ranges::find(levels, level) != levels.end())
    MenuMgr::Instance().PushMenuForTap("AllianceJoinerPop", {}, "trans_pop");
}

}  // namespace vellgard
