/*
 * Fills the rows of a rally's window from the records handed to them.
 * RallyBossManagerItem::SetData sets one member's texts and buttons, starts his arrival countdown
 * and adds copies of the knight, mount and troop prefabs to its tables, each filled by its own
 * SetData. The tables are laid out later, at the end of the frame. Many widgets are tested before
 * use, so a prefab may leave those out.
 */
#include "bosses/screens/RallyBossManagerItems.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "bosses/screens/PaneRows.h"
#include "core/CoHelper.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "mount/MountTables.h"
#include "troops/Barracks.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
namespace {

constexpr int kStarPositions = 5, kTroopStep = 106, kThousand = 1000;
constexpr int kSharedTroopTop = 101, kRaceTroop = 216;

void show(const Ref<engine::Node>& node, bool shown) {
  if (node) node->setActive(shown);
}
template <class Widget>
void show(const Ref<Widget>& widget, bool shown) {
  if (widget) widget->node().setActive(shown);
}

// With onlyIfPresent, a name that the atlas lacks leaves the sprite's present picture in place.
void setSprite(engine::PaneImage& sprite, TextureType type, const std::string& name, bool onlyIfPresent) {
  auto& icons = IconSpriteManager::Instance();
  const std::string atlas = IconSpriteManager::GetAtlasNameByTexType(type);
  if (!onlyIfPresent || icons.IsAtlasExist(atlas, name)) icons.SetIconSprite(sprite, type, name);
}

// Takes both references by value, since the coroutine runs on after its caller has returned, and
// tests them only after the wait.
engine::Task relayOut(Ref<engine::PaneLayout> table, Ref<engine::Node> owner) {
  co_await engine::endOfFrame();
  if (owner && !owner->isActiveInScene()) co_await engine::nextFrame();
  if (table) table->reposition();
}

}  // namespace

VG_DESCRIBE(RallyBossManagerHeroItem) { VG_FIELDS(lbLevel, spHero, spFrame, stars, lights, redStars, emptyStars); }
VG_DESCRIBE(RallyBossManagerMountItem) { VG_FIELDS(spMount, stars, lights); }
VG_DESCRIBE(RallyBossManagerTroopInitItemCallJS) {}
VG_DESCRIBE(RallyBossManagerTroopInitItemJ) {}
VG_DESCRIBE(RallyBossManagerTroopInitItem) {
  VG_FIELDS(spTroop, spTroopType, bg, stars, rallyBossManagerTroopInitItemCallJS);
}
VG_DESCRIBE(RallyBossManagerTroopItem) { VG_FIELDS(thisSp, lbName, troopInitItemPrefab, icons); }
VG_DESCRIBE(RallyBossManagerTroopDetailItem) { VG_FIELDS(spBlack, lbName, lbTroopNum); }
VG_DESCRIBE(RallyBossManagerItem) {
  VG_FIELDS(lbTitle, lbTime, lbAlready, lbAllTroops, lbWait, btnDisMiss, btnReturn, btnOpen, btnHide, hideItem,
            bottom_up, bottom_down, bottom, normal, panel_middle, panel_hide, card, uiTable_middle, uiTable_hide,
            heroItemPrefab, mountItemPrefab, troopItemPrefab, troopDetailItemPrefab);
}

void repositionAtEndOfFrame(Ref<engine::PaneLayout> table, Ref<engine::Node> owner) {
  CoHelper::Instance().StartCo(relayOut(std::move(table), std::move(owner)));
}

// The knight.

