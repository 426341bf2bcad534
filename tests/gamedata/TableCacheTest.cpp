/*
 * Follows a game table through its cache: text is parsed, encrypted into a file, loaded again, and
 * given up for the built-in copy when the file is unusable. The table tests save, often spoil the
 * file, then load and check both the contents and whether the file survived. The writer tests
 * queue saves on one shared writer and run the main-thread callbacks by hand, so the order of
 * events is fixed.
 */
#include <gmock/gmock.h>

#include "app/Datas.h"
#include "core/CallBackUiThread.h"
#include "engine/device/Files.h"
#include "gamedata/CryptographyUtil.h"
#include "gamedata/GDS_CSV.h"
#include "gamedata/SaveGdsToLocal.h"
#include "tests/realm/ScratchFolder.h"

namespace vellgard {
namespace {

using testing::ElementsAre;

constexpr char kTable[] = R"({"ok":true,"ver":7,"data":{"3":{"name":"Oak","c":{"a1":"12","a2":0.5}}}})";

// Gives a table a folder of its own, so its file can be spoiled freely. The folder is made after
// Base and destroyed before it, so Base's constructor and destructor can't rely on this path.
template <class Base>
struct InScratchFolder : Base {
  using Base::Base;
  std::string getFullFilePath() const override { return folder.path() / "table"; }

  ScratchFolder folder;
};

struct BossTable : InScratchFolder<GDS_CSV> {
  BossTable() : InScratchFolder("allianceBoss") {}
  // Text without a record throws here, since at(0) finds none; the tests use that as their faulty
  // CSV.
  void ParseCSVData(CSVReader& reader) override { firstField = reader.ReadIntoString().at(0).at(0); }

