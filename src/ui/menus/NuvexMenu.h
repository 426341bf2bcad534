// The base of every screen on the menu stack. Out of the box it draws the parchment, the head, the template's `decor`
// and its widgets in the template's order. See docs/screens.md.
#pragma once

#include "core/Engine.h"
#include "ui/widgets/Tile.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class INavigatorController;
class Label;
class MenuHead;
class NuvexMenu;
class Transition;

/// The body of the notification that every push and pop sends.
struct TopMenuChange {
  static constexpr char kType[] = "top_menu_change";

  Ref<NuvexMenu> oldTop, newTop;
  std::string kind;  ///< "push" or "pop".
};

class NuvexMenu : public UIObject {
  VG_CLASS(NuvexMenu, UIObject)

  // A menu's life: Init, OnPush, Start (the first time only), PushDone, ..., OnPop, OnPopOver.

  /// Runs when the menu is loaded and again before every push, so it must be safe to repeat.
  void Init() override;
  virtual void OnPush(const Value& param);
  /// Gives the close button its default action, if it has none.
  void Start() override;
  /// After the default transition only; `PushDone` comes after any.
  virtual void OnPushOver() {}
  virtual void PushDone() {}
  /// Skipped for a menu that is swept away with others; `OnPopOver` never is.
  virtual void OnPop();

  /// Each frame, while this is the top menu.
  void Update() override;
  /// When a queue changes, for every open menu.
  virtual void UpdateData() {}
  virtual void handleNotification(const std::string& type, const Value& body) {}
  /// How the menu stack tells a menu: its head first, which follows the gems on its own, then `handleNotification`.
  void receiveNotification(const std::string& type, const Value& body);
  /// True when the key was used; otherwise the menu is popped. By default it pops a page of `getmyNavigator`.
  virtual bool OnBackButton();
  virtual INavigatorController* getmyNavigator() { return nullptr; }
  virtual void ClickButton(const Value& param) {}
  virtual void close();
  virtual void PlayModalOpen();
  virtual Rect GetRect() const { return rect; }

  const std::string& GetMenuName() const { return menuName; }
  /// To every open menu.
  void sendNotification(const std::string& type, const Value& body = {}) const;
  /// Calls one of the class's `VG_MESSAGES`; an unknown name gives a warning. The answer is nothing: a menu that has
  /// one to give overrides this.
  virtual Value SendMenuMessage(std::string_view method, const Value& param = {});

  void OnCreate() override;
  void Draw() override;
  /// For whoever pushes the menu: runs `Start` the first time.
  void startOnce();
  /// For whoever pushes the menu: what its boxes ask of their heights is laid out again before its next painting.
  void forgetHeights() { heights.forget(); }
  /// Where the menu, as last painted, draws what stands at `pixels` on a phone of the design's shape: a guide that
  /// points into it from outside its drawing meets its boxes where a tall screen moves them.
  Rect drawnPixels(const Rect& pixels) const { return heights.drawnPixels(pixels); }
  /// The other way: where a phone of the design's shape would show what the menu draws at `pixels`.
  Rect designPixels(const Rect& pixels) const { return heights.designPixels(pixels); }

  std::string menuName;
  /// Between `OnPush` and `OnPop`.
  bool Active = false;
  /// The one it was pushed with.
  Transition* transition = nullptr;
  /// Whether it is destroyed after its pop. Other menus keep their state for the next push.
  bool needInstantiate = false;

  // Each of these may be missing.
  Ref<MenuHead> menuHead;
  Ref<Label> title;
  Ref<Button> btnClose;

  /// The picture that is repeated down the body, from `bgStartY`, `repeatTimes` times.
  Tile bgMiddleBodyPic;
  float bgStartY = 0;
  float repeatTimes = 0;
  /// Strips for menus that want them; the base does not draw these.
  Tile frameTop, titleBack, bgBottomBodyPic;
  /// Whether `OnPush` sets the four pictures above.
  bool setDefautlFrame = true;
  std::string bodyPicture = "ui_paper_bottom";

  bool showIphoneXFrame = true;
  bool adapterIphoneX = false;
  /// Where the menu stood when it was popped.
  Rect showRect;
  /// Where it rests while a transition moves it away, as it slides in or out: the panes that it hosts move with it.
  std::optional<Vec2> restsAt;

 protected:
  // The passes of `Draw`, in order. The head and the decor come between the background and the title.
  virtual void DrawMask() {}
  virtual void calculateRectOfMenu() {}
  virtual void DrawBackground();
  virtual void DrawTitle();
  /// By default, every widget of the template.
  virtual void DrawItem();

  /// Everything that goes inside the menu's rectangle.
  virtual void drawBody();
  /// Whether the head's buttons answer a touch now. While they do not, the head is only drawn to be seen.
  virtual bool headTakesTouches() { return true; }
  /// Whether a widget field is drawn by a base class, and so left out of the default `DrawItem`.
  virtual bool isFramePart(const UIObject& widget) const;
  void DrawMiddleBg(float width = UIConstants::SCREEN_WIDTH, float startx = 0);
  /// False for what is drawn inside, or over, a menu that has adapted already.
  virtual bool adaptsToNotch() const { return true; }
  /// Whether the notch bars go beneath the body rather than over it: for a body whose own bars reach the screen's
  /// edges, whose last rows the squeeze leaves where the bottom bar lies.
  virtual bool barsUnderBody() const { return false; }
  void CheckIphoneXAdapter();
  /// Where its body was last painted, in pixels.
  const Rect& bodyPixels() const { return bodyPixels_; }

 private:
  void applyDefaultFrame();

  bool started = false;
  /// What its boxes ask of their heights on a tall screen.
  engine::GuiHeights heights;
  Rect bodyPixels_;
};

}  // namespace vellgard
