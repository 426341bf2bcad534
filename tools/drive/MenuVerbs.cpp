// The verbs of the menu stack and the shared dialogs, and what the driver needs to know of them.
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "engine/content/Resources.h"
#include "tools/drive/Verb.h"
#include "ui/menus/CheckboxDialog.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/Linker.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/SubMenu.h"

namespace drive {
namespace {

using namespace vellgard;

bool errorShows() { return ErrorMgr::exists() && ErrorMgr::instance().IsShowError(); }

/// The error dialog if it shows, else the top of the stack.
Ref<NuvexMenu> frontMenu() {
  if (errorShows()) return ErrorMgr::instance().m_errorDialog;
  return MenuMgr::exists() ? MenuMgr::Instance().Top() : nullptr;
}

/// The shared dialogs have no name but that of their class.
std::string frontName() {
  const auto menu = frontMenu();
  if (!menu) return "nothing";
  return menu->menuName.empty() ? std::string(menu->classInfo().name()) : menu->menuName;
}

/// Before `start`, the stack is set up without a game, over an empty HUD.
MenuMgr& menus(Driver& driver) {
  if (!driver.launched() && !MenuMgr::exists()) {
    prepareWithoutGame(driver);
    MenuMgr::Instance().InitMainMenu();
    MenuMgr::Instance().PushMenu("EmptyMenu", {}, "trans_immediate");
  }
  return MenuMgr::Instance();
}

/// The JSON that follows a step's first word, if any.
Value parameterOf(const Step& step) {
  if (step.size() < 2) return {};
  const Hash given = JSONParse::Parse("{\"param\":" + step.rest(1) + "}").child("param");
  return given.hasValue() ? given.value() : Value(given);
}

class MenuStack : public Extension {
  bool busy() override {
    if (errorShows()) return ErrorMgr::instance().isZooming();
    if (!MenuMgr::exists()) return false;
    const auto composed = frontMenu().as<ComposedMenu>();
    // A player who taps on once the screens rest waits out the guard against a double tap's second touch too.
    return MenuMgr::Instance().isChanging() || MenuMgr::Instance().GuardsTapThrough() ||
           (composed && composed->curState != ComposedMenu::Slide::None);
  }

  std::vector<engine::Described*> roots() override { return {frontMenu().get()}; }
};

}  // namespace

VG_EXTENSION(MenuStack);

VG_VERB(open, "open MENU [JSON]: pushes a menu, with a table or a single value as its parameter") {
  const std::string& name = step.word(0);
  const auto menu = menus(driver).GetMenu(name);
  if (!menu) throw Failure("no menu " + name + " could be loaded from content/Prefabs/menu");
  menus(driver).PushMenu(name, parameterOf(step), menu.as<PopMenu>() ? "trans_pop" : "");
  driver.settle();
}

VG_VERB(missing,
        "missing PATH: the content file at PATH, extension and all, can no longer be read, as if it were lost") {
  const std::string& path = step.word(0);
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || !engine::resources::exists(path.substr(0, dot), path.substr(dot)))
    throw UsageFailure("there is no content file " + path);
  engine::resources::mount("missing " + path, {{path, engine::resources::Reader([] { return std::nullopt; })}});
}

VG_VERB(tell, "tell MESSAGE [JSON]: a message to the menu in front, as the tutorial sends them") {
  const auto menu = frontMenu();
  if (!menu || !menu->receive(step.word(0), parameterOf(step)))
    throw Failure(frontName() + " does not take that message");
  driver.settle();
}

VG_VERB(top, "top MENU: that menu is in front; shared dialogs go by their class, such as ErrorDialog") {
  constexpr double kPatience = 5;
  if (!driver.runUntil([&] { return frontName() == step.word(0); }, kPatience))
    throw Failure(frontName() + " is in front, not " + step.word(0));
  driver.settle();
}

