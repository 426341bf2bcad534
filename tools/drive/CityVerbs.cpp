// The verbs that find plots and buildings in the city view.
#include "app/GameMain.h"
#include "city/racemap/RQMap.h"
#include "city/view/BuildingControllerImpl.h"
#include "city/view/BuildingLogicFacadeBase.h"
#include "city/view/BuildingSlotManager.h"
#include "city/view/MapDayNightAlternation.h"
#include "city/view/SlotBuilding.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "tools/drive/Verb.h"
#include "ui/menus/MenuMgr.h"

namespace drive {
namespace {

using namespace vellgard;
using Map::BuildingControllerImpl;

// Both are slot numbers, and kLastSlot is itself a slot: the loops that use it run up to and
// including it.
constexpr int kFirstFreeCitySlot = 2, kLastSlot = 304;

// Null when there is no game yet or its building controller is of another kind. Callers that may
// run outside the city use this one, as view() throws there.
BuildingControllerImpl* loadedView() {
  return GameMain::exists() ? dynamic_cast<BuildingControllerImpl*>(GameMain::instance().GetBuildingController())
                            : nullptr;
}

BuildingControllerImpl& view() {
  if (!loadedView() || !loadedView()->isRunning()) throw Failure("no city is being shown");
  return *loadedView();
}

// Records are keyed by slot number, so slot 7 is read from "pos7".
Hash recordOf(int slot) {
  return view().node().get<Map::BuildingLogicFacadeBase>()->GetBuildingConfig().at(fmt::format("pos{}", slot));
}

// Both ends are included and the lowest fitting number wins. A slot that the city does not show is
// passed over before its record is read.
int firstSlot(int from, int to, const std::string& what, const std::function<bool(const Hash&)>& fits) {
  for (int slot = from; slot <= to; ++slot)
    if (view().slots().GetSlotBuilding(slot) && fits(recordOf(slot))) return slot;
  throw Failure("the city has no " + what);
}

int slotNamed(const Step& step) {
  // A record without a0 belongs to a slot with nothing built on it.
  const auto isFree = [](const Hash& record) { return !record.at("a0"); };
  if (step.word(0) == "empty")
    return firstSlot(kFirstFreeCitySlot, GameMain::KINGDOM_GATE_SLOT - 1, "free plot", isFree);
  if (step.word(0) == "field") return firstSlot(GameMain::FIRST_FIELD_SLOT, kLastSlot, "free field", isFree);
  return int(step.number(0));
}

// The order matters: touches must be accepted before the tap, and the camera must have moved
// before the slot's place on screen is worked out, since that place depends on the camera.
void tapSlot(Driver& driver, int slot) {
  driver.waitFor(
      "the city to take touches",
      [] {
        return GameMain::instance().IsAllowGestureInput() && !MenuMgr::Instance().GuardsTapThrough() &&
               !view().isBusy();
      },
      5);
  const Map::SlotBuilding* shown = view().slots().GetSlotBuilding(slot);
  if (!shown) throw Failure(fmt::format("the city shows no slot {}", slot));
  view().MoveCameraToSlot(slot, false);
  const Vec2 point = view().getCurCamera()->worldToScreen(shown->node().position());
  // The camera's y and the input's y count from opposite edges of the screen. On a screen 960
  // high, a point at y 200 is tapped at 760.
  const Vec2 pixel(point.x, float(engine::Screen::height()) - point.y);
  engine::Input::postFingerDown(0, pixel);
  // A frame runs between the two events so that the game sees the finger down before it lifts.
  driver.frame();
  engine::Input::postFingerUp(0, pixel);
  driver.settle();
}

/// Whether the slot has a child of that name, or shows a picture whose name ends so.
bool shows(int slot, const std::string& name) {
  const Map::SlotBuilding* shown = view().slots().GetSlotBuilding(slot);
  // A slot that is not shown matches only the word "nothing".
  if (!shown) return name == "nothing";
  // A child of that name settles the answer, even when it is inactive; pictures are looked at only
  // if there is no such child.
  if (const Node* child = shown->node().find(name)) return child->active();
  const auto sprites = shown->node().getAllInTree<engine::SpriteRenderer>(false);
  return std::any_of(sprites.begin(), sprites.end(), [&](const engine::SpriteRenderer* sprite) {
    return sprite->enabled() && sprite->picture && sprite->picture.name().ends_with(name);
  });
}

class CityMotion : public Extension {
  // Goes through loadedView() because this may be asked while no city is loaded, where view()
  // would throw.
  bool busy() override { return loadedView() && loadedView()->isRunning() && loadedView()->isBusy(); }
};

}  // namespace

VG_EXTENSION(CityMotion);

VG_VERB(slot, "slot N|empty|field: look at that slot, or the first free plot or field, and tap it") {
  tapSlot(driver, slotNamed(step));
}

VG_VERB(building, "building TYPE: look at the first building of that type, and tap it") {
  tapSlot(driver, firstSlot(0, kLastSlot, "building of type " + step.word(0), [&](const Hash& record) {
            // The a0 test comes first, so that a free plot is never compared by type.
            return record.at("a0") && record[0].toInt() == step.number(0);
          }));
}

VG_VERB(look, "look N|empty|field: move the city's camera to that slot") {
  view().MoveCameraToSlot(slotNamed(step), false);
  driver.frame();
}

VG_VERB(plots, "plots N: the city shows that many slots, and the camera can bring each where a tap reaches it") {
  int shown = 0;
  for (int slot = 0; slot <= kLastSlot; ++slot) {
    const Map::SlotBuilding* plot = view().slots().GetSlotBuilding(slot);
    if (!plot) continue;
    ++shown;
    view().MoveCameraToSlot(slot, false);
    const Vec2 point = view().getCurCamera()->worldToScreen(plot->node().position());
    // The camera has just been sent to this slot, so a point still outside the view rectangle, or
    // where gestures are refused, cannot be tapped.
    if (!view().viewRect().contains(point) || Map::GestureController::isInvalidGestureInput(point))
      throw Failure(fmt::format("slot {} lies under the HUD", slot));
    // The first collider under the point must belong to this very slot; a neighbour or anything
    // else in front would take the tap.
    const auto hit = engine::raycast(view().getCurCamera()->screenToRay(point));
    if (!hit || hit->collider->node().getInParents<Map::SlotBuilding>() != plot)
      throw Failure(fmt::format("a tap on slot {} does not reach it", slot));
  }
  if (shown != step.number(0)) throw Failure(fmt::format("the city shows {} slots", shown));
}

VG_VERB(plot, "plot N [no] WHAT: the slot shows that child (lock, level, construction) or picture, or 'nothing'") {
  // "plot 12 lock" wants the lock and takes its name from word 1; "plot 12 no lock" wants it gone
  // and takes the name from word 2.
  const bool wanted = step.word(1) != "no";
  const std::string what = step.word(wanted ? 1 : 2);
  driver.waitFor(
      fmt::format("slot {} {} {}", step.word(0), wanted ? "with" : "without", what),
      [&] { return shows(int(step.number(0)), what) == wanted; }, 5);
}

VG_VERB(daylight, "daylight day|night: let the city follow the time of day, and see the palace lit so") {
  // Nothing here switches this off again, so the city goes on following the time of day after the
  // step.
  view().GetMapInstance()->node().get<Map::MapDayNightAlternation>()->setEnabled(true);
  const auto isLitSo = [&] {
    const auto* palace = view().slots().GetSlotBuilding(0)->building()->get<engine::Renderer>();
    const float red = palace->sharedMaterial()->color(engine::Material::kTint).r;
    // The two bounds leave a gap: a red of 0.75 is neither day nor night, so a palace halfway
    // through the change keeps the step waiting.
    return step.word(0) == "day" ? red > 0.9f : red < 0.6f;
  };
  driver.frame();
  driver.waitFor(step.word(0), isLitSo, 15);
}

}  // namespace drive
