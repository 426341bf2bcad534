// A fixture for tests of what the game holds between screens: a scratch device with a game root that never starts
// signing in (the test gives it its seed and clock), and a teardown that lets go of everything the game made: the
// restart triggers' session state, the menus, the scene and the data.
#pragma once

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/RestartEventTrigger.h"
#include "engine/runtime/Scene.h"
#include "gamedata/Strings.h"
#include "tests/support/ScratchDevice.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

class IdleGame : public ScratchDevice {
 protected:
  IdleGame() { engine::Node::create("GameMain").add<GameMain>().setEnabled(false); }

  ~IdleGame() override {
    RestartEventTrigger::OnRestart();
    MenuMgr::free();
    engine::scene::clear();
    Datas::free();
    // The strings are the process's own, not the session's: a game that loaded them leaves none for the next test.
    Strings::free();
  }
};

}  // namespace vellgard
