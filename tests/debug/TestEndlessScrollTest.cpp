// The endless list's test stage: a row asked for beyond the words says so, and insertions and deletions outside the
// words change nothing.
#include <gtest/gtest.h>

#include "debug/harness/TestVistaEndlessScroll.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class TestEndlessScroll : public Sandbox {
 protected:
  // These members are initialised in the order written, after the Sandbox base is constructed, so
  // the nodes and the prefab are made inside a ready sandbox.
  TestVistaEndlessScroll& stage = engine::Node::create("stage").add<TestVistaEndlessScroll>();
  Views::Common::VistaEndLessScrollView& list =
      engine::Node::create("list").add<Views::Common::VistaEndLessScrollView>();
  ItemTestEndlessScroll& row =
      *engine::templates::instantiate("Prefabs/debug/ItemTestEndlessScroll").get<ItemTestEndlessScroll>();
};

TEST_F(TestEndlessScroll, ARowShowsItsWordOrThatTheIndexIsWrong) {
  ASSERT_EQ(stage.dataSource.size(), 32u);
  stage.UpdateItem(list, row, 0);
  EXPECT_EQ(row.dataIndexLab->text, "0");
  EXPECT_EQ(row.dataContentLab->text, stage.dataSource[0]);
  // 32 is the first index past the 32 words, 40 lies well beyond and -1 lies below, so both bounds
  // are tried.
  for (const int wrong : {40, 32, -1}) {
    stage.UpdateItem(list, row, wrong);
    EXPECT_EQ(row.dataIndexLab->text, std::to_string(wrong));
    EXPECT_EQ(row.dataContentLab->text, "Wrong dataIndex") << wrong;
  }
}

TEST_F(TestEndlessScroll, DeletingAtOrBeyondTheEndChangesNothing) {
  // The delete button's handler takes no arguments, so the stage is given its list here first.
  stage.endLessScroll = &list;
  stage.mDelItemDataIndex = 32;
  stage.OnDelItemBtn();
  EXPECT_EQ(stage.dataSource.size(), 32u);
  const std::string last = stage.dataSource.back();
  // 31 is the last valid index, the near side of the boundary.
  stage.mDelItemDataIndex = 31;
  stage.OnDelItemBtn();
  ASSERT_EQ(stage.dataSource.size(), 31u);
  // Tells that the last word itself went, which works because it differs from the one before it.
  EXPECT_NE(stage.dataSource.back(), last);
}

}  // namespace
}  // namespace vellgard
