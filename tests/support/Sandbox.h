// A fixture for what lives in the scene: a data folder of its own, frames on demand, and a clean scene afterwards.
#pragma once

#include <gmock/gmock.h>

#include "engine/device/Preferences.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Templates.h"
#include "engine/window/App.h"
#include "tests/support/ScratchDevice.h"

class Sandbox : public ScratchDevice {
 protected:
  ~Sandbox() override { engine::scene::clear(); }

  static engine::Node& build(const std::string& yaml) {
    return engine::templates::build(engine::Data::parse(yaml, "test"));
  }

  static void frames(int count, double secondsEach = 0.05) {
    while (count-- > 0) engine::App::frame(secondsEach);
  }
};
