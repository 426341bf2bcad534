/*
 * Drives the museum's model with JSON and checks what comes out, without opening its screens. The
 * fixture seeds a gear table, an item list, item counts and three arms, and the numbers that the
 * tests expect are worked out from that seed. The usual path is that a fetched answer becomes
 * events, one of them is found by its id, a claim's answer is applied to it, and then the entry,
 * the item counts and the armoury are compared. Counts, arms and the choice of arms live in
 * singletons rather than in the fixture, so its destructor has to clear them. The last two tests
 * need none of this and stand outside the fixture.
 */
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "core/ServiceLocator.h"
#include "engine/render/Picture.h"
#include "events/GearExchangeMan.h"
#include "events/Museum.h"
#include "events/museum/Artifact.h"
#include "events/museum/EventEntity.h"
#include "events/museum/screens/CountChooser.h"
#include "gear/GearManager.h"
#include "items/MyItems.h"
#include "items/PieceItemDetail.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

// The seeded arms are all kSword. kAmulet is the row with a skill, and kSpear the one with star
// level thresholds.
constexpr int kSword = 30101, kAmulet = 30301, kSpear = 30102;

/// A gear row: its key, then columns 0 to 69; the first skills are those given, and attack and life stand at 15, 16.
/// A row of the gear table; `experience` holds the thresholds of the first star levels.
std::string gearRow(int id, std::array<int, 4> skills = {20000000, 20000000, 20000000, 20000000},
                    std::vector<int> experience = {}) {
  // The key takes index 0, so table column n lies at index n + 1 here. The quoted "1,5" is one
  // field with a comma inside: a reader that ignored the quotes would shift every later column by
  // one.
  std::vector<std::string> columns{std::to_string(id), "p1", "4", "1", "\"1,5\"", "0", "0", "0"};
  for (const int skill : skills) columns.push_back(std::to_string(skill));
  while (columns.size() < 16) columns.push_back("0");
  // Padding to 16 entries first puts 120 at index 16, which is column 15, then 340 at column 16
  // and 25 at column 17. A longer list of fields above would move them.
  for (const int value : {120, 340, 25}) columns.push_back(std::to_string(value));
  while (columns.size() < 71) columns.push_back("0");
  // Thresholds stand seven columns apart: kSpear's 100, 250 and 400 go to indexes 21, 28 and 35.
  // At most eight fit, as the eighth lands on index 70, the last of the 71.
  for (std::size_t level = 0; level < experience.size(); ++level)
    columns[21 + 7 * level] = std::to_string(experience[level]);
  return fmt::format("{}\n", fmt::join(columns, ","));
}

class MuseumModel : public Sandbox {
 protected:
  MuseumModel() {
    GearGDS::instance().Init(GearCsvTable::kCsv);
    GearCSV::LoadStringToHash("id,pic,rare,type,req\n" + gearRow(kSword) +
                                  gearRow(kAmulet, {20000000, 5101, 20000000, 20000000}) +
                                  gearRow(kSpear, {20000000, 20000000, 20000000, 20000000}, {100, 250, 400}),
                              GearCSV::kGear);
    Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i1001":{"category":1},"i1002":{"category":1},
                                 "i20414":{"category":1},"i2101":{"category":1}}}})",
                              true);
    // Item 2101, the reward in these tests, is listed above but not owned, so its count after a
    // claim is exactly what that claim paid. Items 1001 and 1002 are the pieces, with 7 and 5 in
    // stock.
    MyItems::instance().init(JSONParse::Parse(R"({"items":{"i1001":7,"i1002":5,"i20414":9}})"));
    GearManager::Instance().GearKnights().Parse(JSONParse::Parse(R"({"knights":{"city7":{"knt9":{"knightId":9}}}})"));
    // Arms 101 and 205 lie in store, while 300 is worn by knight 9. Arm 205 alone carries a "ce"
    // above 0, which makes it the improved one in the test of chosen arms.
    GearManager::Instance().GearWeaponry().Parse(JSONParse::Parse(R"({"capacity":40,"gearList":{
      "a":{"uid":101,"gid":30101,"r":4,"t":1,"cl":1,"ce":0,"knight":0,"status":0},
      "b":{"uid":205,"gid":30101,"r":4,"t":1,"cl":1,"ce":3,"knight":0,"status":0},
      "c":{"uid":300,"gid":30101,"r":4,"t":1,"cl":1,"knight":9,"status":1}}})"));
    ServiceLocator::RegisterMuseum(museum);
  }
  // The chosen arms, the gear rows and the item counts outlive the fixture, so without this the
  // next test could start from what this one left.
  ~MuseumModel() override {
    GearExchangeMan::Instance().ClearAll();
    GearCSV::LoadStringToHash("", GearCSV::kGear);
    PerSession<MyItems>::drop();
    RestartEventTrigger::OnRestart();
  }

  // Drops the result of initEvent, so a row that it refuses would still come back as an event. A
  // test of a refusal therefore has to call initEvent itself.
  static Shared<EventEntity> eventOf(std::string_view json) {
    auto event = makeShared<EventEntity>();
    event->initEvent(JSONParse::Parse(json));
    return event;
  }

  std::shared_ptr<MuseumImpl> museum = std::make_shared<MuseumImpl>();
};

