// The list of owned jewels on the jewel screens: what a socket lets through, what a colour's button does, which
// buttons stay, and what the screen's machine hears when a colour makes the list anew.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/RestartEventTrigger.h"
#include "gear_views/JewelGDS.h"
#include "gear_views/JewelItemSelection.h"
#include "gear_views/JewelModelProvider.h"
#include "gear_views/JewelSocketWidgets.h"
#include "tests/support/Sandbox.h"

namespace vellgard {

/// Hands the list a container of its own and nothing else.
class ListProvider : public JewelModelProviderBase {
  VG_CLASS(ListProvider, JewelModelProviderBase)

 public:
  JewelContainerModelBase container;
  IJewelContainerModel* GetJewelContainerModel() override { return &container; }
  IJewelSocketModel* GetJewelSocketModel() override { return nullptr; }
  IJewelCombineModel* GetJewelCombineModel() override { return nullptr; }
  Models::Gear::IGearViewObjectModel* GetGearViewObjectModel() override { return nullptr; }
};
VG_DESCRIBE(ListProvider) {}

namespace {

// The fixture loads five jewels into the shared table, builds a pane with the list beside two
// sockets, and puts two of each jewel into the container. The tests then press the list's methods
// directly and compare ids, button flags and the machine's state.
class JewelList : public Sandbox {
 protected:
  JewelList() {
    std::vector<std::string> rows;
    // The ids fall into kinds that the filters tell apart: 3103 and 3105 are kind 1, which purple
    // keeps, and 3401 is kind 2, which blue keeps. Kind 7 fits socket 4, while 3801 of kind 6
    // passes neither socket used here.
    for (const auto& [id, kind, level] :
         {std::tuple{3103, 1, 3}, {3105, 1, 5}, {3401, 2, 1}, {3801, 6, 1}, {3902, 7, 2}})
      rows.push_back(fmt::format(R"("{0}":{{"itemId":{0},"typeId":{1},"level":{2},"combine_cnt":3,"e1":"1_40"}})", id,
                                 kind, level));
    // The table has to be in place before any jewel is added, since a container refuses an id that
    // the table lacks. A constructor cannot use ASSERT macros, hence EXPECT.
    EXPECT_TRUE(JewelGDS::Instance().setData(
        fmt::format(R"({{"ok":true,"ver":1,"data":{{{}}}}})", fmt::join(rows, ",")), "jgds", false, true));
    EXPECT_TRUE(JewelGDS::Instance().LoadFromLocal());
    Node& root = build(R"(
type: PaneWidget
components: [{type: ListProvider}, {type: StateMachine, start: idle, variables: {selectedJewel: ~},
              states: {idle: {on: {ListRebuilt: rebuilt}}, rebuilt: {on: {}}}}]
children:
  jewels:
    type: PaneWidget
    components:
      - {type: VistaScrollView, rowTemplate: Prefabs/Vista/Jewel/JewelEmbedRow, uiScrollView: "@scroll"}
      - {type: JewelItemSelectionController, scrollView: "@", colorButtons: ["@all", "@purple", "@blue"],
         noCommonBtn: ["@all"], commonBtn: ["@purple", "@blue"]}
    children:
      scroll: {type: PaneScrollView, rect: [0, 0, 580, 300], children: {grid: {type: PaneGrid, cell: [145, 150]}}}
      all: {type: PaneButton}
      purple: {type: PaneButton}
      blue: {type: PaneButton}
  sockets:
    type: PaneWidget
    children:
      common: {type: PaneWidget, components: [{type: EmbedSocketWidget}]}
      critRate: {type: PaneWidget, components: [{type: EmbedSocketWidget}]}
)");
    // The index decides what a socket accepts: 2 stands for a common socket and 4 for a crit one.
    root.findDescendant("common")->get<EmbedSocketWidget>()->socketIndex = 2;
    root.findDescendant("critRate")->get<EmbedSocketWidget>()->socketIndex = 4;
    provider = root.get<ListProvider>();
    // Two of each, so that destroying two of an id later removes its entry altogether.
    for (const int id : {3103, 3105, 3401, 3801, 3902}) provider->container.AddJewel(id, 2);
    list = root.getInTree<JewelItemSelectionController>();
    machine = root.get<engine::StateMachine>();
    frames(2);
  }
  // The jewel table outlives the fixture, so the restart event clears it for the next test.
  ~JewelList() override { RestartEventTrigger::OnRestart(); }

  // Empty places are skipped and the ids sorted, so the comparisons don't depend on the order in
  // which the rows are shown.
  std::vector<int> listed() const {
    std::vector<int> ids;
    for (const auto& row : list->scrollView->GetAllItems())
      if (row) ids.push_back(row->GetUniqueId());
    std::ranges::sort(ids);
    return ids;
  }
  bool shown(const char* name) const { return list->node().findDescendant(name)->active(); }
  bool lit(const char* name) const { return list->node().findDescendant(name)->get<engine::PaneButton>()->on; }
  // The sockets are not below the list but beside it, so the search starts at the parent.
  Node* socket(const char* name) const { return list->node().parent()->findDescendant(name); }

