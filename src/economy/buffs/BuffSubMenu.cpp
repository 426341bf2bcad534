/*
 * Builds the page of one buff and keeps its times current. Setting the data empties the scroll
 * view, takes the buff apart against the present time, then clones a group for each non-empty list
 * of parts and a row for each offered item, and lays them out once at the end. From then on a
 * frame refreshes the summary's timer and passes on to the scroll view. A change in the buff
 * itself needs the data set again, which rebuilds the rows.
 */
#include "economy/buffs/BuffSubMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/BuffAndAlert.h"
#include "economy/buffs/BuffMenu.h"
#include "engine/runtime/Templates.h"
#include "items/ItemIds.h"
#include "items/MyItems.h"
#include "march/Watchtower.h"
#include "purchases/SalePriceObj.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using namespace Constant::BuffType;

constexpr std::size_t kCellsPerRow = 3;
constexpr float kGroupPadding = 8, kGroupGap = 6;

// The test for the end comes first, yet a part without an end gets past it, because Enable lets it
// through whatever Secound holds.
std::string TimeString(const BuffInfo& part) {
  const std::int64_t now = GameMain::unixtime();
  if (!part.Enable(now)) return Datas::getArString("Common.End");
  if (part.Forever()) return Datas::getArString(part.TimeStr);
  // A part that has not started shows its whole length instead of the time until its end. With a
  // start of 1000 and an end of 1600 it shows 600 at time 900, and 400 at time 1200.
  return Global::timeFormatStr(part.Secound - std::max(now, part.StartTime));
}

void backToList() {
  if (const auto menu = MenuMgr::Instance().getMenu<BuffMenu>()) menu->popSubMenu();
}

}  // namespace

VG_DESCRIBE(BuffInfoItem) { VG_FIELDS(icon, tip, timeStr); }

void BuffInfoItem::SetData(BuffInfo part) {
  info = std::move(part);
  icon->image = Picture::load(info.IconImage);
  tip->txt = info.Tip;
  // Without a percent the time has the cell to itself and is centred: a label 16 high in a cell 40
  // high goes to y 12.
  if (info.Tip.empty()) timeStr->rect.y = (rect.height - timeStr->rect.height) / 2;
  Update();
}

void BuffInfoItem::Update() { timeStr->txt = TimeString(info); }

void BuffInfoItem::Draw() {
  const WidgetGroup group(*this);
  DrawFields();
}

VG_DESCRIBE(BuffGroup) { VG_FIELDS(back, title, cell); }

// Appends to the cells it already has, so it is meant for a fresh clone with a non-empty list;
// addGroup sees to both.
void BuffGroup::SetData(std::string_view titleKey, const std::vector<BuffInfo>& parts) {
  title->txt = Datas::getArString(titleKey);
  for (const BuffInfo& part : parts) {
    BuffInfoItem& copy = engine::clone(*cell, &node());
    // Whole-number division fills row by row: the fifth part, index 4, lands in column 1 of row 1,
    // one cell size right of and below the template.
    const Vec2 place{cells.size() % kCellsPerRow, cells.size() / kCellsPerRow};
    copy.rect = cell->rect.moved(place * cell->rect.size());
    copy.SetData(part);
    cells.emplace_back(copy);
    back->rect.height = copy.rect.yMax() + kGroupPadding;
  }
  // The gap lies below the background, so it parts this group from whatever the scroll view places
  // next.
  rect.height = back->rect.height + kGroupGap;
}

void BuffGroup::Update() {
  for (const auto& part : cells) part->Update();
}

void BuffGroup::Draw() {
  const WidgetGroup group(*this);
  // The template cell is left out, since the first clone stands in the same place.
  drawAll(back, title);
  for (const auto& part : cells) part->Draw();
}

VG_DESCRIBE(BuffSubMenuItem) {}

