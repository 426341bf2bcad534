// A fixture that gives each test an empty data folder on a fresh Android device, and a cache folder of its own for
// the tables that it writes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/Datas.h"
#include "engine/device/Device.h"

class ScratchDevice : public testing::Test {
 protected:
  ScratchDevice() {
    folder = madeFolder("vellgard-test-XXXXXX");
    engine::device::setDataFolder(folder);
    engine::device::setPlatform(engine::device::Platform::Android);
    // Beside the data folder, so that a test may count what lies in that, and out of the way of every other test, in
    // this process and in any other.
    tablesFolder_ = madeFolder("vellgard-tables-XXXXXX");
    vellgard::Datas::Instance().setApplicationTxtDir(tablesFolder_);
  }

  ~ScratchDevice() override {
    engine::device::setPlatform(engine::device::Platform::Android);
    engine::device::setDataFolder(earlierFolder_);
    vellgard::Datas::Instance().setApplicationTxtDir(earlierTablesFolder_);
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(tablesFolder_);
  }

  std::filesystem::path folder;

 private:
  static std::filesystem::path madeFolder(const char* name) {
    std::string pattern = std::filesystem::temp_directory_path() / name;
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
    return pattern;
  }

  std::filesystem::path tablesFolder_;
  const std::filesystem::path earlierFolder_ = engine::device::dataFolder();
  const std::string earlierTablesFolder_ = vellgard::Datas::Instance().applicationTxtDir();
};
