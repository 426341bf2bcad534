// Turns touches on the wheel screen into taps and wheel motion, and runs a spin onto the slot the realm chose.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "minigames/wheel/WheelGameData.h"
#include "minigames/wheel/WheelPanelRenderer.h"

namespace vellgard {

class WheelUIBuilder;

/// Callbacks that several may subscribe to; each subscription is removed by the number it returned.
template <class... Args>
class WheelEvent {
 public:
  int subscribe(std::function<void(Args...)> handler) {
    handlers.emplace_back(++lastId, std::move(handler));
    return lastId;
  }
  void unsubscribe(int id) {
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
  }
  bool empty() const { return handlers.empty(); }
  void operator()(Args... args) const {
    for (const auto handlers_ = handlers; const auto& [id, handler] : handlers_) handler(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> handlers;
  int lastId = 0;
};

class WheelController : public engine::Tracked {
 public:
  static constexpr float SCREEN_WIDTH = 640.0f, SCREEN_HEIGHT = 960.0f;
  static constexpr float SPIN_RADIUS = 60, CHEST_RADIUS = 80, CHEST_CLAIM_RADIUS = 40;
  static constexpr std::size_t POS_QUEUE_LENGTH = 4;
  static constexpr float kAutoStartSpeed = 18.535397f;
  static constexpr float kTapRadius = 220, kDragRadius = 320, kNotchShift = 50;
  static constexpr float kFlickIgnored = 0.15707964f, kFlickCoasts = 7.853982f, kFlickLimit = 18.849556f;
  static constexpr float kCoastBraking = 4.712389f, kBraking = 62.831856f, kBrakingStopped = 21.99115f;
  static constexpr float kPlanBelow = 9.424778f, kLandingBias = 0.017453292f, kSnapFrom = 0.2617994f;

  WheelController(WheelPanelRenderer& render, WheelUIBuilder& builder);

  WheelEvent<int> OnClickSlot;
  WheelEvent<> OnRollingStart;
  WheelEvent<int> OnRollingStop;
  WheelEvent<> OnClickSpinButton;
  WheelEvent<> OnClickJackpotChest;
  WheelEvent<> OnClickClaimChest;

  void InitUI();
  void InitWheel(const WheelGameData& data);
  engine::TaskHandle ActivateWheel(bool isActivate);
  void SetSlotToStop(int slot) { slotToStop = slot; }
  void ClearSlotToStop() { slotToStop = -1; }
  int SlotToStop() const { return slotToStop; }
  bool IsActive() const { return wheelRenderer.IsOn(); }
  bool IsRolling() const { return isRolling; }
  float CurrentRollingSpeed() const { return currentRollingSpeed; }
  float TargetRotation() const { return targetRotation; }
  void AutoStartRolling();
  engine::TaskHandle FlyKeyToKeyHole(int keyHoleSlot) { return wheelPanelRenderer.FlyKeyToKeyHole(keyHoleSlot); }
  void UpdateKeyHoleStatus(const std::map<int, bool>& keyHoleStatus);
  std::optional<engine::TaskHandle> OpenChestDoor(bool isOpen) { return wheelPanelRenderer.OpenChestDoor(isOpen); }
  /// One step of the current state; the screen calls it once a frame.
  void Update();

  /// Which of the states runs, for tests and the log.
  enum class State {
    None,
    WaitViewWheelItem,
    WaitRollingWheel,
    WaitReleaseWheel,
    StopWheelWithEase,
    RollingTheWheel,
    ForceWheelToStop,
    Locked
  };
  State CurrentState() const { return state; }

  static Vec2 GetLogicScreenSize();
  static Vec2 GetLogicScreenSize(Vec2 screen);
  /// The primary pointer in logic space, y down.
  static Vec2 GetLogicTouchPos();
  static float CalcFricationToStop(float speed, float delta);
  static bool IsSignDiff(float a, float b) { return (a < 0) != (b < 0); }
  static float NormalizeAngle(float angle);
  static float AbsAngleDiff(float a, float b) { return std::abs(NormalizeAngle(a) - NormalizeAngle(b)); }
  static int CalcLoop(float speed) { return int(std::abs(speed) / 5); }

  bool IsTouchJackpotChest(Vec2 p) const;
  bool IsTouchClaimpotChest(Vec2 p) const;
  bool IsTouchInsideWheel(Vec2 p, float radius) const;
  bool IsTouchSpinButton(Vec2 p) const { return IsTouchInsideWheel(p, SPIN_RADIUS); }
  int GetTouchedWheelSlotIndex(Vec2 touch) const;
  float GetWheelAngleFromTouchPos(Vec2 p) const;
  /// The signed turn still needed for the stop slot's centre, moved by `jitter` degrees and `bias`, to reach the top.
  float CalcAngleDelta(float speed, float bias, int jitter) const;
  float CalcAngleDelta(float speed, float bias) const;

  /// The states, stepped with a given frame time and pointer; `Update` passes the real ones.
  struct Pointer {
    Vec2 position;
    bool pressed = false, held = false, released = false;
  };
  void Step(float dt, const Pointer& pointer);

 private:
  Vec2 shifted(Vec2 p) const;
  void Update_WaitViewWheelItem(const Pointer& pointer);
  void Update_WaitRollingWheel(const Pointer& pointer);
  void Update_WaitReleaseWheel(float dt, const Pointer& pointer);
  void Update_StopWheelWithEase(float dt, const Pointer& pointer);
  void Update_RollingTheWheel(float dt, const Pointer& pointer);
  void Update_ForceWheelToStop(float dt);
  void startSpin();
  engine::Task Co_ActivateWheel(bool on);

  WheelPanelRenderer& wheelPanelRenderer;
  WheelRenderer& wheelRenderer;
  WheelUIBuilder& uiBuilder;
  State state = State::WaitViewWheelItem;
  Vec2 prevTouchedPos{0, 0};
  bool isRolling = false, isStoping = false;
  float currentRollingSpeed = 0;
  int slotToStop = -1;
  float targetRotation = 0, fricationToStop = 0;
  std::deque<Vec2> posQueue;
  std::deque<float> deltaQueue;
};

}  // namespace vellgard
