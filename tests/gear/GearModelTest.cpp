#include <gtest/gtest.h>

#include <set>

#include "app/Datas.h"
#include "city/Building.h"
#include "city/CityQueue.h"
#include "city/GDS_Building.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearSysController.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/JewelSocketsManager.h"
#include "items/MyItems.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

class GearModel : public testing::Test {
 protected:
  void TearDown() override { RestartEventTrigger::OnRestart(); }

  static Hash seedWith(std::string_view knights) {
    return JSONParse::Parse(fmt::format(R"({{"knights": {{"city7": {{{}}}}}}})", knights));
  }
  /// A gear list answer: two stored arms and one that knight 3 wears in slot 2.
  static Hash gearList() {
    return JSONParse::Parse(R"({"capacity": 40, "gearList": {
      "a": {"uid": 11, "gid": 10105, "r": 3, "t": 1, "ls": 2, "cl": 1, "knight": 0, "status": 0,
            "s": {"x": {"i": 3001, "p": 1, "s": 42001, "l": 0}, "y": {"i": 3002, "p": 2, "s": 0, "l": 1}}},
      "b": {"uid": 12, "gid": 10205, "r": 12, "t": 2, "ls": 1, "knight": 3, "status": 1},
      "c": {"uid": 15, "gid": 10305, "r": 5, "t": 3, "il": 1, "knight": 0, "status": 0}}})");
  }

  GearManager& gear = GearManager::Instance();
};

TEST_F(GearModel, KnightsAreReadInPlaceAndKeepTheirArmsAndMount) {
  Hash seed = seedWith(R"("knt3": {"knightId": 3, "cityId": 7, "knightLevel": 12, "knightName": "4", "isLock": "1"},
                          "knt-2": {"knightId": -2})");
  gear.GearKnights().Parse(seed);
  const auto knight = gear.GearKnights().GetKnight(3);
  ASSERT_TRUE(knight);
  EXPECT_EQ(gear.GearKnights().GetKnight(-2), nullptr);
  EXPECT_EQ(knight->Level(), 12);
  EXPECT_EQ(knight->Name(), "4");
  EXPECT_TRUE(knight->IsLocked());

  auto arm = makeShared<Arm>();
  arm->SetCategory(4);
  arm->SetPlayerID(99);
  ASSERT_TRUE(gear.PutArm(arm, 3));
  knight->EquipMount(8);
  EXPECT_EQ(arm->KnightID(), 3);
  EXPECT_TRUE(arm->IsArmed());

  seed = seedWith(R"("knt3": {"knightId": 3, "cityId": 7, "knightLevel": 13})");
  gear.GearKnights().Parse(seed);
  EXPECT_EQ(gear.GearKnights().GetKnight(3), knight);
  EXPECT_EQ(knight->Level(), 13);
  EXPECT_EQ(knight->GetArm(4), arm);
  EXPECT_EQ(knight->GetEquipMountUid(), 8);

  gear.RemoveArm(arm, 3);
  EXPECT_FALSE(knight->IsArmed(4));
  EXPECT_EQ(arm->KnightID(), -1);
}

TEST_F(GearModel, ANoteMakesItsKeyButOtherFieldsOnlyReplaceLeaves) {
  const Hash seed = seedWith(R"("knt3": {"knightId": 3, "knightLevel": 5})");
  gear.GearKnights().Parse(seed);
  const auto knight = gear.GearKnights().GetKnight(3);
  knight->SetNote("scout the north");
  EXPECT_EQ(seed.at("knights.city7.knt3.note").toText(), "scout the north");

  knight->SetLevel(6);
  EXPECT_TRUE(knight->IsChanged());
  EXPECT_TRUE(knight->SynSeed());
  EXPECT_EQ(seed.at("knights.city7.knt3.knightLevel").toInt(), 6);
  EXPECT_FALSE(seed.at("knights.city7.knt3").has("cityId"));
  EXPECT_FALSE(knight->IsChanged());
}

