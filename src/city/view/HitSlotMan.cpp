/*
 * Delays a tap until the tapped building has flashed. HitSlot notes the slot and starts the flash,
 * and Update must then run every frame: it moves the brightness up and down, restores the
 * materials and finally calls OnHitSlot.
 */
#include "city/view/HitSlotMan.h"

#include "city/view/SlotBuilding.h"
#include "engine/world/Renderer.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard::Map {
namespace {

using engine::Material;

constexpr float kPlain = 0.5f, kBrightest = 1;

}  // namespace

void FadeInAndOut::StartEffect(Node& target) {
  if (std::exchange(isRunning, true)) return;
  for (auto* renderer : target.getAllInTree<engine::Renderer>(false)) {
    curRendererList.push_back({renderer, renderer->sharedMaterials()});
    std::vector<Shared<Material>> replacements;
    for (const auto& old : renderer->sharedMaterials()) {
      // Each renderer gets its own copies, since brightening a shared material would light up
      // whatever else uses it.
      const auto& flash = replacements.emplace_back(makeShared<Material>(*old));
      flash->shader = "Mobile/FadeState";
      flash->setColor(Material::kTint, old->color(Material::kTint));
    }
    renderer->setMaterials(std::move(replacements));
  }
  setFactor(kPlain);
}

bool FadeInAndOut::Update() {
  if (!isRunning) return false;
  time += engine::clock::deltaTime();
  if (isFadeOut && time > fadeOutDuration) {
    OnFinish();
    return true;
  }
  // Halfway through the fade-in, at 0.05 s, the factor is 0.75; 0.05 s into the fade-out it is
  // 0.875.
  setFactor(isFadeOut ? glm::mix(kBrightest, kPlain, time / fadeOutDuration)
                      : glm::mix(kPlain, kBrightest, std::min(time / fadeInDuration, 1.f)));
  if (!isFadeOut && time > fadeInDuration) {
    isFadeOut = true;
    time = 0;
  }
  return false;
}

void FadeInAndOut::setFactor(float factor) {
  for (const Flashing& flashing : curRendererList)
    if (flashing.renderer)
      for (const auto& material : flashing.renderer->sharedMaterials()) material->setNumber("specularFactor", factor);
}

void FadeInAndOut::OnFinish() {
  for (Flashing& flashing : curRendererList)
    if (flashing.renderer) flashing.renderer->setMaterials(std::move(flashing.oldMaterials));
  *this = {};
}

void HitSlotMan::HitSlot(const SlotBuilding* slot) {
  if (!slot || !slot->building()) return;
  hitSlotId = slot->slotId();
  // During a flash this starts nothing, yet hitSlotId has already changed, so the callback
  // receives the slot tapped last.
  hitEffect.StartEffect(*slot->building());
  SoundMgr::instance().PlayEffect("on_tap", false);
}

void HitSlotMan::Update() {
  if (hitEffect.Update() && OnHitSlot) OnHitSlot(hitSlotId);
}

}  // namespace vellgard::Map
