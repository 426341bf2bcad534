// A place of the siege pane: a free place is faded and offers nothing; the player's own troop offers its recall only
// while troops may still change.
#include <gtest/gtest.h>

#include "alliance_war/panes/SelectSiegeTroopPane.h"
#include "app/QVRPlayer.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

using AlliWarDataClass::SiegeState;

// Each test builds its rows through slot() and then reads the row's named child nodes, so what is
// checked is what SetItemData left on the built prefab.
class SiegeSlotTest : public Sandbox {
 protected:
  // Builds a new row on every call, so no state carries over from an earlier one. The 3 goes in
  // first, then the troop, where nullopt stands for a free place, then the siege's state.
  ItemSiegeTroopSlot& slot(std::optional<AlliWarDataClass::SiegeTroopData> troop, SiegeState state) {
    auto& row =
        *build("template: Prefabs/Vista/AllianceWar/WarInfo/Siege/ItemSiegeTroopSlot").get<ItemSiegeTroopSlot>();
    row.SetItemData(Value::box(ItemSiegeTroopSlot::Slot{3, std::move(troop), state}));
    return row;
  }
  // The name must exist below the row and carry a PaneWidget, as both pointers are dereferenced
  // unchecked.
  static engine::PaneWidget& part(ItemSiegeTroopSlot& row, const char* name) {
    return *row.node().findDescendant(name)->get<engine::PaneWidget>();
  }
  static bool shown(ItemSiegeTroopSlot& row, const char* name) { return row.node().findDescendant(name)->active(); }
};

TEST_F(SiegeSlotTest, AFreePlaceIsFadedAndOffersNeitherRecallNorAlly) {
  auto& free = slot(std::nullopt, SiegeState::Sieging);
  EXPECT_FLOAT_EQ(part(free, "indexLab").tint.a, 128 / 255.f);
  EXPECT_TRUE(shown(free, "emptyGo"));
  EXPECT_FALSE(shown(free, "recallBtn"));
  EXPECT_FALSE(shown(free, "NotMyTroopGo"));

  AlliWarDataClass::SiegeTroopData other;
  // One above the player's own id, so the troop is another player's whatever id the sandbox gives.
  other.playerId = QVRPlayer::CurrentPlayer().Tvuid + 1;
  other.playerName = "Osric";
  auto& ally = slot(other, SiegeState::Sieging);
  EXPECT_FLOAT_EQ(part(ally, "indexLab").tint.a, 1.f);
  EXPECT_TRUE(shown(ally, "NotMyTroopGo"));
  EXPECT_FALSE(shown(ally, "recallBtn"));
}

TEST_F(SiegeSlotTest, TheOwnTroopIsRecalledWhileTheSiegeGathersAndMarchesOnAfterwards) {
  AlliWarDataClass::SiegeTroopData mine;
  mine.playerId = QVRPlayer::CurrentPlayer().Tvuid;
  mine.playerName = "Me";
  auto& gathering = slot(mine, SiegeState::Sieging);
  EXPECT_TRUE(shown(gathering, "recallBtn"));
  EXPECT_TRUE(static_cast<engine::PaneButton&>(part(gathering, "recallBtn")).isEnabled());
  auto& closing = slot(mine, SiegeState::SiegingEnd);
  EXPECT_TRUE(shown(closing, "recallBtn"));
  // At SiegingEnd the button stays visible but disabled, so visibility alone would not tell this
  // state from Sieging.
  EXPECT_FALSE(static_cast<engine::PaneButton&>(part(closing, "recallBtn")).isEnabled());
  auto& marching = slot(mine, SiegeState::SiegeMarching);
  // Once marching, the button is hidden altogether and the hint is shown.
  EXPECT_FALSE(shown(marching, "recallBtn"));
  EXPECT_TRUE(shown(marching, "marchingHintGo"));
}

}  // namespace
}  // namespace vellgard