TEST_F(GearModel, LeavesCompareByKind) {
  const Hash node{{"n", 5}, {"t", "5"}, {"r", 5.0}};
  IParser record;
  record.Parse(node);
  EXPECT_FALSE(record.IsChanged("n", 5));
  EXPECT_TRUE(record.IsChanged("n", 6));
  EXPECT_TRUE(record.IsChanged("t", 5));
  EXPECT_FALSE(record.IsChanged("t", "5"));
  EXPECT_TRUE(record.IsChanged("r", 5));
  EXPECT_FALSE(record.IsChanged("missing", 1));
  record.SetSeedValue("missing", 1);
  EXPECT_FALSE(node.has("missing"));
}

TEST_F(GearModel, AnArmReadsItsEntryAndSkills) {
  const Hash entry = JSONParse::Parse(R"({"uid": 7, "gid": 10235, "t": 0,
    "s": {"a": {"i": 20000000, "p": 1}, "b": {"i": 3001, "p": 3, "s": 42150}, "c": {"i": 3002, "p": 2}}})");
  Arm arm;
  ASSERT_TRUE(arm.Parse(entry));
  EXPECT_EQ(arm.Category(), 1);
  EXPECT_TRUE(arm.SynSeed());
  EXPECT_EQ(entry.child("t").toInt(), 1);
  EXPECT_EQ(arm.SkillCount(), 2);
  ASSERT_TRUE(arm.SkillAt(2));
  EXPECT_EQ(arm.SkillAt(2)->Stone(), 42150);
  EXPECT_EQ(arm.SkillAt(2)->TheArm(), &arm);
  EXPECT_TRUE(arm.IsLegendary());
  EXPECT_EQ(arm.LegendaryLevel(), 5);
  EXPECT_FALSE(Arm::IsLegendaryGear(10240));
  EXPECT_EQ(Arm::GetGearStarLevel(1008), 5);
  EXPECT_EQ(Arm::GetGearStarLevel(1003), 3);

  arm.SetCategory(6);
  EXPECT_FALSE(arm.IsValidCategory());
  arm.ChangeSelectState();
  EXPECT_EQ(arm.SelectState(), 1);
  arm.ChangeSelectState();
  EXPECT_EQ(arm.SelectState(), 2);
}

TEST_F(GearModel, TheGearListPutsWornArmsOnTheirKnights) {
  gear.GearKnights().Parse(seedWith(R"("knt3": {"knightId": 3, "knightLevel": 5})"));
  Weaponry& weaponry = gear.GearWeaponry();
  ASSERT_TRUE(weaponry.Parse(gearList()));
  EXPECT_EQ(weaponry.Count(), 3);
  EXPECT_EQ(weaponry.Capacity(), 40);
  const auto knight = gear.GearKnights().GetKnight(3);
  EXPECT_EQ(knight->GetArm(2), weaponry.GetArm(12));
  EXPECT_EQ(weaponry.GetStoredArms().size(), 2u);
  EXPECT_EQ(weaponry.GetUnlockedNotArmedNotCurrentArms(0, weaponry.GetArm(11)).size(), 0u);
  EXPECT_EQ(weaponry.GetUnlockedNotArmedNotCurrentArms(1, nullptr).size(), 1u);
  EXPECT_EQ(weaponry.GetArmsCountByGId(10205, false), 0);
  EXPECT_EQ(weaponry.GetArmsCountByGId(10205, true), 1);
  EXPECT_EQ(weaponry.GetSortArmsByRare(0).front()->PlayerID(), 12);

  weaponry.UpgradeStorgeBySilv(3);
  EXPECT_EQ(weaponry.SlotBySilv(), 15);
  EXPECT_EQ(weaponry.Capacity(), weaponry.SlotByBuilding() + 15);
  EXPECT_FALSE(gear.HasEnoughGearStorage() && weaponry.Capacity() <= 3);
}