std::string RallyBossManagerHeroItem::GetIconName(int heroNameId, int heroStar, int cityOrder) {
  // Without stars the whole id is the type; with stars only its last three digits are, so 2007
  // gives type 7.
  const int type = heroStar < 1 ? heroNameId : heroNameId % kThousand;
  // The order counts: a type above newKnight gets city order 0 here, which the test for special
  // generals may still turn into 1.
  if (type > newKnight) cityOrder = newKnightCityOrder;
  if (Constant::IsGeneralSpecial(type, GUICommon::Instance().GetGameSeed())) cityOrder = 1;
  constexpr int kCommonOrders[] = {99, 100};
  // City orders 99 and 100 overwrite the race that SetData has just stored, so their icon names
  // end in 1 whatever the member's race is. In other orders the race stands: type 7, order 2 and
  // race 3 give "gi2_7_3".
  if (cityOrder == kCommonOrders[0] || cityOrder == kCommonOrders[1]) heroRace = 1;
  return fmt::format("gi{}_{}_{}", cityOrder, type, heroRace);
}

void RallyBossManagerHeroItem::SetData(int heroNameId, int heroStar, int cityOrder, int heroLevel, int raceId) {
  if (lbLevel) lbLevel->text = std::to_string(heroLevel);
  // Has to precede the call of GetIconName below, which reads this field.
  heroRace = raceId;
  if (heroStar < 1) {
    show(stars, false);
  } else {
    if (spFrame) setSprite(*spFrame, TextureType::RALLY_BOSS, "frame_golden_square", true);
    show(stars, true);
    // First puts all five places back to empty stars, so that the loop after it only has to fill
    // some of them.
    for (int at = 0; at < kStarPositions; ++at) {
      if (at < std::ssize(emptyStars)) show(emptyStars[at], true);
      if (at < std::ssize(lights)) show(lights[at], false);
      if (at < std::ssize(redStars)) show(redStars[at], false);
    }
    // Stars beyond the fifth turn places red from the first one on, and the rest stay plain: 4
    // stars are 4 plain, 7 are 2 red and 3 plain, and 10 or more are 5 red.
    const int red = heroStar > kStarPositions ? std::min(heroStar - kStarPositions, kStarPositions) : 0;
    const int lit = heroStar > kStarPositions ? kStarPositions - red : std::min(heroStar, kStarPositions);
    for (int at = 0; at < red + lit && at < kStarPositions; ++at) {
      if (at < std::ssize(emptyStars)) show(emptyStars[at], false);
      auto& marks = at < red ? redStars : lights;
      if (at < std::ssize(marks)) show(marks[at], true);
    }
  }
  if (spHero)
    IconSpriteManager::Instance().SetIconSprite(*spHero, TextureType::ICON_GENERAL,
                                                GetIconName(heroNameId, heroStar, cityOrder));
}

// The mount.

void RallyBossManagerMountItem::SetData(int mountId, int mountStar, int level) {
  if (spMount) {
    // Without a table row for this mount and level the picture is icon_default.
    const MountGDS::Row row = MountGDS::Instance().GetMountGDS(mountId, level);
    IconSpriteManager::Instance().SetIconSprite(*spMount, TextureType::ICON_MOUNT, row ? row->iconPic : "icon_default");
  }
  show(stars, mountStar >= 1);
  for (int at = 0; at < std::ssize(lights); ++at) show(lights[at], at < mountStar);
}

// The troops.

int RallyBossManagerTroopInitItemJ::GetTroopActType(int troopId) {
  return Barracks::instance().GetTroopActType(troopId);
}
int RallyBossManagerTroopInitItemJ::GetTroopLevel(int troopId) { return Barracks::instance().GetTroopLevel(troopId); }

