/*
 * Sends the player's share commands to the phone and handles what the phone and the realm answer.
 * Buttons carry a command word in clickParam, which btnHander turns into a call to the phone;
 * showStatus swaps those words and the colours with the connection. The phone's answers arrive as
 * text in static methods, which post a login or an invitation, and shareResult books the reward.
 * Being static, these methods look the screen up with open and touch it only if it is there.
 */
#include "account/NewShareMenu.h"

#include "account/ShareRows.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "engine/device/Device.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr char kMenuName[] = "NewShareMenu";
constexpr char kEndpoint[] = "share.php";
/// What stands before the item's id in the keys of a reward's items.
constexpr std::size_t kItemKeyPrefix = 5;
/// The phone's code for the social account.
constexpr int kSocialCode = 2;

// Twitter, zero and unknown numbers have no word, and the null tells shareSendInvite to post
// nothing.
const char* inviteType(int channel) {
  switch (channel) {
    case NewShareMenu::Facebook:
      return "fb";
    case NewShareMenu::Email:
      return "email";
    case NewShareMenu::Sms:
      return "sms";
    default:
      return nullptr;
  }
}

void postShare(const FieldTable& fields) { LoomNet::reqWWW(kEndpoint, fields, &NewShareMenu::shareResult); }

}  // namespace

VG_DESCRIBE(NewShareMenu) {
  VG_FIELDS(l_rect, l_title1, l_title2, btn_logInOut, btn_fbInvite, btn_mail, btn_sms, connected);
}

Ref<NewShareMenu> NewShareMenu::open() {
  auto& menus = MenuMgr::Instance();
  return menus.hasMenuByName(kMenuName) ? menus.getMenu(kMenuName).as<NewShareMenu>() : nullptr;
}

void NewShareMenu::Init() {
  Super::Init();
  if (menuHead) menuHead->setTitle(Datas::getArString("Common.Share"));
  btn_logInOut->changeToGrey();
  // The handler is given the word that the button carries at the click, so showStatus can change
  // what a button does by changing its clickParam alone.
  const auto command = [this](Button& button, std::string name) {
    button.clickParam = Value(std::move(name));
    button.OnClick = guard([this](const Value& param) { btnHander(param); });
  };
  command(*btn_logInOut, "");
  command(*btn_fbInvite, "INVITE");
  command(*btn_mail, "MAIL");
  command(*btn_sms, "SMS");
  btn_fbInvite->txt = Datas::getArString("Share.Btn_Facebook");
  btn_mail->txt = Datas::getArString("Share.Btn_Mail");
  btn_sms->txt = Datas::getArString("Share.Btn_SMS");
  l_title2->txt = Datas::getArString("Share.ShareTitle2");
  btn_sms->SetVisible(false);
}

void NewShareMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  if (menuHead) menuHead->setTitle(Datas::getArString("Common.Share"));
  showStatus(false);
}

void NewShareMenu::btnHander(const Value& command) {
  NativeCaller& phone = NativeCaller::getInstance();
  // A parameter that is not text counts as an empty command, which matches no branch below.
  const std::string name = command.isText() ? command.toString() : std::string();
  if (name == "LOGIN") {
    // The status changes only when shareLoginOk hears from the phone, while a logout shows at
    // once.
    phone.LoginShare(Facebook);
  } else if (name == "LOGOUT") {
    phone.LogoutShare(Facebook);
    // The settings' share page no longer shows the account connected either.
    ShareItem::forgetLoginName(Facebook);
    showStatus(false);
  } else if (name == "INVITE") {
    phone.SendShareStatus(Datas::getArString("Share.ShareContent"), Facebook);
  } else if (name == "MAIL") {
    phone.SendShareStatus(Datas::getArString("Share.ShareEmail"), Email);
  } else if (name == "SMS") {
    phone.SendShareStatus(Datas::getArString("Share.ShareSms"), Sms);
  }
}

