// The players whom this one has turned away, in mail and in chat, and whether alliances may invite him.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Label;
class ScrollList;
class SoundItem;
class ToolBar;

class UserSettingMenu : public NuvexMenu {
  VG_CLASS(UserSettingMenu, NuvexMenu)

 public:
  enum Tab { BlockList = 0, IgnoreList = 1 };

  /// The seed's "playerSettings.s2" says that invitations are refused.
  static bool IsAllianceAllowInvitations();

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnPopOver() override;
  void Update() override;

  void indexChangeFunction(int index);
  /// Shows the list of the open tab, from memory once it is loaded.
  void displayInfor();
  int getListType() const { return barIndex; }

  Ref<ToolBar> toolBar;
  Ref<ScrollList> scrollList;
  Ref<Label> noUserSetting, bgMiddleBodyTop, bgBottom;
  Ref<UIObject> invitation;
  Ref<SoundItem> invitationRecvEnable;

 protected:
  void DrawItem() override;

 private:
  void successGetDataList(const std::vector<Hash>& list);

  int barIndex = BlockList;
  bool isDisPlay = false;
  /// What the switch showed at the opening: only a flip of the player's is sent, not a change that another device of
  /// the ruler's made meanwhile, which the seed holds by now.
  bool shownAllowed = true;
  /// Where the list ends on the ignore tab, which has no invitation row below it.
  float listBottom = 0;
};

class UserSettingItem : public ListItem {
  VG_CLASS(UserSettingItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;

  Ref<Label> userName;
  Ref<Button> removeBtn;

 private:
  void handleClick();

  int userId = 0;
  int listType = -1;
};

}  // namespace vellgard
