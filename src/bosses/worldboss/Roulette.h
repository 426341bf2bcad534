// The encouragement wheel: a disc of buff sectors that spins, brakes onto the sector the realm chose, and lets it
// blink. Speeds are degrees per frame. The dragon's blessing wheel is the same wheel.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bosses/worldboss/WorldBossData.h"
#include "core/Engine.h"
#include "engine/panes/PaneWidget.h"

namespace vellgard::WorldBoss {

class RouletteSector : public engine::Component {
  VG_CLASS(RouletteSector, engine::Component)

  Ref<engine::PaneImage> sptBonusType;
  Ref<engine::PaneLabel> lbBonusValue;
  Ref<engine::PaneImage> lightMask;
  std::shared_ptr<VO::RouletteData> data;
  Color color_attack = Color::rgb(0xffc048), color_life = Color::rgb(0x9af07a);
  Color color_deAttack = Color::rgb(0xe8b0ff), color_deLife = Color::rgb(0xa8d8ff);
  bool isBlinking = false;
  /// The highlight's opacity while it blinks.
  float alpha = 0;

  void SetSectorTextAndColor();
  void BeginBlink();
  void StopBlink();
  Color GetFontColorByType(int type) const;
  static std::string GetSpriteNameByType(int type);

  void Start() override { StopBlink(); }
  void Update() override;

 private:
  float blinkClock_ = 0;
};

class Roulette : public engine::Component {
  VG_CLASS(Roulette, engine::Component)

 public:
  class RouletteState {
   public:
    explicit RouletteState(Roulette& roulette) : myRoulette(roulette) {}
    virtual ~RouletteState() = default;
    virtual void Update(float frameSeconds) = 0;

   protected:
    Roulette& myRoulette;
  };
  class HasteState;
  class RollingState;
  class SlowdownState;
  class BlinkState;

  /// The disc that turns; its children carry the sectors.
  Ref<engine::Node> wheelObj;
  std::vector<std::shared_ptr<VO::RouletteData>> rouletteDatas;
  int destinationSector = -1;
  float currentAngle = 0;
  float speed = 0;
  float maxSpeed = 100;
  float lastAngle = 0;
  float slowdownNum = 60;
  float decisionNum = 45;
  float minDuaringTime = 0.5f;
  Ref<engine::Node> originSector;
  std::vector<Ref<engine::Node>> transForSectors;
  float offsetDestination = 10;
  std::vector<Ref<RouletteSector>> mySectors;
  int currentSectorIndex = -1;
  bool hasDestResult = true;

  virtual void CreateSectors();
  void SetBeginningSector(int sectorId);
  void ResetBeginningSector();
  void Begin();
  void RegisterRouletteFinished(std::function<void()> action) { onRouletteFinished.push_back(std::move(action)); }
  void UnRegisterRouletteFinished() { onRouletteFinished.clear(); }
  void InvokeRouletteFinished();
  RouletteSector* GetSectorByIndex(int sectorId) const;
  std::pair<float, float> GetAngleBySector(int sector) const;
  void SetNextState(std::unique_ptr<RouletteState> nextState) { currentState = std::move(nextState); }
  bool IsTurning() const { return currentState != nullptr; }
  /// The disc's rotation z, from which the wheel angle is 360 - z.
  float DiscRotation() const { return discZ_; }

  /// One frame: the running state, then the turn.
  void Step(float frameSeconds);
  void Update() override;

 protected:
  engine::Task BlinkOnStart(int sectorId);
  void Blink(int sectorId);
  /// Sets the disc to rotation z.
  void TurnDiscTo(float z);

  std::unique_ptr<RouletteState> currentState;
  std::vector<std::function<void()>> onRouletteFinished;

 private:
  float discZ_ = 0;
};

class Roulette::HasteState : public RouletteState {
 public:
  using RouletteState::RouletteState;
  void Update(float frameSeconds) override;
};

class Roulette::RollingState : public RouletteState {
 public:
  using RouletteState::RouletteState;
  void Update(float frameSeconds) override;
  float spanedTime = 0;
};

class Roulette::SlowdownState : public RouletteState {
 public:
  using RouletteState::RouletteState;
  /// Chooses a stop angle well inside the range and works out how far is still to turn.
  void SetDestinationRange(std::pair<float, float> range);
  static std::pair<float, float> GetAngleRange(std::pair<float, float> range);
  void Update(float frameSeconds) override;

  std::pair<float, float> destinationRange{0, 0};
  float totalAngle = 0;
  float stopAngle = 0;
};

class Roulette::BlinkState : public RouletteState {
 public:
  using RouletteState::RouletteState;
  void Update(float frameSeconds) override;
  float spanedTime = 0;
  float blinkTime = 1.5f;
};

}  // namespace vellgard::WorldBoss
