#include "engine/content/PictureIndex.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/content/Data.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::shared_ptr<Texture> anySheet(const std::string&) { return Texture::fromPixels(1, 1, {255, 255, 255, 255}); }

/// By path, folded or not, and by bare name, the first of a name in the order of the paths; a path given twice takes
/// its last line; the same picture each time it is asked for, until the unused ones are let go of.
TEST(PictureIndex, FindsPicturesByPathAndByName) {
  PictureIndex index(
      "sheet\tsheets/a.png\t64 32 0\n"
      "picture\tui/b/flag\t0 0 8 8 8 8 0 0 0 0\n"
      "picture\tui/a/flag\t8 0 8 8 4 4 1 1 1 1\n"
      "picture\tui/a/gone\t0 0 1 1 1 1 0 0 0 0\n"
      "sheet\tsheets/b.png\t16 16 1\n"
      "picture\tui/a/gone\t0 8 8 8 16 16 0 0 0 0 ecdcb780\n",
      anySheet);
  const Picture flag = index.named("FLAG");
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag.size(), Vec2(4, 4)) << "ui/a/flag comes before ui/b/flag";
  EXPECT_EQ(flag.border(), (Insets{1, 1, 1, 1}));
  EXPECT_EQ(flag.middle().a, 0) << "an index that tells no middle colour leaves it clear";
  EXPECT_EQ(flag.uv(), Rect(0.125f, 0, 0.125f, 0.25f));
  EXPECT_EQ(flag.name(), "flag");
  EXPECT_EQ(index.atPath("UI/A/flag"), flag);
  EXPECT_EQ(index.atPath("ui/b/flag").size(), Vec2(8, 8));
  EXPECT_EQ(index.atPath("ui/a/gone").size(), Vec2(16, 16));
  EXPECT_EQ(index.atPath("ui/a/gone").middle(), Color::rgb(0xecdcb7, float(0x80) / 255));
  EXPECT_NE(index.atPath("ui/a/gone").texture(), flag.texture());
  EXPECT_FALSE(index.atPath("ui/a"));
  EXPECT_FALSE(index.named("nothing"));
  EXPECT_TRUE(index.hasFolder("UI/a"));
  EXPECT_FALSE(index.hasFolder("ui/c"));
  EXPECT_FALSE(index.hasFolder("ui/a/fl"));
  const void* shown = flag.id();
  EXPECT_EQ(index.named("flag").id(), shown);
  index.releaseUnused();
  EXPECT_EQ(index.named("flag").size(), Vec2(4, 4));
}

/// Each damaged line throws and names its path; blank lines, a line's spaces and a missing colour are no damage.
TEST(PictureIndex, ReadsWhatTheBakeWritesAndRefusesWhatIsDamaged) {
  PictureIndex kept(
      "\n  sheet\tsheets/a.png\t 64 32 1\r\n"
      "\n"
      "picture\tui/half\t0.5 0 8 8 8 8 0 0 0 0  \n"
      "picture\tui/odd\t8 0 8 8 8 8 0 0 0 0 nothex\n"
      "picture\tui/last\t0 8 8 8 2 2 1 2 3 4 FF0000FF",
      anySheet);
  EXPECT_EQ(kept.atPath("ui/half").uv().x, 0.5f / 64);
  EXPECT_EQ(kept.atPath("ui/odd").middle().a, 0);
  EXPECT_EQ(kept.atPath("ui/last").border(), (Insets{1, 2, 3, 4}));
  EXPECT_EQ(kept.atPath("ui/last").middle(), Color::rgb(0xff0000, 1));

  const std::string sheet = "sheet\tsheets/a.png\t64 32 0\n";
  for (const auto& [text, named] : std::vector<std::pair<std::string, std::string>>{
           {"picture\tui/first\t0 0 8 8 8 8 0 0 0 0\n", "ui/first"},
           {"sheet\tsheets/b.png\t0 32 0\n", "sheets/b.png"},
           {"sheet\tsheets/b.png\t64 32 2\n", "sheets/b.png"},
           {"sheet\tsheets/b.png\t64 32\n", "sheets/b.png"},
           {sheet + "picture\tui/short\t0 0 8 8 8 8 0 0 0\n", "ui/short"},
           {sheet + "picture\tui/word\t0 0 8 x 8 8 0 0 0 0\n", "ui/word"},
           {sheet + "picture\tui/glued\t0 0 8 8x 8 8 0 0 0 0\n", "ui/glued"},
           {sheet + "picture\tui/untabbed 0 0 8 8 8 8 0 0 0 0\n", "ui/untabbed"},
       }) {
    try {
      PictureIndex damaged(text, anySheet);
      ADD_FAILURE() << "no fault found in " << text;
    } catch (const ContentError& fault) {
      EXPECT_NE(std::string(fault.what()).find(named), std::string::npos) << fault.what();
    }
  }
}

