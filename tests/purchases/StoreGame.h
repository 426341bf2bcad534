// A game root that holds a seed of one city and never starts signing in, for the store's tests; it leaves nothing
// of the store, the menus or the scene behind.
#pragma once

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "tests/support/ScratchDevice.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

class StoreGame : public ScratchDevice {
 protected:
  StoreGame() {
    Datas::Instance().init();
    Datas::Instance().loadPreStr();
    Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]]})"));
  }

  ~StoreGame() override {
    RestartEventTrigger::OnRestart();
    MenuMgr::free();
    engine::scene::clear();
    Datas::free();
  }
};

}  // namespace vellgard