// The end is moved forward by 60 seconds, so 5000 becomes 4940. The event is claimable because 7
// owned pieces cover the 2 needed and 1 of 5 claims is used. A row without a reward is refused. A
// missing limit reads as 0 and leaves the event unclaimable rather than unlimited, and a series
// needs a seriesId other than 0, whatever its phase.
TEST_F(MuseumModel, AnEventEndsAMinuteEarlyAndNeedsItsRewardAndLimit) {
  const auto event = eventOf(R"({"eventId":4,"startUnixtime":100,"endUnixtime":5000,"rewardItemId":2101,
      "rewardItemAmount":2,"rewardLimit":5,"rewardCount":1,"exchangings":{"a0":{"crestId":1001,"amount":2}}})");
  EXPECT_EQ(event->endTime, 4940);
  EXPECT_EQ(event->pieces.at(0).ownNum, 7);
  EXPECT_TRUE(event->canClaim);
  EXPECT_EQ(event->available, EventEntity::kNoAvailable);

  EXPECT_FALSE(EventEntity().initEvent(JSONParse::Parse(R"({"eventId":5,"rewardItemAmount":2})")));
  const auto unlimited = eventOf(R"({"eventId":6,"rewardItemId":2101})");
  EXPECT_EQ(unlimited->limitQuantity, 0);
  EXPECT_FALSE(unlimited->canClaim);

  const auto series = eventOf(R"({"eventId":7,"rewardItemId":2101,"seriesId":3,"seriesPhase":2})");
  EXPECT_TRUE(series->isSeries);
  EXPECT_EQ(series->seriesUnlockReq, 0);
  EXPECT_FALSE(eventOf(R"({"eventId":8,"rewardItemId":2101,"seriesId":0,"seriesPhase":2})")->isSeries);
}

TEST_F(MuseumModel, TheClaimableCountIsBoundByEachPieceAndTheRemainingLimit) {
  struct Case {
    const char* exchangings;
    int limit, made, times;
  };
  // The smallest bound wins. In the first case 7 / 2 gives 3 and 5 / 5 gives 1, so the answer is 1
  // although 10 claims remain. Without pieces only the limit counts: 10 - 3 is 7. A piece with
  // amount 0 gives 0 instead of a division by zero. In the last case the 7 pieces would allow 7
  // claims, but 5 - 2 leaves 3.
  for (const Case& each : std::initializer_list<Case>{
           {R"({"a0":{"crestId":1001,"amount":2},"a1":{"crestId":1002,"amount":5}})", 10, 0, 1},
           {R"({})", 10, 3, 7},
           {R"({"a0":{"crestId":1001,"amount":0}})", 10, 0, 0},
           {R"({"a0":{"crestId":1001,"amount":1}})", 5, 2, 3},
       }) {
    const auto event = eventOf(fmt::format(R"({{"eventId":1,"rewardItemId":2101,"rewardLimit":{},"rewardCount":{},
        "exchangings":{}}})",
                                           each.limit, each.made, each.exchangings));
    EXPECT_EQ(event->CanClaimTimes(), each.times) << each.exchangings;
  }
}

