// The page of share channels: one row for each channel, with the account that it is connected with where the channel
// has accounts at all.
#pragma once

#include <array>
#include <string>

#include "core/HashObject.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ScrollList;

/// One channel: its icon and title, what it would share or whom it is connected as, and its buttons.
class ShareItem : public ListItem {
  VG_CLASS(ShareItem, ListItem)

 public:
  /// The icon of each channel, by its number; there is no channel 0.
  static const std::array<std::string, 5> ICONS;
  /// What every channel shares; read once a run, and again after a restart.
  static std::string msg4Send;

  /// The row's data: its "type" and the "loginName" last reported for it.
  void SetRowData(const Value& data) override;
  void Init(int type);
  void setStatus(bool loggedIn, int type);
  void buttonHandler(const Value& command);
  void Draw() override;

  /// The preference that keeps the name that a channel was connected as.
  static std::string loginNameKey(int type);
  /// The channel is logged out, here or on another screen: no row shows it connected any more.
  static void forgetLoginName(int type);

  Ref<Button> btn_logout, btn_share, btn_login;
  Ref<Label> l_title, l_content, l_img, l_bg;
  int share_type = 0;
  std::string loginName;

 private:
  using ListItem::Init;
  /// The container's entry of this channel, which a log-out empties too.
  Hash rowData;
};

/// The four channels in a list.
class ShareContainer : public UIObject {
  VG_CLASS(ShareContainer, UIObject)

 public:
  static constexpr int kChannels = 4;

  void Init() override;
  void Update() override;
  void Draw() override;
  /// "type:name": the phone has connected that channel as that name.
  void shareSendOk(const std::string& result);
  /// The row of a channel, as the list binds it.
  Hash row(int type) const;

  Ref<ScrollList> list;
  Ref<ShareItem> item_twitter;

 private:
  std::array<Hash, kChannels> data;
};

}  // namespace vellgard
