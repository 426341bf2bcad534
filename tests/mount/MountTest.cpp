/*
 * Tests the mount tables, the hunger and training arithmetic, and the manager that keeps the
 * player's mounts in step with the server. MountTest fills the shared tables from text and sets
 * the game clock; MountModelTest adds a manager whose requests and knight records are fakes. A
 * model test calls the manager, which leaves a callback in FakeRequests, and then plays the server
 * by calling that callback with an answer. The effects are read from the manager, from the notes
 * in Heard and from the mounts in FakeKnights. The tables and the manager are shared instances, so
 * the fixture's destructor drops them after each test.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/RestartEventTrigger.h"
#include "gamedata/CSVReader.h"
#include "mount/MountManager.h"
#include "mount/MountTables.h"
#include "mount/views/MountAttributes.h"
#include "mount/views/StablesMenu.h"
#include "tests/support/ScratchDevice.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

using testing::ElementsAre;

/// A mount row with the columns that matter here; the rest are zero.
std::string mountRow(int kind, int level, int rare = 1, const std::string& requirement = "1_1", int feed = 37,
                     const std::string& exp = "100", int downtime = 60) {
  // The arguments follow the order of the columns, not that of the parameters: the requirement
  // comes before the level, and exp before feed. The closing 2,1,1 is the hunger lost per minute
  // in the high, middle and low band.
  return fmt::format("{},pic,{},{},0,0,0,{},150,0,0,0,0,0,0,0,0,30,{},{},{},2,1,1\n", kind, rare, requirement, level,
                     exp, feed, downtime);
}

std::string header() { return "h\n"; }

MountGDS::Data readMounts(const std::string& text) {
  CSVReader reader = CSVReader::ofText(text);
  return MountGDS::read(reader, 0, 0);
}

TEST(MountTables, ReadTheColumnsAsTheirKinds) {
  // A requirement counts as a knight's level only in the form 1_N. Another kind such as 2_25, or a
  // bare 25, gives no requirement, which reads as 0. The fraction of 12.9 is cut off, not rounded.
  const auto data = readMounts(header() + mountRow(9001, 1, 3, "1_25", 37, "12.9") + mountRow(9002, 1, 1, "2_25") +
                               mountRow(9003, 1, 1, "25"));
  const auto& row = data.rows.at(9001).front();
  EXPECT_EQ(row.knightLvReq, 25);
  EXPECT_EQ(row.exp, 12);
  EXPECT_FLOAT_EQ(row.attack, 1.5f);
  EXPECT_EQ(row.rare, 3);
  EXPECT_EQ(data.rows.at(9002).front().knightLvReq, 0);
  EXPECT_EQ(data.rows.at(9003).front().knightLvReq, 0);
  EXPECT_EQ(data.maxRareLv, 3);
}

// The rows arrive as levels 3, 1, 2 and 2. The two rows of level 2 differ in feed, 11 and then 22,
// which shows that the later one is placed ahead of the earlier.
TEST(MountTables, KeepLevelsAscendingAndPutARepeatedLevelFirst) {
  auto data = readMounts(header() + mountRow(9001, 3) + mountRow(9001, 1) + mountRow(9001, 2, 1, "1_1", 11) +
                         mountRow(9001, 2, 1, "1_1", 22));
  std::vector<std::pair<int, int>> order;
  for (const auto& row : data.rows.at(9001)) order.emplace_back(row.level, row.feed);
  EXPECT_THAT(order, ElementsAre(std::pair(1, 37), std::pair(2, 22), std::pair(2, 11), std::pair(3, 37)));
}

// The second row has fewer columns than mountRow writes. The good row of level 3 after it is
// dropped as well, so reading ends there instead of skipping one row.
TEST(MountTables, StopAtAShortRowAndKeepWhatCameBefore) {
  const auto data =
      readMounts(header() + mountRow(9001, 1) + "9001,pic,1,1_1,0,0,0,2,1,1,1,1,1,1,1,1,1,1,1,1\n" + mountRow(9001, 3));
  ASSERT_EQ(data.rows.at(9001).size(), 1u);
  EXPECT_EQ(data.rows.at(9001).front().level, 1);
}

// The old table pairs rarity 1 with feed 37 and the new one pairs 2 with 11. A row made of both,
// such as 1 with 11, or a missing row, seen as 0 and 0, counts as mixed. Level, 1 to 60, exists in
// both tables, so a lookup has no other reason to fail.
TEST(MountTables, AReaderSeesTheOldTableOrTheNewOneWhileTheWriterReplacesIt) {
  std::string old = header(), fresh = header();
  for (int level = 1; level <= 60; ++level) {
    old += mountRow(9001, level, 1, "1_1", 37);
    fresh += mountRow(9001, level, 2, "1_1", 11);
  }
  MountGDS table;
  table.loadText(old);
  std::atomic<bool> done = false;
  std::thread writer([&] {
    for (int round = 0; round < 200; ++round) table.loadText(round % 2 ? old : fresh);
    done = true;
  });
  int reads = 0, mixed = 0;
  // Reading goes on until the writer is done and at least 1000 reads were made, so a quick writer
  // cannot leave the loop with next to nothing checked.
  while (!done || reads < 1000) {
    // The fields are read after the lookup has returned, when the writer may have replaced the
    // table already, so the row has to outlast the table it came from.
    const auto row = table.GetMountGDS(9001, 1 + reads % 60);
    const auto seen = row ? std::pair(row->rare, row->feed) : std::pair(0, 0);
    if (seen != std::pair(1, 37) && seen != std::pair(2, 11)) ++mixed;
    ++reads;
  }
  writer.join();
  EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
}

// Sets up mount 9001 with levels 1 to 5, stars 0 to 2 and two levels of gear 6101. Star s allows
// level 2 + s, so star 2 ends at level 4. Tests count on these limits when they ask for level 6,
// star 3 or gear 6102, none of which has a row.
class MountTest : public ScratchDevice {
 protected:
  MountTest() {
    Datas::Instance().init();
    Datas::Instance().loadPreStr();
    // Hunger depends on the game clock, so it starts from a set value and the tests give their
    // times relative to now().
    GameMain::adjustUnixtime(1'000'000);
    std::string mounts = header();
    for (int level = 1; level <= 5; ++level) mounts += mountRow(9001, level);
    MountGDS::Instance().loadText(mounts);
    std::string stars = "h\n";
    for (int star = 0; star < 3; ++star)
      stars += fmt::format("9001,{},6201,1,{},100,0,0,0,0,0,0,1:2\n", star, 2 + star);
    MountAdvanceGDS::Instance().loadText(stars);
    MountGearGDS::Instance().loadText("h\n6101,p,9001,1,10,0,0,0,5,2\n6101,p,9001,2,20,0,0,0,9,4\n");
  }
  ~MountTest() override {
    RestartEventTrigger::OnRestart();
    PerSession<MountManager>::drop();
    PerSession<MountGDS>::drop();
    PerSession<MountAdvanceGDS>::drop();
    PerSession<MountGearGDS>::drop();
    MenuMgr::free();
    Datas::free();
  }

  // The ends are the times at which the high, middle and low bands of hunger run out, in this
  // order.
  static MountItem mountEnding(std::vector<std::int64_t> ends) {
    MountItem mount;
    mount.mountId = 9001;
    mount.level = 1;
    mount.SetFullDegreeEndTime(std::move(ends));
    return mount;
  }
  static std::int64_t now() { return GameMain::unixtime(); }
};

TEST_F(MountTest, TablesLookUpByLevelAndStar) {
  const MountGDS& mounts = MountGDS::Instance();
  // Levels start at 1 but stars at 0, so level 0 has no row while star 0 has one.
  EXPECT_EQ(mounts.GetMountGDS(9001, 0), nullptr);
  EXPECT_EQ(mounts.GetMountGDS(9001, 6), nullptr);
  EXPECT_EQ(mounts.GetMountGDS(9002, 1), nullptr);
  EXPECT_EQ(mounts.GetMountGDS(9001, 4)->level, 4);
  const MountAdvanceGDS& stars = MountAdvanceGDS::Instance();
  EXPECT_EQ(stars.GetMountAdvanceGDS(9001, 3), nullptr);
  EXPECT_EQ(stars.GetMountAdvanceGDS(9001, -1), nullptr);
  EXPECT_EQ(stars.GetMountAdvanceGDS(9001, 2)->max_level, 4);
  EXPECT_EQ(stars.GetMountAdvanceGDSMaxStar(9001), 2);
  // A kind without rows answers 0, not an error value.
  EXPECT_EQ(stars.GetMountAdvanceGDSMaxStar(9002), 0);
  const MountGearGDS& gear = MountGearGDS::Instance();
  EXPECT_EQ(gear.GetMountGearGDS(9001, 6101, 2)->upgradeNeeds, 4);
  EXPECT_FLOAT_EQ(gear.GetMountGearGDS(9001, 6101, 2)->attack, 0.2f);
  EXPECT_TRUE(gear.GetMountInfo(9001));
  EXPECT_FALSE(gear.GetMountInfo(9002));
  EXPECT_EQ(gear.GetMaxLevel(), 2);
}

// The level at the cap costs nothing itself: from level 1 to 4 the mount pays for levels 1, 2 and
// 3, which is 300. Experience it already has is taken off, so level 2 with 30 needs 200 - 30 =
// 170.
TEST_F(MountTest, TrainingNeedsOnlyTheLevelsStillToGo) {
  // Each level takes 100; star 2 holds the mount at level 4.
  MountItem mount;
  mount.mountId = 9001;
  mount.star = 2;
  const std::pair<std::pair<int, int>, std::int64_t> cases[] = {
      {{2, 30}, 170},  // levels 2 and 3, less what it has of level 2
      {{1, 0}, 300},
      {{4, 0}, 0},  // at the cap of its star
  };
  for (const auto& [at, needed] : cases) {
    std::tie(mount.level, mount.exp) = at;
    EXPECT_EQ(Views::Mount::ExpToLevelCap(mount.mountId, mount.level, mount.exp, mount.star), needed) << mount.level;
  }
}

// The first end that has not passed picks the band, whose floor is 80, 50 or 0. To the floor comes
// the time left in that band, in minutes, times the band's loss per minute. An end 6000 seconds
// ahead would give 80 + 2 x 100 = 280, hence the clamp at 100.
TEST_F(MountTest, HungerFallsThroughItsBands) {
  // The row loses 2 a minute in the high band and 1 in the others.
  const std::pair<std::vector<std::int64_t>, int> cases[] = {
      {{0, 0, 0}, 0},                                       // never fed
      {{now(), now() + 60, now() + 120}, 80},               // an end now is still ahead
      {{now() + 300, now() + 600, now() + 900}, 90},        // 80 + 2 x 5
      {{now() + 6000, now() + 7000, now() + 8000}, 100},    // clamped
      {{now() - 1, now() + 600, now() + 900}, 60},          // 50 + 10
      {{now() - 3, now() - 2, now() + 120}, 2},             // low band
      {{now() + 120}, 2},                                   // one end: the low band alone
      {{now() - 4, now() - 3, now() - 2, now() + 500}, 0},  // a fourth end counts for nothing
  };
  for (const auto& [ends, degree] : cases) {
    MountItem mount = mountEnding(ends);
    EXPECT_EQ(mount.GetFullDegree(), degree) << ends.back() - now();
  }
}

// The degree from the first call still answers 26 seconds later. After 31 seconds it is worked out
// anew: 80 + 2 x 269 / 60 is about 88.97, which reads as 89.
TEST_F(MountTest, HungerIsComputedOnceIn26Seconds) {
  MountItem mount = mountEnding({now() + 300, now() + 600, now() + 900});
  EXPECT_EQ(mount.GetFullDegree(), 90);
  GameMain::adjustUnixtime(now() + 26);
  EXPECT_EQ(mount.GetFullDegree(), 90);
  GameMain::adjustUnixtime(now() + 5);  // 269 seconds before the band ends
  EXPECT_EQ(mount.GetFullDegree(), 89);
}

// The edges are those of the hunger bands: 80 already belongs to the middle colour and 50 to the
// low one, where the buff is off too. Rarities outside 1 to 5 fall back to white.
TEST_F(MountTest, BandsAndColoursMeetAtTheirEdges) {
  EXPECT_TRUE(MountContants::IsMountBuffActive(51));
  EXPECT_FALSE(MountContants::IsMountBuffActive(50));
  EXPECT_EQ(MountContants::GetFullDegreeBarColor(81), engine::Color::rgb(0x55d000));
  EXPECT_EQ(MountContants::GetFullDegreeBarColor(80), engine::Color::rgb(0xdfd131));
  EXPECT_EQ(MountContants::GetFullDegreeBarColor(51), engine::Color::rgb(0xdfd131));
  EXPECT_EQ(MountContants::GetFullDegreeBarColor(50), engine::Color::rgb(0xff0000));
  EXPECT_EQ(MountContants::GetRareLvColor(0), engine::Color::white());
  EXPECT_EQ(MountContants::GetRareLvColor(6), engine::Color::white());
  EXPECT_EQ(MountContants::GetRareLvColor(5), engine::Color::rgb(0xfd7200));
}

/// Holds each request's callback for the test to answer.
class FakeRequests : public IMountNetRequest {
 public:
  // The requests in the order they were made, including the list request that load() sends.
  std::vector<std::string> sent;
  Callback<MountListServ> list;
  Callback<ReqEquipMountServ> equip;
  Callback<ReqSellMountServ> sell;
  Callback<ReqFeedMountAllServ> feedAll;
  Callback<ReqTroopsToSoulServ> troops;
  Callback<UseMountGearItemServ> gear;

  void ReqMountListInit(Callback<MountListServ> callBack) override { record("list", list, callBack); }
  void ReqEquipMount(bool isUnEquip, int knightId, int mountUid, Callback<ReqEquipMountServ> callBack) override {
    record(fmt::format("equip {} {} {}", isUnEquip, knightId, mountUid), equip, callBack);
  }
  // Requests without a callback field are just logged, so a test cannot answer them.
  void ReqFeedMount(int, Callback<ReqFeedMountServ>) override { sent.push_back("feed"); }
  void ReqFeedMountAll(Callback<ReqFeedMountAllServ> callBack) override { record("feedAll", feedAll, callBack); }
  void ReqUseMountItem(int, Callback<ReqUseMountItemServ>) override { sent.push_back("add"); }
  void ReqSellMount(int mountUid, Callback<ReqSellMountServ> callBack) override {
    record(fmt::format("sell {}", mountUid), sell, callBack);
  }
  void ReqShapeMount(int mountUid, Callback<ReqShapeMountServ>) override {
    sent.push_back(fmt::format("shape {}", mountUid));
  }
  void ReqPurchaseShapeMount(int, Callback<ReqPurchaseShapeMountServ>) override { sent.push_back("reshape"); }
  void ReqSellTroop(const std::vector<std::int64_t>&, Callback<ReqTroopsToSoulServ> callBack) override {
    record("troops", troops, callBack);
  }
  void UseMountExpAddItem(int, int, int, Callback<UseMountExpAddItemServ>) override { sent.push_back("exp"); }
  void UseMountAdvanceAddItem(int, int, int, Callback<UseMountAdvanceAddItemServ>) override {
    sent.push_back("advance");
  }
  void UpgradeMountGearItem(int, int, Callback<UseMountGearItemServ> callBack) override {
    record("gear", gear, callBack);
  }

 private:
  template <class Slot, class Callback>
  void record(std::string what, Slot& slot, Callback callBack) {
    sent.push_back(std::move(what));
    // A slot holds one callback, so a second request of the same kind replaces the first one's,
    // and the test answers the latest.
    slot = std::move(callBack);
  }
};

/// Remembers the knights' mounts as their records would.
class FakeKnights : public MountManager::IMountManagerJS {
 public:
  std::map<int, int> ridden;
  void NotifyEquipMountToJS(bool isUnEquip, int knightId, int mountUid) override {
    ridden[knightId] = isUnEquip ? 0 : mountUid;
  }
  // 0 means no mount, both for a knight who got off and for one who was never recorded. The lookup
  // through contains() keeps a mere question from adding an entry to ridden, which the tests
  // inspect.
  int GetKnightMountUID(int knightId) override { return ridden.contains(knightId) ? ridden[knightId] : 0; }
  std::vector<TroopToConvert> GetTroopListConvertSoul() override { return {}; }
};

// Writes each notice as a line of text, so that one comparison covers its arguments, its order
// among the others and the absence of further ones.
class Heard : public MountManager::IMountManagerListener {
 public:
  std::vector<std::string> notes;
  void NotifyMountListInit(bool ok) override { notes.push_back(fmt::format("list {}", ok)); }
  void NotifyEquipMount(bool ok, bool off, int knight, int uid) override {
    notes.push_back(fmt::format("equip {} {} {} {}", ok, off, knight, uid));
  }
  void NotifySellMount(bool ok, int uid, int rare, int index, std::int64_t souls) override {
    notes.push_back(fmt::format("sell {} {} {} {} {}", ok, uid, rare, index, souls));
  }
  void NotifySellTroop(bool ok, std::int64_t souls) override {
    notes.push_back(fmt::format("troops {} {}", ok, souls));
  }
  void NotifyUpgradeMountGear(bool ok, int uid, int gear, int level) override {
    notes.push_back(fmt::format("gear {} {} {} {}", ok, uid, gear, level));
  }
};

// Puts the fakes into the manager, which owns them from then on. net and knights are plain
// pointers taken before the move, and they hold until the base destructor drops the manager.
class MountModelTest : public MountTest {
 protected:
  MountModelTest() {
    auto requests = std::make_unique<FakeRequests>();
    auto bridge = std::make_unique<FakeKnights>();
    net = requests.get();
    knights = bridge.get();
    MountManager::Instance().SetParts(std::move(requests), std::move(bridge));
    MountManager::Instance().RegistView(heard);
  }

  static MountServ mount(int uid, int level, int exp, int knight = 0) {
    MountServ serv;
    serv.uniqueId = uid;
    serv.mountId = 9001;
    serv.lv = level;
    serv.exp = exp;
    serv.equipKnightId = knight;
    serv.MountGear = {{6101, 0}, {6102, 0}};
    return serv;
  }
  // Makes the manager ask for its list and answers at once. The notes are cleared but net->sent is
  // not, so tests that compare the requests find "list" in front.
  void load(std::vector<MountServ> mounts, std::int64_t souls = 100) {
    MountManager::Instance().ReqMountListInit();
    net->list({true, souls, std::move(mounts)});
    heard.notes.clear();
  }
  static std::vector<int> ids(const std::vector<MountManagerModel::Mount>& mounts) {
    std::vector<int> ids;
    for (const auto& mount : mounts) ids.push_back(mount->uniqueId);
    return ids;
  }

  FakeRequests* net = nullptr;
  FakeKnights* knights = nullptr;
  // Destroyed before the base destructor drops the manager, so the manager has to do without it by
  // then.
  Heard heard;
};

// Levels and experience sort downwards but ids upwards: mounts 2 and 4 tie at level 5 with 10
// experience, and 2 goes first.
TEST_F(MountModelTest, SortsByLevelThenExperienceThenId) {
  load({mount(1, 3, 0), mount(2, 5, 10), mount(3, 5, 20), mount(4, 5, 10)});
  EXPECT_THAT(MountManager::Instance().GetMountUIDsByRareLv(1), ElementsAre(3, 2, 4, 1));
  EXPECT_THAT(ids(MountManager::Instance().GetMountItemsByRareLv(1)), ElementsAre(3, 2, 4, 1));
  EXPECT_TRUE(MountManager::Instance().GetMountItemsByRareLv(2).empty());
  // A sort needs a strict order, in which no mount comes before itself.
  EXPECT_FALSE(MountContants::MountItemSortFunc(2, 2));
}

// An answer to a plain request adds and updates mounts but takes none away, so mount 1 survives a
// list that holds just mount 2. A refused answer is ignored as a whole, its 999 souls included.
TEST_F(MountModelTest, ARefusedListChangesNothingAndAListKeepsWhatItLacks) {
  load({mount(1, 3, 0)});
  MountManager::Instance().ReqMountListInit();
  net->list({false, 999, {mount(2, 1, 0)}});
  EXPECT_EQ(MountManager::Instance().SoulNum(), 100);
  EXPECT_EQ(MountManager::Instance().GetMountByUniqueId(2), nullptr);
  EXPECT_TRUE(heard.notes.empty());
  MountManager::Instance().ReqMountListInit();
  net->list({true, 50, {mount(2, 1, 0)}});
  EXPECT_NE(MountManager::Instance().GetMountByUniqueId(1), nullptr);
  EXPECT_THAT(heard.notes, ElementsAre("list true"));
}

TEST_F(MountModelTest, ANewRevisionHasTheWholeListReadAgainAndWhatItLacksGoes) {
  // Unlike a plain request, a list fetched because of a new revision is taken as complete, so
  // mount 2, which it lacks, is removed.
  MountManager& mounts = MountManager::Instance();
  MountManager::Instance().ReqMountListInit();
  net->list({true, 100, {mount(1, 3, 0, 7), mount(2, 3, 0), mount(3, 1, 0, 8)}, "r1"});
  heard.notes.clear();
  net->sent.clear();
  // The list's own revision, and none at all, ask for nothing.
  for (const char* revision : {"r1", ""}) mounts.FollowRevision(revision);
  EXPECT_TRUE(net->sent.empty());

  // Sold there, and knight 7 got off there: the mount leaves, and his record lets it go.
  mounts.FollowRevision("r2");
  mounts.FollowRevision("r2");
  EXPECT_THAT(net->sent, ElementsAre("list")) << "once while the list is on its way";
  net->list({true, 80, {mount(1, 3, 0), mount(3, 1, 0, 8)}, "r2"});
  EXPECT_EQ(mounts.GetMountByUniqueId(2), nullptr);
  EXPECT_EQ(mounts.GetMountByUniqueId(1)->ownKnightId, 0);
  EXPECT_EQ(knights->ridden[7], 0);
  EXPECT_EQ(knights->ridden[8], 3);
  EXPECT_EQ(mounts.SoulNum(), 80);
  EXPECT_THAT(heard.notes, ElementsAre("list true"));

  // A change of this device's own: the list read again is the one held, and the screens stay as they are.
  heard.notes.clear();
  mounts.FollowRevision("r3");
  // The answer equals what is held, so no notice goes out, yet r3 still has to be noted as the
  // current revision, or the next call would fetch the list again.
  net->list({true, 80, {mount(1, 3, 0), mount(3, 1, 0, 8)}, "r3"});
  EXPECT_TRUE(heard.notes.empty());
  net->sent.clear();
  mounts.FollowRevision("r3");
  EXPECT_TRUE(net->sent.empty());
}

TEST_F(MountModelTest, RidingAnotherMountUnseatsTheFirst) {
  load({mount(1, 3, 0, 7), mount(2, 3, 0)});
  // Loading the list already writes the rider into the knight's record.
  EXPECT_EQ(knights->ridden[7], 1);
  MountManager::Instance().ReqEquipMount(7, 2, false);
  net->equip({true, false, 7, 2});
  EXPECT_EQ(MountManager::Instance().GetMountByUniqueId(1)->ownKnightId, 0);
  EXPECT_EQ(MountManager::Instance().GetMountByUniqueId(2)->ownKnightId, 7);
  // The old mount's notice comes first, with knight 0 for nobody, and then the one for the new
  // mount.
  EXPECT_THAT(heard.notes, ElementsAre("equip true true 0 1", "equip true false 7 2"));
}

// The mount to leave and the mount to ride are the same here. Unseating him after the new rider is
// set would leave the mount without one, so this case sends no notice of getting off.
TEST_F(MountModelTest, RidingTheMountHeRidesAlreadyKeepsHimOnIt) {
  load({mount(1, 3, 0, 7)});
  MountManager::Instance().ReqEquipMount(7, 1, false);
  net->equip({true, false, 7, 1});
  EXPECT_EQ(MountManager::Instance().GetMountByUniqueId(1)->ownKnightId, 7);
  EXPECT_THAT(heard.notes, ElementsAre("equip true false 7 1"));
  // A ridden mount is neither sold nor reshaped.
  MountManager::Instance().ReqSellMount(1);
  MountManager::Instance().ReqShapeMount(1);
  MountManager::Instance().ReqSellMount(99);
  // The two sales and the reshaping end before a request is made, the last sale because no mount
  // has id 99.
  EXPECT_THAT(net->sent, ElementsAre("list", "equip false 7 1"));
}

TEST_F(MountModelTest, ASaleReportsThePlaceInTheStoredList) {
  load({mount(1, 3, 0), mount(2, 5, 0), mount(3, 4, 0)});
  // Called for its side effect: it sorts the stored list, which moves mount 3 from index 2 to
  // index 1, the place that the sale then reports.
  MountManager::Instance().GetMountItemsByRareLv(1);  // the stored list is now 2, 3, 1
  MountManager::Instance().ReqSellMount(3);
  // The answer carries the new total of souls, not the gain: 100 becomes 130, not 230.
  net->sell({true, 3, 130});
  EXPECT_THAT(heard.notes, ElementsAre("sell true 3 1 1 130"));
  EXPECT_EQ(MountManager::Instance().SoulNum(), 130);
  EXPECT_EQ(MountManager::Instance().GetMountByUniqueId(3), nullptr);
}

TEST_F(MountModelTest, FeedCostsRoundUp) {
  load({mount(1, 1, 0)});
  auto& fed = *MountManager::Instance().GetMountByUniqueId(1);
  // The cost is the feed price times the hunger out of 100. In the last case the middle band ends
  // right now, so the degree is 50 and 37 x 0.5 = 18.5 becomes 19.
  const std::pair<std::vector<std::int64_t>, int> cases[] = {
      {{now() + 6000, now() + 7000, now() + 8000}, 0},  // full
      {{0, 0, 0}, 37},                                  // empty, feed 37
      {{now() - 1, now(), now() + 60}, 37 - 18},        // 50 hungry: half of 37, rounded up
  };
  for (const auto& [ends, cost] : cases) {
    // The clock stands almost still between the cases, so new end times also have to discard the
    // degree held from the case before; otherwise the empty mount would still count as full.
    fed.SetFullDegreeEndTime(ends);
    EXPECT_EQ(MountManager::GetFeedMountCost(fed), cost);
  }
  // The mount keeps the end times of the last case, so feeding all costs the same 19 for one
  // mount.
  int souls = 0, count = 0;
  MountManager::Instance().GetFeedAllCost(souls, count);
  EXPECT_EQ(std::pair(souls, count), std::pair(19, 1));
}

TEST_F(MountModelTest, AFailedFeedAllAsksForTheListAgain) {
  load({mount(1, 1, 0)});
  MountManager::Instance().ReqFeedMountAll();
  // An answer left at its defaults counts as a failure.
  net->feedAll({});
  EXPECT_THAT(net->sent, ElementsAre("list", "feedAll", "list"));
}

TEST_F(MountModelTest, ARefusedConversionKeepsTheSouls) {
  load({}, 40);
  MountManager::Instance().ReqSellTroop({5, 100});
  net->troops({false, 40});
  MountManager::Instance().ReqSellTroop({5, 100});
  net->troops({true, 340});
  // The notice gives the gain, 340 - 40 = 300, while the manager keeps the total. A refusal
  // reports a gain of 0.
  EXPECT_THAT(heard.notes, ElementsAre("troops false 0", "troops true 300"));
  EXPECT_EQ(MountManager::Instance().SoulNum(), 340);
}

TEST_F(MountModelTest, AnUpgradeRefreshesItsGearAndAListRefreshesAll) {
  load({mount(1, 1, 0)});
  MountManager::Instance().UpgradeMountGearItem(1, 6102);
  MountServ upgraded = mount(1, 1, 0);
  // The answer lists the gear in another order than the mount did, so the notice has to find the
  // upgraded piece by its id, not by its place.
  upgraded.MountGear = {{6102, 2}, {6101, 0}};
  net->gear({true, upgraded});
  EXPECT_THAT(heard.notes, ElementsAre("gear true 1 6102 2"));
  MountServ listed = mount(1, 1, 0);
  listed.MountGear = {{6101, 4}, {6102, 3}};
  MountManager::Instance().ReqMountListInit();
  net->list({true, 1, {listed}});
  const auto& gear = MountManager::Instance().GetMountByUniqueId(1)->mountGearItem;
  // The listed gear replaces the levels held before instead of adding entries, so there are still
  // two.
  ASSERT_EQ(gear.size(), 2u);
  EXPECT_EQ(gear[0].level, 4);
  EXPECT_EQ(gear[1].level, 3);
}

TEST_F(MountModelTest, TheSeedSwitchesTheStables) {
  MountManager::Instance().UpdateSeed(Hash{{"mountSwitch", 1}});
  EXPECT_TRUE(MountManager::Instance().MountSysSwitchOn());
  // A seed without the key turns the stables off; it does not leave the earlier setting in place.
  MountManager::Instance().UpdateSeed(Hash::make());
  EXPECT_FALSE(MountManager::Instance().MountSysSwitchOn());
}

// The manager does not own its listeners. Once one is destroyed, a later notice has to pass it by
// and still reach the others.
TEST_F(MountModelTest, ADestroyedScreenHearsNothing) {
  auto gone = std::make_unique<Heard>();
  MountManager::Instance().RegistView(*gone);
  gone.reset();
  load({mount(1, 1, 0)});
  MountManager::Instance().ReqMountListInit();
  net->list({true, 1, {}});
  EXPECT_THAT(heard.notes, ElementsAre("list true"));
}

}  // namespace
}  // namespace vellgard
