// The pop-up that shows what a claim has just given: each item with its count, and the glory last.
#pragma once

#include "ui/menus/PopMenu.h"

namespace vellgard {

class ScrollList;
class ListItem;

/// The pop-up's own shade darkens the screen behind it.
class EventAwardMenu : public PopMenu {
  VG_CLASS(EventAwardMenu, PopMenu)

 public:
  void Init() override;
  /// Takes the list that the event center handed to its claim callback; anything else shows an empty list.
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  void CloseMenu(const Value& = {});

  Ref<Label> labelFrame, bg_Flower, bg_Line, titleText, lCongrats, bg_Title;
  Ref<Button> btn_OK;
  Ref<ScrollList> prizeList;
  Ref<ListItem> subItem;
};

}  // namespace vellgard
