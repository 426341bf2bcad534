// Every test begins as the first of a run would: an empty data folder of its own, an Android device, and none of the
// strings, languages, data, menus, session's models, services, platform callers, scene, touches, clicks, keyboard,
// quit, scaled clock, screen size or frame rate that an earlier test may have left. The data folder was otherwise the
// user's own, which every run of the tests on the machine, and every share of one run, read and wrote at once: a
// language that one test chose there was another's at its start. And a test that passed only after some other one, or
// failed only after it, would come and go as tests were added, shared out or shuffled.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/LocaleUtil.h"
#include "core/RestartEventTrigger.h"
#include "core/ServiceLocator.h"
#include "engine/device/Device.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Scene.h"
#include "engine/window/App.h"
#include "gamedata/Strings.h"
#include "minigames/wheel/WheelGameDataProvider.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/UIWinMgr.h"

namespace {

class CleanSlate final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    // A test that tries a tall phone and ends without setting the screen back would hand its shape to the next one.
    engine::Screen::setSize(int(screen_.x), int(screen_.y));
    engine::Screen::setFrameRate(frameRate_);
    std::string pattern = std::filesystem::temp_directory_path() / "vellgard-unit-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
    folder_ = pattern;
    engine::device::setPlatform(engine::device::Platform::Android);
    engine::device::setDataFolder(folder_);
    engine::Input::reset();
    engine::Gui::forgetClicks();
    engine::App::reopen();
    if (const auto keyboard = engine::Keyboard::current()) keyboard->close();
    vellgard::MenuMgr::free();
    // A handler that waits for the next frame would otherwise run in the next test, with what its test had gone.
    vellgard::UIWinMgr::Instance().Clear();
    // The models of a session, such as the chat's lines, go as a soft restart of the game lets them go.
    vellgard::GameMain::runRestartActions();
    vellgard::RestartEventTrigger::OnRestart();
    // A test's own services, or those that a game registers as it starts, would otherwise answer in the next test: a
    // knight's portrait there found the gear gates of a game that was no more.
    vellgard::ServiceLocator::WithdrawAll();
    vellgard::ServiceLocator::EnableFteMgr(false);
    engine::scene::clear();
    vellgard::Datas::free();
    vellgard::Strings::free();
    vellgard::NativeCaller::free();
    vellgard::WheelGameDataProvider::ForgetLocalWheel();
    vellgard::LocaleUtil::Instance().initLanguages(vellgard::Hash());
    engine::clock::setInFixedStep(false);
    engine::clock::setTimeScale(1);
    // Ambient motions step in the same frames of a test whatever frames the last test left gathered towards a step.
    engine::clock::restartAmbientPace();
    // A frame of no length, so that what starts before the test's first frame does not move by the last test's.
    engine::clock::beginFrame(0);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }

  std::filesystem::path folder_;
  /// The screen as the run began, before any test.
  const engine::Vec2 screen_ = engine::Screen::size();
  const int frameRate_ = engine::Screen::frameRate();
};

[[maybe_unused]] const bool installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
  return true;
}();

}  // namespace