// Three swords are seeded, but the one that knight 9 wears can't be given away, so the piece
// counts 2.
TEST_F(MuseumModel, GearPiecesCountOnlyStoredArms) {
  const auto event = eventOf(R"({"eventId":1,"rewardItemId":2101,"rewardLimit":3,
      "exchangings":{"a0":{"crestId":30101,"amount":2}}})");
  ASSERT_TRUE(event->pieces.at(0).isGear);
  EXPECT_EQ(event->pieces.at(0).ownNum, 2);
  EXPECT_EQ(event->pieces.at(0).categary, EventEntity::kGearCategory);
}

// Each key feeds one museum, and a type that is none of them, such as 99, gets the count of
// MUSEUM. An update replaces all three counts: the second answer names only the Hollowpeaks key,
// so MUSEUM falls from 2 to 0.
TEST_F(MuseumModel, EventCountsComeFromTheSeedAndAMissingKeyClearsOnlyTheCount) {
  museum->init(JSONParse::Parse(R"({"rtEvent":2,"reedmereRtEvent":1})"));
  EXPECT_TRUE(museum->HasEvent(Museum::MUSEUM));
  EXPECT_EQ(museum->getEventNum(Museum::REEDMERE_MUSEUM), 1);
  EXPECT_EQ(museum->getEventNum(Museum::HOLLOWPEAKS_MUSEUM), 0);
  EXPECT_EQ(museum->getEventNum(99), 2);
  museum->UpdateEventNum(JSONParse::Parse(R"({"hollowPeaksRtEvent":4})"));
  EXPECT_FALSE(museum->HasEvent(Museum::MUSEUM));
  EXPECT_EQ(museum->getEventNum(Museum::HOLLOWPEAKS_MUSEUM), 4);

  // These ids probe both ends of a range that includes 20410 and 21000. None of the four is in the
  // seeded item list, so the answer doesn't depend on it.
  EXPECT_FALSE(museum->isItemExist(20409));
  EXPECT_TRUE(museum->isItemExist(20410));
  EXPECT_TRUE(museum->isItemExist(21000));
  EXPECT_FALSE(museum->isItemExist(21001));
}

// Event 2 has no reward and is left out, so it can't be found by its id either. Event 3 belongs to
// a series and stands in both lists, which is why the ordered one still holds two.
TEST_F(MuseumModel, AFetchKeepsTheEventsWithARewardAndTheServersNote) {
  museum->init(Hash::make());
  museum->ReadEvents(JSONParse::Parse(R"({"ok":true,"data":{"events":{
      "a0":{"eventId":1,"rewardItemId":2101},"a1":{"eventId":2},
      "a2":{"eventId":3,"rewardItemId":2101,"seriesId":7,"seriesPhase":1}}}})"));
  ASSERT_EQ(museum->getOrderedEvents().size(), 2u);
  ASSERT_EQ(museum->getSeriesEvents().size(), 1u);
  EXPECT_EQ(museum->getSeriesEvents().front()->id, 3);
  EXPECT_EQ(museum->FindEventEntity(2), nullptr);

  // The fallback is read from the museum instead of being spelled out, so its wording can change
  // freely. An empty note and a missing one must both lead back to it.
  const std::string fallback = museum->getNoEventDes();
  for (const char* note : {R"("note":"",)", ""}) {
    museum->ReadEvents(JSONParse::Parse(fmt::format(R"({{"ok":true,"data":{{{}"events":{{}}}}}})", note)));
    EXPECT_EQ(museum->getNoEventDes(), fallback);
  }
  museum->ReadEvents(JSONParse::Parse(R"({"ok":true,"data":{"note":"Closed for repairs","events":{}}})"));
  EXPECT_EQ(museum->getNoEventDes(), "Closed for repairs");
  EXPECT_TRUE(museum->getOrderedEvents().empty());
}