TEST_F(GearModel, TheInventoryListsTheTutorialsArmsFirstAndCountsNoArmWithAJewel) {
  Weaponry& weaponry = gear.GearWeaponry();
  ASSERT_TRUE(weaponry.Parse(JSONParse::Parse(R"({"capacity": 40, "gearList": {
      "a": {"uid": 21, "gid": 10105, "t": 1, "ls": 6},
      "b": {"uid": 22, "gid": 10105, "t": 1, "ls": 1},
      "c": {"uid": 23, "gid": 10105, "t": 1, "ls": 3}}})")));
  weaponry.GetArm(22)->SetBelongFteId(2);
  weaponry.GetArm(21)->SetBelongFteId(-1);
  weaponry.GetArm(23)->SetBelongFteId(-1);
  std::vector<int> order;
  for (const auto& arm : weaponry.GetArms()) order.push_back(arm->PlayerID());
  EXPECT_EQ(order, (std::vector{22, 21, 23})) << "the tutorial's arm first, then by star level";

  // Arm 23 holds a jewel; 21 has an empty and a closed socket.
  JewelSocketsManager::Instance().InitWithData(
      JSONParse::Parse(R"({"ok": true, "data": {"21": {"slot1": 20000000, "slot2": 0}, "23": {"slot1": 3101}}})"));
  EXPECT_TRUE(Weaponry::CheckArmJewl(23));
  EXPECT_FALSE(Weaponry::CheckArmJewl(21));
  EXPECT_EQ(weaponry.GetArmsCountByGId(10105, true), 2);
  EXPECT_EQ(weaponry.GetArmsByGId(10105)->PlayerID(), 23) << "the last of the gear id, jewel or not";
}

// Read again over what it holds, the list replaces every arm it names: a worn arm now stored leaves its knight, an id
// named twice keeps its later entry, and an empty entry ends the reading after the arms before it.
TEST_F(GearModel, AListReadOverTheInventoryReplacesTheArmsItNames) {
  gear.GearKnights().Parse(seedWith(R"("knt3": {"knightId": 3, "knightLevel": 5})"));
  Weaponry& weaponry = gear.GearWeaponry();
  ASSERT_TRUE(weaponry.Parse(gearList()));
  const auto knight = gear.GearKnights().GetKnight(3);
  ASSERT_TRUE(knight->GetArm(2));

  ASSERT_TRUE(weaponry.Parse(JSONParse::Parse(R"({"capacity": 40, "gearList": {
      "b": {"uid": 12, "gid": 10205, "t": 2, "knight": 0, "status": 0},
      "d": {"uid": 20, "gid": 10105, "r": 1, "t": 1},
      "e": {"uid": 20, "gid": 10105, "r": 7, "t": 1}}})")));
  EXPECT_EQ(knight->GetArm(2), nullptr);
  EXPECT_FALSE(weaponry.GetArm(12)->IsArmed());
  EXPECT_EQ(weaponry.GetArm(20)->Rare(), 7);
  EXPECT_EQ(weaponry.Count(), 4) << "arms the list does not name stay";

  EXPECT_FALSE(
      weaponry.Parse(JSONParse::Parse(R"({"gearList": {"f": {"uid": 30, "t": 1}, "g": {}, "h": {"uid": 31}}})")));
  EXPECT_TRUE(weaponry.GetArm(30));
  EXPECT_FALSE(weaponry.GetArm(31));
  EXPECT_FALSE(weaponry.Parse(JSONParse::Parse(R"({"capacity": 9})")));
  EXPECT_EQ(weaponry.Count(), 5);
}

// The level-up tab hears of an enhancement only while the arm menu is in front; the arm changes whatever is.
TEST_F(GearModel, AnEnhanceAnswerTellsTheLevelUpTabOnlyInTheArmMenu) {
  GearNet& net = GearNet::Instance();
  net.getArmsListOK(gearList());
  int heard = 0;
  net.OnUnLockOK = [&heard](int, int, int, int, int) { ++heard; };
  net.UnlockOK(JSONParse::Parse(R"({"uniqId": 11, "currentExp": 450, "currentLevel": 3})"));
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(gear.GearWeaponry().GetArm(11)->StarLevel(), 3);
  EXPECT_EQ(gear.GearWeaponry().GetArm(11)->Experence(), 450);
  net.UnlockOK(JSONParse::Parse(R"({"uniqId": 11, "currentLevel": 4})"));
  EXPECT_EQ(gear.GearWeaponry().GetArm(11)->StarLevel(), 3) << "an answer without experience changes nothing";
  net.OnUnLockOK = {};
}

