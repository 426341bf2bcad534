// Answers the game's requests on the device while the first-time tutorial runs, and writes into the seed what the
// tutorial's steps would have brought, so that a tutorial taken up again finds the city as it left it.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace engine {
class WebForm;
}

namespace vellgard {

class FTEMgr;
class MarchVO;

class FTELocalServer {
 public:
  static constexpr int kCityLevel = 3, kFieldLevel = 4;

  static FTELocalServer& getInstance();

  void setMgr(FTEMgr* manager) { fmgr = manager; }
  Hash getSeed() const { return seed; }

  /// Nothing without a manager, or for an endpoint that the tutorial does not answer.
  Hash doRequest(const std::string& url, const engine::WebForm& form) const;
  /// The answer does not depend on the step or the form.
  static Hash handlerSeedByStep(int step, std::string_view name, const engine::WebForm& form);

  /// Applies the steps from `step` along the script up to the manager's current one; returns the scene to show.
  int firstInitSeed(int step = 201);
  int fillSeedByStep(int step);
  void readyForNextFTEModule(int module);
  /// The real building ids and the city's place, from the answer that ends the tutorial.
  void fillFTEEndData(const Hash& answer);

  /// The troops that the tutorial trained, once their order is over.
  static void addFirstTroops();
  /// The raiders' camp that the tutorial's march attacks, {"x", "y", "level"}: the one that the realm named in the
  /// seed, where it sends the march at the tutorial's end; without one, a camp beside the city.
  static Hash firstCamp();
  /// Claims a quest, answered by the tutorial, unless the city has claimed it already.
  static void claimQuest(int quest);

  void HackDataConfig() {}
  void RestoreHackDataConfig() {}

 private:
  Hash slot(int position) const;
  void setSlot(int position, int type, int level) const;
  void setSlotLevel(int position, int level) const;
  /// The farm at its second level, paid for, once.
  void raiseFarm() const;
  /// The march that the tutorial sent, on its way; and the march sent again, as it left, for a tutorial taken up
  /// after it.
  static Shared<MarchVO> firstMarch();
  static void sendFirstMarch();

  FTEMgr* fmgr = nullptr;
  Hash seed;
};

}  // namespace vellgard
