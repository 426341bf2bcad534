// A page that slides in inside a composed menu, and a plain group of widgets.
#pragma once

#include <initializer_list>

#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class ComposedMenu;

/// It has no background of its own: its parent's shows through.
class SubMenu : public NuvexMenu {
  VG_CLASS(SubMenu, NuvexMenu)

  using NuvexMenu::Init;
  /// Binds the page to the menu that shows it.
  virtual void Init(ComposedMenu* parent);
  /// What the page's own back button does.
  virtual void DefaultBack(const Value& param);
  /// Where the last of what the page shows ends, below the page's top, so that a frame around it can end there;
  /// 0 for a page that fills its frame.
  virtual float contentEnd() const { return 0; }
  /// The lowest end of those of `widgets` that show, as a page whose last widgets depend on its state names its end.
  static float lowestShown(std::initializer_list<const UIObject*> widgets);

  Ref<Button> btnBack;  ///< Optional: the head's back button also pops the page.
  Ref<ComposedMenu> m_parent;

 protected:
  void DrawBackground() override {}
  bool adaptsToNotch() const override { return false; }
};

/// Draws, initialises and steps its children together. Their rectangles are relative to its own.
class SubContainer : public UIObject {
  VG_CLASS(SubContainer, UIObject)

  void addChild(UIObject* child) { _child.emplace_back(child); }
  void removeChild(const UIObject* child);

  void Init() override;
  void Update() override;
  void Draw() override;
  void DrawItems() { Draw(); }

 private:
  std::vector<Ref<UIObject>> _child;
};

}  // namespace vellgard
