// The state of the wheel game: whether a wheel runs and for how long, the parsed wheel, and its roll.
#pragma once

#include <functional>
#include <memory>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "minigames/wheel/WheelGameData.h"

namespace vellgard {

class WheelGameDataProvider : public engine::Tracked {
 public:
  using RollOk = std::function<void(const WheelGameRollingResult&)>;
  using RollError = std::function<void(const std::string& message, const std::string& code)>;

  static WheelGameDataProvider& GetInstance() { return PerSession<WheelGameDataProvider>::get(); }

  /// Follows the seed's "wheelgame" node; keeps an earlier parse of the same announcement.
  void UpdateBySeed(const Hash& wheelgame);
  void ForceUpdateBySeed(const Hash& wheelgame) { ParseWheelGameData(wheelgame); }
  void Clear();
  /// The parsed wheel, parsing the announced one on first use; null without a wheel.
  WheelGameData* Data();
  void ParseWheelGameData(const Hash& wheelgame);

  bool hasWheelGame() const { return hasWheelGame_; }
  bool IsWheelGameEnabled() const { return hasWheelGame_ && TimeLeft() > 0; }
  std::int64_t TimeLeft() const;
  std::string TimeLeftStr(bool useColor) const;
  static std::string TimeLeftStr(std::int64_t seconds, bool useColor);

  /// Sends a roll of `spinNumber` spins and applies its answer before `callback` sees the result.
  void RollAndRetrieveRollingResult(std::int64_t spinNumber, RollOk callback, RollError errorCallback);
  /// Applies the answer of a roll; what the request's callback does.
  WheelGameRollingResult ApplyRoll(const Hash& answer, std::int64_t spinNumber);
  /// After a roll without an answer, which the realm may have played, reads the wheel again from the seed; true when
  /// it did. The parse stays in doubt until the seed has brought the realm's wheel since.
  bool ReparseIfInDoubt();

  /// Writes a count that an answer gave into the seed's "wheelgame", as the next refresh will have it.
  void PredictInSeed(std::string_view key, const Hash& value);

  bool CanActivateWheelByToken();
  int GetCost();
  void ActivateWheelGame(std::function<void()> callback);

  /// A wheel that needs no server, for trying the screens out.
  bool isLocalMode = false;
  /// Starts the local wheel's fixed sequence over, as a new start of the game does.
  static void ForgetLocalWheel();

 private:
  void makeLocalWheel();
  WheelGameRollingResult rollLocally();

  std::unique_ptr<WheelGameData> data_;
  Hash seedNode_;
  /// The seed's node when a roll went unanswered; set while the parse may not be the realm's wheel.
  Hash doubtedNode_;
  bool inDoubt_ = false;
  bool hasWheelGame_ = false;
  std::int64_t endTime_ = 0;
};

}  // namespace vellgard