TEST_F(MuseumModel, ArtifactCategoriesFollowTheirOrderOrTheDefaultOne) {
  // The order is spliced in ahead of "events", so a text that isn't empty must end with its own
  // comma. The result is dereferenced unchecked, which suits only answers with "ok": true, as a
  // refused one yields nothing.
  const auto categories = [this](std::string_view order) {
    std::vector<int> numbers;
    const auto read = museum->ReadArtifactCategories(JSONParse::Parse(fmt::format(
        R"({{"ok":true,"data":{{{}"events":{{"a0":{{"category":3,"rewardItemId":2101}},
            "a1":{{"category":1,"rewardItemId":2101}},"a2":{{"category":12,"rewardItemId":2101}},
            "a3":{{"category":3,"rewardItemId":2101}}}}}}}})",
        order)));
    for (const auto& category : *read) numbers.push_back(category->category);
    return numbers;
  };
  // The two rows of category 3 merge into one category, and 12 is dropped under either order. In
  // categoryOrder the key names the category and the value its place, so c3 with 0 comes first.
  EXPECT_EQ(categories(""), (std::vector<int>{1, 3}));
  EXPECT_EQ(categories(R"("categoryOrder":{"c3":0,"c1":1},)"), (std::vector<int>{3, 1}));
  EXPECT_FALSE(museum->ReadArtifactCategories(JSONParse::Parse(R"({"ok":false})")));
}

// The player asked for 5, but the server granted 3, and its number counts: 3 * 2 = 6 pieces leave
// 1 of the 7, and 3 rewards arrive. One piece is fewer than the 2 needed, so the event stops being
// claimable at once.
TEST_F(MuseumModel, AClaimWhoseBatchWasCorrectedTakesThatManyAndSaysSo) {
  museum->ReadEvents(JSONParse::Parse(R"({"ok":true,"data":{"events":{"a0":{"eventId":1,"rewardItemId":2101,
      "rewardLimit":10,"exchangings":{"a0":{"crestId":1001,"amount":2}}}}}})"));
  const auto event = museum->FindEventEntity(1);
  event->batch = 5;
  museum->OnClaimEventOk(1, JSONParse::Parse(R"({"ok":true,"batchCount":3,"reward":{"2101":3}})"));
  EXPECT_EQ(event->batch, 3);
  EXPECT_EQ(event->changedQuantity, 3);
  EXPECT_EQ(MyItems::instance().countForItem(1001), 1);
  EXPECT_EQ(MyItems::instance().countForItem(2101), 3);
  EXPECT_EQ(event->pieces.at(0).ownNum, 1);
  EXPECT_FALSE(event->canClaim);

  // Without a reward nothing is taken; a refused answer changes nothing at all.
  museum->OnClaimEventOk(1, JSONParse::Parse(R"({"ok":true})"));
  museum->OnClaimEventOk(1, JSONParse::Parse(R"({"ok":false,"reward":{"2101":1}})"));
  EXPECT_EQ(MyItems::instance().countForItem(2101), 3);
  EXPECT_EQ(event->changedQuantity, 3);
}

// Either stored sword would pay for this, so the test shows that the server's choice, 205, is the
// one removed. The rewarded arm 9 is a kAmulet and marked as new; it doesn't add to the sword
// piece, which drops from 2 to 1.
TEST_F(MuseumModel, AGearClaimTakesTheArmsThatTheAnswerNames) {
  museum->ReadEvents(JSONParse::Parse(R"({"ok":true,"data":{"events":{"a0":{"eventId":1,"rewardItemId":2101,
      "rewardLimit":1,"exchangings":{"a0":{"crestId":30101,"amount":1}}}}}})"));
  museum->OnClaimEventOk(1, JSONParse::Parse(R"({"ok":true,"reward":{"2101":1},"consumeGear":{"30101":{"a0":205}},
      "rewardGear":{"g9":{"uid":9,"gid":30301,"r":4,"t":3,"knight":0,"status":0}}})"));
  const Weaponry& armoury = GearManager::Instance().GearWeaponry();
  EXPECT_EQ(armoury.GetArm(205), nullptr);
  ASSERT_NE(armoury.GetArm(101), nullptr);
  ASSERT_NE(armoury.GetArm(9), nullptr);
  EXPECT_TRUE(armoury.GetArm(9)->IsNew());
  EXPECT_EQ(museum->FindEventEntity(1)->pieces.at(0).ownNum, 1);
}

