// The verbs that start the game and that stand in for the phone around it.
#include "account/ChooseRaceBehaviour.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LevelController.h"
#include "app/LevelControllerManager.h"
#include "app/Loading.h"
#include "app/Prelude.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "engine/window/App.h"
#include "net/http/LoomNet.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Verb.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace drive {
namespace {

using namespace vellgard;

// Given to each wait for the city on its own: `restart 3` starts the count anew in each of its
// rounds.
constexpr double startSeconds = 90;

// The `level` and `city` verbs ask this first too, since `exists()` must hold before `instance()`
// is touched.
bool isPlaying() {
  return GameMain::exists() && !GameMain::instance().comeFromLoading && GameMain::instance().initOver;
}

/// Answers what a new device is asked on the way in, without the screens: those have journeys of their own.
void passWelcome() {
  // The race is answered before the sign-up check, so it does not hang on the sign-up being over
  // as the settings below do.
  if (const auto choose = ChooseRaceBehaviour::ChooseRaceAction) choose(1);
  if (!GameMain::exists() || !GameMain::instance().signupOver) return;
  Datas::SetOldUserId(Datas::Instance().tvuid());
  Datas::SetPrivacyPolicySetting(1);
  MenuMgr& menus = MenuMgr::Instance();
  // While the menus are changing the pop is skipped, not queued; a later call from `waitForGame`
  // tries again.
  if (!menus.isChanging() && menus.hasMenuByName("PrivacyPolicyMenu")) menus.PopMenu("PrivacyPolicyMenu");
  // The daily prompt to register an account.
  Datas::setLastTorvaneIdTime(Datas::nowTicks());
}

void waitForGame(Driver& driver) {
  // The comma runs `passWelcome` first each time the condition is asked, then gives `isPlaying` as
  // the answer, so a question that comes up late in the sign-in is still met.
  driver.waitFor(
      "the city", [] { return passWelcome(), isPlaying(); }, startSeconds);
  driver.settle();
}

/// A tester's build begins each start at its launch menu, whose choices no sign-in passes by itself: the tester picks
/// the server and goes on, as a journey that launches one does. The player he last asked to act as stays chosen while
/// the launch menu only opens again; when the realm will not hand that player over, its refusal gives the menu back,
/// and he clears the id and goes on as himself.
void passLaunchMenu(Driver& driver) {
  // `restart` calls this without looking for a menu first, so other builds must leave here before
  // any tap.
  if (!BuildSetting::INTERNAL_VERSION) return;
  const std::string chooseServer = fmt::format("tap \"{}\"", _Global::RELEASE_SERVER_ID);
  driver.run(chooseServer);
  // Looked up only after the tap, to see what it led to. Acting as another player is no refusal by
  // itself: the menu must still wait for a server and an error must be showing.
  const Ref<Prelude> prelude = engine::scene::findFirst<Prelude>();
  if (prelude && prelude->waitsForServer() && Datas::Instance().IsBecomeUser() && ErrorMgr::exists() &&
      ErrorMgr::instance().IsShowError()) {
    // The error is closed first, then the id is emptied and confirmed empty, and only then is the
    // server picked again, since the refusal undid the first pick.
    driver.run(fmt::format("tap \"{}\"", Datas::getArString("Common.OK_Button")));
    driver.run("tap Prelude.serverPicker.buid");
    driver.run("type \"\"");
    driver.run("tap \"Become User\"");
    driver.run(chooseServer);
  }
  driver.run("tap \"Ready Go!\"");
}

void launch(Driver& driver, const Step& step) {
  // The scenario has to be in the options before `launch()`. A client already running is kept,
  // which lets `start` carry on after `launch`.
  if (step.size() > 0) driver.options().scenario = step.word(0);
  if (!driver.launched()) driver.launch();
}

}  // namespace

VG_VERB(launch, "launch [SCENARIO]: start the client and stop at its first frame") { launch(driver, step); }

VG_VERB(start,
        "start [SCENARIO]: sign in, or go on signing in, past a tester's launch menu that waits for a server, and wait "
        "for the city") {
  launch(driver, step);
  const Ref<Prelude> prelude = engine::scene::findFirst<Prelude>();
  // The menu is passed only if it is waiting now; otherwise the wait for the city begins at once.
  if (prelude && prelude->waitsForServer()) passLaunchMenu(driver);
  waitForGame(driver);
}

