/*
 * Places pictures around a centre and turns them as one wheel. AddItem queues pictures by angle
 * and distance; ApplyChanges, run by Draw, turns the queue into faces and gives the layers the
 * shared rotation, centre and colour. Builders address layers by index, and these indices stay
 * valid because layers are added but not removed. The light and the highlight run as tasks over
 * several frames.
 */
#include "minigames/wheel/WheelRenderer.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "minigames/wheel/WheelUIBuilder.h"

namespace vellgard {
namespace {

constexpr double kTurn = 2 * glm::pi<double>();
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kAppliedStep = 0.008726646f;  // half a degree
constexpr double kHighlightSeconds = 0.75;

float radians(float degrees) { return degrees / kRadiansToDegrees; }

}  // namespace

int WheelRenderer::AddLayer(TexturePtr texture) {
  auto layer = std::make_unique<WheelRenderLayer>();
  layer->SetMulColor(wheelColor);
  layer->SetSourceImage(std::move(texture));
  renderLayers.push_back(std::move(layer));
  return LayerCount() - 1;
}

// Null for an index out of range, which is how the calls below come to ignore one. The pointer
// survives later AddLayer calls, since the vector holds pointers and not the layers themselves.
WheelRenderLayer* WheelRenderer::GetLayer(int index) {
  return index >= 0 && index < LayerCount() ? renderLayers[index].get() : nullptr;
}

void WheelRenderer::EnableLayer(int index, bool enabled) {
  if (WheelRenderLayer* layer = GetLayer(index)) layer->SetEnabled(enabled);
}

void WheelRenderer::ClearLayer(int index) {
  if (WheelRenderLayer* layer = GetLayer(index)) layer->Clear();
}

// Empties the layers but keeps them with their textures, so known indices can be filled again.
// Items still waiting are dropped too.
void WheelRenderer::Clear() {
  roundItems.clear();
  for (const auto& layer : renderLayers) layer->Clear();
  m_radian = curentRotation = 0;
  needUpdate = true;
}

void WheelRenderer::AddItem(int layerIndex, const Rect& uv, Vec2 size, float angle, float distanceFromCenter) {
  roundItems.push_back({layerIndex, uv, angle, distanceFromCenter, 0, size});
  needUpdate = true;
}

void WheelRenderer::AddItem(int layerIndex, const Rect& uv, Vec2 size, float angle, float distanceFromCenter,
                            float addtionalRotation) {
  // Items keep degrees, so the radians are converted here: a quarter of pi is stored as 45.
  roundItems.push_back({layerIndex, uv, angle, distanceFromCenter, addtionalRotation * kRadiansToDegrees, size});
  needUpdate = true;
}

void WheelRenderer::SetMulColor(Color color) {
  wheelColor = color;
  needUpdateColor = true;
}

Color WheelRenderer::GetColor(int layerIndex) {
  const WheelRenderLayer* layer = GetLayer(layerIndex);
  return layer ? layer->MulColor() : Color::white();
}

void WheelRenderer::SetColor(Color color, int layerIndex) {
  if (WheelRenderLayer* layer = GetLayer(layerIndex)) layer->SetMulColor(color);
  needUpdateColor = true;
}

void WheelRenderer::SetRotation(float value) {
  m_radian = value;
  // Compares with the last applied angle, not the last one given, so small steps add up: from 0,
  // the values 0.003 and 0.006 are held back and 0.009 is applied.
  if (std::abs(value - curentRotation) < kAppliedStep) return;
  // Wraps into one turn: 5π is 2.5 turns and becomes π, while -π/2 is -0.25 turns, becomes 0.75
  // and ends as 3π/2.
  const double turns = double(value) / kTurn;
  double share = turns - std::trunc(turns);
  if (turns < 0) share += 1;
  m_radian = curentRotation = float(share * kTurn);
  needUpdate = true;
}

std::optional<engine::TaskHandle> WheelRenderer::TurnOnWheelLight(bool isTurnOn) {
  // Nothing is started when the light is already in the wanted state, hence the empty result.
  if (isOn == isTurnOn) return std::nullopt;
  return engine::tasks::start(*this, Co_TurnOnWheelLight(isTurnOn));
}

engine::Task WheelRenderer::Co_TurnOnWheelLight(bool on) {
  engine::log::info("Co_TurnOnWheelLight");
  const Color start = on ? DARKEST_COLOR : LIGHTEST_COLOR, end = on ? LIGHTEST_COLOR : DARKEST_COLOR;
  // Colours first and adds the frame's time after, so the first pass shows the pure start colour.
  for (float elapsed = 0;; co_await engine::nextFrame()) {
    SetMulColor(engine::mix(start, end, std::min(elapsed / kLightFade, 1.f)));
    elapsed += engine::clock::deltaTime();
    if (elapsed > kLightFade) break;
  }
  // The last step was coloured before its frame's time was added: the light ends on its own colour, not short of it.
  SetMulColor(end);
  // Set after the last colour, so IsOn() reports the old state for the length of the fade.
  isOn = on;
}

engine::TaskHandle WheelRenderer::HighlightStopSlot(int slot) {
  return engine::tasks::start(*this, Co_HighlightStopSlot(slot));
}

engine::Task WheelRenderer::Co_HighlightStopSlot(int slot) {
  // Without a builder the task ends at once and the handle is still valid to return.
  if (!uiBuilder) co_return;
  uiBuilder->AddHighlight(slot);
  co_await engine::seconds(kHighlightSeconds);
  uiBuilder->ClearHighlight();
}

void WheelRenderer::ApplyChanges() {
  if (std::exchange(needUpdateColor, false))
    for (const auto& layer : renderLayers) layer->SetMulColor(wheelColor);
  if (!std::exchange(needUpdate, false)) return;
  for (const WheelRenderItem& item : roundItems) {
    // Item angles start at the right, GetItemCenterPos at the top, hence the 90. An item at angle
    // 0 gets turn 90 and lands at (distance, 0). The same turn rotates the picture, so its top
    // points away from the centre.
    const float turn = item.angleOnWheel + 90;
    const Vec2 centre = GetItemCenterPos(turn, item.distanceFromWheelCenter);
    const Rect rect(centre.x - item.size.x / 2, centre.y - item.size.y / 2, item.size.x, item.size.y);
    if (item.layerIndex < 0) continue;
    // A layer that no builder made is a plain one: no picture, white until the wheel's colour is next applied.
    while (item.layerIndex >= LayerCount()) renderLayers.push_back(std::make_unique<WheelRenderLayer>());
    renderLayers[item.layerIndex]->AddFace({.rect = rect, .uv = item.uv}, radians(turn + item.rotate));
  }
  // The faces now live in the layers. Items left here would be added a second time at the next
  // rotation.
  roundItems.clear();
  const Vec2 wheelCentre = uiBuilder ? uiBuilder->WheelCenter() : Vec2(0);
  for (const auto& layer : renderLayers) {
    // Faces were laid around zero, so turning the wheel means changing the layers' matrices and no
    // mesh is rebuilt.
    layer->SetRotationAngle(curentRotation);
    layer->SetLocation(wheelCentre);
  }
}

void WheelRenderer::Draw() {
  ApplyChanges();
  for (const auto& layer : renderLayers) layer->Draw();
}

// Clockwise from the top with y growing downwards: 0 degrees gives (0, -distance).
Vec2 WheelRenderer::GetItemCenterPos(float angle, float distance) {
  return {std::sin(radians(angle)) * distance, -std::cos(radians(angle)) * distance};
}

}  // namespace vellgard