TEST_F(MuseumModel, AClaimAnsweredAfterAFetchDroppedItsEventStillPaysAndTakesItsPieces) {
  museum->ReadEvents(JSONParse::Parse(R"({"ok":true,"data":{"events":{"a0":{"eventId":1,"rewardItemId":2101,
      "rewardLimit":3,"exchangings":{"a0":{"crestId":1001,"amount":2},"a1":{"crestId":30101,"amount":1}}}}}})"));
  // Holding the record here keeps it usable after the next fetch has emptied the museum's list.
  // The claim's answer can then still tell which pieces to take.
  const Shared<EventEntity> claimed = museum->FindEventEntity(1);
  // The tab was opened again while the claim was on its way, and the event had ended by then.
  museum->ReadEvents(JSONParse::Parse(R"({"ok":true,"data":{"events":{}}})"));
  ASSERT_EQ(museum->FindEventEntity(1), nullptr);
  const Hash paid = JSONParse::Parse(R"({"ok":true,"batchCount":1,"reward":{"2101":1},
      "consumeGear":{"30101":{"a0":205}}})");

  // A record of another event is not this answer's.
  museum->OnClaimEventOk(2, paid, claimed);
  EXPECT_EQ(MyItems::instance().countForItem(2101), 0);

  // The id matches the record this time, so one batch is settled through it: 7 - 2 leaves 5 of
  // item 1001, and arm 205 goes.
  museum->OnClaimEventOk(1, paid, claimed);
  EXPECT_EQ(MyItems::instance().countForItem(2101), 1);
  EXPECT_EQ(MyItems::instance().countForItem(1001), 5);
  EXPECT_EQ(GearManager::Instance().GearWeaponry().GetArm(205), nullptr);
  EXPECT_NE(GearManager::Instance().GearWeaponry().GetArm(101), nullptr);
  EXPECT_EQ(claimed->changedQuantity, 1);
  EXPECT_EQ(claimed->pieces.at(0).ownNum, 5);
}

TEST_F(MuseumModel, AnEventWithGearIsClaimableOnceItsArmsAreChosen) {
  GearExchangeMan& exchange = GearExchangeMan::Instance();
  const auto needsGear = eventOf(R"({"eventId":1,"rewardItemId":2101,"rewardLimit":3,
      "exchangings":{"a0":{"crestId":1001,"amount":2},"a1":{"crestId":30101,"amount":1}}})");
  const auto other = eventOf(R"({"eventId":2,"rewardItemId":2101,"rewardLimit":3,
      "exchangings":{"a0":{"crestId":30101,"amount":1}}})");
  // Enough stock isn't sufficient for an event with gear: it must be the current target and have
  // its arms chosen. The first check fails on both counts, the second only on the arms.
  EXPECT_FALSE(exchange.CanClaimEvent(*needsGear));
  exchange.UpdateTargetEvent(needsGear);
  EXPECT_FALSE(exchange.CanClaimEvent(*needsGear));
  EXPECT_TRUE(exchange.GetSelectedGears(kAmulet).empty());
  // Asking for the arms of a gear that has none chosen must not add an empty entry to the map, as
  // indexing a std::map would.
  EXPECT_FALSE(exchange.GetSelectMap().contains(kAmulet));
  exchange.StoreExchangePlayerIdList(kSword, {101});
  EXPECT_TRUE(exchange.CanClaimEvent(*needsGear));
  EXPECT_TRUE(exchange.IsGearSelected(kSword, 101));

  // Setting the same target again keeps the choice, so a refresh doesn't cost the player the
  // chosen arms. A different target clears it, and the earlier event stops being claimable.
  exchange.UpdateTargetEvent(needsGear);
  EXPECT_TRUE(exchange.CanClaimEvent(*needsGear));
  exchange.UpdateTargetEvent(other);
  EXPECT_FALSE(exchange.CanClaimEvent(*needsGear));
  EXPECT_TRUE(exchange.GetSelectMap().empty());
}

