// The realm's view of the content on disk.
#include <gtest/gtest.h>

#include <fstream>

#include "realm/Content.h"
#include "realm/server/Crypto.h"
#include "tests/realm/ScratchFolder.h"

namespace realm {
namespace {

void write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

/// A bundle is served and listed as its file is now, so a bundle baked again while the realm runs is neither served
/// stale nor listed under the old digest.
TEST(RealmContent, ABundleIsServedAndListedAsItsFileIsNow) {
  const ScratchFolder folder;
  write(folder.path() / "keys.json", "{}");
  const auto file = folder.path() / "Atlas_icons.loom3d";
  write(file, "first bytes");
  Content content(folder.path(), {});
  EXPECT_EQ(content.bundleNames(), std::vector<std::string>{"Atlas_icons.loom3d"});
  EXPECT_EQ(content.bundle("Atlas_icons.loom3d"), "first bytes");
  EXPECT_EQ(content.bundleDigest("Atlas_icons.loom3d"), crypto::md5Hex("first bytes"));

  write(file, "the second, longer bytes");
  EXPECT_EQ(content.bundle("Atlas_icons.loom3d"), "the second, longer bytes");
  EXPECT_EQ(content.bundleDigest("Atlas_icons.loom3d"), crypto::md5Hex("the second, longer bytes"));

  EXPECT_EQ(content.bundle("Atlas_none.loom3d"), std::nullopt);
  EXPECT_THROW(content.bundleDigest("Atlas_none.loom3d"), std::runtime_error);
}

}  // namespace
}  // namespace realm
