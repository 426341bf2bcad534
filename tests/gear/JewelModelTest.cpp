/*
 * Checks how jewel rows, socket rows, owned counts and combining behave, first as plain logic and
 * then through the widgets that show them. The fixture loads a small jewel table and the socket
 * costs into shared stores, and a restart event at its end clears them, so each test starts from
 * the same rows. Containers and the combine model report to observers, which write each notice
 * down as text, so the tests can compare order as well as content. The last tests give a screen
 * models that merely record its requests.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "gear/GearTables.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelContainerModel.h"
#include "gear_views/JewelEmbedControllers.h"
#include "gear_views/JewelGDS.h"
#include "gear_views/JewelIconWidgets.h"
#include "gear_views/JewelItemSelection.h"
#include "gear_views/JewelModelProvider.h"
#include "gear_views/JewelSocketsManager.h"
#include "items/MyItems.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

// Each effect is written as "kind_value". The two that tests vary, e3 and e5, are parameters, so a
// test can pass another value or a text that does not parse.
std::string row(int id, int kind, int level, const std::string& e3 = "2_150", const std::string& e5 = "1_40") {
  return fmt::format(R"("{0}":{{"itemId":{0},"icon":"Shape1","typeId":{1},"level":{2},"might":120,"combine_cnt":3,)"
                     R"("rune_cnt":2,"remove_gem":20,"e1":"1_40","e2":"1_24","e3":"{3}","e4":"1_24","e5":"{4}"}})",
                     id, kind, level, e3, e5);
}

// In the format string doubled braces are literal, so "{{{}}}" puts the joined rows inside one
// pair of braces.
std::string table(const std::vector<std::string>& rows) {
  return fmt::format(R"({{"ok":true,"ver":3,"data":{{{}}}}})", fmt::join(rows, ","));
}

class Jewels : public ScratchDevice {
 protected:
  Jewels() {
    // 3103 and 3104 are neighbouring levels of kind 1, so the first upgrades to the second. 3104
    // has a malformed e5 and 3401 a malformed e3.
    load(table({row(3103, 1, 3), row(3104, 1, 4, "2_150", "40"), row(3401, 2, 1, "x_1"), row(3501, 3, 1),
                row(3801, 6, 1), row(3901, 7, 2)}));
    // Costs are lists joined by dashes, with one entry for each socket. The level limits are 4 for
    // kind 1 and 0 for kind 3.
    GearSysUnlockGDS::instance().setData(
        R"({"ok":true,"ver":1,"data":{"unlockdrills":"0-2-4-8-3-6","unlockslotgems":"0-100-2x0-400-300-600",)"
        R"("embedmaxlevel":{"c1":{"reqTarget":1,"value":4},"c3":{"reqTarget":3,"value":0}}}})",
        "gearSysUnlock", true, false);
  }
  ~Jewels() override { RestartEventTrigger::OnRestart(); }

  // ASSERT macros need a function that returns void, so loading has its own. A failure leaves this
  // function but not its caller.
  static void load(const std::string& text) {
    ASSERT_TRUE(JewelGDS::Instance().setData(text, "jgds", false, true));
    ASSERT_TRUE(JewelGDS::Instance().LoadFromLocal());
  }
  // Looks the id up in the table as it is now; a row taken earlier keeps its old content.
  static JewelRow jewel(int id) { return JewelGDS::Instance().GetJewelData(id); }
};

TEST_F(Jewels, EachRowReadsItsEffectsAndItsNextLevel) {
  const auto third = jewel(3103);
  ASSERT_TRUE(third);
  // The text "2_150" under e3 becomes slot 3, kind 2, value 150.
  EXPECT_EQ(third->effects[3], (JewelEffect{3, 2, 150}));
  // The index follows the names e1 to e5, so place 0 stays empty.
  EXPECT_FALSE(third->effects[0]);
  ASSERT_TRUE(third->upgradeResult);
  // The next level is the row of the same kind one level up: kind 1, level 3 leads to kind 1,
  // level 4.
  EXPECT_EQ(third->upgradeResult->id, 3104);
  EXPECT_FALSE(third->upgradeResult->upgradeResult);  // no fifth level
  EXPECT_FALSE(jewel(3104)->effects[5]);              // a single number is no effect
  EXPECT_TRUE(jewel(3104)->effects[1]);
  EXPECT_FALSE(jewel(3401)->effects[3]);  // nor is a kind that is no number
  EXPECT_FALSE(jewel(3401)->upgradeResult);
  // The two socket values that stand for "open" and "locked" are no jewels, so looking them up
  // gives nothing.
  EXPECT_FALSE(jewel(20000000));
  EXPECT_FALSE(jewel(0));
}

TEST_F(Jewels, ARowHeldStaysWholeWhenTheTableIsReplaced) {
  // A row in use must survive a reload together with its link to the next level. The held one
  // still reads 150 and leads to 3104, while a new lookup reads 999 and finds no next level, as
  // the new table lacks 3104.
  const auto held = jewel(3103);
  load(table({row(3103, 1, 3, "2_999")}));
  EXPECT_EQ(held->effects[3]->value, 150);
  EXPECT_EQ(held->upgradeResult->id, 3104);
  EXPECT_EQ(jewel(3103)->effects[3]->value, 999);
  EXPECT_FALSE(jewel(3103)->upgradeResult);
  EXPECT_FALSE(jewel(3104));
}

TEST_F(Jewels, AnEmptyCachedTableFallsBackAndARestartForgetsTheRows) {
  // The empty table is accepted as an answer; it is the load after it that has to look elsewhere
  // for rows.
  ASSERT_TRUE(JewelGDS::Instance().setData(R"({"ok":true,"ver":4,"data":{}})", "jgds", false, true));
  JewelGDS::Instance().LoadFromLocal();
  // Without rows in the cache the built-in copy counts, and without that the rows in use stay.
  ASSERT_TRUE(jewel(3103) || jewel(3101));
  RestartEventTrigger::OnRestart();
  // The fixture's destructor relies on this to keep one test's rows out of the next.
  EXPECT_FALSE(JewelGDS::Instance().Loaded());
}

TEST_F(Jewels, SocketValuesAndCostsReadAsTheyMean) {
  // One number carries three meanings: 0 is a locked socket, 20000000 an open one without a jewel,
  // and 3103 the id of the jewel inside.
  EXPECT_TRUE(JewelCommonLogic::IsJewelSocketEmpty(20000000));
  EXPECT_FALSE(JewelCommonLogic::IsJewelSocketEmbeded(20000000));
  EXPECT_TRUE(JewelCommonLogic::IsJewelSocketLocked(0));
  EXPECT_FALSE(JewelCommonLogic::IsJewelSocketEmbeded(0));
  EXPECT_TRUE(JewelCommonLogic::IsJewelSocketEmbeded(3103));
  EXPECT_EQ(JewelCommonLogic::GetRemoveConsumerExpense(3103), 2);
  EXPECT_EQ(JewelCommonLogic::GetRemoveStarsilverExpense(3103), 20);
  // An open socket has nothing to take out, so it costs 0.
  EXPECT_EQ(JewelCommonLogic::GetRemoveConsumerExpense(20000000), 0);
  // Starting at -1 shows that both outputs are written, even for an icon value that gives 0 and 0.
  int category = -1, level = -1;
  JewelCommonLogic::GetJewelIconValue(42, category, level);
  EXPECT_EQ(category, 0);
  EXPECT_EQ(level, 0);
  auto& sockets = JewelSocketsManager::Instance();
  // Sockets count from 0, so index 3 of "0-2-4-8-3-6" is 8. The list has six entries, which puts 6
  // and -1 outside it, and those cost 0.
  EXPECT_EQ(sockets.GetUnlockConsumerExpense(3), 8);
  EXPECT_EQ(sockets.GetUnlockConsumerExpense(6), 0);
  EXPECT_EQ(sockets.GetUnlockConsumerExpense(-1), 0);
  EXPECT_EQ(sockets.GetUnlockStarsilverExpense(1), 0);  // a list with a part that is no number is no list
}

TEST_F(Jewels, EffectsShowAsTroopsOrAsShares) {
  // Kind 3 is shown as a plain number. The other kinds here are hundredths of a percent, so 150
  // reads as 1.50 %.
  EXPECT_EQ(JewelCommonLogic::GetJewelEffectValueString({1, 3, 25}), "25");
  EXPECT_EQ(JewelCommonLogic::GetJewelEffectValueString({1, 1, 150}), "1.50 %");
  EXPECT_EQ(JewelCommonLogic::GetJewelEffectValueString({1, 9, 2500}), "25.00 %");
  // 150000 / 100 is 1500, shown with a thousands separator.
  EXPECT_EQ(JewelCommonLogic::GetJewelEffectValueString({1, 1, 150000}), "1,500.00 %");
  EXPECT_EQ(JewelCommonLogic::GetJewelEffectValueString({1, 5, -2500}), "-25.00 %");
  EXPECT_EQ(JewelCommonLogic::GetEffectString(std::nullopt), "");
  // The kind of arm picks the effect slot, so arm 3 reads e3. An arm without a slot or an unknown
  // jewel gives no effect.
  EXPECT_EQ(JewelCommonLogic::GetJewelEffectByWeaponType(3, 3103), (JewelEffect{3, 2, 150}));
  EXPECT_FALSE(JewelCommonLogic::GetJewelEffectByWeaponType(9, 3103));
  EXPECT_FALSE(JewelCommonLogic::GetJewelEffectByWeaponType(1, 77));
}

TEST_F(Jewels, TheTopLevelAndTheCountDecideWhatCombines) {
  // The limit for kind 1 is 4: level 3 is below it and level 4 reaches it.
  EXPECT_FALSE(JewelCommonLogic::IsJewelMaxLevel(jewel(3103)));
  EXPECT_TRUE(JewelCommonLogic::IsJewelMaxLevel(jewel(3104)));
  EXPECT_FALSE(JewelCommonLogic::IsJewelMaxLevel(jewel(3501)));  // a limit of 0 is none
  // Combining takes three of a jewel, so two are not enough and three are.
  EXPECT_FALSE(JewelCommonLogic::CanJewelBeUpgraded({jewel(3103), 2}));
  EXPECT_TRUE(JewelCommonLogic::CanJewelBeUpgraded({jewel(3103), 3}));
  // At the top level no count helps, not even 30.
  EXPECT_FALSE(JewelCommonLogic::CanJewelBeUpgraded({jewel(3104), 30}));
  EXPECT_FALSE(JewelCommonLogic::CanJewelBeUpgraded(nullptr));
}

TEST_F(Jewels, ListsPutCritJewelsFirstAndWhatCannotCombineLast) {
  std::vector<JewelViewObject> jewels{{jewel(3501), 1}, {jewel(3103), 1}, {jewel(3901), 1},
                                      {jewel(3801), 1}, {jewel(3401), 1}, {jewel(3104), 9}};
  // The comparator returns a negative number when a comes first. Testing for less than 0 gives the
  // strict order that sorting needs, and jewels that compare equal keep their places.
  std::ranges::stable_sort(jewels,
                           [](const auto& a, const auto& b) { return JewelViewObjectComparator::Compare(a, b) < 0; });
  std::vector<int> ids;
  for (const auto& entry : jewels) ids.push_back(entry.jewelData->id);
  // By kind the order is 6, 7, 1, 2, 3. Within kind 1, 3104 comes after 3103 in spite of its nine
  // copies, because it is at the top level.
  EXPECT_EQ(ids, (std::vector<int>{3801, 3901, 3103, 3104, 3401, 3501}));
  // Within a kind: a combinable level 3 before a level 1 that lacks jewels, and the top level last.
  const JewelViewObject enough{jewel(3103), 3}, shortOne{jewel(3103), 1}, top{jewel(3104), 9};
  EXPECT_LT(JewelViewObjectComparator::Compare(enough, top), 0);
  // Both sides hold the same row 3103, so the counts alone decide: 1 is short of the three needed
  // and comes later.
  EXPECT_GT(JewelViewObjectComparator::Compare(shortOne, enough), 0);
}

TEST_F(Jewels, TheEmbeddingListPutsHigherLevelsFirstWithinAKind) {
  // This replaces the whole table, so the rows below must be looked up after it. 3105 and 3902 are
  // not among the fixture's rows.
  load(table({row(3103, 1, 3), row(3105, 1, 5), row(3801, 6, 1), row(3902, 7, 2), row(3501, 3, 1)}));
  std::vector<JewelViewObject> jewels{
      {jewel(3103), 1}, {jewel(3801), 1}, {jewel(3902), 1}, {jewel(3105), 1}, {jewel(3501), 1}};
  std::ranges::stable_sort(
      jewels, [](const auto& a, const auto& b) { return JewelEmbedViewObjectComparator::Compare(a, b) < 0; });
  std::vector<int> ids;
  for (const auto& entry : jewels) ids.push_back(entry.jewelData->id);
  // Kind still goes before level: 3801 at level 1 precedes 3902 at level 2. Level counts only
  // between 3105 and 3103, which share a kind.
  EXPECT_EQ(ids, (std::vector<int>{3801, 3902, 3105, 3103, 3501}));
}

// Puts the notices of both models into one list of strings, so their order can be checked too. The
// count in a notice is the new total, not the change.
struct Heard : IJewelSocketModelObserver, IJewelContainerModelObserver {
  std::vector<std::string> events;
  void OnGearSocketInfoChanged(int gearId, const std::vector<int>& row) override {
    events.push_back(fmt::format("sockets {} {}", gearId, fmt::join(row, ",")));
  }
  void OnAddJewelUserData(const JewelUserData& entry) override {
    events.push_back(fmt::format("add {} {}", entry.data->id, entry.count));
  }
  void OnUpdateJewelUserData(const JewelUserData& entry) override {
    events.push_back(fmt::format("update {} {}", entry.data->id, entry.count));
  }
  void OnDestoryJewelUserData(int id) override { events.push_back(fmt::format("gone {}", id)); }
};

TEST_F(Jewels, SocketRowsStartWithOneOpenAndTakeTheListAnswer) {
  auto& sockets = JewelSocketsManager::Instance();
  // An arm that nothing is known about gets six sockets, the first open and the rest locked.
  EXPECT_EQ(sockets.GetJewelSockets(7), (std::vector<int>{20000000, 0, 0, 0, 0, 0}));
  // The answer is keyed by arm id and may leave slots out; those read as locked. The key "x" is no
  // id and must not stop 981 from being read.
  sockets.InitWithData(JSONParse::Parse(R"({"ok":true,"data":{"981":{"slot1":20000000,"slot2":4230},"x":{}}})"));
  EXPECT_EQ(sockets.GetJewelSockets(981), (std::vector<int>{20000000, 4230, 0, 0, 0, 0}));
  // A row must have six values. This one has five, so it is refused and the second socket keeps
  // 4230.
  sockets.SetSocketValue(981, std::vector<int>{1, 2, 3, 4, 5});
  EXPECT_EQ(sockets.GetJewelSockets(981)[1], 4230);
  sockets.SetSocketValue(55, 2, 3103);
  // Setting one socket of an unknown arm starts from a row of zeros, so the first socket is locked
  // here, unlike in the default row.
  EXPECT_EQ(sockets.GetJewelSockets(55), (std::vector<int>{0, 0, 3103, 0, 0, 0}));
  // Socket 2 holds 3103, which costs two runes to take out; socket 0 is locked and costs nothing.
  EXPECT_EQ(sockets.GetRemoveConsumerExpense(55, 2), 2);
  EXPECT_EQ(sockets.GetRemoveStarsilverExpense(55, 0), 0);
  sockets.RemoveGearSocket(55);
  // Once its row is removed the arm is unknown again and reads as the default.
  EXPECT_EQ(sockets.GetJewelSockets(55)[0], 20000000);
}

TEST_F(Jewels, OneContainerAtATimeAndObserversOnce) {
  auto& sockets = JewelSocketsManager::Instance();
  JewelContainerModelBase first, second;
  sockets.RegisterContainerModel(&first);
  // Registering the same container twice is allowed; it is a second, different one that throws.
  sockets.RegisterContainerModel(&first);
  EXPECT_THROW(sockets.RegisterContainerModel(&second), std::logic_error);
  // Taking away a container that was not registered changes nothing, so the first still holds the
  // place and the next attempt throws again.
  sockets.UnRegisterContainerModel(&second);
  EXPECT_THROW(sockets.RegisterContainerModel(&second), std::logic_error);
  sockets.UnRegisterContainerModel(&first);
  EXPECT_NO_THROW(sockets.RegisterContainerModel(&second));
  // The manager outlives these local containers, so the last one has to be taken out before it
  // goes out of scope.
  sockets.UnRegisterContainerModel(&second);
}

TEST_F(Jewels, TheContainerCountsAndTellsItsObservers) {
  JewelContainerModelBase container;
  Heard heard;
  container.RegisterObserver(&heard);
  // Registered twice, the observer must still hear each change once, as the list at the end shows.
  container.RegisterObserver(&heard);
  // A count of 0 throws in both directions and sends no notice.
  EXPECT_THROW(container.AddJewel(3103, 0), std::invalid_argument);
  EXPECT_THROW(container.DestoryJewel(3103, 0), std::invalid_argument);
  auto copy = container.AddJewel(3103, 5);
  ASSERT_TRUE(copy);
  // The caller gets a copy: setting it to 99 leaves the container at 5, and two more make 7.
  copy->count = 99;
  EXPECT_EQ(container.AddJewel(3103, 2)->count, 7);
  EXPECT_FALSE(container.AddJewel(77, 1));  // no such jewel
  EXPECT_TRUE(container.DestoryJewel(3103, 3));
  // Destroying a jewel that is not owned returns false and tells nobody.
  EXPECT_FALSE(container.DestoryJewel(3401, 1));
  // 7 less 3 leaves 4, and taking those 4 removes the entry, so observers hear "gone" and not an
  // update to 0.
  EXPECT_TRUE(container.DestoryJewel(3103, 4));
  EXPECT_TRUE(container.GetJewelUserDataList().empty());
  EXPECT_EQ(heard.events, (std::vector<std::string>{"add 3103 5", "update 3103 7", "update 3103 4", "gone 3103"}));
}

TEST_F(Jewels, TheBagBackedContainerCountsWhatTheBagHolds) {
  Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i3103":{"category":17}}}})", true);
  auto& items = MyItems::instance();
  // The bag starts with three, so the container must count from there: adding two gives 5, not 2.
  items.init(JSONParse::Parse(R"({"items":{"i3103":3}})"));
  // Nothing has read the bag yet when the first jewels come back to it.
  JewelContainerModelImpl container;
  EXPECT_EQ(container.AddJewel(3103, 2)->count, 5);
  // The bag itself has to rise as well, because the container keeps its counts there.
  EXPECT_EQ(items.countForItem(3103), 5);
  EXPECT_EQ(container.GetJewelUserDataList().at(3103).count, 5);
  container.DestoryJewel(3103, 4);
  EXPECT_EQ(container.GetJewelUserDataList().at(3103).count, 1);
  container.DestoryJewel(3103, 1);
  // At 0 the jewel leaves the list instead of staying with an empty count.
  EXPECT_FALSE(container.GetJewelUserDataList().contains(3103));
  // The bag was filled for this test, so it is dropped before the next one.
  PerSession<MyItems>::drop();
}

TEST_F(Jewels, TheDetailNamesTheKindOfArmWhoseShareItPicksOut) {
  auto& detail = Node::create("detail").add<JewelGearDetailWidget>();
  auto& kind = Node::create("kind", &detail.node()).add<GearTypeIconWidget>();
  // Only this icon is connected; the detail has to manage without its other parts.
  detail.highlightGearTypeIcon = &kind;
  detail.InitWithJewelDataAndGearType(jewel(3103), 3);
  EXPECT_TRUE(kind.node().active());
  EXPECT_EQ(kind.GearType(), 3);
  detail.InitWithJewelDataAndGearType(jewel(3103), 0);
  EXPECT_FALSE(kind.node().active()) << "no arm, no share picked out";
}

TEST_F(Jewels, TheOwnedRunesAreRedWhenShortAndBoldOnlyWhenMoreThanEnough) {
  auto& popup = Node::create("remove").add<JewelPopupRemoveUnlock>();
  auto& owned = Node::create("owned", &popup.node()).add<engine::PaneLabel>();
  auto& pay = Node::create("pay", &popup.node()).add<engine::PaneButton>();
  popup.tokenOwned = &owned;
  popup.tokenButton = &pay;
  const Color enough{0.2f, 0.5f, 0.2f, 1}, shortOf{0.7f, 0.1f, 0.1f, 1};
  popup.tokenOwnedColor = enough;
  popup.tokenOwnedColorInsufficient = shortOf;
  // The state must be set before Init, which uses it to choose what is being paid for: here,
  // taking a jewel out.
  popup.state = JewelSocketWidget::SocketState::Embed;
  // Taking out jewel 3103 costs two runes.
  const struct {
    // Against a price of two, 1 is short, so red and not payable; 2 is exact, so plain and
    // payable; 3 is more than enough, so bold.
    int runes;
    bool red, bold, payable;
  } cases[] = {{1, true, false, false}, {2, false, false, true}, {3, false, true, true}};
  for (const auto& [runes, red, bold, payable] : cases) {
    // The same pop-up is filled three times, so each Init must also undo the look of the one
    // before.
    popup.Init(0, 3103, runes, nullptr);
    EXPECT_EQ(owned.style.normal.textColor == shortOf, red) << runes << " runes";
    EXPECT_EQ(owned.style.text.weight == engine::Weight::Bold, bold) << runes << " runes";
    EXPECT_EQ(pay.isEnabled(), payable) << runes << " runes";
  }
}

TEST_F(Jewels, TheEmbeddingScreenLightsTheArmsSkillAndLegendaryStars) {
  using Row = std::vector<std::string>;
  auto& view = Node::create("gear").add<JewelEmbedView>();
  auto& skills = Node::create("skills", &view.node()).add<Views::Common::VistaFiniteStateIndicator>();
  auto& legend = Node::create("legend", &view.node()).add<Views::Common::VistaFiniteStateIndicator>();
  view.gearStarLevel = &skills;
  view.legendaryStarLevel = &legend;
  Models::Gear::GearViewObject gear;
  // The skill indicator gets one place for each attribute, so four attributes at star level 2 give
  // two lit places and two dark ones.
  gear.skillAttributes.resize(4);
  gear.starLevel = 2;
  gear.isLegend = true;
  // Five places fill from the right, and a second round raises them to "2". With 7 stars all five
  // are lit and the last two go up again; with 3 only the last three are lit.
  const struct {
    int stars;
    Row row;
  } legendary[] = {{7, {"1", "1", "1", "2", "2"}},
                   {3, {"0", "0", "1", "1", "1"}},
                   {5, {"1", "1", "1", "1", "1"}},
                   {0, {"0", "0", "0", "0", "0"}}};
  for (const auto& [stars, row] : legendary) {
    gear.gearStarLevel = stars;
    view.InitWithGearViewObject(&gear);
    EXPECT_EQ(legend.stateValue(), row) << stars << " stars";
  }
  EXPECT_EQ(skills.stateValue(), (Row{"1", "1", "0", "0"}));
  gear.isLegend = false;
  view.InitWithGearViewObject(&gear);
  // The indicator gets no states at all, which differs from the five zeros of a legendary arm
  // without stars.
  EXPECT_TRUE(legend.stateValue().empty()) << "an arm that is not legendary shows no legendary stars";
}

TEST_F(Jewels, ACombineTellsItsObserversBeforeTheCountsChange) {
  struct Combines : IJewelCombineModelObserver {
    // Points at the list of the container's observer, so that the notices of both models land in
    // one sequence.
    std::vector<std::string>* events;
    void OnJewelCombineSucceed(const JewelRow& source, int count) override {
      events->push_back(fmt::format("made {} from {}", count, source ? source->id : 0));
    }
    void OnJewelCombineFailed(const JewelRow&, int) override { events->push_back("failed"); }
  };
  JewelContainerModelBase container;
  // The seven jewels go in before the observer registers, so they leave no notice of their own.
  container.AddJewel(3103, 7);
  Heard heard;
  Combines combines;
  combines.events = &heard.events;
  container.RegisterObserver(&heard);
  JewelCombineModel combine;
  combine.RegisterObserver(&combines);
  combine.RegisterContainerModel(&container);
  // Two of 3104 are made from six of 3103. The combine notice comes first, then the new jewels,
  // then 7 - 6 = 1 left of the old.
  combine.ApplyCombineAnswer(
      JSONParse::Parse(R"({"ok":true,"data":{"itemId":3104,"num":2,"useItem":3103,"useNum":6}})"));
  EXPECT_EQ(heard.events, (std::vector<std::string>{"made 2 from 3103", "add 3104 2", "update 3103 1"}));
}

TEST_F(Jewels, ACombineAnsweredWithNoContainerStillCountsInTheBag) {
  Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i3103":{"category":17}}}})", true);
  auto& items = MyItems::instance();
  items.init(JSONParse::Parse(R"({"items":{"i3103":7}})"));
  // The combining screen has closed, its container with it: the realm made and used the jewels all the same.
  JewelCombineModel combine;
  // No container is registered here, so the counts must go straight to the bag: 7 - 6 = 1 of the
  // old and 2 of the new.
  combine.ApplyCombineAnswer(
      JSONParse::Parse(R"({"ok":true,"data":{"itemId":3104,"num":2,"useItem":3103,"useNum":6}})"));
  EXPECT_EQ(items.countForItem(3103), 1);
  EXPECT_EQ(items.countForItem(3104), 2);
  PerSession<MyItems>::drop();
}

/// Socket model, arm and provider of an embedding screen that only note what the screen asks.
struct NotedSockets : IJewelSocketModel {
  // Each request becomes one line, a word for the action followed by its arguments, with the gems
  // flag written as true or false.
  std::vector<std::string> asked;
  void RegisterContainerModel(IJewelContainerModel*) override {}
  void UnRegisterContainerModel(IJewelContainerModel*) override {}
  std::vector<int> GetJewelSockets(int) override { return {}; }
  void EmbedJewelInSocket(int gear, int socket, int jewel) override {
    asked.push_back(fmt::format("set {} {} {}", gear, socket, jewel));
  }
  void RemoveAllJewelFromSocket(int gear, int gems) override { asked.push_back(fmt::format("all {} {}", gear, gems)); }
  void RemoveJewelFromSocket(int gear, int socket, bool gems) override {
    asked.push_back(fmt::format("out {} {} {}", gear, socket, gems));
  }
  void UnlockJewelSocket(int gear, int socket, bool gems) override {
    asked.push_back(fmt::format("open {} {} {}", gear, socket, gems));
  }
  int GetUnlockConsumerExpense(int) override { return 0; }
  int GetUnlockStarsilverExpense(int) override { return 0; }
  void RemoveGearSocket(int) override {}
  void RegisterObserver(IJewelSocketModelObserver*) override {}
  void RemoveObserver(IJewelSocketModelObserver*) override {}
  int GetPlayerRuneCount() override { return 1; }
  int GetPlayerDrillCount() override { return 0; }
  int GetPlayerCirDrillCount() override { return 0; }
  std::int64_t GetPlayerStarsilverCount() override { return 0; }
};

struct NotedArm : Models::Gear::IGearViewObjectModel {
  Models::Gear::GearViewObject gear;
  // Returns a reference to the arm itself, so a test can set it up beforehand and later read what
  // the screen wrote into it.
  Models::Gear::GearViewObject& GetGearViewObject() override { return gear; }
  void RegisterSocketModel(IJewelSocketModel*) override {}
  void UnRegisterSocketModel(IJewelSocketModel*) override {}
};

}  // namespace

class NotedProvider : public JewelModelProviderBase {
  VG_CLASS(NotedProvider, JewelModelProviderBase)

 public:
  NotedSockets sockets;
  NotedArm arm;
  IJewelContainerModel* GetJewelContainerModel() override { return nullptr; }
  IJewelSocketModel* GetJewelSocketModel() override { return &sockets; }
  IJewelCombineModel* GetJewelCombineModel() override { return nullptr; }
  Models::Gear::IGearViewObjectModel* GetGearViewObjectModel() override { return &arm; }
};
VG_DESCRIBE(NotedProvider) {}

namespace {

// The value of an open socket without a jewel; 0 is a locked one.
constexpr int kOpen = 20000000;

TEST_F(Jewels, TheEmbeddingScreenAsksOnlyWhatEachSocketAllows) {
  Node& root = Node::create("embed");
  auto& provider = root.add<NotedProvider>();
  provider.arm.gear.id = 77;
  provider.arm.gear.jewelSlotsInfo = {kOpen, 0, 3103, 0, 3901, 3801};
  // The screen is given no pointer to the provider, which sits on the node above it. The arm is
  // filled before the screen exists.
  auto& screen = Node::create("screen", &root).add<JewelEmbedViewController>();
  // Opening takes a locked socket, taking out a socket with a jewel the table knows; any other asks nothing.
  for (const int socket : {0, 2, 4, 1, 6, -1}) screen.OnUnlockSocket(socket, true);
  // Sockets 2 and 5 hold jewels of the table. Socket 0 is open, 1 is locked and 6 does not exist,
  // so those three ask nothing.
  for (const int socket : {0, 1, 2, 5, 6}) screen.OnRemoveJewel(socket, false);
  EXPECT_EQ(provider.sockets.asked, (std::vector<std::string>{"open 77 1 true", "out 77 2 false", "out 77 5 false"}));

  // What happens to another arm leaves this one's sockets as they are.
  screen.OnGearSocketInfoChanged(78, {0, 0, 0, 0, 0, 0});
  EXPECT_EQ(provider.arm.gear.jewelSlotsInfo, (std::vector<int>{kOpen, 0, 3103, 0, 3901, 3801}));
  // The id matches this time, so the arm takes the new row and socket 1 becomes open.
  screen.OnGearSocketInfoChanged(77, {kOpen, kOpen, kOpen, 0, 3901, 3801});
  EXPECT_EQ(provider.arm.gear.jewelSlotsInfo[1], kOpen);
}

TEST_F(Jewels, TakingAllOutPricesTheFourCommonSocketsAlone) {
  NotedSockets model;
  Models::Gear::GearViewObject gear;
  gear.id = 77;
  auto& sockets = Node::create("sockets").add<EmbedSocketsController>();
  // The arm is passed by pointer and its sockets are set afterwards, so each request reads the row
  // as it is at that moment.
  sockets.Init(&model, &gear);
  // The crit sockets go one at a time: with jewels in them alone, all is taken out at once and for nothing.
  gear.jewelSlotsInfo = {kOpen, 0, kOpen, kOpen, 3901, 3801};
  sockets.RequestRemoveAllJewel();
  // A common jewel costs gems, which the remove-all pane asks about; a screen without that pane asks nothing.
  gear.jewelSlotsInfo = {3103, 0, kOpen, kOpen, 3901, 3801};
  // 3103 costs 20 gems to take out, so this request waits for a confirmation that cannot be shown,
  // and the list keeps just the first entry.
  sockets.RequestRemoveAllJewel();
  EXPECT_EQ(model.asked, (std::vector<std::string>{"all 77 0"}));
}

}  // namespace
}  // namespace vellgard
