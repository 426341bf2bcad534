// The page of those who asked to join: ten to a page, and ticks that belong to the page shown.
#include <gtest/gtest.h>

#include "alliance/Alliance.h"
#include "alliance/screens/AllianceInfo2.h"
#include "alliance/screens/AllianceMenu.h"
#include "core/JSONParse.h"
#include "engine/runtime/Templates.h"
#include "tests/support/WidgetStage.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {
namespace {

// Builds the whole alliance menu and works on its pending page. Rulers must be put into the model
// with askers before showMemberList is called, since the page shows what the model holds.
class PendingPage : public WidgetStage {
 protected:
  PendingPage() { pending->Init(); }
  ~PendingPage() override { PerSession<Alliance>::drop(); }

  /// The chancellor's alliance with so many rulers asking to join, ids from 2001 on.
  static void askers(int count) {
    Hash answer = JSONParse::Parse(R"({"inAlliance":true,"userOfficerType":1,
        "allianceInfo":{"allianceId":7,"allianceName":"Oak","members":3}})");
    // The ids are the keys of this record, so the first asker is 2001 and the last 2000 + count.
    Hash joiners = Hash::make();
    for (int one = 1; one <= count; ++one)
      joiners.set(std::to_string(2000 + one), Hash{{"name", "Asker" + std::to_string(one)}, {"might", one}});
    answer.set("pendingApprovals", joiners);
    Alliance::getInstance().applyAllianceInfo(answer);
  }

  // The menu must stay declared before the page, because members are initialised in this order and
  // the page is taken from the menu.
  const Ref<AllianceMenu> menu = engine::templates::instantiate<AllianceMenu>("Prefabs/menu/alliance/AllianceMenu");
  const Ref<Info2_Pending> pending = menu->info2->info2_pend;
};

TEST_F(PendingPage, TwentyFiveAskersFillThreePagesAndAPageChangeUnticksTheRowsOfTheNewPage) {
  askers(25);
  pending->showMemberList();
  EXPECT_EQ(pending->b4g->curPage, 1);
  EXPECT_EQ(pending->b4g->totalPage, 3);

  pending->pageChangedHandler(3);
  // Ticks the rows of the page shown and no others, as the five ids below prove.
  pending->checkChange(true);
  const std::vector<int> lastPage = pending->getSelectedIDs();
  // Stops the test here on a wrong count, since front and back of an empty vector are undefined.
  ASSERT_EQ(lastPage.size(), 5u) << "the third page holds the last five";
  EXPECT_EQ(lastPage.front(), 2021);
  EXPECT_EQ(lastPage.back(), 2025);

  pending->pageChangedHandler(2);
  EXPECT_TRUE(pending->getSelectedIDs().empty()) << "ticks do not follow to another page";
  pending->checkChange(true);
  EXPECT_EQ(pending->getSelectedIDs().size(), 10u);
  pending->pageChangedHandler(3);
  EXPECT_TRUE(pending->getSelectedIDs().empty()) << "nor back to one ticked before";
}

TEST_F(PendingPage, NobodyAskingShowsOneEmptyPageWithNothingToSend) {
  askers(0);
  pending->showMemberList();
  // No askers still make one page, not zero.
  EXPECT_EQ(pending->b4g->totalPage, 1);
  pending->checkChange(true);
  EXPECT_TRUE(pending->getSelectedIDs().empty());
}

}  // namespace
}  // namespace vellgard
