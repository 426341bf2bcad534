// Who takes touches while the stables' mount list animates, and after its pane has gone.
#include <gmock/gmock.h>

#include "Views/Common/VistaInput.h"
#include "mount/views/MountListTabPane.h"
#include "tests/ui/PaneScene.h"

namespace vellgard::Views::Stables {
namespace {

using Common::VistaMediator;

class MountListInput : public PaneScene {
 protected:
  static MountListTabPane& showPane() {
    return show<MountListTabPane>("{type: MountListTabPane, components: [{type: VistaTouchSwitch}]}");
  }
};

// Blocks are counted, while a lift with none outstanding leaves the count at zero. Were the first
// lift banked, the block after it would cancel out and input would stay enabled.
TEST_F(MountListInput, EveryBlockIsLiftedOnceAndALiftWithoutOneDoesNothing) {
  MountListTabPane& pane = showPane();
  pane.EnableUIInput(true);
  pane.EnableUIInput(false);
  EXPECT_FALSE(VistaMediator::IsVistaInputEnable()) << "an early lift does not spend the next block";
  pane.EnableUIInput(false);
  pane.EnableUIInput(true);
  EXPECT_FALSE(VistaMediator::IsVistaInputEnable()) << "two animations overlap";
  pane.EnableUIInput(true);
  EXPECT_TRUE(VistaMediator::IsVistaInputEnable());
}

TEST_F(MountListInput, APaneThatGoesWhileBlockedLeavesTheOthersTheirInput) {
  MountListTabPane& pane = showPane();
  // The lambda holds the pane by reference, so the late lift below relies on guard to stop it from
  // running once the pane is gone.
  const auto lift = pane.guard([&pane](bool on) { pane.EnableUIInput(on); });
  lift(false);
  // With two blocks outstanding, the pane's end has to give back both, not just one.
  lift(false);
  engine::destroyNodeOf(&pane);
  step(2);
  EXPECT_TRUE(VistaMediator::IsVistaInputEnable());
  lift(true);  // the animation's end, after the pane: nothing to give back twice
  EXPECT_TRUE(VistaMediator::IsVistaInputEnable());
  VistaMediator::EnableVistaInput(false);
  EXPECT_FALSE(VistaMediator::IsVistaInputEnable()) << "the next block still counts";
  // The input state is static and outlives this test, so the block is lifted again here.
  VistaMediator::EnableVistaInput(true);
}

}  // namespace
}  // namespace vellgard::Views::Stables
