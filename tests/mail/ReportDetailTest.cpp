// A battle's troop-by-troop detail tells the same fight as the report that opens it.
#include <gmock/gmock.h>

#include "app/Datas.h"
#include "core/Text.h"
#include "engine/runtime/Templates.h"
#include "mail/screens/NewDetailObj.h"
#include "mail/screens/ReportObj.h"
#include "tests/mail/ReportView.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

// Raiders against the player's city: the realm counts a raid as won when the city held.
std::string raid(int winner) {
  return R"({"marchType":8,"marchTypeState":0,"side1PlayerId":0,"side0PlayerId":1001,"s0Name":"Ann",)"
         R"("side0TileType":51,"boxContent":{"winner":)" +
         std::to_string(winner) +
         R"(,"fght":{"s1":{"r3":{"u2":{"a0":150,"a1":0,"a2":150}}},"s0":{"r1":{"u5":{"a0":900,"a1":900}}}}}})";
}

TEST_F(ReportView, ARaidsDetailNamesTheWinnerThatItsReportNames) {
  const std::string winner = Datas::getArString("Common.Winner");
  for (const auto& [body, cityHeld] : {std::pair{1, true}, std::pair{0, false}}) {
    SCOPED_TRACE(body);
    ReportObj& view = show(raid(body));
    EXPECT_EQ(view.reportWin->txt.empty(), cityHeld);
    EXPECT_EQ(Text::contains(view.reportDefenderDes->txt, winner), cityHeld);

    NewDetailObj& detail = engine::templates::instantiate<NewDetailObj>("Prefabs/mail/NewDetailObj");
    detail.Init();
    detail.setData(Hash{{"data", view.body()}, {"header", view.header()}});
    EXPECT_EQ(Text::contains(detail.labelAttackerTitle->txt, winner), !cityHeld);
    EXPECT_EQ(Text::contains(detail.labelDefenderTitle->txt, winner), cityHeld);
    detail.clearComponent();
    UIObject::TryDestroy(&detail);
  }
}

// A march that came home without a fight has no troops to count: the report shows no battle's rows, rather than
// empty ones or those of the report read before it.
TEST_F(ReportView, AMarchThatDidNotFightShowsNoBattleRowsNorThoseOfTheReportBefore) {
  ReportObj& view = engine::templates::instantiate<ReportObj>("Prefabs/mail/ReportObj");
  view.Init();
  view.setData(store(R"({"marchType":4,"marchTypeState":0,"side1PlayerId":1001,"s1Name":"Ann","side0PlayerId":7,)"
                     R"("side0TileType":51,"boxContent":{"winner":1,"fght":{"s1":{"r1":{"u2":{"a0":5,"a1":4}}},)"
                     R"("s0":{"r1":{"u2":{"a0":9,"a1":0}}}}}})"));
  ASSERT_TRUE(holds(view, view.componentReport));
  ASSERT_THAT(view.reportAttackerDes->txt, testing::HasSubstr("Ann"));
  for (const char* fight : {R"("fght":{"s0":{},"s1":{}})", R"("fght":{})", R"("winner":0)"}) {
    SCOPED_TRACE(fight);
    view.setData(store(R"({"marchType":4,"marchTypeState":101,"side1PlayerId":1001,"s1Name":"Bea","side0PlayerId":7,)"
                       R"("side0TileType":51,"boxContent":{)" +
                       std::string(fight) + "}}"));
    EXPECT_FALSE(holds(view, view.componentReport));
    EXPECT_TRUE(holds(view, view.componentDescript));
  }
}

}  // namespace
}  // namespace vellgard
