/*
 * Tints the map, the buildings and further groups of objects between a night and a day colour. The
 * game's clock decides which half of the period it is, UpdateBrightness moves `brightness` towards
 * it, and Update passes the value to the groups in cachedList, which write it into their collected
 * materials. While enabled, it listens to the building controller, so that new buildings are
 * collected and tinted too.
 */
#include "city/view/MapDayNightAlternation.h"

#include "app/GameMain.h"
#include "city/IBuildingController.h"
#include "city/view/SlotBuilding.h"
#include "engine/device/Preferences.h"
#include "engine/world/Renderer.h"

namespace vellgard::Map {

using engine::Material;

VG_DESCRIBE(MapDayNightAlternation::ColorAlterableObject) { VG_FIELDS(sourceColor, destColor); }

VG_DESCRIBE(MapDayNightAlternation::ColorAlterableRenderer) {
  VG_FIELDS(objects, onlyApplyAlpha, brightnessOffset, deactiveWhenTransparent, deactiveAlphaThreshold);
}

VG_DESCRIBE(MapDayNightAlternation) {
  VG_FIELDS(brightness, periodSeconds, transitionDurationSeconds, brightnessThreshold, map, building, effects,
            renderers);
}

void MapDayNightAlternation::ColorAlterableObject::AddStageObject(Node& object) {
  // A use count of 1 means that only this cache still holds the material, so it is dropped before
  // new ones are added.
  std::erase_if(cachedMaterials, [](const auto& material) { return material.use_count() == 1; });
  for (const auto* renderer : object.getAllInTree<engine::Renderer>())
    cachedMaterials.insert(renderer->sharedMaterials().begin(), renderer->sharedMaterials().end());
}

Color MapDayNightAlternation::ColorAlterableObject::colorAt(float brightness, Color) const {
  return mix(sourceColor, destColor, std::clamp(brightness, 0.f, 1.f));
}

void MapDayNightAlternation::ColorAlterableObject::LerpColor(float brightness) {
  for (const auto& material : cachedMaterials)
    material->setColor(Material::kTint, colorAt(brightness, material->color(Material::kTint)));
}

Color MapDayNightAlternation::ColorAlterableRenderer::colorAt(float brightness, Color present) const {
  const Color wanted = Super::colorAt(brightness + brightnessOffset, present);
  // Only the alpha is taken over, and the material keeps its present colour.
  return onlyApplyAlpha ? present.withAlpha(wanted.a) : wanted;
}

void MapDayNightAlternation::ColorAlterableRenderer::LerpColor(float brightness) {
  const float alpha = colorAt(brightness, Color::white()).a;
  for (const auto& object : objects) {
    if (!object) continue;
    AddStageObject(*object);
    // Above the threshold the object is switched on and below it off. Exactly on the threshold it
    // stays as it was.
    if (deactiveWhenTransparent && alpha != deactiveAlphaThreshold) object->setActive(alpha > deactiveAlphaThreshold);
  }
  Super::LerpColor(brightness);
}

void MapDayNightAlternation::OnCreate() {
  // Nothing is tinted until something enables the component.
  setEnabled(false);
  alwaysUpdateForEditor = false;
  // These are pointers into the lists themselves, so the groups in effects and renderers must stay
  // where they are from now on.
  cachedList = {&map, &building};
  for (auto* listed : {&effects, &renderers})
    for (auto& group : *listed) cachedList.push_back(&group);
}

void MapDayNightAlternation::OnEnable() {
  map.AddStageObject(node());
  forceUpdate = true;
  auto* view = node().getInParents<IBuildingController>();
  if (!view) return;
  const auto tintAnew = [this](Node& slots) { OnBuildingModified(slots); };
  view->RegisterOnAllSlotsInitialized(*this, tintAnew);
  view->RegisterOnBuildingModified(*this, tintAnew);
  // Buildings that were placed before the registration are collected here, since no event will
  // come for them.
  OnBuildingModified(*node().parent());
}

void MapDayNightAlternation::OnDisable() {
  for (auto* group : cachedList) {
    // The materials are shared and outlast this component's work, so they are set to full day
    // before the groups let go of them.
    group->LerpColor(1);
    group->Reset();
  }
  lastUpdatedBrightness = 1;
  // A node that is being destroyed no longer looks for its parents.
  if (auto* view = node().isDoomed() ? nullptr : node().getInParents<IBuildingController>()) {
    view->UnregisterOnAllSlotsInitialized(*this);
    view->UnregisterOnBuildingModified(*this);
  }
}

/// The signs over the buildings stay bright, so that they can be read at night.
void MapDayNightAlternation::OnBuildingModified(Node& slots) {
  for (const auto* slot : slots.getAllInTree<SlotBuilding>())
    if (slot->building()) building.AddStageObject(*slot->building());
  forceUpdate = true;
}

void MapDayNightAlternation::Start() {
  // Starts from the last saved state without a transition. If the clock disagrees, the first
  // update begins one.
  daytime = engine::preferences::getInt(DAY_NIGHT_PREF_KEY, 1) == 1;
  brightness = daytime ? 1 : 0;
}

void MapDayNightAlternation::Update() {
  UpdateBrightness();
  // The change is measured from the brightness last applied, so small steps add up: with a
  // threshold of 0.05 and steps of 0.02, the third step is the one that is written.
  if (!std::exchange(forceUpdate, false) && !alwaysUpdateForEditor &&
      std::abs(brightness - lastUpdatedBrightness) <= brightnessThreshold)
    return;
  for (auto* group : cachedList) group->LerpColor(brightness);
  lastUpdatedBrightness = brightness;
}

bool MapDayNightAlternation::isDayAt(std::int64_t gameTime) const {
  // The first half of each period is day. With a period of 100, time 230 leaves 30 and is day,
  // while 270 leaves 70 and is night. The lower bound of 1 prevents a division by zero.
  return gameTime % std::max(periodSeconds, 1) < periodSeconds / 2;
}

void MapDayNightAlternation::UpdateBrightness() {
  // The clock is not consulted during a transition, so one always runs to its end before the next
  // can start. With a duration of 4 s, a frame of 0.1 s moves the brightness by 0.025, and the
  // clamp absorbs what the last frame oversteps.
  if (countDown > 0) {
    const float step = engine::clock::deltaTime() / float(transitionDurationSeconds);
    countDown -= engine::clock::deltaTime();
    brightness = std::clamp(brightness + (daytime ? step : -step), 0.f, 1.f);
  } else if (isDayAt(GameMain::unixtime()) != daytime) {
    daytime = !daytime;
    countDown = float(transitionDurationSeconds);
    engine::preferences::setInt(DAY_NIGHT_PREF_KEY, daytime);
  }
}

}  // namespace vellgard::Map