VG_VERB(page, "page NAME: slides in that sub-menu of the composed menu in front") {
  const auto menu = frontMenu().as<ComposedMenu>();
  const Node* page = menu ? menu->node().findDescendant(step.word(0)) : nullptr;
  if (!page || !page->get<SubMenu>()) throw Failure(frontName() + " has no page " + step.word(0));
  page->get<SubMenu>()->Init(menu.get());
  menu->PushSubMenu(page->get<SubMenu>());
  driver.settle();
}

// A phone's model is known from its launch, and every menu, the HUD first, adapts to it as it is pushed: a notch that
// came later would leave the menus already open unadapted, as no phone shows them. The model is one of the device's
// facts, which the game reads from the phone's own data once it starts, and again after every restart.
VG_VERB(notch, "notch: before start, the game takes the iOS phone for one with a notch") {
  if (driver.launched())
    throw Failure("notch comes before start and launch, as a phone's model is known from its launch");
  driver.options().model = "iPhone10,3";
}

VG_VERB(follow, "follow KIND [inline]: follows the link of a notice, such as shop, or one at the end of a mail") {
  if (step.size() > 1) {
    Linker link;
    link.setInnerLinker("", step.word(0));
    link.Click();
  } else {
    Linker::DefaultActionHandler(step.word(0));
  }
  driver.settle();
}

VG_VERB(
    raise,
    "raise toast|banner|error|retry|lock|confirm|gems|instant|code|done \"TEXT\" [\"TITLE\"]: shows a shared dialog; "
    "its action toasts \"Done: TEXT\"") {
  MenuMgr& stack = menus(driver);
  const std::string& text = step.word(1);
  const std::string title = step.size() > 2 ? step.word(2) : "";
  const auto done = [text] { MenuMgr::Instance().PushMessage("Done: " + text); };
  const auto closeAndDone = [done] {
    MenuMgr::Instance().PopMenu();
    done();
  };
  constexpr int kLockSeconds = 90;
  constexpr int kPrice = 25;

  const std::map<std::string, std::function<void()>> kinds{
      {"toast", [&] { stack.PushMessage(text); }},
      {"banner", [&] { stack.PushMessageNew(text); }},
      {"error", [&] { ErrorMgr::instance().PushError(title, text); }},
      {"retry", [&] { ErrorMgr::instance().PushError(title, text, false, "Retry", done); }},
      {"lock",
       [&] {
         ErrorMgr::instance().PushError(title, text, false, "", done);
         ErrorMgr::instance().m_errorDialog->lockScreen(true, GameMain::unixtime() + kLockSeconds);
       }},
      {"confirm", [&] { stack.PushConfirmDialog(text, title, done, nullptr, true); }},
      {"gems",
       [&] {
         stack.getConfirmGemDialog()->SetGemNum(kPrice);
         stack.PushConfirmGemDialog(text, title, done, nullptr, true);
       }},
      {"instant",
       [&] {
         const auto order = makeShared<CheckboxDialogVo>();
         order->price = kPrice;
         order->okFunction = [done](auto&&...) { done(); };
         stack.PushMenu("CheckboxDialog", order, "trans_pop");
       }},
      {"code", [&] { stack.PushConfirmCodeDialog(text, closeAndDone); }},
      {"done",
       [&] {
         stack.getEventDoneDialog();
         stack.PushEventDoneDialog({{"Msg", text},
                                    {"MainIcon", "icon_star"},
                                    {"DecrateIcon", "Textures/UI/decoration/light_box"},
                                    {"btnTxt", "OK"},
                                    {"btnHandler", ClickAction(closeAndDone)}});
       }},
  };
  const auto kind = kinds.find(step.word(0));
  if (kind == kinds.end()) throw UsageFailure("no such kind: " + step.word(0));
  kind->second();
  driver.settle();
}

VG_VERB(reload, "reload: the soft reload that follows a failed request") {
  menus(driver).DisplayReloadGame();
  driver.frame();
}

}  // namespace drive
