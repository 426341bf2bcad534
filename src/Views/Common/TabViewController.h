// Tabs of the pane layer: the buttons, and the controller that shows one content pane at a time.
#pragma once

#include "Views/Common/VistaPaneBase.h"

namespace vellgard::Views::Common {

/// Sits on a tab's button or image, and gives it its selected and normal looks.
class TabViewBtnCtrl : public Component {
  VG_CLASS(TabViewBtnCtrl, Component)

  /// For an image; a button wears its style's "on" look instead.
  engine::Picture selectedSprite;
  bool isTopLevTab = true;
  Ref<PaneLabel> label;
  /// Keeps the two colours as the template gives them.
  bool useSelfTxtColor = false;
  Color normalColor, selectedColor;
  std::vector<std::function<void(TabViewBtnCtrl&)>> clickAction;

  bool IsSelect() const { return mIsSelect; }
  void SetIsSelect(bool selected);
  /// A tap; ignored while selected.
  void OnClick();
  void ForceClick();
  void SetBgSize(int width, int height);
  void SetLabelTxt(std::string content);

  void OnFieldsSet() override;

 private:
  engine::Picture mNormalSprite;
  bool mIsSelect = false;
};

class TabViewController : public Component {
  VG_CLASS(TabViewController, Component)

  /// Paired by position.
  std::vector<Ref<TabViewBtnCtrl>> tabButtons;
  std::vector<Ref<VistaPaneBase>> contentPanes;
  int defaultTabIndex = -1;

  Ref<TabViewBtnCtrl> curSelectTab() const { return selectedTab_; }
  void AddTabPair(TabViewBtnCtrl* tabBtn, VistaPaneBase* contentPane);
  /// As a tap does.
  void ShowTab(TabViewBtnCtrl& tabBtn) { tabBtn.OnClick(); }
  /// Even when the tab is selected already.
  void ShowTab(TabViewBtnCtrl& tabBtn, bool) { tabBtn.ForceClick(); }

  void OnCreate() override;

 private:
  void select(TabViewBtnCtrl& tab, const Ref<VistaPaneBase>& pane);

  Ref<TabViewBtnCtrl> selectedTab_;
  Ref<VistaPaneBase> mCurShowPane;
};

}  // namespace vellgard::Views::Common
