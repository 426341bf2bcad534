// The turning wheel: layers that share its rotation and colour, filled with pictures placed by angle and distance.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Task.h"
#include "minigames/wheel/WheelRenderLayer.h"

namespace vellgard {

class WheelUIBuilder;

/// A picture to be put on the wheel. Angles are in degrees, clockwise from the right.
struct WheelRenderItem {
  int layerIndex = 0;
  Rect uv;
  float angleOnWheel = 0;
  float distanceFromWheelCenter = 0;
  float rotate = 0;
  Vec2 size;
};

class WheelRenderer : public engine::Tracked {
 public:
  using TexturePtr = WheelRenderLayer::TexturePtr;
  static constexpr Color DARKEST_COLOR{0.6f, 0.6f, 0.6f, 1};
  static constexpr Color LIGHTEST_COLOR{1, 1, 1, 1};
  /// How long the light takes to come on or go off, in seconds.
  static constexpr float kLightFade = 0.7f;

  void Init(WheelUIBuilder* builder) { uiBuilder = builder; }
  int LayerCount() const { return int(renderLayers.size()); }
  int AddLayer(TexturePtr texture);
  WheelRenderLayer* GetLayer(int index);
  void EnableLayer(int index, bool enabled);
  void ClearLayer(int index);
  void Clear();

  void AddItem(int layerIndex, const Rect& uv, Vec2 size, float angle, float distanceFromCenter);
  /// `addtionalRotation` is in radians.
  void AddItem(int layerIndex, const Rect& uv, Vec2 size, float angle, float distanceFromCenter,
               float addtionalRotation);
  std::size_t PendingItems() const { return roundItems.size(); }

  Color MulColor() const { return wheelColor; }
  void SetMulColor(Color color);
  Color GetColor(int layerIndex);
  void SetColor(Color color, int layerIndex);

  /// Radians in [0, 2π); a change of under half a degree is kept but not applied to the layers.
  float Rotation() const { return m_radian; }
  void SetRotation(float value);
  bool IsOn() const { return isOn; }
  void SetIsOn(bool on) { isOn = on; }

  std::optional<engine::TaskHandle> TurnOnWheelLight(bool isTurnOn);
  std::optional<engine::TaskHandle> ToggleWheelLight() { return TurnOnWheelLight(!isOn); }
  engine::TaskHandle HighlightStopSlot(int slot);

  void ApplyChanges();
  void Draw();
  /// Degrees, as the items are placed.
  static Vec2 GetItemCenterPos(float angle, float distance);

 private:
  engine::Task Co_TurnOnWheelLight(bool on);
  engine::Task Co_HighlightStopSlot(int slot);

  std::vector<WheelRenderItem> roundItems;
  std::vector<std::unique_ptr<WheelRenderLayer>> renderLayers;
  float m_radian = 0, curentRotation = 0;
  Color wheelColor = DARKEST_COLOR;
  bool needUpdateColor = false, needUpdate = false, isOn = false;
  WheelUIBuilder* uiBuilder = nullptr;
};

}  // namespace vellgard