  std::string firstField;
};

TEST(TableCache, EncryptsAsOpenSslDoes) {
  const ScratchFolder folder;
  CryptographyUtil::EncryptBytesToFile("id,name", folder.path() / "file");
  // Fixed bytes catch a change of key, mode or padding that a round trip would miss. The seven
  // bytes of text become one 16-byte block.
  EXPECT_EQ(engine::files::read(folder.path() / "file"),
            std::string("\x62\x62\xe9\x06\xa7\x2f\xbb\xd4\x7b\x0b\xc1\xcd\x8c\x59\x3d\xb0", 16));
}

TEST(TableCache, KeepsOnlyAnAnswerThatIsOk) {
  InScratchFolder<GDS> table("d");
  EXPECT_TRUE(table.setData(kTable, "d", false, false));
  EXPECT_FALSE(table.getData());
  // Not ok, no data, data that is no object, and JSON that is no object are refused with false;
  // broken JSON throws. The load below shows that none of them replaced the saved file.
  for (const char* answer : {R"({"ok":false})", R"({"ok":true})", R"({"ok":true,"data":5})", "7"})
    EXPECT_FALSE(table.setData(answer, "d", true, false)) << answer;
  EXPECT_ANY_THROW(table.setData("{broken", "d", true, false));

  table.loadDataFromLocal("d_1");
  EXPECT_EQ(table.getVersion(), "7");
  EXPECT_EQ(table.GetString(3, "name"), "Oak");
  EXPECT_EQ(table.GetInt(3, "c", "a1"), 12);
  EXPECT_EQ(table.GetDouble(3, "c", "a2"), 0.5);
  EXPECT_EQ(table.GetInt(4, "c", "a1", "x"), 0);
}

TEST(TableCache, AnUnusableFileGivesWayToTheBuiltInCopy) {
  InScratchFolder<GDS> json("d");
  // This file decrypts and then fails as JSON; the CSV file below is 13 bytes of plain text, less
  // than one cipher block.
  CryptographyUtil::EncryptBytesToFile("{broken", json.getFullFilePath());
  json.loadDataFromLocal("d_1");
  EXPECT_TRUE(json.getData().has("itemlist"));
  EXPECT_FALSE(json.IsGDSFileExist());

  BossTable csv;
  EXPECT_TRUE(csv.SaveDataToLocal("cached\n"));
  EXPECT_EQ(csv.firstField, "cached");
  engine::files::writeAtomically(csv.getFullFilePath(), "no ciphertext");
  csv.LoadDataFromLocal();
  EXPECT_EQ(csv.firstField, "bossID");
  EXPECT_FALSE(csv.IsGDSFileExist());
}

/// A power cut can leave a cache file short of its end, at a whole block or within one: such a file is read as none,
/// never as the rows before the cut, and goes so that the next start fetches the table again.
TEST(TableCache, ACacheFileCutShortCountsAsNone) {
  std::string rows = "cached\n";
  for (int row = 0; row < 20; ++row) rows += "row" + std::to_string(row) + ",1,2\n";
  // Cuts of 16 and 32 remove whole blocks, so the remaining length still suits the cipher and
  // can't reveal the loss; 5 and 37 (two blocks and 5 bytes) end inside a block.
  for (const std::size_t cut : {5, 16, 32, 37}) {
    InScratchFolder<GDS> json("d");
    ASSERT_TRUE(json.setData(kTable, "d", false, false));
    BossTable csv;
    ASSERT_TRUE(csv.SaveDataToLocal(rows));
    for (const std::string& path : {json.getFullFilePath(), csv.getFullFilePath()}) {
      const std::string whole = engine::files::read(path).value();
      ASSERT_GT(whole.size(), cut);
      engine::files::writeAtomically(path, whole.substr(0, whole.size() - cut));
    }
    json.loadDataFromLocal("d_1");
    EXPECT_TRUE(json.getData().has("itemlist")) << cut;
    EXPECT_FALSE(json.IsGDSFileExist()) << cut;
    csv.LoadDataFromLocal();
    // The text before the cut begins with "cached", so "bossID", from the built-in copy, shows
    // that those rows were not used.
    EXPECT_EQ(csv.firstField, "bossID") << cut;
    EXPECT_FALSE(csv.IsGDSFileExist()) << cut;
  }
}

TEST(TableCache, FaultyRowsNeitherReplaceTheCacheNorStayInIt) {
  BossTable csv;
  ASSERT_TRUE(csv.SaveDataToLocal("cached\n"));
  // Parsing comes before the file is replaced, so the throw leaves "cached" there for the next
  // load.
  EXPECT_ANY_THROW(csv.SaveDataToLocal("\n"));
  csv.LoadDataFromLocal();
  EXPECT_EQ(csv.firstField, "cached");

  CryptographyUtil::EncryptBytesToFile("\n", csv.getFullFilePath());
  csv.LoadDataFromLocal();
  EXPECT_EQ(csv.firstField, "bossID");
  EXPECT_FALSE(csv.IsGDSFileExist());
}

TEST(TableCache, AMappedTableNeedsRows) {
  struct Tree {
    static Tree fromRow(const Hash& row) { return {row["name"].toText()}; }
    std::string name;
  };
  InScratchFolder<GDS> table("noBuiltInCopy");
  EXPECT_FALSE(table.LoadFromLocal<Tree>());
  ASSERT_TRUE(table.setData(R"({"ok":true,"data":{}})", "", false, false));
  EXPECT_FALSE(table.LoadFromLocal<Tree>());
  ASSERT_TRUE(table.setData(kTable, "", false, false));
  const auto trees = table.LoadFromLocal<Tree>().value();
  EXPECT_EQ(trees.version, 7);
  EXPECT_EQ(trees.dictionary.at("3").name, "Oak");
}

/// A table is made once, often before the game has chosen its cache folder, and tests change the folder for each test.
TEST(TableCache, ATableWritesWhereTheCacheFolderIsNowAndNotWhereItWasWhenTheTableWasMade) {
  auto& datas = Datas::Instance();
  const std::string earlier = datas.applicationTxtDir();
  const ScratchFolder first, second;
  datas.setApplicationTxtDir(first.path());
  GDS table("d");
  datas.setApplicationTxtDir(second.path());
  ASSERT_TRUE(table.setData(kTable, "d", false, false));
  datas.setApplicationTxtDir(earlier);
  EXPECT_TRUE(std::filesystem::is_empty(first.path()));
  EXPECT_FALSE(std::filesystem::is_empty(second.path()));
}

class TableWriter : public testing::Test {
 protected:
  void queue(const std::string& name, std::function<bool()> save) {
    // The source points at the flag, which stays put because map nodes don't move when later
    // tables are added. The callbacks copy the name, as they outlive this call.
    TableSource table{.key = name, .flag = &flags_[name]};
    table.version.store = [=, this](const GdsInfo&) { events_.push_back("version " + name); };
    table.storage.load = [=, this] { events_.push_back("local " + name); };
    table.storage.save = [save](const GdsInfo&) { return save(); };
    writer_.SaveGds(table, {});
  }

  void runMainThread() {
    // Saves must finish first: until then an empty callback queue doesn't mean that nothing more
    // will come.
    writer_.finishWriting();
    while (!CallBackUiThread::GetInstance().isEmpty()) CallBackUiThread::GetInstance().ExecMethodForQueue();
  }

  // The writer outlives each test while queued callbacks point into the fixture, so a test has to
  // drain the queue before it ends.
  SaveGdsToLocal& writer_ = SaveGdsToLocal::GetInstance();
  std::map<std::string, std::atomic<bool>> flags_;
  std::vector<std::string> events_;
};

TEST_F(TableWriter, StoresAVersionOnlyForATableThatWasWritten) {
  queue("good", [] { return true; });
  queue("refused", [] { return false; });
  queue("broken", []() -> bool { throw std::runtime_error("broken"); });
  runMainThread();
  queue("late", [] { return true; });
  runMainThread();
  EXPECT_THAT(events_, ElementsAre("version good", "local refused", "local broken", "version late"));
  for (const auto& [name, flag] : flags_) EXPECT_TRUE(flag) << name;
}

TEST_F(TableWriter, ARestartDropsWhatTheOldSessionLeft) {
  queue("written", [] { return true; });
  writer_.finishWriting();
  queue("waiting", [] { return true; });
  // "written" is saved but its version callback hasn't run; the restart discards that callback
  // along with "waiting", so neither leaves an event.
  SaveGdsToLocal::Init();
  queue("new", [] { return true; });
  runMainThread();
  EXPECT_THAT(events_, ElementsAre("version new"));
}

}  // namespace
}  // namespace vellgard