  ListProvider* provider = nullptr;
  JewelItemSelectionController* list = nullptr;
  engine::StateMachine* machine = nullptr;
};

TEST_F(JewelList, ASocketLetsThroughWhatFitsItAndLeavesTheButtonsThatMeanSomethingThere) {
  EXPECT_EQ(listed(), (std::vector<int>{3103, 3105, 3401, 3801, 3902}));
  EXPECT_TRUE(lit("all"));
  list->ChangeJewelList(socket("critRate"));
  // Only kind 7 fits socket 4, so 3801 goes as well as the common jewels, and no colour is left to
  // choose from.
  EXPECT_EQ(listed(), std::vector<int>{3902});
  EXPECT_FALSE(shown("all") || shown("purple") || shown("blue"));
  list->ChangeJewelList(socket("common"));
  EXPECT_EQ(listed(), (std::vector<int>{3103, 3105, 3401}));
  EXPECT_FALSE(shown("all"));
  EXPECT_TRUE(shown("purple") && shown("blue"));
  // A socket's list is neither the whole list nor one colour, so no button may stay lit.
  EXPECT_FALSE(lit("all") || lit("purple") || lit("blue"));
  EXPECT_EQ(list->tempIndex, 2);
}

TEST_F(JewelList, AColourNarrowsTheListOnceAndAgainAfterASocketHasNarrowedIt) {
  list->ChangePurpleJewelList();
  EXPECT_EQ(listed(), (std::vector<int>{3103, 3105}));
  EXPECT_TRUE(lit("purple"));
  EXPECT_FALSE(lit("all"));
  // Pressed again it does nothing: the same rows stay.
  const auto before = list->scrollView->GetAllItems().front().get();
  list->ChangePurpleJewelList();
  // A list made anew would hold the same ids, so the test compares the row's address to show that
  // nothing was rebuilt.
  EXPECT_EQ(list->scrollView->GetAllItems().front().get(), before);
  // The list for a socket holds every colour that fits it, so purple narrows it again.
  list->ChangeJewelList(socket("common"));
  list->ChangePurpleJewelList();
  EXPECT_EQ(listed(), (std::vector<int>{3103, 3105}));
  // No socket means no filter: all five jewels return and "all" is lit again.
  list->RefreshScrollView(nullptr);
  EXPECT_TRUE(lit("all"));
  EXPECT_EQ(listed().size(), 5u);
  // "All" while the whole list shows does nothing.
  const auto whole = list->scrollView->GetAllItems().front().get();
  list->ChangeAllJewelList();
  EXPECT_EQ(list->scrollView->GetAllItems().front().get(), whole);
}

TEST_F(JewelList, AColourLetsGoOfThePickedRowAndTellsTheScreen) {
  // The variable points at a row that the rebuild replaces, so it must be null afterwards.
  machine->variables["selectedJewel"] = &list->scrollView->GetAllItems().front()->node();
  list->ChangeBlueJewelList();
  EXPECT_EQ(listed(), std::vector<int>{3401});
  EXPECT_TRUE(machine->variables["selectedJewel"].isNull());
  // Only ListRebuilt leads out of idle, so this state proves that the event arrived.
  EXPECT_EQ(machine->state(), "rebuilt");
}

TEST_F(JewelList, AJewelThatTheFilterHidesStaysHiddenWhenItsCountChanges) {
  list->ChangeJewelList(socket("critRate"));
  // This raises 3103 from 2 to 3. The container's notice must not bring a row past the socket's
  // filter.
  provider->container.AddJewel(3103, 1);  // a common jewel back from a socket
  EXPECT_EQ(listed(), std::vector<int>{3902});
  provider->container.AddJewel(3902, 1);
  EXPECT_EQ(listed(), std::vector<int>{3902});
  const auto* shown = list->scrollView->GetAllItems().front()->itemData().find<JewelViewObject>();
  ASSERT_TRUE(shown);
  // Two at the start and one added make 3, so the row that stays has taken the new count.
  EXPECT_EQ(shown->count, 3);
}

TEST_F(JewelList, WithoutAJewelNoColourIsOffered) {
  for (const int id : {3103, 3105, 3401, 3801}) provider->container.DestoryJewel(id, 2);
  // 3902 alone still keeps the buttons; they go with the last jewel, not with the last of a
  // colour.
  EXPECT_TRUE(shown("all") && shown("blue"));
  provider->container.DestoryJewel(3902, 2);
  EXPECT_FALSE(shown("all") || shown("purple") || shown("blue"));
  // One jewel back brings the buttons that the list had.
  provider->container.AddJewel(3401, 1);
  // Purple returns too, though the one jewel owned is blue: the buttons come back as a set.
  EXPECT_TRUE(shown("all") && shown("purple") && shown("blue"));
}

}  // namespace
}  // namespace vellgard
