// The verbs of marches.
#include "Map/marchanim/MapMoveAnimMgr.h"
#include "engine/runtime/Scene.h"
#include "realm/features/March.h"
#include "tools/drive/RealmHost.h"

namespace drive {

// Works on the realm's side, without the game's screens. The scenario needs at least one computer
// lord, as the first of the list is taken unchecked.
VG_VERB(raid, "raid X Y TYPE COUNT: the first computer lord raises that many troops and attacks the tile") {
  const auto number = [&](std::size_t index) { return static_cast<int>(step.number(index)); };
  const realm::MarchOrder order{
      .type = realm::March::Attack, .target = {number(0), number(1)}, .troops = {{number(2), number(3)}}};
  RealmHost::instance().withPlayer([&](realm::Player& player) {
    realm::World& world = player.world();
    const realm::City base = world.player(realm::computerLords(world).front()).capital();
    // The troops are added just before the march is sent, so the raid does not depend on what the
    // lord's capital held.
    for (const auto [type, count] : order.troops) base.addTroops(type, count);
    realm::March::send(base, order);
  });
}

VG_VERB(marchers, "marchers N: the world map shows that many marches") {
  const auto& manager =
      *engine::Ref<engine::Node>(engine::scene::find("MapMoveAnimMgr"))->get<vellgard::MapMoveAnimMgr>();
  // Polled, as a march sent by the realm takes a while to appear on the map; the failure gives the
  // count at the end.
  if (!driver.runUntil([&] { return manager.shownCount() == static_cast<int>(step.number(0)); }, 5))
    throw Failure("the map shows " + std::to_string(manager.shownCount()));
}

}  // namespace drive
