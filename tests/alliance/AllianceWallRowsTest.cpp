// The wall's rows: a loaded wall comes in a few rows at a time, newest on top, and a line posted meanwhile stays above
// the older rows still to come.
#include <gtest/gtest.h>

#include "alliance/Alliance.h"
#include "alliance/screens/AllianceMenu.h"
#include "alliance/screens/AllianceReportTab.h"
#include "alliance/screens/AllianceWall.h"
#include "core/JSONParse.h"
#include "engine/runtime/Templates.h"
#include "tests/support/WidgetStage.h"

namespace vellgard {
namespace {

class WallRows : public WidgetStage {
 protected:
  ~WallRows() override { PerSession<Alliance>::drop(); }

  /// A view answer with the notice and posts of ids 10 to 19.
  static Hash tenPosts() {
    std::string messages = R"("m1":{"messageId":1,"type":2,"userId":1001,"displayName":"Chief","message":"Notice"})";
    for (int id = 10; id < 20; ++id)
      messages += ",\"m" + std::to_string(id) + R"(":{"messageId":)" + std::to_string(id) +
                  R"(,"type":1,"userId":1001,"displayName":"Chief","message":"Post )" + std::to_string(id) + "\"}";
    return JSONParse::Parse("{\"ok\":true,\"messages\":{" + messages + "}}");
  }

  /// The ids of the rows from the top; the notice counts as its own id.
  std::vector<std::int64_t> shownIds() const {
    std::vector<std::int64_t> ids;
    for (int index = 0; index < wall->rowCount(); ++index) ids.push_back(wall->rowAt(index)->data().Id);
    return ids;
  }

  void fillIn() {
    while (wall->pendingCount() > 0) wall->addComponentToWallScrollView();
    wall->addComponentToWallScrollView();
  }

  const Ref<AllianceMenu> menu = engine::templates::instantiate<AllianceMenu>("Prefabs/menu/alliance/AllianceMenu");
  const Ref<AllianceWallCon> wall = menu->tab_report->wallCon;
};

TEST_F(WallRows, ALinePostedWhileTheWallFillsInEndsAboveTheOlderRowsUnderTheNotice) {
  wall->getWallContextResult(tenPosts());
  wall->addComponentToWallScrollView();
  ASSERT_EQ(wall->rowCount(), 2);
  AllianceWallItemData posted;
  posted.Id = 25;
  posted.Type = 1;
  posted.Message = "Fresh";
  wall->sendWallTextResult(posted);
  fillIn();
  const std::vector<std::int64_t> expected{1, 25, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10};
  EXPECT_EQ(shownIds(), expected);
}

TEST_F(WallRows, ALinePostedOnAFilledWallGoesOnTopUnderTheNotice) {
  wall->getWallContextResult(tenPosts());
  fillIn();
  AllianceWallItemData posted;
  posted.Id = 25;
  posted.Type = 1;
  wall->sendWallTextResult(posted);
  const std::vector<std::int64_t> ids = shownIds();
  ASSERT_EQ(ids.size(), 12U);
  EXPECT_EQ(std::vector<std::int64_t>(ids.begin(), ids.begin() + 3), (std::vector<std::int64_t>{1, 25, 19}));
}

}  // namespace
}  // namespace vellgard
