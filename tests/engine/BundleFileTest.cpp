/*
 * Holds a bundle that reads through an open file to the same results as one kept in memory. Each
 * test writes its own file under the test folder, opens it, and then replaces or removes the path,
 * so later reads depend on the handle taken earlier and not on the name. Opening must therefore
 * come before the path is touched. The last test checks the handle alone, at the edge of its range
 * and on paths it cannot open.
 */
#include <gtest/gtest.h>

#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string baked(const std::string& bundle) { return resources::read("Bundles/" + bundle).value(); }

/// What the chest icons' sheet holds at a few places, for comparing two ways of reading one bundle.
std::vector<float> samplesOf(const Bundle& bundle) {
  const Picture picture = bundle.findPicture("i10005");
  const std::shared_ptr<Texture> texture = picture.texture();
  if (!texture) {
    ADD_FAILURE() << "the bundle has no chest icon";
    return {};
  }
  std::vector<float> samples;
  // Walks the diagonal, and stays inside the picture since step ends at 15: a width of 64 gives
  // columns 0, 4 and so on up to 60.
  for (int step = 0; step < 16; ++step)
    samples.push_back(texture->alphaAt(step * texture->width() / 16, step * texture->height() / 16));
  return samples;
}

TEST(BundleFile, ABundleOpenedFromItsFileReadsItsFilesFromThereEvenAfterThePathIsReplaced) {
  const fs::path path = fs::path(testing::TempDir()) / "bundle-file" / "world-map";
  const std::string map = baked("WorldMap");
  files::writeAtomically(path, map);
  const auto file = files::OpenFile::open(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size(), map.size());
  const auto bundle = makeShared<Bundle>(map, file);
  // Read while the path still holds the bundle, as the baseline for the read after the
  // replacement.
  const std::string expected = resources::read("Prefabs/Modle/meshes/w_70_4_1", ".mesh").value();

  // The cache moves on to another version while this one is still loaded.
  files::writeAtomically(path, "VGBUNDLE-garbage");
  fs::remove(path);
  EXPECT_EQ(resources::read("Prefabs/Modle/meshes/w_70_4_1", ".mesh"), expected);
  bundle->unload(false);
}

TEST(BundleFile, PicturesReadFromTheFileLookAsThoseHeldInMemory) {
  const fs::path path = fs::path(testing::TempDir()) / "bundle-file" / "chest";
  const std::string chest = baked("Atlas_icon_chest");
  files::writeAtomically(path, chest);
  std::vector<float> inMemory, fromFile;
  {
    // The scope releases this bundle before the one backed by the file is made.
    const auto held = makeShared<Bundle>(chest);
    inMemory = samplesOf(*held);
  }
  const auto read = makeShared<Bundle>(chest, files::OpenFile::open(path));
  fs::remove(path);
  fromFile = samplesOf(*read);
  EXPECT_EQ(fromFile, inMemory);
  // Two empty or wholly transparent sample lists would also compare equal, so at least one sample
  // must show something.
  EXPECT_GT(std::count_if(fromFile.begin(), fromFile.end(), [](float alpha) { return alpha > 0; }), 0)
      << "the samples should not all be empty";
}

TEST(BundleFile, AReadBeyondTheFileThrows) {
  const fs::path path = fs::path(testing::TempDir()) / "bundle-file" / "short";
  files::writeAtomically(path, "twelve bytes");
  const auto file = files::OpenFile::open(path);
  ASSERT_TRUE(file);
  // The text is 12 bytes long: 5 bytes from offset 7 end exactly at 12, while 5 from offset 8
  // would need a 13th.
  EXPECT_EQ(file->read(7, 5), "bytes");
  EXPECT_THROW(file->read(8, 5), std::out_of_range);
  EXPECT_FALSE(files::OpenFile::open(path.parent_path() / "missing"));
  EXPECT_FALSE(files::OpenFile::open(path.parent_path())) << "a folder is no file to read";
}

}  // namespace
}  // namespace engine