// A refused wear save puts back what the realm last confirmed: the knight's own arms, and an arm taken from another
// knight goes back to him.
TEST_F(GearModel, ARefusedWearSaveRestoresWhatTheRealmConfirmed) {
  gear.GearKnights().Parse(seedWith(R"("knt3": {"knightId": 3, "knightLevel": 5}, "knt4": {"knightId": 4})"));
  GearNet& net = GearNet::Instance();
  net.getArmsListOK(JSONParse::Parse(R"({"capacity": 40, "gearList": {
      "a": {"uid": 11, "gid": 10105, "r": 3, "t": 1, "knight": 4, "status": 1},
      "b": {"uid": 12, "gid": 10205, "r": 12, "t": 2, "knight": 3, "status": 1},
      "c": {"uid": 13, "gid": 10305, "r": 2, "t": 3, "knight": 0, "status": 0}}})"));
  EXPECT_EQ(net.ConfirmedWear(3), std::set<int>{12});
  const auto three = gear.GearKnights().GetKnight(3), four = gear.GearKnights().GetKnight(4);
  Weaponry& weaponry = gear.GearWeaponry();
  const auto sword = weaponry.GetArm(11), cloak = weaponry.GetArm(12), amulet = weaponry.GetArm(13);
  // On screen: the sword taken from knight 4, the cloak off, the amulet on.
  gear.RemoveArm(sword, four);
  gear.PutArm(sword, three);
  gear.RemoveArm(cloak, three);
  gear.PutArm(amulet, three);

  net.RestoreWear(3);
  EXPECT_EQ(three->GetArm(1), nullptr);
  EXPECT_EQ(three->GetArm(2), cloak);
  EXPECT_EQ(three->GetArm(3), nullptr);
  EXPECT_EQ(four->GetArm(1), sword);
  EXPECT_EQ(sword->KnightID(), 4);
  EXPECT_FALSE(amulet->IsArmed());
  EXPECT_TRUE(cloak->IsArmed());
}

namespace {

/// Three kinds of stone in the table, and some of each in the bag, for what a refused save gives back.
MyItems& givenStonesInTheBag() {
  Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i42001":{"category":16},"i42099":{"category":16},
    "i42300":{"category":16}}}})",
                            true);
  MyItems& items = MyItems::instance();
  items.init(JSONParse::Parse(R"({"items":{"i42001":4,"i42099":2,"i42300":1}})"));
  return items;
}

/// What a player does on screen before any save: the ruby of the first slot goes back to the bag and another stone
/// takes its place, and a stone goes into the second slot.
void givenStonesChangedOnScreen(Arm& arm, MyItems& items) {
  arm.SkillAt(0)->SetStone(42099);
  items.AddItem(42001, 1);
  items.subtractItem(42099, 1);
  arm.SkillAt(1)->SetStone(42300);
  items.subtractItem(42300, 1);
}

}  // namespace

// A refused stone save puts back that arm's stones and nothing else: arms sold or eaten since the list came stay
// gone, and what the server confirmed of the others stays. The bag gets back the stone that went in, and gives up
// again the one that came out.
TEST_F(GearModel, ARefusedStoneSaveRestoresOnlyThatArmsStonesAndTheBag) {
  MyItems& items = givenStonesInTheBag();
  Weaponry& weaponry = gear.GearWeaponry();
  GearNet::Instance().getArmsListOK(gearList());
  weaponry.RemoveArm(15);
  weaponry.GetArm(12)->SetStarLevel(4);
  const auto arm = weaponry.GetArm(11);
  givenStonesChangedOnScreen(*arm, items);
  arm->SetLocked(1);

  GearNet::Instance().MountError(11);
  EXPECT_EQ(arm->SkillAt(0)->Stone(), 42001);
  EXPECT_EQ(arm->SkillAt(1)->Stone(), 0);
  EXPECT_EQ(items.countForItem(42001), 4);
  EXPECT_EQ(items.countForItem(42099), 2);
  EXPECT_EQ(items.countForItem(42300), 1);
  EXPECT_TRUE(arm->Locked());
  EXPECT_EQ(weaponry.GetArm(11), arm);
  EXPECT_EQ(weaponry.GetArm(15), nullptr);
  EXPECT_EQ(weaponry.GetArm(12)->StarLevel(), 4);
  PerSession<MyItems>::drop();
}