VG_VERB(restart,
        "restart [TIMES] | restart answer: soft-restart the game, past a tester's launch menu, and wait for the city; "
        "`answer` restarts from inside the callback of a refresh") {
  if (step.size() > 0 && step.word(0) == "answer") {
    // Starts out false. The callback holds a share of its own, so the flag stays valid even if
    // this verb is left before the answer comes.
    const auto answered = std::make_shared<bool>();
    LoomNet::UpdateSeedNet(false, [answered](const Hash&) {
      *answered = true;
      GameMain::restartFromAnywhere();
    });
    // The launch menu must not be looked for until the callback has run, as until then the game
    // from before the restart is still up.
    driver.waitFor("the refresh's answer", [&] { return *answered; });
    passLaunchMenu(driver);
    return waitForGame(driver);
  }
  // With no number it restarts once; `restart 3` makes three rounds, each reaching the city before
  // the next begins; zero or less does nothing and waits for nothing.
  for (int left = step.size() > 0 ? int(step.number(0)) : 1; left > 0; --left) {
    GameMain::restartFromAnywhere();
    passLaunchMenu(driver);
    waitForGame(driver);
  }
}

VG_VERB(loading, "loading PERCENT: the loading bar is heading for that figure") {
  driver.waitFor("the bar to head for " + step.word(0), [&] {
    const Ref<Loading> screen = engine::scene::findFirst<Loading>();
    // The figure must match exactly, and while no loading screen is found the wait goes on.
    return screen && screen->loadPercent() == step.number(0);
  });
}

VG_VERB(level, "level N: the scene level is 3 (city), 4 (fields) or 5 (world map)") {
  driver.waitFor("scene level " + step.word(0),
                 [&] { return isPlaying() && GameMain::instance().curSceneLevel() == step.number(0); });
}

VG_VERB(city, "city ORDER: the current city is the one of that order, and its scene has loaded") {
  driver.waitFor("city " + step.word(0), [&] {
    const auto& levels = LevelControllerManager::Instance();
    // The index alone is not enough: the loading must be over and the level's controller present.
    return isPlaying() && !Datas::ShowLoading && levels.currentCityIndex() == step.number(0) &&
           levels.currentLevelController();
  });
}

VG_VERB(call, "call MESSAGE [ARGUMENT]: a message to the game root, as the phone's plug-in sends them") {
  Value argument;
  // An argument that opens with a brace takes the rest of the line, spaces included, so `{"a": 1}`
  // arrives whole; of `x y` only `x` is sent. Without one, the value stays empty.
  if (step.size() > 1) argument = step.rest(1).starts_with('{') ? step.rest(1) : step.word(1);
  if (!GameMain::instance().node().send(step.word(0), argument))
    throw Failure("the game root knows no message " + step.word(0));
  driver.settle();
}

VG_VERB(link, "link QUERY: the phone hands over a deep link") {
  engine::preferences::setString("DEEP_LINK_URL", step.word(0));
  // The link is left in a preference, not sent as a message, so the game is given a frame before
  // the settling.
  driver.frame();
  driver.settle();
}

VG_VERB(option,
        "option size WxH | platform NAME | internal | server URL | browserless | redraws | language CODE: before the "
        "game starts; language sets the device's, which a game that has no language chosen yet speaks; "
        "browserless leaves the desktop nothing to open links with; redraws draws every frame in parts, as a window "
        "does, and fails where one differs from the same frame drawn whole") {
  if (driver.launched()) throw Failure("options come before start and launch");
  vellgard::ClientOptions& options = driver.options();
  const std::string& name = step.word(0);
  driver.noteOption(name);
  if (name == "size")
    options.setSize(step.word(1));
  else if (name == "platform")
    options.platform = step.word(1);
  else if (name == "server")
    options.serverUrl = step.word(1);
  else if (name == "internal")
    options.internal = true;
  else if (name == "browserless")
    driver.setBrowserless(true);
  else if (name == "redraws")
    driver.checkRedraws();
  else if (name == "language")
    speakLanguage(step.word(1));
  else
    throw UsageFailure(fmt::format("unknown option '{}'", name));
}

VG_VERB(relaunch, "relaunch [STEP]: quits, starts again on the same data, and runs STEP (default: start)") {
  if (!driver.launched()) throw Failure("the game is not running");
  // Nothing is restarted here: the throw unwinds out of the verb, and STEP is left to whoever
  // catches it.
  throw Relaunch();
}

VG_VERB(quits, "quits: the game has asked to be closed") {
  driver.waitFor("the game to quit", engine::App::quitRequested, 5);
}

}  // namespace drive