/// A picture's line may end with the key of its caption, and "middle" where it stands in the middle; of two lines of
/// one path the last counts, with or without one.
TEST(PictureIndex, ReadsTheCaptionsThatEndTheirLines) {
  PictureIndex index(
      "sheet\tsheets/a.png\t64 32 0\n"
      "picture\tui/hourglass\t0 0 8 8 8 8 0 0 0 0 ecdcb780\tIconCaption.s60\n"
      "picture\tui/disc\t8 0 8 8 8 8 0 0 0 0\tCommon.Lv middle \n"
      "picture\tui/once\t0 8 8 8 8 8 0 0 0 0\tIconCaption.s60\n"
      "picture\tui/plain\t8 8 8 8 8 8 0 0 0 0\n"
      "picture\tui/once\t0 8 8 8 8 8 0 0 0 0\n",
      anySheet);
  EXPECT_EQ(index.atPath("ui/hourglass").caption(), "IconCaption.s60");
  EXPECT_FALSE(index.atPath("ui/hourglass").captionInMiddle());
  EXPECT_EQ(index.atPath("ui/hourglass").middle(), Color::rgb(0xecdcb7, float(0x80) / 255));
  EXPECT_EQ(index.named("disc").caption(), "Common.Lv");
  EXPECT_TRUE(index.named("disc").captionInMiddle());
  EXPECT_EQ(index.atPath("ui/plain").caption(), "");
  EXPECT_EQ(index.atPath("ui/once").caption(), "") << "its last line has none";
}

/// An index names thousands of pictures, of which a screen shows a few: each takes little more than its path.
TEST(PictureIndex, HoldsThousandsOfEntriesCompactly) {
  std::string text = "sheet\tsheets/icons.png\t2048 2048 0\n";
  for (int picture = 0; picture < 5000; ++picture)
    text += fmt::format("picture\tatlas/icon_general/item_{}\t{} 0 40 40 20 20 0 0 0 0\n", picture, picture % 50 * 40);
  const auto heapInUse = [] {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  };
  const std::size_t before = heapInUse();
  PictureIndex index(text, anySheet);
  [[maybe_unused]] const std::size_t held = heapInUse() - before;  // weighed only without a sanitizer
  EXPECT_EQ(index.named("item_4321").uv().x, 840.f / 2048);
#if !defined(__has_feature) || !(__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
  EXPECT_LT(held, 5000 * 100) << "for 5000 pictures";
#endif
}

/// Unloading a picture lets its sheet go once its last holder does, and leaves the other sheets as they were.
TEST(PictureIndex, UnloadingAPictureLetsItsSheetGoOnceNobodyHoldsIt) {
  const auto index = std::make_shared<PictureIndex>(
      "sheet\tsheets/a.png\t16 16 0\n"
      "picture\tonly/unload_card\t0 0 8 8 8 8 0 0 0 0\n"
      "picture\tonly/unload_frame\t8 0 8 8 8 8 0 0 0 0\n"
      "sheet\tsheets/b.png\t16 16 0\n"
      "picture\tonly/unload_other\t0 0 8 8 8 8 0 0 0 0\n",
      anySheet);
  PictureIndex::publish(index);
  Picture card = Picture::find("unload_card");
  const Picture other = Picture::find("unload_other");
  ASSERT_TRUE(card && other);
  const std::weak_ptr<Texture> sheet = card.texture();
  (void)Picture::find("unload_frame");

  PictureIndex::unload(card);
  EXPECT_FALSE(sheet.expired()) << "a picture still held keeps its sheet";
  EXPECT_EQ(card.size(), Vec2(8, 8));
  card = {};
  EXPECT_TRUE(sheet.expired());
  EXPECT_EQ(Picture::find("unload_other").id(), other.id()) << "another sheet is left alone";
  const Picture again = Picture::find("unload_frame");
  ASSERT_TRUE(again);
  EXPECT_NE(again.texture(), nullptr);
  PictureIndex::unload(Picture());
}

}  // namespace
}  // namespace engine
