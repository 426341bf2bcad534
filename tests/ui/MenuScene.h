// A scene with a menu manager and some menus that write down what happens to them.
#pragma once

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/window/App.h"
#include "tests/support/ScratchDevice.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

class MenuScene : public ScratchDevice {
 protected:
  void TearDown() override {
    engine::scene::clear();
    engine::resources::unmount(kBundle);
  }

  /// Each entry is a menu's name and its template.
  void setUpMenus(const std::map<std::string, std::string>& templates) {
    std::map<std::string, std::string> files;
    for (const auto& [name, yaml] : templates) files["Prefabs/menu/" + name + ".yaml"] = yaml;
    engine::resources::mount(kBundle, files);
    menus().InitMainMenu();
  }

  static MenuMgr& menus() { return MenuMgr::Instance(); }

  /// Frames of one fixed step each.
  static void step(int count = 1) {
    for (int i = 0; i < count; ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
  }
  /// Until the menus rest, and a player's next tap would be his own rather than the second of a double tap.
  static void settle() {
    for (int i = 0; i < 200 && (menus().isChanging() || menus().GuardsTapThrough()); ++i) step();
    ASSERT_FALSE(menus().isChanging());
    ASSERT_FALSE(menus().GuardsTapThrough());
  }

 private:
  static constexpr char kBundle[] = "test menus";
};

}  // namespace vellgard
