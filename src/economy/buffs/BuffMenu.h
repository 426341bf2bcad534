// The pop-up that lists every buff, the running ones first, and slides the page of one in over the list.
#pragma once

#include "economy/BuffRecords.h"
#include "economy/buffs/GlowPulse.h"
#include "ui/menus/NavigatorController.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class BuffSubMenu;
class ScrollList;

/// Its data is a `BuffRow`.
class BuffListItem : public ListItem {
  VG_CLASS(BuffListItem, ListItem)

  void SetRowData(const Value& data) override;
  void Update() override;
  void FollowClock() override;

 private:
  void handleClick() const;
  std::int64_t secondsLeft() const;

  Ref<Label> itemIcon, itemDescription, leftTime, alert, labelGoto, gloryBufLight, highlight;
  Ref<Button> btnGoto;
  BuffRow m_data;
  GlowPulse glow{0.2f};
};

class BuffMenu : public PopMenu {
  VG_CLASS(BuffMenu, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void FixedUpdate() override { controller.u_FixedUpdate(); }
  void OnPop() override;
  void OnPopOver() override;
  bool OnBackButton() override;
  INavigatorController* getmyNavigator() override { return &controller; }

  void pushSubMenu(BuffDetail detail);
  void popSubMenu();
  /// Rebuilds the list where it stands.
  void resetMenuPage();

 protected:
  void DrawItem() override;

 private:
  void handleUpdateBuff();
  bool isSubBuffMenuOpen() const { return controller.GetStackSize() > 1; }

  Ref<ScrollList> scrollList;
  Ref<BuffSubMenu> buffSubmenu;
  Ref<Button> btnBack;
  /// The pages slide inside it.
  Rect window;
  NavigatorController controller;
  bool isBuffMenuOpen = false;
};

}  // namespace vellgard
