// The running construction of every city. It is read from the seed, and follows the refreshes, which bring what another
// device of the ruler's does; the client ends its own.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "march/QueueItem.h"

namespace vellgard {

class BuildingQueueMgr : public engine::Tracked {
 public:
  /// `itemType` is the building's type, `id` its id, and `level` the target: 0 for a tear-down.
  struct QueueElement : QueueItem {
    int slotId = 0;
    int lastLevel = 0;
    int progress = 0;
  };
  using Element = Shared<QueueElement>;

  /// The places in an element's array.
  enum Field { Type, Level, BuildingId, Start, End, Duration, Progress, HelpReceived, HelpAllowed, Slot, LastLevel };

  /// Sent to the menus with the element that has ended.
  static constexpr char kCompleteNotice[] = "building_progress_complete";
  /// Timed constructions per city.
  static constexpr int MAX_CNT = 1;

  static BuildingQueueMgr& instance() { return PerSession<BuildingQueueMgr>::get(); }

  void init(const Hash& playerSeed);
  /// An element without duration is taken even by a full queue.
  bool add(int cityId, const Hash& fields);
  /// A time or a duration of the server's, kept within what can safely be added up.
  static std::int64_t wholeSeconds(const Hash& time);
  /// Empty when no slot can be found for it.
  Element parseQueue(int cityId, const Hash& fields) const;
  /// Once a second. An element ends one tick after its time has run out.
  void update();

  Element first(int cityId) const;
  bool full(int cityId) const { return std::ssize(getCityQueue(cityId)) >= MAX_CNT; }
  bool slotBusy(int cityId, int slot) const;
  std::vector<Element> getCityQueue(int cityId) const;
  /// -1 when there is no such building.
  int getBuildingSlotIdById(int cityId, int buildingId) const;

  /// Takes a city's constructions as the realm holds them, `buildings` being its records of the city's buildings: one
  /// that another device began is added, one that it sped up moves, and one that it finished or called off ends here
  /// as the buildings tell. True when anything changed.
  bool takeRealms(int cityId, const Hash& jobs, const Hash& buildings);

  /// Has the running element end at the next tick, and returns it.
  Element cancel(int cityId);
  Element cancelSlot(int slot, int cityId);
  void updateBuildingQueueWithHelpData(int cityId, const Hash& help);

 private:
  /// Who counts a tear-down's refund into the stores: this device, as the time runs out here, or the realm, whose
  /// stores in the answer that ended it hold it already.
  enum class RefundCounted { Here, ByTheRealm };
  void finish(const Element& element, RefundCounted refund);
  /// The one whose time is still running; one whose time is up only waits for its tick.
  Element running(int cityId) const;
  /// Ends one that the realm no longer holds, at once: at its target when the building stands there at that level,
  /// else at the level that the realm has, which a construction called off leaves.
  void endAsTheRealmHas(const Element& element, const Hash& buildings);
  void endBeginnerProtection();

  Hash seed;
  std::vector<Element> elements;  ///< Of all cities, oldest first.
};

}  // namespace vellgard
