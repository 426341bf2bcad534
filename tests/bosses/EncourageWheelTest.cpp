// The spin buttons of the world boss's and the dragon's wheels: a tap that reaches them while the mask covers the
// pane, as a slow frame can play it, asks for nothing.
#include "bosses/worldboss/EncourageWheelOps.h"
#include "engine/runtime/Node.h"
#include "tests/support/Sandbox.h"

namespace vellgard::WorldBoss {
namespace {

struct Dialog {
  bool isPaid = false;
  engine::Node* shown = &engine::Node::create("replaceBuff");
  engine::Node& node() { return *shown; }
};

struct View {
  engine::Node* layerMask = &engine::Node::create("mask");
  Dialog* confirmWindow_replaceBuff = nullptr;
};

// Counts the requests for a spin instead of sending them.
struct Model {
  int paid = 0, free = 0;
  void GetEncourageResultForPay(int) { ++paid; }
  void GetEncourageResultForFree(int, int, int) { ++free; }
};

// The defaults allow a free spin, with five items held and one needed. A last sector of -1 means
// that no buff is in force.
struct Data {
  int eventID = 18, freeEncourage_ItemID = 2101, currentItemCount = 5, freeEncourage_ItemCount = 1;
  int lastSectorIndex = -1;
};

// The spin operations are a template over the pane that inherits them, so these plain types can
// take the place of the real view, model and data.
struct Pane : EncourageWheelOps<Pane> {
  View* view = nullptr;
  Model* model = nullptr;
  Data* worldBossData = nullptr;
};

class EncourageWheel : public Sandbox {
 protected:
  void SetUp() override {
    view.confirmWindow_replaceBuff = &dialog;
    dialog.node().setActive(false);
    view.layerMask->setActive(false);
    pane.view = &view;
    pane.model = &model;
    pane.worldBossData = &data;
  }
  Dialog dialog;
  View view;
  Model model;
  Data data;
  Pane pane;
};

TEST_F(EncourageWheel, UnderTheMaskNeitherSpinAsksForAnything) {
  struct Case {
    bool buffInForce;
    bool masked;
    int paid, free;
    bool question;
  };
  // With a buff in force and no mask, the question about replacing it opens and neither spin is
  // asked for. With the mask on, not even the question may appear.
  for (const Case& c : {Case{false, false, 1, 1, false}, Case{true, false, 0, 0, true}, Case{false, true, 0, 0, false},
                        Case{true, true, 0, 0, false}}) {
    // Clears the counts in place, so the pane's pointer to the model stays good.
    model = {};
    data.lastSectorIndex = c.buffInForce ? 3 : -1;
    view.layerMask->setActive(c.masked);
    // An earlier case may have left the question open.
    dialog.node().setActive(false);
    pane.OnEncourageButtonClicked();
    pane.OnFreeEncourageButtonClicked();
    EXPECT_EQ(model.paid, c.paid) << c.buffInForce << c.masked;
    EXPECT_EQ(model.free, c.free) << c.buffInForce << c.masked;
    EXPECT_EQ(dialog.node().active(), c.question) << c.buffInForce << c.masked;
  }
}

}  // namespace
}  // namespace vellgard::WorldBoss