void NewShareMenu::showStatus(bool isConnected) {
  connected = isConnected;
  l_title1->txt = Datas::getArString(isConnected ? "Share.Logged_Title" : "Share.NoLogged_Title");
  btn_logInOut->txt = Datas::getArString(isConnected ? "Share.Btn_Disconnect" : "Share.Btn_Connect");
  btn_logInOut->clickParam = Value(std::string(isConnected ? "LOGOUT" : "LOGIN"));
  btn_logInOut->changeToBlue();
  if (isConnected) {
    btn_fbInvite->changeToOrange();
    btn_fbInvite->clickParam = Value(std::string("INVITE"));
  } else {
    btn_fbInvite->changeToGrey();
    // The empty command makes a click do nothing, whatever the button's colour.
    btn_fbInvite->clickParam = Value(std::string());
  }
  if (engine::device::isAndroid()) GameMain::instance().LockScreen("false");
}

FieldTable NewShareMenu::loginForm(const Hash& payload) {
  FieldTable fields{{"type", "fb"}, {"action", "login"}};
  // Entries with children of their own are left out, since a form field takes one plain value.
  for (const HashEntry& entry : payload)
    if (entry.node.size() == 0) fields[entry.key] = Value(entry.node.toText());
  return fields;
}

void NewShareMenu::shareLoginOk(const std::string& result) {
  // The text is the account's code, a colon and the payload: "2:{...}" gives code 2 and the part
  // from the brace on. Without a colon the whole text is the code and the payload is empty.
  const auto colon = result.find(':');
  const std::string payload = colon == std::string::npos ? std::string() : result.substr(colon + 1);
  Global::Log("ShareLoginOk withStr:" + payload);
  if (Global::INT32(Value(result.substr(0, colon))) != kSocialCode) return;
  // The screen shows the connection before the payload is looked at, so an unreadable payload
  // costs only the post to the realm.
  if (const auto menu = open()) menu->showStatus(true);
  if (!Text::trim(payload).starts_with('{')) return;
  Hash parsed;
  try {
    parsed = JSONParse::Parse(payload);
  } catch (const JsonSyntaxError&) {
    return;
  }
  postShare(loginForm(parsed));
}

void NewShareMenu::shareLogoutOk(const std::string& result) {
  if (Global::INT32(Value(result)) != kSocialCode) return;
  ShareItem::forgetLoginName(Facebook);
  if (const auto menu = open()) menu->showStatus(false);
}

void NewShareMenu::shareLoginFailed(const std::string&) {
  // A failure is reported only on an open screen; otherwise it is dropped.
  if (!open()) return;
  ErrorMgr::instance().PushError("", Datas::getArString("Share.LoginFailed_Content"), true,
                                 Datas::getArString("Common.OK"), {});
}

void NewShareMenu::shareSendOk(const std::string&) {}

void NewShareMenu::shareSendInvite(const std::string& result) {
  // "2,11,12" gives three parts: channel 2, two invited friends, and the ids "11,12".
  const std::vector<std::string> parts = Text::split(result, ',');
  const int channel = parts.empty() ? 0 : Global::INT32(Value(parts.front()));
  // Dropping two characters takes off the channel and its comma, which relies on channel numbers
  // having one digit.
  const std::string ids = result.size() > 2 ? result.substr(2) : std::string();
  const int invited = int(parts.size()) - 1;
  Global::Log("result:" + result);
  const char* type = inviteType(channel);
  // A sheet sent to nobody names no friend: there is nothing to post, and the realm would refuse it.
  if (!type || ids.empty()) return;
  postShare({{"type", type}, {"action", "invite"}, {"invites", invited}, {"inviteIds", ids}});
  // Counted when the post goes out, without waiting for the realm's answer.
  Datas::setShareCnt(Datas::getShareCnt() + invited);
}

void NewShareMenu::shareResult(const Hash& answer) {
  auto& menus = MenuMgr::Instance();
  if (const int gems = answer.child("gems").toInt(); gems > 0) {
    Payment::instance().AddGems(gems);
    menus.PushMessage(Datas::getArString("Share.Get_Gems"));
  }
  bool gifts = false;
  for (const HashEntry& entry : answer.child("items")) {
    const int quantity = entry.node.toInt();
    // A key of five characters or fewer has no id after its prefix. A longer one with "12" after
    // the prefix and the value 3 adds three of item 12.
    if (quantity <= 0 || entry.key.size() <= kItemKeyPrefix) continue;
    MyItems::instance().AddItem(Global::INT32(Value(entry.key.substr(kItemKeyPrefix))), quantity);
    gifts = true;
  }
  if (gifts) menus.PushMessage(Datas::getArString("Share.Get_Gifts"));
}

}  // namespace vellgard
