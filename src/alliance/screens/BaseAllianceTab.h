// The base of the alliance menu's tab pages, each with its own stack of pages; and the link row of the own page.
#pragma once

#include <functional>

#include "ui/menus/NavigatorController.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class Label;
class MenuHead;

class BaseAllianceTab : public UIObject, public IEventHandler {
  VG_CLASS(BaseAllianceTab, UIObject)

 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void FixedUpdate() override { nc.u_FixedUpdate(); }
  void HandleItemAction(const std::string& /*action*/, const Value& /*data*/) override {}

  virtual void popedFunc(NavigatorController& /*stack*/) { updateTitle(); }
  virtual void pushedFunc(NavigatorController& /*stack*/) { updateTitle(); }
  virtual void updateTitle() {}
  /// Pops a page when there are two or more.
  virtual bool OnBackButton();
  virtual void Clear() {}

  void setMenuHead(Ref<MenuHead> head) { menuHead = std::move(head); }
  void onShow() { updateTitle(); }
  void showRoot();
  NavigatorController* getmyNavigator() { return &nc; }

 protected:
  NavigatorController nc;
  Ref<MenuHead> menuHead;
};

/// A tappable row with a title, a line below it, a "new" badge and an arrow.
class Info_Button : public UIObject {
  VG_CLASS(Info_Button, UIObject)

 public:
  void Init() override;
  void Draw() override;
  void setStrings(const std::string& title, const std::string& content);
  void DisplaynewIcon(bool isNew);
  void onClick();

  Ref<Label> l_title, l_content, newIcon;
  Ref<Button> btn_next, area_Btn;
  std::function<void(const Value&)> nextHandler;
  Value clickParam;
};

}  // namespace vellgard