TEST_F(MuseumModel, ChosenArmsTravelJoinedAndImprovedOnesAskFirst) {
  // A gear without chosen arms keeps its key with an empty text rather than vanishing from the
  // map.
  EXPECT_EQ(GearExchangeMan::GenerateIdStrMap({{kSword, {101, 205}}, {kAmulet, {}}}),
            (std::map<int, std::string>{{kSword, "101,205"}, {kAmulet, ""}}));
  Weaponry& armoury = GearManager::Instance().GearWeaponry();
  EXPECT_FALSE(GearExchangeMan::AreSelectedGearsEnhancedOrUpgraded({{kSword, {101}}}));
  EXPECT_TRUE(GearExchangeMan::AreSelectedGearsEnhancedOrUpgraded({{kSword, {101, 205}}}));
  armoury.GetArm(101)->SetStarLevel(5);
  // A raised star level alone doesn't count as an improvement, and 77, which no arm has, is passed
  // over. A skill level of 2 does count.
  EXPECT_FALSE(GearExchangeMan::AreSelectedGearsEnhancedOrUpgraded({{kSword, {101, 77}}}));
  armoury.GetArm(101)->SetSkillLevel(2);
  EXPECT_TRUE(GearExchangeMan::AreSelectedGearsEnhancedOrUpgraded({{kSword, {101}}}));
  // An arm starts on its star level's threshold: only what was fed to it beyond that counts.
  const Shared<Arm> fresh = armoury.GetArm(300);
  ASSERT_TRUE(fresh);
  // The spear's row is the one with thresholds, and star level 1 starts at 250. So 250 isn't an
  // improvement and 251 is. The selection still lists arm 300 under kSword, as the arm is looked
  // up by its uid.
  fresh->SetGDSID(kSpear);
  fresh->SetStarLevel(1);
  fresh->SetExperence(250);
  ASSERT_EQ(GearManager::GetArmExperence(kSpear, 1), 250);
  EXPECT_FALSE(GearExchangeMan::AreSelectedGearsEnhancedOrUpgraded({{kSword, {300}}}));
  fresh->SetExperence(fresh->Experence() + 1);
  EXPECT_TRUE(GearExchangeMan::AreSelectedGearsEnhancedOrUpgraded({{kSword, {300}}}));
}

// Only the second skill field differs from 20000000, so one skill results, stored under its
// position 1, counting from 0. The arm belongs to nobody yet, hence the player id 0.
TEST_F(MuseumModel, AShownArmComesFromItsTableRow) {
  const auto arm = GearDataFactory::CreateArm(kAmulet);
  EXPECT_EQ(arm->GDSID(), kAmulet);
  EXPECT_EQ(arm->Rare(), 4);
  EXPECT_EQ(arm->Attack(), 120);
  EXPECT_EQ(arm->HP(), 340);
  EXPECT_EQ(arm->TroopLimit(), 25);
  EXPECT_EQ(arm->SkillLevel(), 1);
  ASSERT_EQ(arm->ArmSkills().size(), 1u);
  EXPECT_EQ(arm->ArmSkills().at(1)->ID(), 5101);
  EXPECT_EQ(arm->ArmSkills().at(1)->Position(), 1);
  EXPECT_EQ(arm->PlayerID(), 0);
}