void RallyBossManagerTroopInitItem::SetData(int troopId, int raceId) {
  auto& icons = IconSpriteManager::Instance();
  // Troop ids below 101, and 216, have a picture for each race; the others share that of race 1.
  // For race 3, id 100 gives "ui_100_3" and id 101 gives "ui_101_1".
  const bool byRace = troopId < kSharedTroopTop || troopId == kRaceTroop;
  if (spTroop) setSprite(*spTroop, TextureType::ICON_UNIT, fmt::format("ui_{}_{}", troopId, byRace ? raceId : 1), true);
  if (bg) {
    if (byRace) icons.SetIconSprite(*bg, TextureType::ICON_ELSE, "level_system_bg");
    // A troop that passes neither this test nor the next keeps the background it had; if it passes
    // both, the later one, diamond, wins.
    if (!byRace && GUICommon::Instance().IsTacticsTroop(troopId))
      icons.SetIconSprite(*bg, TextureType::ICON_ELSE, "level_system_bg_golden");
    if (!byRace && GUICommon::Instance().IsSwornTroop(troopId))
      icons.SetIconSprite(*bg, TextureType::ICON_ELSE, "level_system_bg_diamond");
  }
  // The type and level marks need this component; without it they stay as they are.
  if (!rallyBossManagerTroopInitItemCallJS) return;
  if (spTroopType)
    setSprite(*spTroopType, TextureType::ICON_ELSE,
              fmt::format("troop_type{}", rallyBossManagerTroopInitItemCallJS->GetTroopActType(troopId)), true);
  const int level = rallyBossManagerTroopInitItemCallJS->GetTroopLevel(troopId);
  // Shows the single mark of the level and not all those up to it, unlike the mount's lights:
  // level 3 shows stars[2] alone.
  for (int at = 0; at < std::ssize(stars); ++at) show(stars[at], at + 1 == level);
}

void RallyBossManagerTroopItem::SetData(const std::vector<RallyBossVO::RallyBossTroopItemData>& troops, int raceId) {
  if (!troopInitItemPrefab || !icons) return;
  for (int at = 0; at < std::ssize(troops); ++at) {
    engine::Node& made = engine::clone(troopInitItemPrefab->node(), &icons->node());
    made.setActive(true);
    made.get<RallyBossManagerTroopInitItem>()->SetData(troops[at].troop_id, raceId);
    // The background grows to the right by one icon's room for each icon after the first.
    if (at > 0 && thisSp) {
      // Moving by half of what is added keeps the left edge in place when the widget is anchored
      // at its middle: three icons widen it by 212 and move it by 106.
      thisSp->size.x += kTroopStep;
      thisSp->node().setLocalPosition(thisSp->node().localPosition() + Vec3(kTroopStep / 2.f, 0, 0));
    }
  }
  icons->reposition();
}

void RallyBossManagerTroopDetailItem::SetData(const RallyBossVO::RallyBossTroopItemData& troop, int num) {
  // Lines are numbered from 1, so the first, third and fifth get the dark strip.
  show(spBlack, num % 2 == 1);
  if (lbName) lbName->text = Datas::getArString(fmt::format("unitName.u{}", troop.troop_id));
  if (lbTroopNum) lbTroopNum->text = countPhrase("WarHall.Team_Text8", troop.troop_count);
}

// A member.

void RallyBossManagerItem::SetOpen(bool open) {
  show(btnOpen, !open);
  show(btnHide, open);
  show(hideItem, open);
  const Ref<engine::Node>& edge = open ? bottom_down : bottom_up;
  if (bottom && edge) bottom->setLocalPosition(edge->localPosition());
  if (!card) return;
  // Taken once, at the first call, with 0 meaning not yet taken. SetData makes its call with open
  // false before any troop line is added, so this is the folded height that later calls start
  // from.
  if (foldedHeight_ == 0) foldedHeight_ = card->size.y;
  constexpr float kLine = 44;
  // Reckoned from the folded height and not from the present one, so repeated calls do not add up:
  // 200 with 3 troops opens to 332, moves the middle down by 66, and folds back to 200.
  const float wanted = foldedHeight_ + (open ? kLine * static_cast<float>(myData.rallyBossTroopItemDatas.size()) : 0);
  // The card keeps its top edge: it grows downwards, and its middle moves down by half of the growth.
  const float growth = wanted - card->size.y;
  card->size.y = wanted;
  card->node().setLocalPosition(card->node().localPosition() - Vec3(0, growth / 2, 0));
}

