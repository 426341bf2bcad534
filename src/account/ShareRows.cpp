/*
 * Shows one row for each channel through which the player can share, and passes login, share and
 * logout on to the phone. The container owns the rows' data and writes into it the account name
 * that the phone reports; binding a row then stores that name as a preference. A row without a
 * reported name falls back to the stored one, so a connection still shows after a restart. The
 * message to send is shared by all rows.
 */
#include "account/ShareRows.h"

#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "engine/gui/Gui.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

// These numbers also pick the icon, the texts and the key of the stored name, and the container's
// data is laid out by them, so they must change together.
constexpr int kTwitter = 1, kFacebook = 2, kEmail = 3, kSms = 4;

}  // namespace

// Types start at 1, so the first place is only a filler that keeps type and index equal.
const std::array<std::string, 5> ShareItem::ICONS{"", "share_tt", "share_fb", "share_e", "share_sms"};
// Empty means not chosen yet; the first login or share then fills in the default text.
std::string ShareItem::msg4Send;

VG_DESCRIBE(ShareItem) { VG_FIELDS(btn_logout, btn_share, btn_login, l_title, l_content, l_img, l_bg, share_type); }

std::string ShareItem::loginNameKey(int type) { return "Share_LoginName_" + std::to_string(type); }

void ShareItem::forgetLoginName(int type) { engine::preferences::remove(loginNameKey(type)); }

void ShareItem::SetRowData(const Value& data) {
  rowData = data.as<Hash>();
  const int type = rowData.child("type").toInt();
  // Set anew on each binding, also to empty, so that a row reused for another channel does not
  // keep the former channel's name.
  loginName = rowData.child("loginName") ? rowData.child("loginName").toText() : std::string();
  // Only a name that the phone reported is kept: an empty one would wipe the name that a new run shows.
  if (!loginName.empty()) engine::preferences::setString(loginNameKey(type), loginName);
  Init(type);
}

void ShareItem::Init(int type) {
  // Must come before setStatus, which takes the name both as the sign of a connection and as the
  // text to show.
  if (loginName.empty()) loginName = engine::preferences::getString(loginNameKey(type));
  l_title->txt = Datas::getArString("Share.Share_Title_" + std::to_string(type));
  // A type outside the table, such as 0 or 5, keeps the image the row already has.
  if (type > 0 && type < int(ICONS.size())) l_img->SetTileName(ICONS[type]);
  // A channel that the phone has reported connected shows whom it is connected as.
  setStatus(!loginName.empty(), type);
  // All three buttons share one handler, and the parameter tells it which was pressed.
  const auto command = [this](Button& button, const char* name) {
    button.clickParam = Value(std::string(name));
    button.OnClick = guard([this](const Value& param) { buttonHandler(param); });
  };
  command(*btn_login, "LOGIN");
  command(*btn_share, "SHARE");
  command(*btn_logout, "LOGOUT");
}

void ShareItem::setStatus(bool loggedIn, int type) {
  share_type = type;
  const std::string content = Datas::getArString("Share.Share_Content_" + std::to_string(type));
  // Only these two channels have an account, so login stands against logout and share. E-mail and
  // text messages offer share whatever loggedIn says, and any other type leaves the buttons and
  // the text untouched.
  if (type == kTwitter || type == kFacebook) {
    btn_logout->txt = Datas::getArString("Common.Logout");
    btn_login->txt = Datas::getArString("Common.Login");
    btn_share->txt = Datas::getArString("Common.Share");
    btn_logout->SetVisible(loggedIn);
    btn_share->SetVisible(loggedIn);
    btn_login->SetVisible(!loggedIn);
    l_content->txt = loggedIn ? Global::Format(Datas::getArString("Share.LoginAs"), {Value(loginName)}) : content;
  } else if (type == kEmail || type == kSms) {
    btn_logout->SetVisible(false);
    btn_login->SetVisible(false);
    btn_share->SetVisible(true);
    btn_share->txt = Datas::getArString("Common.Share");
    l_content->txt = content;
  }
}

void ShareItem::buttonHandler(const Value& command) {
  // A parameter that is not text becomes an empty name, which matches no command.
  const std::string name = command.isText() ? command.toString() : std::string();
  NativeCaller& phone = NativeCaller::getInstance();
  // Login and share make the same call, with the message and the channel.
  if (name == "LOGIN" || name == "SHARE") {
    if (msg4Send.empty()) {
      msg4Send = Datas::getArString("Share.Default_Msg");
      // Read again after a restart, which a change of language makes: the message is in the language then spoken.
      GameMain::resgisterRestartFunc([] { msg4Send.clear(); });
    }
    phone.SendShareStatus(msg4Send, share_type);
  } else if (name == "LOGOUT") {
    phone.LogoutShare(share_type);
    // Forgotten, or the channel would show itself connected again when the rows are bound anew.
    loginName.clear();
    // The name is held in three places: the row, its data and the preferences. SetRowData reads
    // the second and Init the third, so one left behind would bring the name back.
    if (rowData) rowData.remove("loginName");
    forgetLoginName(share_type);
    setStatus(false, share_type);
  }
}

void ShareItem::Draw() {
  if (!visible) return;
  const engine::GuiGroup clip(rect);
  for (Label* label : {l_bg.get(), l_title.get(), l_content.get(), l_img.get()}) label->Draw();
  for (Button* button : {btn_logout.get(), btn_login.get(), btn_share.get()}) button->Draw();
}

VG_DESCRIBE(ShareContainer) { VG_FIELDS(list, item_twitter); }

void ShareContainer::Init() {
  Super::Init();
  // Channel n lies at place n - 1, which row() and shareSendOk rely on.
  for (int i = 0; i < kChannels; ++i) data[std::size_t(i)] = Hash{{"type", i + 1}};
  list->Init(item_twitter);
  list->SetData(data);
}

Hash ShareContainer::row(int type) const {
  return type >= 1 && type <= kChannels ? data[std::size_t(type - 1)] : Hash();
}

void ShareContainer::shareSendOk(const std::string& result) {
  // A result such as "2:name" sets the name of type 2, at place 1. Only the first colon divides,
  // so a name may hold others. A result without a colon, or with a type out of range, is ignored.
  const auto colon = result.find(':');
  if (colon == std::string::npos) return;
  const int type = Global::INT32(Value(result.substr(0, colon)));
  if (type < 1 || type > kChannels) return;
  data[std::size_t(type - 1)].set("loginName", result.substr(colon + 1));
  // The data is handed over again so that the rows are bound with the new name.
  list->SetData(data);
}

void ShareContainer::Update() { list->Update(); }

void ShareContainer::Draw() {
  if (!visible) return;
  const engine::GuiGroup clip(rect);
  list->Draw();
}

}  // namespace vellgard
