// Everything the wheel screen draws as meshes: the turning wheel and seventeen fixed layers, with their effects.
#pragma once

#include <array>
#include <optional>

#include "minigames/wheel/WheelRenderer.h"

namespace vellgard {

// Keeps the fixed layers in one array indexed by LayerId and the turning wheel beside it. The
// accessors hand out references into the object itself, so a builder fills the layers in place and
// no layer is copied. Those references and the pointers WheelUIBuilder::Init takes hold good just
// as long as this object lives.
class WheelPanelRenderer : public engine::Tracked {
 public:
  // Alpha stays 1, so a dimmed layer is as opaque as before: a red of 0.8 is drawn as 0.44.
  static constexpr Color DARKEN{0.55f, 0.55f, 0.55f, 1};
  static constexpr Color NORMAL{1, 1, 1, 1};
  /// How far each chest door slides, and how long the doors and the jackpot's fade take.
  static constexpr float kDoorTravel = 94.8f, kDoorSeconds = 0.35f, kJackpotFade = 1.2f;

  WheelPanelRenderer();

  WheelRenderLayer& LayerBackGround() { return layer(BackGround); }
  WheelRenderLayer& LayerAvatar() { return layer(Avatar); }
  WheelRenderLayer& LayerKeyHole() { return layer(KeyHole); }
  WheelRenderLayer& LayerKeyHoleOpen() { return layer(KeyHoleOpen); }
  WheelRenderLayer& LayerChestUp() { return layer(ChestUp); }
  WheelRenderLayer& LayerChestDown() { return layer(ChestDown); }
  WheelRenderLayer& LayerFlyKey() { return layer(FlyKey); }
  WheelRenderLayer& LayerKeyLock() { return layer(KeyLock); }
  WheelRenderLayer& LayerArrow() { return layer(Arrow); }
  WheelRenderLayer& LayerArrowLight() { return layer(ArrowLight); }
  WheelRenderLayer& LayerJackpot() { return layer(Jackpot); }
  WheelRenderLayer& LayerMiddle() { return layer(Middle); }
  WheelRenderLayer& LayerSpinButton() { return layer(SpinButton); }
  WheelRenderLayer& LayerSmallRollingCircle() { return layer(SmallRollingCircle); }
  WheelRenderLayer& LayerBigRollingCircle() { return layer(BigRollingCircle); }
  WheelRenderLayer& LayerChestBack() { return layer(ChestBack); }
  WheelRenderLayer& LayerSquareBlack() { return layer(SquareBlack); }
  WheelRenderer& Wheel() { return wheelRenderer; }

  void Init(WheelUIBuilder* builder);
  bool IsInited() const { return isInited; }
  /// All but the flying key, back to front.
  void Draw();
  void DrawFlyKey();

  bool IsChestDoorOpen() const { return isChestDoorOpen; }
  std::optional<engine::TaskHandle> OpenChestDoor(bool isOpen);
  // Drops the returned handle; a caller that has to wait for the doors must use OpenChestDoor.
  void ToggleOpenChestDoor() { OpenChestDoor(!isChestDoorOpen); }
  engine::TaskHandle FlyKeyToKeyHole(int keyHoleSlot);
  void StartFlashArrowLight();
  // Lowers the flag and returns at once, without touching the layer or waiting for a task.
  void StopFlashArrowLight() { isFlashArrowLight = false; }
  bool IsFlashArrowLight() const { return isFlashArrowLight; }
  // Changes the colour and leaves the face alone. AddSpinButtonLayer does not reset that colour,
  // so a button rebuilt while grey stays grey until this is called with false.
  void GrayoutSpinButton(bool isGrayOut) { LayerSpinButton().SetMulColor(isGrayOut ? DARKEN : NORMAL); }

 private:
  // The values index `layers`, and LayerCount sizes that array, so a new id belongs before it.
  enum LayerId {
    BackGround,
    Avatar,
    KeyHole,
    KeyHoleOpen,
    ChestUp,
    ChestDown,
    FlyKey,
    KeyLock,
    Arrow,
    ArrowLight,
    Jackpot,
    Middle,
    SpinButton,
    SmallRollingCircle,
    BigRollingCircle,
    ChestBack,
    SquareBlack,
    LayerCount
  };
  // The index is not checked, and LayerCount itself lies one past the end.
  WheelRenderLayer& layer(LayerId id) { return layers[id]; }
  void placeDoors(float offset);

  engine::Task Co_OpenChestDoor(bool open);
  engine::Task Co_FlyKeyToKeyHole(int keyHoleSlot);
  engine::Task Co_FlashArrowLight();

  std::array<WheelRenderLayer, LayerCount> layers;
  WheelRenderer wheelRenderer;
  WheelUIBuilder* uiBuilder = nullptr;
  bool isInited = false, isChestDoorOpen = false, isFlashArrowLight = false;
};

}  // namespace vellgard
