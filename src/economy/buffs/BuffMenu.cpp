/*
 * Shows the boosts as rows and opens the detail of a tapped row as a second page on a navigator
 * stack. The rows come from `BuffAndAlert`, which also calls back into the menu when its data
 * changes. The list is the bottom page of the stack, so a size above one means that a detail page
 * is open. A refresh goes to the page in front, and the list is rebuilt when the detail page is
 * popped. Answers that arrive after closing are dropped by way of `isBuffMenuOpen`.
 */
#include "economy/buffs/BuffMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/BuffAndAlert.h"
#include "economy/buffs/BuffSubMenu.h"
#include "engine/device/Device.h"
#include "engine/runtime/Clock.h"
#include "items/Shop.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

using Constant::BuffType::BUFF_TYPE_GLORY;

VG_DESCRIBE(BuffListItem) {
  VG_FIELDS(itemIcon, itemDescription, leftTime, alert, labelGoto, gloryBufLight, highlight, btnGoto);
}

void BuffListItem::SetRowData(const Value& data) {
  m_data = *data.find<BuffRow>();
  itemIcon->image = Picture::load(m_data.path);
  itemDescription->txt = m_data.description;
  highlight->visible = m_data.running;
  btnGoto->visible = m_data.canClick;
  btnGoto->OnClick = guard([this] { handleClick(); });
  labelGoto->visible = m_data.canClick && engine::device::isIOS();

  // The countdown and the alert text share the row: one is visible exactly when the other is not.
  leftTime->visible = secondsLeft() > 0;
  leftTime->txt = Global::timeFormatStrPlus(secondsLeft());
  alert->visible = !leftTime->visible;
  alert->txt = m_data.alert;
  if (alert->txt.empty())
    alert->txt = Datas::getArString(m_data.running ? "BuffOverview.InForce" : "BuffOverview.Idle");

  const BuffAndAlert& model = BuffAndAlert::instance();
  // The light stays until the glory row has been tapped or the menu has been closed, both of which
  // set the flag.
  gloryBufLight->visible = m_data.type == BUFF_TYPE_GLORY && model.hasGloryEvent() && !model.checkedGloryBufDetail;
}

// Counts to the later of the two ends: with ends at 1000 and 1500 and the clock at 1200, 300
// seconds are left. With neither end set the result is far below zero, which hides the countdown.
std::int64_t BuffListItem::secondsLeft() const {
  return std::max({m_data.endTime, m_data.aliBuffTime, std::int64_t{0}}) - GameMain::unixtime();
}

void BuffListItem::FollowClock() {
  // The page goes on to the next boost once the menu is in front again.
  if (leftTime->visible) leftTime->txt = Global::timeFormatStrPlus(secondsLeft());
}

void BuffListItem::Update() {
  if (gloryBufLight->visible) gloryBufLight->alpha = glow.advance(engine::clock::deltaTime());
  if (!leftTime->visible) return;
  leftTime->txt = Global::timeFormatStrPlus(secondsLeft());
  // Zero is still shown; the rebuild waits until the time is past. The countdown is hidden first,
  // so that this row does not ask for a rebuild again on its next update.
  if (secondsLeft() >= 0) return;
  leftTime->visible = false;
  if (const auto menu = MenuMgr::Instance().getMenu<BuffMenu>()) menu->resetMenuPage();
}

void BuffListItem::handleClick() const {
  BuffAndAlert& model = BuffAndAlert::instance();
  const auto menu = MenuMgr::Instance().getMenu<BuffMenu>();
  if (auto detail = model.getSubMenuInfor(m_data.type, m_data.itemId); detail && menu)
    menu->pushSubMenu(std::move(*detail));
  // The row's light is worked out in `SetRowData`, so it goes out when the list is next rebuilt,
  // as on the way back from the detail page.
  if (m_data.type == BUFF_TYPE_GLORY) model.checkedGloryBufDetail = true;
}

VG_DESCRIBE(BuffMenu) { VG_FIELDS(scrollList, buffSubmenu, btnBack, window); }

void BuffMenu::Init() {
  Super::Init();
  scrollList->Init();
  buffSubmenu->Init();
  btnBack->OnClick = guard([this] { popSubMenu(); });
  controller.clear();
  scrollList->rect.x = buffSubmenu->rect.x = 0;
  controller.push(scrollList.get());
}

void BuffMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  isBuffMenuOpen = true;
  resetMenuPage();
  scrollList->ResetPos();
  // The list is already filled at this point, and the shop's answer refreshes it later.
  if (Shop::instance().updateShop) Shop::instance().getShopData(guard([this] { handleUpdateBuff(); }));
  BuffAndAlert::instance().handleBuffUpdate = guard([this] { handleUpdateBuff(); });
}

// The model goes first, so that a row whose time is up is rebuilt as idle.
void BuffMenu::Update() {
  Super::Update();
  BuffAndAlert::instance().update();
  controller.u_Update();
}

void BuffMenu::DrawItem() {
  if (isSubBuffMenuOpen()) btnBack->Draw();
  // The group lasts until the end of the method, so it holds the pages but not the back button
  // drawn before it.
  const GuiGroup pages(window);
  controller.DrawItems();
}

void BuffMenu::pushSubMenu(BuffDetail detail) {
  // Must come before `setData`: a refused request then leaves the contents of the detail page as
  // they were.
  if (!controller.isNormaState()) return;
  buffSubmenu->setData(std::move(detail));
  buffSubmenu->scrollToTop();
  controller.push(buffSubmenu.get());
}

void BuffMenu::popSubMenu() {
  controller.pop();
  resetMenuPage();
}

void BuffMenu::resetMenuPage() { scrollList->SetData(BuffAndAlert::instance().getArrayForScrollList()); }

void BuffMenu::handleUpdateBuff() {
  if (!isBuffMenuOpen) return;
  if (isSubBuffMenuOpen())
    buffSubmenu->resetSubmenuPage();
  else
    resetMenuPage();
}

// True means that the press was used up by going back to the list; with the list in front it is
// left to the caller.
bool BuffMenu::OnBackButton() {
  if (!isSubBuffMenuOpen()) return false;
  popSubMenu();
  return true;
}

void BuffMenu::OnPop() {
  Super::OnPop();
  isBuffMenuOpen = false;
  BuffAndAlert::instance().checkedGloryBufDetail = true;
}

void BuffMenu::OnPopOver() {
  isBuffMenuOpen = false;
  controller.clear();
  scrollList->Clear();
  buffSubmenu->OnPopOver();
}

}  // namespace vellgard
