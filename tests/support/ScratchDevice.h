// A fixture that gives each test an empty data folder on a fresh Android device.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/device/Device.h"

class ScratchDevice : public testing::Test {
 protected:
  ScratchDevice() {
    std::string pattern = std::filesystem::temp_directory_path() / "vellgard-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
    folder = pattern;
    engine::device::setDataFolder(folder);
    engine::device::setPlatform(engine::device::Platform::Android);
  }

  ~ScratchDevice() override {
    engine::device::setPlatform(engine::device::Platform::Android);
    engine::device::setDataFolder(earlierFolder_);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;

 private:
  const std::filesystem::path earlierFolder_ = engine::device::dataFolder();
};
