/*
 * Exercises what the engine keeps in, and asks of, the device: preferences, atomic file writes,
 * credentials, the device's id and the opening of links. The tests work on files in the fixture's
 * folder and look at the results both through the engine's calls and on disk. The data folder, the
 * link handler and PATH are shared by the whole process, so a test that changes one of them puts
 * it back.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/device/Credentials.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "tests/support/ScratchDevice.h"

namespace engine {
namespace {

using DeviceTest = ScratchDevice;

TEST_F(DeviceTest, PreferencesSurviveARelaunchAndKeepTheirTypes) {
  // The length is given because the text holds a zero byte. Quotes, a backslash, a line reading
  // "end" and a byte that is not UTF-8 would each upset a careless text format.
  const std::string awkward("a \"b\"\\\nend\n\0\xff", 13);
  preferences::setInt("count", -7);
  preferences::setFloat("zoom", 0.1f);
  preferences::setString("odd key", awkward);
  preferences::setInt("gone", 1);
  preferences::remove("gone");
  preferences::reload();

  EXPECT_EQ(preferences::getInt("count"), -7);
  EXPECT_EQ(preferences::getFloat("zoom"), 0.1f);
  EXPECT_EQ(preferences::getString("odd key"), awkward);
  // A key stored as another type gives the caller's default, not a conversion.
  EXPECT_EQ(preferences::getString("count", "other type"), "other type");
  EXPECT_FALSE(preferences::has("gone"));
}

TEST_F(DeviceTest, DamagedPreferencesAreSetAside) {
  // In turn: an empty file, one without its closing "end" line, an integer that is no number, and
  // an unknown type.
  for (const char* damaged : {"", "int \"a\" \"1\"\n", "int \"a\" \"x\"\nend\n", "\x01\x02 \"a\" \"1\"\nend\n"}) {
    files::writeAtomically(folder / "preferences", damaged);
    preferences::reload();
    EXPECT_FALSE(preferences::has("a"));
    EXPECT_EQ(files::read(folder / "preferences.damaged"), damaged);
  }
}

TEST_F(DeviceTest, AFailedWriteLeavesNoDraft) {
  // A folder that is not empty cannot be replaced by a file, which makes the write fail at its
  // last step.
  std::filesystem::create_directories(folder / "taken/inside");
  EXPECT_ANY_THROW(files::writeAtomically(folder / "taken", "bytes"));
  // Only "taken" may remain; a draft left behind would be a second entry.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  EXPECT_ANY_THROW(files::read(folder / "taken"));
  EXPECT_EQ(files::read(folder / "missing"), std::nullopt);
}

TEST_F(DeviceTest, EachDataFolderIsItsOwnDevice) {
  const std::string id = device::uniqueId();
  credentials::set("token", "secret");
  device::setDataFolder(folder / "second");
  EXPECT_NE(device::uniqueId(), id);
  EXPECT_EQ(credentials::get("token"), "");
  device::setDataFolder(folder);
  EXPECT_EQ(device::uniqueId(), id);
  EXPECT_EQ(credentials::get("token"), "secret");
}

TEST_F(DeviceTest, OnlyWebAndMailLinksOpen) {
  std::vector<std::string> opened;
  device::setLinkHandler([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  // The first address must arrive unexpanded, and the fourth is refused for its line break
  // although its scheme is allowed.
  for (const char* url : {"https://a.example/?x=$(id)", "file:///etc/passwd", "--help", "http://a\n", "mailto:a@b.c"})
    device::openLink(url);
  // The handler refers to a local list, so it must not outlive this test.
  device::setLinkHandler(nullptr);
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?x=$(id)", "mailto:a@b.c"));
}

TEST_F(DeviceTest, ALinkIsNotTakenWhenTheDesktopHasNoOpener) {
  // Copied, since setenv may invalidate what getenv returned.
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  const auto bare = std::filesystem::path(testing::TempDir()) / "no-opener";
  const auto withOpener = std::filesystem::path(testing::TempDir()) / "with-opener";
  std::filesystem::create_directories(bare);
  std::filesystem::create_directories(withOpener);
  // The temporary stream closes at the end of the statement, so the script is complete before it
  // is looked for.
  std::ofstream(withOpener / "xdg-open") << "#!/bin/sh\n";
  std::filesystem::permissions(withOpener / "xdg-open", std::filesystem::perms::owner_all);

  setenv("PATH", bare.c_str(), 1);
  EXPECT_FALSE(device::openLink("https://a.example/"));
  setenv("PATH", "", 1);
  EXPECT_FALSE(device::openLink("https://a.example/"));
  // The search must go on past a folder that has no opener.
  setenv("PATH", (bare.string() + ":" + withOpener.string()).c_str(), 1);
  EXPECT_TRUE(device::openLink("https://a.example/"));
  setenv("PATH", savedPath.c_str(), 1);
}

}  // namespace
}  // namespace engine