// What the stored answer holds is what the realm confirmed: a stone save writes the stones it sent, not those set on
// the arm since nor those of another arm, whose own saves are still to be answered; a wear save writes the wearers
// and no stones.
TEST_F(GearModel, ASaveWritesWhatItSentIntoTheStoredAnswer) {
  givenStonesInTheBag();
  const Hash answer = gearList();
  GearNet& net = GearNet::Instance();
  net.getArmsListOK(answer);
  Weaponry& weaponry = gear.GearWeaponry();
  const auto arm = weaponry.GetArm(11);
  arm->SkillAt(1)->SetStone(42100);
  const std::vector<int> sent{42001, 42100};
  arm->SkillAt(1)->SetStone(42200);
  arm->SkillAt(0)->SetStone(0);
  net.MountOK(arm, sent);
  EXPECT_EQ(answer.at("gearList.a.s.x.s").toInt(), 42001);
  EXPECT_EQ(answer.at("gearList.a.s.y.s").toInt(), 42100);
  net.MountOK(arm, {20000000, 42100});
  EXPECT_EQ(answer.at("gearList.a.s.x.s").toInt(), 0) << "no stone is kept as an empty slot";

  gear.GearKnights().Parse(seedWith(R"("knt3": {"knightId": 3})"));
  gear.PutArm(arm, 3);
  net.gearKnightSave(JSONParse::Parse("{}"));
  EXPECT_EQ(answer.at("gearList.a.knight").toInt(), 3);
  EXPECT_EQ(answer.at("gearList.a.status").toInt(), 1);
  EXPECT_EQ(answer.at("gearList.a.s.y.s").toInt(), 42100);
  // So a refusal of the later stones goes back to the confirmed ones.
  net.MountError(11);
  EXPECT_EQ(arm->SkillAt(0)->Stone(), 0);
  EXPECT_EQ(arm->SkillAt(1)->Stone(), 42100);
  PerSession<MyItems>::drop();
}

// An arm eaten or sold leaves with the stones that the realm confirmed in it: a stone change that no save has carried
// yet never reached the realm's bag, so the bag here goes back to what the realm holds, and the save is not sent.
TEST_F(GearModel, AnArmThatLeavesBeforeItsStoneSaveGivesTheBagBackItsStones) {
  MyItems& items = givenStonesInTheBag();
  GearNet& net = GearNet::Instance();
  Weaponry& weaponry = gear.GearWeaponry();
  net.getArmsListOK(gearList());
  const auto arm = weaponry.GetArm(11);
  givenStonesChangedOnScreen(*arm, items);
  net.EnMountQueue(arm);

  net.ArmLeaves(arm);
  weaponry.RemoveArm(arm);
  EXPECT_EQ(net.MountsQueued(), 0u) << "no save goes for an arm that the realm no longer has";
  EXPECT_EQ(items.countForItem(42001), 4) << "the ruby went with the arm, as the realm had it";
  EXPECT_EQ(items.countForItem(42099), 2);
  EXPECT_EQ(items.countForItem(42300), 1);

  // An arm without unsaved stones leaves the bag alone.
  const auto other = weaponry.GetArm(12);
  net.ArmLeaves(other);
  net.ArmLeaves(nullptr);
  EXPECT_EQ(items.countForItem(42001), 4);
  PerSession<MyItems>::drop();
}

