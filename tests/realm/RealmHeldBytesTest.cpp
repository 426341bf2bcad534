// The realm's count of the heap that it keeps agrees with what the allocator hands out for it, so that a process that
// hosts a realm beside the game can tell the game's memory from the realm's.
#include <gmock/gmock.h>
#include <malloc.h>

#include <fstream>

#include "realm/Content.h"
#include "realm/server/Store.h"
#include "tests/realm/RealmClient.h"
#include "tests/realm/ScratchFolder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VG_OTHER_ALLOCATOR 1
#endif
#endif

namespace realm {
namespace {

double heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return double(heap.uordblks + heap.hblkhd);
}

/// A document of the kinds the realm keeps: nested tables, lists, numbers, and short and long texts.
Json sampleDocument(int seed) {
  Json document;
  for (int i = 0; i < 60; ++i) {
    Json& row = document[keyOf("city", seed * 100 + i)];
    row["name"] = "Warden" + std::to_string(i);
    row["note"] = std::string(40 + i % 30, 'a' + char(i % 26));
    row["level"] = i;
    row["ratio"] = i / 3.0;
    for (int j = 0; j < i % 7; ++j) row["queue"].push_back({{"id", j}, {"end", 1700000000 + j}});
  }
  return document;
}

bool sanitized() {
#ifdef VG_OTHER_ALLOCATOR
  return true;
#else
  return false;
#endif
}

TEST(RealmHeldBytes, FootprintOfDocumentsIsWhatTheyTakeOfTheHeap) {
  if (sanitized()) GTEST_SKIP() << "the sanitizers' allocator rounds blocks its own way";
  for (const int seed : {1, 2, 3}) {
    const std::string text = sampleDocument(seed).dump();
    const double before = heapInUse();
    const Json parsed = Json::parse(text);
    const double taken = heapInUse() - before;
    EXPECT_NEAR(double(footprint(parsed)), taken, taken * 0.1) << "seed " << seed;
  }
  EXPECT_EQ(footprint(Json(5)), 0U);
  EXPECT_EQ(footprint(std::string("short")), 0U);
  EXPECT_GE(footprint(std::string(100, 'x')), 101U);
}

TEST(RealmHeldBytes, StoreCountsItsPageCacheAndDocuments) {
  if (sanitized()) GTEST_SKIP() << "the sanitizers' allocator rounds blocks its own way";
  const ScratchFolder folder;
  Store store(folder.path());
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("player/" + std::to_string(i));

  const double heapBefore = heapInUse();
  const double heldBefore = double(store.heldBytes());
  for (int i = 0; i < 40; ++i) {
    std::map<std::string, Json> documents{{names[i], sampleDocument(i)}};
    store.commit(documents, Store::Receipt{"device", "request" + std::to_string(i), std::string(2000, 'r')});
  }
  const double heapGrown = heapInUse() - heapBefore;
  const double heldGrown = double(store.heldBytes()) - heldBefore;
  ASSERT_GT(heapGrown, 1e6);
  // The statements' scratch and the allocator's own bookkeeping are not counted.
  EXPECT_NEAR(heldGrown, heapGrown, heapGrown * 0.15);
}

// The tables of a race are read when its first player joins, as the lords that settle when the map is first looked at:
// megabytes that the realm keeps for the run, and that a weighing of the game must leave out.
TEST(RealmHeldBytes, ContentCountsTheFilesAndTablesThatItHasRead) {
  if (sanitized()) GTEST_SKIP() << "the sanitizers' allocator rounds blocks its own way";
  const ScratchFolder folder;
  std::ofstream(folder.path() / "keys.json") << "{}";
  std::filesystem::create_directory(folder.path() / "Data");
  for (const int race : {1, 2, 3}) {
    Json table;
    for (int part = 0; part < 4; ++part) table["data"][keyOf("part", part)] = sampleDocument(race * 10 + part);
    std::ofstream(folder.path() / "Data" / keyOf("building_", race).append(".json")) << table.dump();
  }
  Content content(folder.path(), {});
  EXPECT_EQ(content.heldBytes(), 0U) << "nothing is read before it is asked for";

  const double heapBefore = heapInUse();
  for (const int race : {1, 2, 3}) ASSERT_TRUE(content.table(keyOf("building_", race)).is_object());
  const double heapGrown = heapInUse() - heapBefore;
  ASSERT_GT(heapGrown, 5e5);
  EXPECT_NEAR(double(content.heldBytes()), heapGrown, heapGrown * 0.1);

  const std::size_t held = content.heldBytes();
  content.table("building_2");
  EXPECT_EQ(content.heldBytes(), held) << "a table is parsed once";
}

// The strings of a language are read when a ruler first signs in speaking it, and kept for the run as the rest of the
// content: a device that turns to French and back, again and again, has them read once, so that what the realm keeps
// of its content is bounded by the languages it has and may be left out of a weighing of play.
class RealmLanguages : public RealmClient {
 protected:
  std::size_t contentAfterSignIn(const std::string& language) {
    EXPECT_EQ(refusal(postFrom("one", "signup.php", "race=1&client_lang=" + language)), "ok");
    return realm_->console().heldBytes().content;
  }
};

TEST_F(RealmLanguages, ReadsALanguagesStringsOnceWhateverTheSwitches) {
  const std::size_t english = contentAfterSignIn("en");
  const std::size_t french = contentAfterSignIn("fr");
  EXPECT_GT(french, english + 1'000'000) << "the French strings of both races and the shared set";
  for (int again = 0; again < 3; ++again) {
    EXPECT_EQ(contentAfterSignIn("en"), french);
    EXPECT_EQ(contentAfterSignIn("fr"), french);
  }
}

}  // namespace
}  // namespace realm
