// A tab bar with one page for each tab.
#pragma once

#include "ui/menus/ToolBar.h"

namespace vellgard {

class TabContentUIObject : public UIObject {
  VG_CLASS(TabContentUIObject, UIObject)

  virtual void OnPush(const Value& param) {}
  virtual void OnPop() {}
  virtual void OnSelect() {}
  virtual void OnInActive() {}

  /// How a page sets its screen's title.
  std::function<void(const std::string&)> OnSetTitle;
};

/// Its rectangle is that of the bar; the pages lie in the owner's coordinates.
class TabControl : public UIObject {
  VG_CLASS(TabControl, UIObject)

  void Init() override;
  /// Leaves the bar's veto alone, and with false its selection too.
  void Init(bool bInitToolBar);
  /// Every page hears of it, and the first is selected.
  void OnPush(const Value& param);
  void OnPop();
  void OnPopOver() override;
  void Update() override;
  void Draw() override;
  void DrawToolBar();
  void DrawItems();

  void OnTabChange(int index);
  const std::vector<std::string>& ToolBarNames() const { return toolBar->toolbarStrings; }
  void SetToolBarNames(std::vector<std::string> names) { toolBar->toolbarStrings = std::move(names); }
  void SetEnableBarClick(bool enable) { mEnableBarClick = enable; }
  int MappingIndex() const { return mCurrentIndex; }
  /// Makes that page current and visible, for owners whose tabs stand for only some of the pages.
  void SetMappingIndex(int index);

  Ref<ToolBar> toolBar;
  std::vector<Ref<TabContentUIObject>> Items;
  std::function<void(int index)> OnTabChanged;
  std::function<bool(int index)> CheckIndexValid;
  std::function<void(const std::string&)> OnSetTitle;

 private:
  Ref<TabContentUIObject> currentPage() const;

  int mCurrentIndex = 0;  ///< -1 for none.
  int mBarIndex = 0;      ///< The tab last chosen on the bar, which may stand for another page.
  bool mEnableBarClick = true;
};

}  // namespace vellgard
