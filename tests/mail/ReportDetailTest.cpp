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

}  // namespace
}  // namespace vellgard