void RallyBossManagerItem::SetData(const RallyBossVO::RallyBossManagerItemData& data, int higherDepth) {
  // SetOpen takes the number of troop lines from this copy whenever the row is opened later.
  myData = data;
  marchId = data.marchId;
  show(normal, true);
  show(lbWait, false);
  if (panel_middle) panel_middle->depth = higherDepth + 1;
  if (panel_hide) panel_hide->depth = higherDepth + 2;
  SetOpen(false);

  if (lbTitle) lbTitle->text = data.displayName;
  destinationCountdown = data.destinationCountdown;
  show(lbTime, true);
  show(lbAlready, false);
  if (data.isLeader == 1) {
    isCaptain = true;
    show(lbTime, false);
    show(lbAlready, true);
  }
  // Comes after isCaptain is set, because the first step runs within this call and reads it.
  startArrivalCountdown();

  // Action 0 hides both buttons, 1 shows dismiss and 2 shows return; any other value leaves them
  // as they are.
  if (data.action == 0 || data.action == 1 || data.action == 2) {
    show(btnDisMiss, data.action == 1);
    show(btnReturn, data.action == 2);
  }
  SetTroopNum(data.troopNum);

  if (uiTable_middle) {
    // A user id of 0 means that no knight came along, as a type id of 0 does for the mount. The
    // order of these blocks is the order in which the rows are added to the table.
    if (data.knightInfo_userId != 0 && heroItemPrefab)
      addPaneRow(heroItemPrefab, uiTable_middle->node())
          .SetData(data.knightInfo_name, data.knightInfo_star, data.knightInfo_cityOrder, data.knightInfo_level,
                   data.raceId);
    if (data.mount_typeId != 0 && mountItemPrefab)
      addPaneRow(mountItemPrefab, uiTable_middle->node()).SetData(data.mount_typeId, data.mount_star, data.mount_level);
    // Sorts a copy, so that myData keeps its order while the strip and the lines below it both run
    // by troop id.
    auto troops = data.rallyBossTroopItemDatas;
    std::ranges::sort(troops, {}, &RallyBossVO::RallyBossTroopItemData::troop_id);
    if (!troops.empty() && troopItemPrefab) {
      addPaneRow(troopItemPrefab, uiTable_middle->node()).SetData(troops, data.raceId);
      if (uiTable_hide && troopDetailItemPrefab)
        for (int at = 0; at < std::ssize(troops); ++at)
          addPaneRow(troopDetailItemPrefab, uiTable_hide->node()).SetData(troops[at], at + 1);
    }
  }
  // The row passes its own node as the owner, so that a row filled before it is active in the
  // scene gets one more frame before the layout.
  repositionAtEndOfFrame(uiTable_middle, &node());
  repositionAtEndOfFrame(uiTable_hide, &node());
}

void RallyBossManagerItem::SetNull() {
  show(normal, false);
  show(lbWait, true);
}

void RallyBossManagerItem::SetTroopNum(int allNum) {
  if (!lbAllTroops) return;
  // From 1000 on the count is given in thousands with one decimal, so 999 stays exact and 1500 is
  // passed on as 1.5 with a K.
  lbAllTroops->text = allNum < kThousand
                          ? countPhrase("WarHall.Team_Text8", allNum)
                          : Datas::getArString("WarHall.Team_Text8", {Global::NumDecimal(allNum / 1000.0, 1) + "K"});
}

void RallyBossManagerItem::startArrivalCountdown() {
  // The countdown keeps a pointer to destinationCountdown and counts it down in place, so it has
  // to be a field and not a local. As start runs the step at once, a captain or a member with no
  // time left is shown as arrived straight away, and returning false ends the countdown.
  arrival_.start(destinationCountdown, [this](std::int64_t left) {
    if (left <= 0 || isCaptain) {
      show(lbTime, false);
      show(lbAlready, true);
      return false;
    }
    if (lbTime) lbTime->text = Global::timeFormatShortStr(left, true);
    return true;
  });
}

}  // namespace vellgard
