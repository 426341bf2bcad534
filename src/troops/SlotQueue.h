// The queues of training, healing and fortifying. Their slots live in the seed, and only a slot's times tell its state:
// it is empty once its end has passed, the earliest of the others runs, and the rest wait.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "march/QueueItem.h"

namespace vellgard {

/// One order, as the screens and the HUD show it.
struct SlotItem : QueueItem {
  int quant = 0;
  std::int64_t owned = 0;
  std::string description;
  bool canCancel = false;
  /// Of a treatment: unit id to number.
  Hash treatTroops;
};

class SlotQueue {
 public:
  using Items = std::vector<Shared<SlotItem>>;

  virtual ~SlotQueue() = default;

  // Slots: the seed's own nodes.
  std::vector<Hash> slots(int cityId) const { return slotsOf(cityId).values(); }
  std::vector<Hash> emptySlots(int cityId) const;
  Hash getSlot(int slotId, int cityId) const { return slotsOf(cityId).child(keyOf(slotId)); }
  /// The running slot: the earliest to end of those that have not ended.
  Hash current(int cityId) const;
  /// Starts the running slot now if it was due to start later, as nothing before it still runs.
  void startDueHead(int cityId);
  std::vector<Hash> queuedSlots(int cityId) const;
  std::vector<Hash> queuedSlotsSorted(int cityId) const;

  // Room in the current city.
  bool enoughCapacity() const;
  bool available() const { return enoughCapacity() && nextEmpty(); }
  Hash nextEmpty() const;

  Hash updateSlot(int slotId, const Hash& slotData) const;
  Hash updateSlotWithCityID(int slotId, const Hash& slotData, int cityId) const;
  /// Replaces the slot with an empty one.
  void addSlot(int slotId, int cityId) const;
  /// Moves the city's whole queue earlier, whichever slot is named.
  void SpeedUp(int slotId, std::int64_t reduceTime, int cityId);
  /// Takes a cancelled order out, and closes the gap.
  void stopSlotId(int slotId, int cityId);

  // Records of the current city, the running one first. An order keeps its record for as long as it is queued.
  const Items& items() const { return records; }
  const Items& GetTraiQueue() const { return records; }
  const Items& GetTreatQueue() const { return records; }
  Shared<SlotItem> First() const { return records.empty() ? Shared<SlotItem>() : records.front(); }
  Shared<SlotItem> find(int slotId) const;
  /// A new record of what runs in any city.
  Shared<SlotItem> FirstByCityId(int cityId) const;
  Shared<SlotItem> ParseQueue(const Hash& slot, int cityId) const;
  void SynDataWithSeed();
  /// Once a second. What has finished is credited by the refresh that this asks for.
  void UpdateData();

 protected:
  struct Kind {
    const char* table;
    char slotPrefix;
    QueueType classType;
    /// Each building of this type adds room for one order. Without one, any empty slot will do.
    std::optional<int> building;
    /// Whether a waiting record is put off until the one before it has ended.
    bool chained;
  };

  explicit SlotQueue(const Kind& queueKind) : kind(queueKind) {}

  /// Adds what only this kind of order has.
  virtual void describe(SlotItem& item, const Hash& slot) const = 0;
  virtual void onFinished(const SlotItem& /*item*/) const {}

 private:
  Hash slotsOf(int cityId) const;
  std::string keyOf(int slotId) const { return kind.slotPrefix + std::to_string(slotId); }
  void rebuildAfterRemoval();
  /// Whether an order of a city other than the current one, which has no record here, ended since the last look.
  bool endedElsewhere();

  Kind kind;
  Items records;
  double lastLook = 0;
};

}  // namespace vellgard
