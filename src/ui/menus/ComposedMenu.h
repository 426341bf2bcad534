// The base of full menus with a row of tabs, one content widget for each, and pages that slide in over them.
#pragma once

#include "ui/menus/NuvexMenu.h"
#include "ui/menus/Transition.h"

namespace vellgard {

class SubMenu;
class ToolBar;

class ComposedMenu : public NuvexMenu {
  VG_CLASS(ComposedMenu, NuvexMenu)

  enum class Slide { None, Pushing, Popping };

  void Init() override { Init(false); }
  /// With true, the first tab is selected again.
  void Init(bool bInitToolBar);
  void OnPush(const Value& param) override;
  void OnPop() override;
  bool OnBackButton() override;
  /// Steps the head and the top page, but not the tabs' contents.
  void Update() override;
  void FixedUpdate() override { UpdateTransition(); }

  virtual void PushSubMenu(SubMenu* menu, const Value& param = {});
  virtual void PopSubMenu();
  virtual Ref<SubMenu> GetTopSubMenu() const;
  /// The pages get no `OnPop`.
  void ClearMenuStack();
  void UpdateTransition();
  /// Completes a running slide at once.
  void finishSlide();
  int GetSelectIndex() const { return selectedTab; }

  Ref<ToolBar> titleTab;  ///< Optional.
  std::vector<Ref<UIObject>> tabArray;
  int selectedTab = 0;
  Slide curState = Slide::None;
  std::vector<Ref<SubMenu>> subMenuStack;  ///< Top last.

 protected:
  /// The tab bar.
  void DrawTitle() override;
  /// The selected tab's content; skipped while a page is open.
  void DrawItem() override;
  void drawBody() override;

 private:
  Ref<UIObject> tabContent() const;
  Ref<UIObject> frontPage() const;

  int lastTab = 0;
  Ref<UIObject> leavingPage;
  TransHorMove trans;
};

}  // namespace vellgard
