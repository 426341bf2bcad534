// One exchange event of the museum: a reward for a set of pieces, as often as its limit allows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

struct Piece;

class EventEntity : public engine::Record {
 public:
  /// The client takes an event for over this long before the server's end.
  static constexpr std::int64_t kEndMargin = 60;
  static constexpr int kNoAvailable = 9703;
  static constexpr int kGearCategory = 14, kMysteryChest = 9, kLevelChest = 10;

  struct EventPiece {
    int id = 0;  ///< An item, or a row of the gear table.
    bool isGear = false;
    std::int64_t ownNum = 0, needNum = 0;
    int categary = 0;
    std::string texturePath;

    Shared<Piece> ToPiece() const;
    bool IsEnough() const { return ownNum >= needNum; }
    /// The items in the bag, or the arms of that gear that are neither worn nor set with a jewel.
    void recount();
  };

  int id = 0;
  std::string eventName;
  int limitQuantity = 0, changedQuantity = 0;
  std::int64_t startTime = 0, endTime = 0;
  int itemId = 0, itemNum = 0, itemCategary = 0;
  std::string itemTexture;
  std::vector<EventPiece> pieces;
  bool canClaim = false;
  int batch = 1;
  bool isSeries = false;
  int seriesId = 0, seriesPhase = 0, seriesUnlockReq = 0;
  int available = kNoAvailable;

  /// False for an entry without a reward, which the museum then drops.
  bool initEvent(const Hash& entry);
  void resetEvent();
  void resetChangeQuanlity();
  int CanClaimTimes() const;
  bool NeedsGear() const;

  static int getCategary(int itemId);
  static std::string getTexturePath(int categary, int id);
};

}  // namespace vellgard