TEST_F(GearModel, TheSaveQueuesHoldEachRecordOnceAndEndWithTheSession) {
  gear.GearKnights().Parse(seedWith(R"("knt3": {"knightId": 3}, "knt4": {"knightId": 4})"));
  GearNet& net = GearNet::Instance();
  net.EnKnightQueue(gear.GearKnights().GetKnight(3));
  net.EnKnightQueue(gear.GearKnights().GetKnight(3));
  net.EnKnightQueue(gear.GearKnights().GetKnight(4));
  auto arm = makeShared<Arm>();
  arm->SetPlayerID(11);
  net.EnMountQueue(arm);
  net.EnMountQueue(arm);
  // A tutorial's practice arm is the client's alone: its stones never travel.
  auto practice = makeShared<Arm>();
  practice->SetPlayerID(-900000004);
  net.EnMountQueue(practice);
  EXPECT_EQ(net.KnightsQueued(), 2u);
  EXPECT_EQ(net.MountsQueued(), 1u);

  RestartEventTrigger::OnRestart();
  EXPECT_EQ(GearNet::Instance().KnightsQueued(), 0u);
  EXPECT_EQ(GearNet::Instance().MountsQueued(), 0u);
  EXPECT_EQ(GearManager::Instance().GearKnights().GetKnight(3), nullptr);
}

TEST_F(GearModel, AnEnhanceAnswerChangesTheArmInMemory) {
  GearNet::Instance().getArmsListOK(gearList());
  const auto arm = gear.GearWeaponry().GetArm(11);
  GearNet::Instance().UnlockOK(JSONParse::Parse(R"({"uniqId": 11, "currentExp": 450, "toExp": 90})"));
  EXPECT_EQ(arm->Experence(), 450);
  EXPECT_EQ(arm->StarLevel(), 2);
  EXPECT_EQ(arm->ToExperence(), 90);
  GearNet::Instance().UnlockOK(JSONParse::Parse(R"({"uniqId": 11, "currentExp": 900, "currentLevel": 3})"));
  EXPECT_EQ(arm->StarLevel(), 3);
  GearNet::Instance().UnlockOK(JSONParse::Parse(R"({"uniqId": 404, "currentExp": 1})"));
}

TEST_F(GearModel, SeedSettingsOpenTheGates) {
  GearSysController gates;
  EXPECT_TRUE(gates.IsOpenGearSys());
  gates.UpdateFromSettingSeed(Hash::make());
  EXPECT_FALSE(gates.IsOpenGearSys());
  EXPECT_FALSE(gates.IsOpenStrengthen());
  EXPECT_TRUE(gates.IsOpenReport());
  EXPECT_TRUE(gates.IsOpenSaveWhenClose());
  EXPECT_TRUE(gates.IsCanArmOperate());
  gates.UpdateFromSettingSeed(JSONParse::Parse(R"({"gearMainControl": 1, "gearSaveWhenClose": 0})"));
  EXPECT_TRUE(gates.IsOpenGearSys());
  EXPECT_FALSE(gates.IsOpenSaveWhenClose());
  // Without table data every feature counts as unlocked.
  EXPECT_TRUE(gates.IsGearSysUnlocked());
  bool yes = false;
  EXPECT_TRUE(gates.CheckIsStrengthenUnlocked([&yes] { yes = true; }, {}));
  EXPECT_TRUE(yes);
}

/// One city whose blacksmith grants 20 slots at level 1 and 25 at level 2; five more were bought.
class GearStorage : public ScratchDevice {
 protected:
  void SetUp() override {
    GDS_Building::instance().SetBuildingData(
        R"({"ok": true, "ver": 1, "data": {"b15": {"lv1": {"e": {"e17": 20}}, "lv2": {"e": {"e17": 25}}}}})", true,
        false);
    blacksmithAt(1);
  }
  void TearDown() override { RestartEventTrigger::OnRestart(); }
  static void blacksmithAt(int level) {
    const Hash seed = JSONParse::Parse(fmt::format(
        R"({{"cities": [[1, "Home", 1, 1, 0, 0, 1]], "buildings": {{"city1": {{"pos5": [15, {}, 5, 11]}}}}}})", level));
    CityQueue::instance().init(seed);
    Building::instance().init(seed);
  }
  /// A gear list of so many stored arms.
  static Hash listOf(int arms, int capacity) {
    std::string entries;
    for (int uid = 1; uid <= arms; ++uid)
      entries += fmt::format(R"({}"g{}": {{"uid": {}, "gid": 10105, "t": 1}})", uid > 1 ? ", " : "", uid, uid);
    return JSONParse::Parse(fmt::format(R"({{"capacity": {}, "gearList": {{{}}}}})", capacity, entries));
  }
};

