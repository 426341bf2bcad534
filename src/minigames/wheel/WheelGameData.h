// The records of the wheel game: one prize of the wheel, the parsed wheel and what a roll produced.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/HashObject.h"

namespace engine {
class Texture;
}

namespace vellgard {

struct WheelGamePrize {
  enum PrizeType { Platinum = 0, Gold = 1, Silver = 2, Bronze = 3, Key = 4, Jackpot = 5, Jewel = 6 };
  /// Every key shows this frame of the wheel atlas.
  static constexpr char kKeyFrame[] = "wi2401";

  int itemId = 0;
  std::string uvName;
  /// The texture that holds `uvName`; empty until the wheel screen resolves it.
  std::shared_ptr<engine::Texture> texture;
  PrizeType prizeType = Key;
  int wheelSlot = 0;
};

class WheelGameData {
 public:
  static constexpr int kKeyHoleCount = 5;

  WheelGameData() { ResetKeyHoleStatus(); }

  void ResetKeyHoleStatus();
  void OpenKeyHole(int hole, bool open) { keyHoleStatus[hole] = open; }
  void AddKey(int slot, int itemId);
  void AddChest(int slot, int itemId, WheelGamePrize::PrizeType type, std::string uvName);
  void UpdateJackpot(int itemId, std::string uvName);
  WheelGamePrize* GetPrizeBySlot(int slot);
  int GetOpenedKeyHoleCount() const;
  int GetLeftKeyHoleCount() const { return kKeyHoleCount - GetOpenedKeyHoleCount(); }
  bool CanOpenChest() const { return GetOpenedKeyHoleCount() == kKeyHoleCount; }
  /// Fills the holes as the seed's "keyslot" has them: "1" to "5", each 1 when filled.
  void ReadKeyHoles(const Hash& keyslot);

  std::string wheelGameId;
  std::int64_t endTime = 0;
  std::map<int, WheelGamePrize> prizes;
  WheelGamePrize jackpot{.prizeType = WheelGamePrize::Jackpot};
  std::map<int, bool> keyHoleStatus;
  bool isActive = false;
  int keyId = 0, heroType = 0, wheelType = 0, spinTimes = 0, rewardProgress = 0, rewardSpinConfig = 0;
  int rewardLeftClaimTime = 0, bonusRewardItemId = 0, multiLuckyDrawLimit = 0;
  int keyCount = 0;
  int keyStartSlot = -1;
  // What an activation costs; no screen of the wheel activates it.
  int costGems = 0, costTokens = 0, tokenId = 0, rewardLimit = 0;
  bool showTokens = true;
};

struct WheelGameRollingResult {
  int wheelSlot = 0;
  bool isKey = false;
  bool isOpenChest = false;
  int keyHoleSlot = -1;
  Hash reward;
  /// The chests that the keys of the roll opened, rows of "prizeid" and "count".
  Hash prize;
  int spinAmount = 0;
};

}  // namespace vellgard
