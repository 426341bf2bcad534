/*
 * Runs a screen with a tab of blocked and a tab of ignored people, plus a switch for alliance
 * invitations. Opening it or changing the tab goes through displayInfor, which empties the scroll
 * list and asks UserSetting for the rows; successGetDataList then shows them or the notice for an
 * empty list. A row's button asks UserSetting to remove the person and, once confirmed, has the
 * open menu load its list again. The switch is read on opening and compared on closing, when a
 * change is written to the seed and sent.
 */
#include "account/UserSettingMenu.h"

#include "account/UserSetting.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Util.h"
#include "engine/text/Markup.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/SmallRows.h"

namespace vellgard {

namespace {

constexpr int kInvitationSetting = 2;

// Looked up by name at each use, since rows and late answers hold no pointer to the menu; the
// result can be null and callers test it.
Ref<UserSettingMenu> openMenu() { return MenuMgr::Instance().GetMenu("UserSettingMenu").as<UserSettingMenu>(); }

}  // namespace

VG_DESCRIBE(UserSettingMenu) {
  VG_FIELDS(toolBar, scrollList, noUserSetting, bgMiddleBodyTop, bgBottom, invitation, invitationRecvEnable);
}

bool UserSettingMenu::IsAllianceAllowInvitations() {
  // The setting is stored the other way round: 1 means refused, so it gives false here.
  return !Util::ToBool(GameMain::getSeed().at("playerSettings.s2").value());
}

void UserSettingMenu::Init() {
  Super::Init();
  scrollList->Init();
  // Taken before displayInfor first changes the height, as the full extent could not be read from
  // the rect afterwards.
  listBottom = scrollList->rect.yMax();
  noUserSetting->txt = Datas::getArString("Settings.UserBlockNone");
  toolBar->indexChangedFunc = guard([this](int index) { indexChangeFunction(index); });
  invitationRecvEnable->l_text->txt = Datas::getArString("Alliance.AllowInvitations");
  invitationRecvEnable->b_switch->textOn = Datas::getArString("Settings.On");
  invitationRecvEnable->b_switch->textOff = Datas::getArString("Settings.Off");
  // The switch only flips; the choice goes to the realm when the menu closes.
  invitationRecvEnable->b_switch->OnClick = [] {};
}

void UserSettingMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  // Any value other than IgnoreList opens the block tab, so barIndex starts as one of the two
  // tabs.
  barIndex = param.as<Hash>().child("barIndex").toInt() == IgnoreList ? IgnoreList : BlockList;
  isDisPlay = false;
  if (menuHead) menuHead->setTitle(Datas::getArString("Settings.UserSettings"));
  toolBar->SelectTab(barIndex);
  displayInfor();
  // Read before the switch is set, so that OnPop can tell a flip by the player from the state at
  // opening.
  shownAllowed = IsAllianceAllowInvitations();
  invitationRecvEnable->b_switch->SetOn(shownAllowed);
}

void UserSettingMenu::indexChangeFunction(int index) {
  barIndex = index;
  displayInfor();
}

void UserSettingMenu::displayInfor() {
  scrollList->Clear();
  scrollList->ClearData();
  auto shown = guard([this](const UserSetting::List& list) { successGetDataList(list); });
  if (barIndex == IgnoreList) {
    // The ignore tab uses the space down to listBottom, the block tab stops at the invitation row.
    // With the list at y 100, listBottom 900 and the row at 700, the heights are 800 and 600.
    scrollList->rect.height = listBottom - scrollList->rect.y;
    UserSetting::getInstance().getIgnoreUserList(shown);
  } else {
    scrollList->rect.height = invitation->rect.y - scrollList->rect.y;
    UserSetting::getInstance().getBlockUserList(shown);
  }
}

void UserSettingMenu::successGetDataList(const std::vector<Hash>& list) {
  // An answer can arrive after the menu has closed; its widgets are then left alone.
  if (!Active) return;
  // Despite its name, the flag is true when there is nothing to list, and DrawItem then draws the
  // notice. The scroll list was already emptied by displayInfor.
  isDisPlay = list.empty();
  if (isDisPlay) return;
  scrollList->SetData(list);
  scrollList->SetToPage(0);
}

void UserSettingMenu::Update() {
  Super::Update();
  scrollList->Update();
}

void UserSettingMenu::DrawItem() {
  if (bgMiddleBodyTop) bgMiddleBodyTop->Draw();
  if (isDisPlay) noUserSetting->Draw();
  scrollList->Draw();
  toolBar->Draw();
  if (barIndex == BlockList) invitation->Draw();
  if (bgBottom) bgBottom->Draw();
}

void UserSettingMenu::OnPop() {
  const bool chosen = invitationRecvEnable->b_switch->on;
  // Two tests: the player must have moved the switch, and the seed must not hold that choice
  // already. Either one failing means that nothing is sent.
  if (chosen != shownAllowed && chosen != IsAllianceAllowInvitations()) {
    const Hash seed = GameMain::getSeed();
    if (!seed.child("playerSettings")) seed.set("playerSettings", Hash::make());
    // Allowing writes 0 and sends "0"; refusing writes 1 and sends "1". The refusal handler below
    // writes the opposite number.
    seed.child("playerSettings").setLeaf("s2", chosen ? 0 : 1);
    // The switch counts at once; a refusal, told by the standard dialog, puts back what the realm still holds, unless
    // the player has changed the switch again meanwhile.
    LoomNet::ChangeUserSetting(
        std::to_string(kInvitationSetting), chosen ? "0" : "1", [](const Hash&) {},
        afterRefusalDialog([chosen](const std::string&, const std::string&) {
          if (IsAllianceAllowInvitations() != chosen) return;
          GameMain::getSeed().child("playerSettings").setLeaf("s2", chosen ? 1 : 0);
        }));
  }
  Super::OnPop();
}

void UserSettingMenu::OnPopOver() {
  Super::OnPopOver();
  scrollList->Clear();
}

VG_DESCRIBE(UserSettingItem) { VG_FIELDS(userName, removeBtn); }

void UserSettingItem::Init() {
  Super::Init();
  removeBtn->txt = Datas::getArString("Settings.UserRemove");
  removeBtn->OnClick = guard([this] { handleClick(); });
}

void UserSettingItem::SetRowData(const Value& data) {
  const Hash row = data.as<Hash>();
  const auto menu = openMenu();
  // The tab is noted when the row is filled, so a click acts on the list that the row came from.
  // Without a menu it is -1, which matches neither branch of handleClick.
  listType = menu ? menu->getListType() : -1;
  userId = row.child("uid").toInt();
  // Names are typed by players, so markup in them is escaped to show as plain text.
  userName->txt = engine::Markup::escape(row.child("name").toText());
}

// The answer may come after the menu has closed: it then only shows the toast.
void UserSettingItem::handleClick() {
  // Captures nothing of the row, which displayInfor may clear or refill before or during this
  // call; the menu is looked up afresh.
  const auto done = [](const Hash&) {
    MenuMgr::Instance().PushMessage(Datas::getArString("Settings.UserToast"));
    if (const auto menu = openMenu(); menu && menu->Active) menu->displayInfor();
  };
  if (listType == UserSettingMenu::IgnoreList) UserSetting::getInstance().removeIgnoreUser(userId, done);
  if (listType == UserSettingMenu::BlockList) UserSetting::getInstance().removeBlockUser(userId, done);
}

}  // namespace vellgard