void BuffSubMenuItem::setData(BuffItem item) {
  data = item;
  // Leaves before the item id is used: this offer is bought through the watchtower, at its own
  // price.
  if (item.type == BUFF_TYPE_ANTI_SCOUT) return offerAntiScouting();
  offer(item.id);
  // An item that may not be bought, with none owned, keeps its row but loses its price and gets a
  // grey button. With even one owned, the ordinary offer stands.
  if (!ForbidBuyItemId::Instance().IsForbidBuyItemId(item.id) || MyItems::instance().countForItem(item.id) > 0) return;
  price->visible = false;
  btnSelect->txt = Datas::getArString("Common.Use_button");
  btnSelect->changeToGrey();
}

void BuffSubMenuItem::offerAntiScouting() {
  icon->SetTileName("buff_2_icon");
  title->txt = Datas::getArString("WatchTower.AntiScouting");
  description->txt = Datas::getArString("WatchTower.AntiScoutDesc");
  owned->visible = false;
  price->setPrice({Watchtower::kHidePrice, Watchtower::kHidePrice});
  btnSelect->txt = Datas::getArString("Common.BuyAndUse_button");
  btnSelect->changeToGreen();
  // Captures nothing, so it does not depend on this row once the page has been popped.
  btnSelect->OnClick = [] {
    backToList();
    Watchtower::instance().useHide();
  };
}

void BuffSubMenuItem::use(int itemId) {
  // An item that has just been bought shows as owned, in case its use fails.
  setData(data);
  MyItems::instance().Use(itemId);
  if (data.type == BUFF_TYPE_PEASE) backToList();
}

VG_DESCRIBE(BuffSubMenu) { VG_FIELDS(icon, summary, timer, idle, description2, scrollView, buffGroup, item); }

void BuffSubMenu::Init() { scrollView->Init(); }

void BuffSubMenu::setData(BuffDetail detail) {
  // The page can be filled again while it is open; without this the new rows would follow the old
  // ones.
  scrollView->Clear();
  data = std::move(detail);
  icon->image = Picture::load(data.icon);
  summary->txt = data.des;

  const BuffParts parts = BuffParts::of(data, GameMain::unixtime());
  // Needed before showTimeLeft, which reads it. Only personal parts count: a lasting event or
  // alliance part does not make the page say that the buff is in force.
  isLasting = std::ranges::any_of(parts.personal, &BuffInfo::Forever);
  showTimeLeft();
  addGroup("BuffOverview.EventBuff", parts.event);
  addGroup("BuffOverview.PersonalBuff", parts.personal);
  addGroup("Alliance.AllianceBuff", parts.alliance);
  if (data.type == BUFF_TYPE_COMBAT) scrollView->addUIObject(description2);
  for (const BuffItem& offer : data.items) {
    BuffSubMenuItem& row = engine::clone(*item, &scrollView->node());
    row.setData(offer);
    scrollView->addUIObject(row);
  }
  scrollView->AutoLayout();
}

void BuffSubMenu::addGroup(std::string_view titleKey, const std::vector<BuffInfo>& parts) {
  if (parts.empty()) return;
  BuffGroup& group = engine::clone(*buffGroup, &scrollView->node());
  group.SetData(titleKey, parts);
  scrollView->addUIObject(group);
}

void BuffSubMenu::resetSubmenuPage() {
  // If the model has no detail for this buff, the page stays as it was.
  if (auto detail = BuffAndAlert::instance().getSubMenuInfor(data.type, data.id)) setData(std::move(*detail));
}

void BuffSubMenu::scrollToTop() { scrollView->MoveToTop(); }

void BuffSubMenu::showTimeLeft() {
  // The later of the two ends counts: with ends of 500 and 800, time 600 shows 200 left. Once both
  // have passed, the idle text takes the timer's place.
  const std::int64_t end = std::max(data.endTime, data.aliBuffTime), now = GameMain::unixtime();
  timer->visible = end > now;
  timer->txt = timer->visible ? Global::timeFormatStr(end - now) : "";
  idle->visible = !timer->visible;
  idle->txt = Datas::getArString(isLasting ? "BuffOverview.InForce" : "BuffOverview.Idle");
}

void BuffSubMenu::Update() {
  showTimeLeft();
  scrollView->Update();
}

void BuffSubMenu::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(icon, summary, timer, idle, scrollView);
}

void BuffSubMenu::OnPopOver() { scrollView->Clear(); }

}  // namespace vellgard
