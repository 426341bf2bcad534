// Fills the wheel screen's layers with quads: the fixed picture, the current wheel, its key holes and the highlight.
#pragma once

#include <map>
#include <memory>

#include "minigames/wheel/WheelGameData.h"
#include "minigames/wheel/WheelPanelRenderer.h"
#include "minigames/wheel/WheelUVStore.h"

namespace vellgard {

class WheelUIBuilder {
 public:
  using TexturePtr = WheelRenderLayer::TexturePtr;
  /// Where the chest and the bonus chest stand, from the wheel's centre.
  static constexpr Vec2 kChestOffset{-280, 280}, kClaimChestOffset{-90, 240};
  /// How far the wheel's rim reaches from its centre: each quarter of the table is a square this wide.
  static constexpr float kWheelRadius = 220.5f;

  /// `footDrop`: how far below its place on a phone of the design's shape the bonus chest stands.
  explicit WheelUIBuilder(Vec2 wheelCenter, float footDrop = 0);

  void Init(WheelPanelRenderer* panelRenderer, TexturePtr wheelTexture, const WheelUVStore* uvStore);
  void InitUI();
  void InitWheel(const WheelGameData& data);
  void UpdateKeyHoleStatus(const std::map<int, bool>& keyHoleStatus);
  void AddHighlight(int wheelSlot);
  void ClearHighlight();

  Vec2 WheelCenter() const { return wheelCenter; }
  Vec2 ChestCenter() const { return chestCenter; }
  Vec2 ClaimChestCenter() const { return claimChestCenter; }
  Vec2 GetKeyHolePos(int hole) const;
  static float GetKeyHoleAngle(int hole) { return 72.f * float(hole) + 90.f; }
  static float GetWheelAngleFromSlot(int slot) { return float(((slot % 8) + 8) % 8) * 45.f + 22.5f; }
  static Vec2 GetItemCenterPos(float angle, float distance) { return WheelRenderer::GetItemCenterPos(angle, distance); }
  static float CalcHeight(float width, const Rect& uvRect);

  void AddFaceToLayer(WheelRenderLayer& layer, const std::string& name, Vec2 pos, Vec2 scale, Vec2 offset);
  void AddLayerToWheelCenter(WheelRenderLayer& layer, const std::string& name, float scale);
  int GetItemLayer(const TexturePtr& texture);
  void InitRenderLayer(WheelRenderLayer& layer) { layer.SetSourceImage(wheelTexture); }
  /// Gives the layer the texture that the frame lies on, the wheel's own where the store knows of no other.
  void InitRenderLayer(WheelRenderLayer& layer, const std::string& name);
  void AddSpinButtonLayer(const std::string& name);
  void AddMiddleLayer();
  void AddSquareBlackLayer();
  void AddArrowLightLayer() {}

  int LayerWheelTable() const { return layerWheelTable; }
  int LayerHighlight() const { return layerHighlight; }

 private:
  void AddWheelTable(int wheelType);
  void AddAvatarLayer(int heroType);
  void AddWheelGamePrize(const WheelGamePrize& prize);
  void AddJackpot(const WheelGamePrize& prize);
  void addBanner(float y, const std::string& end, float inset, float pieceWidth, float step);

  Vec2 wheelCenter, chestCenter, claimChestCenter;
  TexturePtr wheelTexture;
  const WheelUVStore* uvStore = nullptr;
  WheelPanelRenderer* wheelPanelRenderer = nullptr;
  WheelRenderer* wheelRenderer = nullptr;
  int layerWheelTable = -1, layerHighlight = -1;
  std::map<TexturePtr, int> itemLayersMap;
};

}  // namespace vellgard
