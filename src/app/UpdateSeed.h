// Keeps the seed fresh: posts the periodic refresh and hands each part of an answer to the model that owns it.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ChangedHere.h"
#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class UpdateSeed : public engine::Tracked {
 public:
  /// The seed's keys of the alliance bosses, each with its type of campaign.
  static constexpr std::pair<const char*, int> allianceBossKeys[]{
      {"activeApLevel", 0}, {"activeApEliteLevel", 1}, {"activeApEpicLevel", 3}};

  /// The number in a key such as "m17".
  static int idInKey(std::string_view key);

  static UpdateSeed& instance();
  void init(const Hash& playerSeed) { seed = playerSeed; }

  /// Asks for one refresh. While one is in flight, a single refresh follows it for every ask made meanwhile, and their
  /// callbacks run with its answer; an ask made by a done callback is dropped.
  void update_seed_ajax(bool marchForceUpdateFlag, std::function<void()> updateSeedDoneCallback = {});
  /// Ends the flight and arms the next periodic refresh, or posts the refresh asked for meanwhile.
  void UpdateSeedExceptionHandle();

  /// Each has the quests of its kind checked after the next `count` answers.
  void followCheckQuest(int count) { needCheckQuestCnt = std::max(needCheckQuestCnt, count); }
  void followCheckQuestForBuiding(int count) {
    needCheckQuestCntForBuilding = std::max(needCheckQuestCntForBuilding, count);
  }
  void followCheckQuestForMarch(int count) { needCheckQuestCntForMarch = std::max(needCheckQuestCntForMarch, count); }

  /// Applies a whole refresh answer; false, with nothing changed, when it has no "ok".
  bool autoUpdateResult(const Hash& answer);
  /// Applies the "updateSeed" part that refresh answers and many action answers carry.
  bool update_seed(const Hash& updateSeed);
  void update_march(const Hash& updateMarch);
  void update_atkinc(const Hash& incoming);
  void updateMarchId(const Hash& outgoing);
  void update_inventory(const Hash& changes);
  /// The bag as the realm holds it, with what another device of the ruler's used, sold or gained; true when a count
  /// changed here. An answer asked for before a change of this device's own leaves the bag as it is.
  bool update_items(const Hash& items);
  void update_player(const Hash& player);
  void update_leaders(const Hash& leaders);
  void update_playerEffects(const Hash& answer);
  void update_buffEvent(const Hash& answer);
  void addKnights(const Hash& knights);
  void update_knights(const Hash& updateKnight);
  /// Counts what this device wrote into its queues and its buildings from answers of its own: orders, cancels,
  /// speed-ups, a construction or a research begun, a building bought, raised or demolished. A refresh asked for before
  /// the last of them may not know it yet.
  static void noteOwnQueueWrite() { ownQueueWrites.note(); }
  /// The game changed this part of the seed here, which the refresh repeats whole: by the answer read now, as the day's
  /// free play of the boxes taken or the energy that a march spent, or outside any answer. A refresh posted before
  /// leaves the part as it is (`storeFresh`). False, with nothing noted, when the answer is older than the refresh
  /// whose figures of the part were taken last: those hold its change already, which must not count twice.
  bool noteChangedHere(std::string_view key);
  /// The answer read now brought the realm's figures of that part, which hold the changes of every earlier post.
  void tookFresh(std::string_view key);

  /// Each merges the answer's slots into the seed; true when a slot changed.
  bool update_trainslots(const Hash& slots);
  bool update_treatslots(const Hash& slots);
  bool update_wallTrainSlots(const Hash& slots);
  bool delete_trainslots(const Hash& slots);
  /// The constructions, the buildings and the research of the cities as the realm holds them, with what another
  /// device of the ruler's began, sped up, ended, bought or demolished; true when one changed here.
  bool update_constructions(const Hash& queues, const Hash& buildings);
  bool update_research(const Hash& queues);
  void updateOfferParams();
  void UpdateMoonRune(const Hash& data);
  void UpdateGloryBadge(const Hash& data);

 private:
  class Flight;

  /// Takes one off a count of pending checks; false when none was left.
  static bool spend(int& pending) { return pending > 0 && pending-- > 0; }
  void applyWorld(const Hash& answer);
  void applyCampaign(const Hash& answer);
  void applyCities(const Hash& answer);
  void applyArmy(const Hash& answer);
  void applyEvents(const Hash& answer);
  void applyClosingParts(const Hash& answer);
  /// Makes the answer's node the seed's own, if the answer has one.
  bool store(const Hash& answer, const char* key);
  /// Whether the game changed that part here since the refresh read now was posted (`noteChangedHere`).
  bool changedSinceAnswer(std::string_view key) const;
  /// The same as `store`, unless the game changed that part here since the refresh read now was posted.
  bool storeFresh(const Hash& answer, const char* key);
  ChangedHere& guardOf(std::string_view key);
  void takeAntiScouting(const Hash& ends);
  void SetSeedByFieldName(const Hash& answer, const char* field);
  void updateCityComingTime();
  void updateGems(const Hash& privateUpdate);

  Hash seed;
  int needCheckQuestCnt = 0;
  int needCheckQuestCntForMarch = 0;
  int needCheckQuestCntForBuilding = 0;
  bool inFlight = false;
  /// Numbers the flights, so that an ended one cannot end the next.
  std::uint64_t flights = 0;
  bool runningDone = false;
  struct FollowUp {
    bool asked = false;
    bool marchForce = false;
    std::vector<std::function<void()>> done;
  } followUp;
  /// Whether the answer being applied was posted after the post whose answer made the last write of this device's into
  /// its queues (`ownQueueWrites`), and so holds them as the realm does. An older one only adds the training slots that
  /// the seed lacks, and leaves the constructions and the research as they are.
  bool answerKnowsOwnWrites = true;
  /// The same for the counts of the bag, which change far more often than the queues.
  bool answerKnowsOwnItems = true;
  static inline ChangedHere ownQueueWrites;
  /// The parts of the seed that a change here keeps from an older refresh, by their keys.
  std::map<std::string, ChangedHere, std::less<>> changedHere;
};

}  // namespace vellgard
