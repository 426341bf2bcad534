// The player's marches: one queue for each city, kept in step with the seed. docs/marches.md has the messages.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "march/BaseQueueMgr.h"
#include "march/MarchVO.h"
#include "net/http/LoomNet.h"

namespace vellgard {

class Knight;

class March : public BaseQueueMgr {
 public:
  using Marches = std::vector<Shared<MarchVO>>;

  static March& instance() { return PerSession<March>::get(); }

  void init(const Hash& playerSeed);
  BaseQueueMgr& getQueueMgr() { return *this; }

  /// Reads a march of the seed anew. One that is over leaves the queue and the seed.
  void syncSeedMarch(int cityId, int marchId);
  void setMarchReturn(int cityId, int marchId) { syncSeedMarch(cityId, marchId); }
  void clearMarchReturnCount(const Hash& march);
  void updateMarchVOReturn(int cityId, int marchId, const std::string& unitId, std::int64_t count);

  Marches getMarchListByFilter(const std::function<bool(const MarchVO&)>& filter) const;
  Shared<MarchVO> getMarchInTotalCitites(int marchId) const;
  /// The "mid" of a new march. The realm may choose another.
  int nextMarchId() const;

  /// Files a march that the realm has accepted, from its answer: the march, and the troops and energy left.
  void addSentMarch(const Hash& answer);
  /// Files a march that another device of the ruler's sent, which the seed now holds, as a march sent here is.
  void addMarchFromElsewhere(int cityId, int marchId);
  /// Forgets a march that has ended, and frees its knight.
  void finish(const Shared<MarchVO>& march);
  /// Whether this game saw the march end: a refresh answered before the realm ended it may still list it.
  bool endedHere(int marchId) const { return ended.contains(marchId); }

  /// Posts a march; once the realm has accepted it, files it and calls `done`.
  /// `declined` runs instead of `done` when the realm turns the march down with a war hall tip and sends nothing.
  void executeMarch(const FieldTable& fields, std::function<void()> done = {}, std::function<void()> declined = {});

  /// Sends an attack on the ladder; the answer sets the knights' rest, and a victory refreshes an open ladder.
  void executeLadderWarMarch(const FieldTable& fields, std::function<void()> done = {});
  /// The outcome of an attack on the ladder: 1 or more for a victory.
  static void showLadderWarReport(int winner);
  /// How many troops one march of the city may have.
  static std::int64_t getTroopMax(int cityId, int marchType = 0);
  /// The same, with what the knight who leads it adds to it through his arms when `containGear` is set.
  static std::int64_t getTroopMax(int cityId, const Shared<Knight>& knight, bool isPvP, bool containGear, int marchType,
                                  int knightId);
  static std::string getMarchStatusString(int status);
  static std::string getMarchTypeString(int type);

  /// The result of a campaign battle.
  void showReport();
  /// The campaign march still on its way, across all cities: to a level, or any; none when there is none.
  Shared<MarchVO> getPVEMarchBylid(std::int64_t levelId) const;
  Shared<MarchVO> getPVEMarch(int marchId) const;
  int getPVEMarchIdByLevel(std::int64_t levelId) const;
  bool isPVEMarchExist() const;
  /// The level of the first campaign march on its way; -1 when none is.
  std::int64_t getCurPVELevelId() const;

 protected:
  Shared<BaseQueue> creatQueueClass(int queueId) override;

 private:
  Hash marchesOf(int cityId) const;

  Hash seed;
  std::set<int> ended;
};

}  // namespace vellgard