// The piece with crestId 0 is skipped, and of the other two 5 / 5 = 1 binds. With no pieces there
// is nothing to bound the count, so b reaches the largest int, yet its "available" of 0 still
// forbids a claim. Sorting puts claimable ones first and then goes by orderIndex: c with 2, a with
// 5, and b last despite its 1.
TEST_F(MuseumModel, ArtifactsCountTheirPiecesAndSortClaimableOnesFirst) {
  const auto artifactOf = [](std::string_view json) {
    auto artifact = makeShared<Artifact>();
    artifact->initArtifact(JSONParse::Parse(json));
    return artifact;
  };
  const auto a = artifactOf(R"({"eventId":1,"rewardItemId":2101,"orderIndex":5,
      "exchangings":{"a0":{"crestId":1001,"amount":2},"a1":{"crestId":1002,"amount":5},"a2":{"crestId":0,"amount":1}}})");
  EXPECT_EQ(a->pieces.size(), 2u);
  EXPECT_EQ(a->CanClaimTimes(), 1);
  EXPECT_EQ(a->available, Artifact::kNoAvailable);
  EXPECT_TRUE(a->CanClaim());
  const auto b = artifactOf(R"({"eventId":2,"rewardItemId":2101,"orderIndex":1,"available":0})");
  EXPECT_EQ(b->CanClaimTimes(), std::numeric_limits<int>::max());
  EXPECT_FALSE(b->CanClaim());
  const auto c = artifactOf(R"({"eventId":3,"rewardItemId":2101,"orderIndex":2})");
  EXPECT_FALSE(Artifact().initArtifact(JSONParse::Parse(R"({"eventId":4,"rewardItemId":0})")));

  ArtifactCategory category;
  category.artifactList = {a, b, c};
  category.Sort();
  EXPECT_EQ(category.artifactList, (std::vector<Shared<Artifact>>{c, a, b}));
}

// As with events the granted 3 replaces the 5 asked for, and 6 of 7 pieces go. Here, however, the
// batch returns to 1 afterwards, where an event keeps the granted number. A refused answer leaves
// even "available" alone.
TEST_F(MuseumModel, AnArtifactClaimTakesItsPiecesAndKeepsWhatTheServerStillOffers) {
  const auto artifact = makeShared<Artifact>();
  artifact->initArtifact(JSONParse::Parse(R"({"eventId":1,"rewardItemId":2101,
      "exchangings":{"a0":{"crestId":1001,"amount":2}}})"));
  artifact->batch = 5;
  artifact->OnClaimOK(JSONParse::Parse(R"({"ok":true,"batchCount":3,"reward":{"2101":3},"available":4})"));
  EXPECT_EQ(MyItems::instance().countForItem(1001), 1);
  EXPECT_EQ(artifact->available, 4);
  EXPECT_EQ(artifact->batch, 1);

  artifact->batch = 2;
  artifact->OnClaimOK(JSONParse::Parse(R"({"ok":false,"available":0})"));
  EXPECT_EQ(artifact->batch, 2);
  EXPECT_EQ(artifact->available, 4);
}

/// The city shows it over the museum while an exchange runs, and would otherwise hold all of the decorations' sheet for
/// it, which only the store's screens need.
TEST(MuseumPictures, TheLightOverTheMuseumLiesOnTheSheetOfTheTownsSigns) {
  // The texture comparisons below mean something only for a picture that was found, so a missing
  // one ends the test here.
  const engine::Picture light = engine::Picture::find("RoundTower_icon2");
  ASSERT_TRUE(light);
  EXPECT_EQ(light.texture(), engine::Picture::find("Atlas/city/levelup_icon_1").texture());
  EXPECT_NE(light.texture(), engine::Picture::find("Textures/UI/decoration/payment_light").texture());
}

TEST(MuseumCountChooser, KeepsTypedCountsInRangeAndFallsBackWhenNoDigitIsLeft) {
  CountChooser chooser;
  // The most is 7 and the default 1. Letters are stripped before the range applies, so "12a"
  // becomes 12 and then 7.
  chooser.setRange(7, 1);
  EXPECT_EQ(chooser.filter("12a"), "7") << "digits beyond what the pieces pay for stop at the most";
  EXPECT_EQ(chooser.filter("x3y"), "3");
  EXPECT_EQ(chooser.filter("abc"), "") << "no digit shows an empty field";
  EXPECT_EQ(chooser.done("abc"), "1") << "and leaving it so brings back the default";
  EXPECT_EQ(chooser.done("5"), "5");
  chooser.setRange(0, 1);
  EXPECT_EQ(chooser.start(), 0) << "nothing to exchange offers 0, not the default";
  EXPECT_EQ(chooser.done(""), "0");
  EXPECT_EQ(chooser.filter("4"), "");
}

}  // namespace
}  // namespace vellgard
