// The diplomacy pages: the setting page's pages of ten and the ticks that it sends, and the view page's filter.
#include <gtest/gtest.h>

#include "alliance/Alliance.h"
#include "alliance/screens/AllianceDiplomacy.h"
#include "core/JSONParse.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {
namespace {

class AllianceDiplomacy : public Sandbox {
 protected:
  // The alliance model belongs to the session and the view test fills it, so it is dropped here to
  // keep the standings out of the next test.
  ~AllianceDiplomacy() override { PerSession<Alliance>::drop(); }

  // The named template must carry a Page component, since the result of get is dereferenced at
  // once. Init is called before the page is handed out, so a test can use it straight away.
  template <class Page>
  static Page& page(const char* name) {
    auto& made = *engine::templates::instantiate(name).get<Page>();
    made.Init();
    return made;
  }
  /// Alliances 1 to `count`, in that order.
  static Info2_DipSet::Alliances found(int count) {
    // The list holds shared pointers, so a tick set through the test's copy is seen by the page,
    // and a tick set by the page is seen in the copy.
    Info2_DipSet::Alliances list;
    for (int id = 1; id <= count; ++id) {
      auto alliance = makeShared<DipAllianceVO>();
      alliance->allianceId = id;
      list.push_back(alliance);
    }
    return list;
  }
};

// 25 results make three pages; the select-all tick and the ids sent keep to the page in front.
TEST_F(AllianceDiplomacy, TheSettingPageTicksAndSendsOnlyThePageShown) {
  auto& set = page<Info2_DipSet>("Prefabs/alliance/Info2_DipSet");
  const auto results = found(25);
  set.resultLoaded(results);
  EXPECT_EQ(set.pageCount(), 3);
  // Indexes 0 and 3 are the alliances 1 and 4, both on the first page.
  results[0]->selected = results[3]->selected = true;
  EXPECT_EQ(set.getSelectedIDs(), (std::vector<int>{1, 4}));
  set.pageChangedHandler(2);
  EXPECT_TRUE(set.getSelectedIDs().empty()) << "the ticks of page 1 are not sent from page 2";
  // Page 2 covers indexes 10 to 19, which are the ids 11 to 20. Index 20, checked below, is the
  // first alliance of page 3.
  set.checkChange(true);
  EXPECT_EQ(set.getSelectedIDs(), (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_FALSE(results[20]->selected) << "page 3 is left unticked";
  // The last page is short: 25 results leave five for it, and select-all must stop at the end of
  // the list.
  set.pageChangedHandler(3);
  set.checkChange(true);
  EXPECT_EQ(set.getSelectedIDs(), (std::vector<int>{21, 22, 23, 24, 25}));
  set.resultLoaded({});
  EXPECT_EQ(set.pageCount(), 1) << "an empty result is one page";
}

TEST_F(AllianceDiplomacy, TheViewPageListsTheStandingsThatItsTogglesLetThrough) {
  // Each of the four standings gets one alliance of its own, 11 to 14, so the ids shown tell which
  // standings passed the filter.
  Alliance::getInstance().applyAllianceInfo(JSONParse::Parse(R"({"inAlliance":true,
      "allianceInfo":{"allianceId":7,"allianceName":"Oak"},
      "diplomaticAlliances":{"allianceId":7,"friendly":{"a0":{"allianceId":11}},"hostile":{"a0":{"allianceId":12}},
      "friendlyToThem":{"a0":{"allianceId":13}},"friendlyToYou":{"a0":{"allianceId":14}}}})"));
  auto& view = page<Info2_DipView>("Prefabs/alliance/Info2_DipView");
  view.showDipList();
  // The ids are sorted because the order of the rows is not what is tested here.
  const auto ids = [&] {
    std::vector<int> shown;
    for (const auto& alliance : view.filtered()) shown.push_back(alliance->allianceId);
    std::ranges::sort(shown);
    return shown;
  };
  EXPECT_EQ(ids(), (std::vector<int>{11, 12, 13, 14}));
  view.tg_friendly->SetSelected(false);
  view.tg_hostile->SetSelected(false);
  // With friendly and hostile switched off, 13 and 14 remain. Friendship offered by just one side,
  // in either direction, falls under the pending toggle.
  view.filterChange();
  EXPECT_EQ(ids(), (std::vector<int>{13, 14})) << "pending either way";
  view.tg_pending->SetSelected(false);
  view.filterChange();
  EXPECT_TRUE(ids().empty());
  EXPECT_TRUE(view.scroll_list->visible) << "the list stays, empty, while the alliance has standings";
}

}  // namespace
}  // namespace vellgard
