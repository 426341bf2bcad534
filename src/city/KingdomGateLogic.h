// Whether the kingdom gate is hidden, locked or open, and how its cross-world event stands.
#pragma once

#include "app/GameTimeUpdateController.h"
#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class KingdomGateLogic : public SingletonComponent<KingdomGateLogic>, public IGameTimeUpdate {
 public:
  enum class BuildingState { CANT_SEE, LOCK, UNLOCK, INVALID };
  enum class EventState { EVENT_COMING, EVENT_VALID, EVENT_END };
  enum PlayerLvReq { CAN_SEEN = 10, UNLOCK = 15 };

  /// Reads the player's level anew.
  void UpdateBuildingState();
  void setPlayerLevel(int level);
  void UpdateEventSeed(const Hash& crossWorldEvtVo);
  void OnUpdateGameTime(std::int64_t gameTime) override;

  /// Tells of the gate if this is the level that opens it.
  void HintKingDomGateUnlock(int newPlayerLv);
  void OpenKingdomGateMenu() const;

  BuildingState CurBuildState() const { return mCurBuildState; }
  EventState CurEventState() const { return mCurEventState; }
  std::int64_t EventStartTime() const { return mEventStartTime; }
  std::int64_t EventEndTime() const { return mEventEndTime; }

  void OnEnable() override { GameTimeUpdateController::Instance().RegistUpdate(this); }

 private:
  EventState eventStateAt(std::int64_t gameTime) const;
  void refresh();

  BuildingState mCurBuildState = BuildingState::INVALID;
  EventState mCurEventState = EventState::EVENT_END;
  std::int64_t mEventStartTime = 0, mEventEndTime = 0;
};

}  // namespace vellgard