// A blacksmith finished away from its own screen still grows the storage that a chest is measured against.
TEST_F(GearStorage, AFullStorageHasRoomOnceTheBlacksmithGrows) {
  GearManager& gear = GearManager::Instance();
  ASSERT_TRUE(gear.GearWeaponry().Parse(listOf(25, 25)));
  EXPECT_EQ(gear.GetStorageCountByBuilding(), 20);
  EXPECT_EQ(gear.GetStorageCountBySilv(), 5);
  EXPECT_FALSE(gear.HasEnoughGearStorage());
  blacksmithAt(2);
  EXPECT_TRUE(gear.HasEnoughGearStorage());
  EXPECT_EQ(gear.GetStorageCount(), 30);
  EXPECT_EQ(gear.GetStorageCountBySilv(), 5);
}

TEST_F(GearModel, HeroListsAndColours) {
  EXPECT_EQ(GearManagerCommon::ShowPlusSymbol("2_1_5|3_1_7"), "");
  EXPECT_EQ(GearManagerCommon::ShowPlusSymbol("2_1_5|3_1_7|4_1_9"), "<b>+</b>");
  EXPECT_EQ(GearManagerCommon::getEnhanceFirstName("2_1_5|3_1_7", 3), "3_1_7");
  EXPECT_EQ(GearManagerCommon::getEnhanceFirstName("2_1_5|3_1_7", 4), "");
  EXPECT_EQ(GearManagerCommon::getEnhanceEquipmentHeroInfo("2_1_5|3_1_7", 3, 1, "7"), "3_1_7");
  EXPECT_EQ(GearManagerCommon::getEnhanceEquipmentHeroInfo("0", 3, 1, "7"), "");
  EXPECT_EQ(GearManagerCommon::getRaceFromEnhanceHero("_1_5"), 0);
  // A table entry whose race or city overflows a number is malformed like any other: race 0, no name.
  EXPECT_EQ(GearManagerCommon::getRaceFromEnhanceHero("99999999999_1_5"), 0);
  EXPECT_EQ(GearManagerCommon::getHeroName("99999999999_1_5"), "");
  EXPECT_EQ(GearManagerCommon::getHeroName("2_99999999999_5"), "");
  // The city is read as a number: without strings the key itself shows.
  EXPECT_EQ(GearManagerCommon::getHeroName("2_01_5"), "Generals.city1_GenName5");
  EXPECT_EQ(GearManagerCommon::getEnhanceFirstName("99999999999_1_5|3_1_7", 3), "3_1_7");
  EXPECT_EQ(GearManagerCommon::GetEnhanceEquValue("1200", 0, true, 1, "5", "2_1_5"), "1200");
  // The bonus is green while its own knight wears the arm, and grey-white otherwise; on paper the text's drawing
  // turns that grey into ink.
  const int race = Datas::Instance().getRaceId();
  Datas::Instance().setRaceId(2);
  EXPECT_EQ(GearManagerCommon::GetEnhanceEquValue("1200", 300, true, 1, "5", "2_1_5|3_1_7"),
            "1200 <color=#3c7b03>+300</color>");
  EXPECT_EQ(GearManagerCommon::GetEnhanceEquValue("1200", 300, false, 1, "5", "2_1_5|3_1_7"),
            "1200 <color=#e5dfd7>+300</color>");
  EXPECT_EQ(GearManagerCommon::GetEnhanceEquValue("1200", 300, true, 1, "6", "2_1_5|3_1_7"),
            "1200 <color=#e5dfd7>+300</color>");
  Datas::Instance().setRaceId(race);
  EXPECT_EQ(GearManagerCommon::GetRareColor(2), Color::white());
  EXPECT_EQ(GearManagerCommon::GetRareColor(31), GearManagerCommon::GetRareColor(30));
  EXPECT_EQ(GearManager::ToPercentString(2500), "25.00 %");
}

}  // namespace
}  // namespace vellgard
