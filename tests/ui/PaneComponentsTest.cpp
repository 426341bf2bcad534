// The components that pane templates are assembled from. Each is tried as a clone, which is how a pane gets it.
#include <gmock/gmock.h>

#include "Views/Common/VistaContainer.h"
#include "Views/Common/VistaInputWidgets.h"
#include "Views/Common/VistaItemCacheManager.h"
#include "Views/Common/VistaLocalize.h"
#include "Views/Common/VistaScrollView.h"
#include "Views/Common/VistaSwitchers.h"
#include "Views/Common/VistaTabContent.h"
#include "app/Datas.h"
#include "tests/ui/PaneScene.h"
#include "ui/menus/PageBarControl.h"

namespace vellgard::Views::Common {
namespace {

using testing::ElementsAre;

/// A row that sorts by its number.
class SortedNumberRow : public VistaScrollViewItem {
  VG_CLASS(SortedNumberRow, VistaScrollViewItem)
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem& other) const override {
    // Negative when this row's number is the smaller: 1 against 3 gives -2. Equal numbers give 0.
    return itemData().as<int>() - other.itemData().as<int>();
  }
};
VG_DESCRIBE(SortedNumberRow) {}

class PaneComponents : public PaneScene {
 protected:
  PaneComponents() {
    engine::resources::mount("parts", {{"Prefabs/Vista/Mount/ItemTroopConvertSoul.yaml", "type: VistaItem"},
                                       {"SortedNumberRow.yaml", "type: SortedNumberRow"},
                                       {"Page.yaml", R"(
type: VistaPaneBase
components: [{type: PaneCamera}, {type: VistaPaneAnimationComInOut, enabled: false}]
animationCom: "@"
)"}});
  }
  ~PaneComponents() override { engine::resources::unmount("parts"); }

  template <class T>
  static T& showClone(const char* yaml) {
    // The original is built and shown first, then copied beside itself and destroyed. Whatever the
    // copy failed to take over, such as a reference that still points into the original, therefore
    // shows up in the test. The two steps let the destruction go through before the copy is used.
    T& original = show<T>(yaml);
    T& copy = engine::clone(original, original.node().parent());
    engine::destroyNodeOf(&original);
    step(2);
    return copy;
  }

  // Joins the names of the direct children whose own active flag is set, in child order: "ab"
  // means that a and b are on. Grandchildren are not looked at.
  static std::string activeChildren(const Component& parent) {
    std::string names;
    for (const Node* child : parent.node().children())
      if (child->active()) names += child->name;
    return names;
  }
};

TEST_F(PaneComponents, ATabsPaneSurvivesBeingSelectedAgainWhileItHides) {
  auto& tab = show<VistaTabContainer>("{type: VistaTabContainer, content: Page}");
  tab.SetIsTabSelected(true);
  step(20);
  tab.SetIsTabSelected(false);
  // One step only, so the hide is under way but not finished when the tab is selected again.
  step();
  EXPECT_TRUE(tab.isVisible()) << "until the animation ends";
  tab.SetIsTabSelected(true);
  step(20);
  // Twenty steps would have seen the first hide through. An end that still took effect would have
  // switched off the tab or left its page at a smaller scale.
  EXPECT_TRUE(tab.isVisible() && tab.clonedObject->active());
  EXPECT_FLOAT_EQ(tab.clonedObject->localScale().x, 1);

  tab.SetIsTabSelected(false);
  step(20);
  EXPECT_FALSE(tab.isVisible());
  // Hiding does not undo the set-up: the container still counts as initialized.
  EXPECT_TRUE(tab.initialized());
}

TEST_F(PaneComponents, ATabControlLoadsOnlyTheSelectedPageAndOnlyOnce) {
  auto& tabs = show<TabControl>(R"(
type: TabControl
toolBar: {tabs: [One, Two]}
Items: [{type: VistaTabContent, container: {content: Page}}, {type: VistaTabContent, container: {content: Page}}]
)");
  // Looked up afresh at each call, since the container's clone comes and goes with the selection.
  const auto pageOf = [&](int tab) { return tabs.Items[tab].as<VistaTabContent>()->container->clonedObject; };
  tabs.Init();
  tabs.OnPush({});
  const Ref<Node> first = pageOf(0);
  EXPECT_TRUE(first && !pageOf(1));

  // Popping lets go of the page, so the next push has to make a new one. That is why first is null
  // below while pageOf(0) is not.
  tabs.OnPopOver();
  tabs.OnPush({});
  step(10);
  EXPECT_TRUE(pageOf(0) && !first);

  tabs.toolBar->SetSelectedIndex(1);
  // Checked without a step: the old page is gone and the new one there as soon as the index
  // changes.
  EXPECT_TRUE(!pageOf(0) && pageOf(1));
  tabs.OnPopOver();
  step(10);
  EXPECT_FALSE(pageOf(1));
}

TEST_F(PaneComponents, ALabelFollowsItsKeyParametersAndSuffixes) {
  auto& label = showClone<PaneLabel>(R"(
type: PaneLabel
text: Common.OK_Button
components:
  - type: VistaLocalize
    constContentSuffix: '\n'
    isOverrideLabelColor: true
    keyToStringKeyMap: [{Key: pages, Value: Common.PagesOf, Color: "#ff0000"}]
)");
  // In the raw string, and in YAML's single quotes, the suffix is a backslash and an n. The label
  // has to show a real line break, so the component converts it.
  EXPECT_EQ(label.text, Datas::getArString("Common.OK_Button") + "\n");
  VistaLocalize::TrySetLocalizeMapKey(&label.node(), "pages");
  VistaLocalize::TrySetLocalizeParameters(&label.node(), {2, 7});
  VistaLocalize::TrySetContentSuffix(&label.node(), "!");
  // The suffix set at run time goes behind the constant one, hence "\n!", and neither is lost when
  // the key or the parameters change.
  EXPECT_EQ(label.text, Datas::getArString("Common.PagesOf", {2, 7}) + "\n!");
  // The map entry's colour #ff0000 has no green, so 0 here means that the override reached the
  // label.
  EXPECT_EQ(label.style.normal.textColor->g, 0);

  VistaLocalize::TrySetLocalizeParameters(&label.node(), {2});
  // PagesOf takes two values. Given one, the label shows the text as it reads without parameters
  // rather than half filled in.
  EXPECT_EQ(label.text, Datas::getArString("Common.PagesOf") + "\n!") << "too few parameters";
}

TEST_F(PaneComponents, ATextIsTypedByWholeLetters) {
  auto& label = show<PaneLabel>("{type: PaneLabel}");
  VistaLabelAnimation::PlayTextAnimation(label, "城门已开城门已开城门", 20);
  step(8);
  // Each of these letters takes three bytes in UTF-8, so three letters are nine bytes. Cutting at
  // any other byte count would leave a broken letter at the end.
  EXPECT_EQ(label.text, "城门已");
  step(20);
  EXPECT_EQ(label.text, "城门已开城门已开城门");
  // False because the typing ran to its end by itself and left nothing to stop.
  EXPECT_FALSE(VistaLabelAnimation::StopTextAnimation(label));
}

TEST_F(PaneComponents, OneWidgetEntersAndTheOtherLeavesWhenItsTweenEnds) {
  auto& switcher = showClone<VistaExclusiveWidgetController>(R"(
type: VistaExclusiveWidgetController
children:
  a: {type: ScaleTweener, duration: 0.2, enabled: false, active: false}
  b: {active: false}
allWidgets: ["@a", "@b"]
disableAfterPopOver: true
)");
  switcher.Push(switcher.allWidgets[0]);
  step(20);
  switcher.Push(switcher.allWidgets[1]);
  step(3);
  // a has a tweener and stays active while it shrinks, although b is already on. Only after the
  // tween's 0.2 seconds does b stand alone.
  EXPECT_EQ(activeChildren(switcher), "ab");
  step(20);
  EXPECT_EQ(activeChildren(switcher), "b");
}

TEST_F(PaneComponents, AStateShowsItsOwnGroup) {
  auto& groups = showClone<VistaActiveObjectsByState>(R"(
type: VistaActiveObjectsByState
children: {a: {}, b: {}, c: {}}
stateObjectMap:
  open: {shownObjects: ["@a"], hiddenObjects: ["@c"]}
  shut: {shownObjects: ["@b"]}
)");
  // All three start active. "open" shows a and hides b, which belongs to "shut", and c, which it
  // lists as hidden. "shut" swaps a for b, and c returns because only "open" hides it. A state
  // without an entry leaves just c, which no state lists as shown.
  for (const auto& [state, shown] : {std::pair("open", "a"), {"shut", "bc"}, {"unknown", "c"}}) {
    groups.SetState(state);
    EXPECT_EQ(activeChildren(groups), shown) << state;
  }
}

TEST_F(PaneComponents, AnIndicatorSkipsStatesThatHaveNoWidget) {
  auto& stars = showClone<VistaFiniteStateIndicator>("template: Prefabs/Vista/icons/Stars");
  stars.SetValue({"0", "0", "0"});
  // Three values but two active children: "x" matches no widget, so it shows nothing and does not
  // disturb the values around it.
  stars.SetValue({"1", "x", "2"});
  EXPECT_EQ(activeChildren(stars), "child1child2");
}

TEST_F(PaneComponents, ARecycledRowComesBackUnderItsNewParent) {
  using enum VistaItemCacheManager::CacheType;
  auto& cache = VistaItemCacheManager::Instance();
  Node& grid = Node::create("grid");
  const auto row = cache.GetItem(ItemMountTroopConvertSoul, nullptr);
  // Switched on before it is recycled, so that the inactive row at the end is the cache's doing.
  // GetItem leaves it to the caller to activate the row.
  row->node().setActive(true);
  cache.RecycleItem(ItemMountTroopConvertSoul, row);
  // A row recycled under one type is not handed out for another; the request gets null and the row
  // stays in the cache.
  EXPECT_FALSE(cache.GetItem(ItemTroops, &grid));
  EXPECT_EQ(cache.GetItem(ItemMountTroopConvertSoul, &grid), row);
  EXPECT_TRUE(row->node().parent() == &grid && !row->node().active());
}

TEST_F(PaneComponents, AListsRowsGoBackTogetherAndReturnInTheirOrder) {
  using enum VistaItemCacheManager::CacheType;
  auto& cache = VistaItemCacheManager::Instance();
  Node& grid = Node::create("grid");
  std::vector<VistaItem*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(cache.TakeRow<VistaItem>(ItemMountTroopConvertSoul, &grid));
  ASSERT_THAT(taken, testing::Each(testing::NotNull()));
  // Unlike GetItem, TakeRow returns a row that is already active.
  EXPECT_TRUE(taken[0]->node().active());
  EXPECT_EQ(rowsUnder<VistaItem>(&grid), taken);

  cache.RecycleRowsUnder<VistaItem>(ItemMountTroopConvertSoul, &grid);
  EXPECT_TRUE(rowsUnder<VistaItem>(&grid).empty());
  EXPECT_FALSE(taken[2]->node().active());
  // First in, first out: taken[0] has to come back first. A cache that handed out its latest row
  // first would turn the list round at each refill.
  for (VistaItem* row : taken) EXPECT_EQ(cache.TakeRow<VistaItem>(ItemMountTroopConvertSoul, &grid), row);
  EXPECT_EQ(cache.TakeRow<VistaItem>(ItemTroops, &grid), nullptr);
  cache.ClearCache(ItemMountTroopConvertSoul);
}

// A list whose count of rows changes is cleared and filled again, by an answer that comes after the list has stepped
// in its frame: the rows that come are placed before they are drawn, not piled up where they were made for a frame.
TEST_F(PaneComponents, AListFilledAgainAfterItsStepPlacesItsRowsBeforeTheyAreDrawn) {
  auto& list = show<VistaScrollView>(
      "{type: PaneScrollView, rect: [0, 0, 100, 400], components: [{type: VistaScrollView, rowTemplate: "
      "SortedNumberRow}], "
      "children: {grid: {type: PaneGrid, cell: [100, 40]}}}");
  std::vector<float> places;
  for (const int number : {1, 2, 3}) list.AddItem(number);
  step(2);
  // The places of the first filling serve as the measure: whatever fills the list later must start
  // at places[0] again.
  for (const auto& row : list.GetAllItems()) places.push_back(row->node().localPosition().y);
  ASSERT_EQ(places.size(), 3u);
  ASSERT_GT(places[0], places[1]);
  // As an answer does, within a frame, after the list has stepped.
  Node *four = nullptr, *five = nullptr;
  // With a delay of 0 the callback runs inside a later step, not here. It writes to four and five
  // by reference, so both must outlive the loop that does the stepping.
  list.callAfter("refill", 0, [&] {
    list.Clear();
    four = &list.AddItem(4);
    five = &list.AddItem(5);
  });
  for (int frame = 0; frame < 3; ++frame) {
    step(1);
    if (!four) continue;
    // The cleared rows must not hold their places: 4 goes where 1 was and 5 where 2 was, from the
    // first frame on, not one frame later.
    EXPECT_EQ(four->localPosition().y, places[0]) << "frame " << frame;
    EXPECT_EQ(five->localPosition().y, places[1]) << "frame " << frame;
  }
  EXPECT_EQ(list.GetItemCount(), 2);
}

TEST_F(PaneComponents, APictureButtonGetsItsFirstFaceBack) {
  auto& button = showClone<VistaTextureButton>(
      "{type: VistaTextureButton, style: {background: check_off}, pressedTexture: check_on}");
  // Noted before the tap, which puts check_on in its place while the finger is down.
  const auto face = button.style.normal.background;
  tap({320, 480});
  EXPECT_EQ(button.style.normal.background.name(), face.name());
}

TEST_F(PaneComponents, ThePageBarAsksOnlyForPagesThatExist) {
  auto& bar = showClone<PageBarControl>("template: Prefabs/Vista/Component/PageBar");
  std::vector<int> asked;
  bar.ShowPageCallBack = [&](int page) {
    asked.push_back(page);
    // The bar does not turn the page itself. Without this answer it would stay on page 1, and the
    // later taps would ask for other pages.
    bar.SetPageInfo(page, 7);
  };
  bar.SetPageInfo(1, 7);
  constexpr float kFirst = 52, kPrevious = 128, kNext = 512, kLast = 588;
  for (const float button : {kPrevious, kNext, kLast, kNext, kPrevious, kFirst}) tap({button, 480});
  // From page 1, previous asks nothing; next asks for 2; last for 7; next on 7 asks nothing;
  // previous asks for 6; first for 1.
  EXPECT_THAT(asked, ElementsAre(2, 7, 6, 1));
}

}  // namespace
}  // namespace vellgard::Views::Common
