// Menus that note what befalls them, and a stage of them, for the tests of the menu stack.
#pragma once

#include <gmock/gmock.h>

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Preferences.h"
#include "net/http/LoomNet.h"
#include "tests/ui/PaneScene.h"
#include "ui/menus/CheckboxDialog.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/FloatMessage.h"
#include "ui/menus/Linker.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/NavigatorController.h"
#include "ui/menus/NetConnectMenu.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

using ::testing::HasSubstr;
using Events = std::vector<std::string>;

// Writes down its calls as the menu's name and the call, such as "B.OnPush", in one list that its
// menus share, so that the order between menus can be compared. The list is static and outlives a
// test: open() empties it, and a test that does without open() has to do so itself before it
// compares the whole list.
class RecordingMenu : public NuvexMenu {
  VG_CLASS(RecordingMenu, NuvexMenu)

  static inline Events events;
  Value given;

  void Init() override { note("Init"); }
  void OnPush(const Value& param) override {
    Super::OnPush(param);
    given = param;
    note("OnPush");
    // A text as parameter names a further menu, pushed while this one's own push is still running.
    // A parameter of another kind, such as a link's hash, is only kept.
    if (param.isText()) MenuMgr::Instance().PushMenu(param.toString());
  }
  void PushDone() override { note("PushDone"); }
  void OnPop() override {
    Super::OnPop();
    note("OnPop");
  }
  void OnPopOver() override { note("OnPopOver"); }
  float scale() const { return m_scale; }

 private:
  void note(const std::string& what) const { events.push_back(menuName + "." + what); }
};

/// Its button takes the menu away and opens another, while the menu is being drawn.
class LeavingMenu : public NuvexMenu {
  VG_CLASS(LeavingMenu, NuvexMenu)

  void Init() override {
    Super::Init();
    // Closing comes before the push, so B takes this menu's place and the stack keeps its height.
    leave->OnClick = guard([this] {
      close();
      MenuMgr::Instance().PushMenu("B");
    });
  }

  Ref<Button> leave;
};

/// Counts the taps on its one button.
class TappedMenu : public NuvexMenu {
  VG_CLASS(TappedMenu, NuvexMenu)

  void Init() override {
    Super::Init();
    button->OnClick = [this] { ++taps; };
  }
  /// A press reaches `onPress` in the pass that delivers it, as a field that a press puts away asks the realm.
  void DrawItem() override {
    Super::DrawItem();
    // Drawing runs in several passes, so the check lets only the one that delivers a press
    // through. It comes after the base class has drawn, when the button has already seen the
    // press.
    if (onPress && Gui::rawEventType() == engine::GuiEventType::MouseDown) onPress();
  }

  Ref<Button> button;
  int taps = 0;
  std::function<void()> onPress;
};

/// Counts its drawings.
class CountedPage : public UIObject {
  VG_CLASS(CountedPage, UIObject)

  int draws = 0;
  void Draw() override { ++draws; }
};

/// A tabbed menu whose paper cannot be drawn.
class TornMenu : public ComposedMenu {
  VG_CLASS(TornMenu, ComposedMenu)

 protected:
  void DrawBackground() override { throw std::runtime_error("no paper"); }
};

// The stage for the tests of the stack. The templates are mounted afresh for each test, and menu()
// finds a RecordingMenu by name, while menus of other types are fetched through GetMenu.
class MenuStack : public PaneScene {
 protected:
  void SetUp() override {
    // The line break at the end lets "Copied" add a key of its own below the type.
    const std::string plain = "type: RecordingMenu\n";
    // The buttons share one rectangle, x 100 to 300 and y 400 to 480, so a tap at 200, 440 hits
    // its middle in whichever of these menus is in front. A double tap that reaches through to the
    // next menu would therefore be counted there.
    setUpMenus({{"A", plain},
                {"B", plain},
                {"C", plain},
                {"InventoryMenu", plain},
                {"OnePane", "{type: QVRVistaMenu, container: {content: Prefabs/Vista/Component/ConfirmDialogCS}}"},
                {"Loose", "{template: Prefabs/frames/PopUp, OutRectClose: true}"},
                {"Copied", plain + "needInstantiate: true"},
                {"Torn", "type: TornMenu\n"},
                {"Leaving", "{type: LeavingMenu, needInstantiate: true, leave: {rect: [100, 400, 200, 80]}}"},
                {"Tapped", "{type: TappedMenu, button: {rect: [100, 400, 200, 80]}}"},
                {"TappedToo", "{type: TappedMenu, button: {rect: [100, 400, 200, 80]}}"},
                {"Swap", "{type: SwapMenu, first: {rect: [100, 400, 200, 80]}, second: {rect: [100, 400, 200, 80]}}"},
                {"Slide", "{type: SlideMenu, first: {rect: [100, 400, 200, 80]}, second: {rect: [100, 400, 200, 80]}}"},
                {"Counting", "{type: CountingMenu, button: {rect: [100, 400, 200, 80]}}"}});
  }

  static Ref<RecordingMenu> menu(const std::string& name) { return menus().GetMenu(name).as<RecordingMenu>(); }
  // Pushes the names from the bottom up without waiting in between; the manager works them off in
  // turn while settle() runs. The events are cleared last, so a test sees only what it causes
  // itself.
  static void open(std::initializer_list<const char*> names) {
    for (const char* name : names) menus().PushMenu(name);
    settle();
    RecordingMenu::events.clear();
  }
};

}  // namespace vellgard
