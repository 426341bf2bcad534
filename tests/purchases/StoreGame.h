// A game root that holds a seed of one city and never starts signing in, for tests of screens; it leaves nothing
// of the store, the menus or the scene behind.
#pragma once

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "tests/support/IdleGame.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

class StoreGame : public IdleGame {
 protected:
  StoreGame() {
    Datas::Instance().init();
    Datas::Instance().loadPreStr();
    GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]]})"));
  }
};

}  // namespace vellgard
