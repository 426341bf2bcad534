// Made-up knights, arms and items that stand in the player's lists while a feature tutorial teaches a screen, and
// their removal. Nothing of it reaches the server.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "tutorial/feature/NewFteRewards.h"

namespace vellgard {

class Arm;

/// One injector, run at every push of its menu for each tutorial still to be played there.
struct NewFteFakeDataTransmit {
  std::string conditionType;
  Value conditionDataObj;
  std::function<bool(int fteId, const Shared<NewFteRewards>& fakeData)> method;
  int fteId = 0;
  bool isDone = false;
  Value data;
};

class NewFteFakeDatasMgr {
 public:
  static NewFteFakeDatasMgr& Instance();
  /// The pages of an open arm menu show the current arm again, with the materials and stones as they stand now.
  static void ShowCurrentArmOnGearScreens();
  void Init() {}
  void InitVariables() {}
  void Free() {}

  void InitDataTransmits();
  void RegisterGeneralMenuTransimits();
  void RegisterGearMenuTransimits();
  void RegisterArmMenuTransimits();

  /// Adds items for a tutorial and remembers them, so that the trim can take them back.
  void AddFakeItem(int itemId, int count, int fteId);
  /// Takes out the tutorial's knights and arms, and gives back the items it added.
  void TrimFteFakeDatas(int fteId);
  /// Before a tutorial puts a made-up arm on the gear screens: the arms they showed, so that the trim shows them again.
  void RememberGearScreens(int fteId);
  /// How many of an item the tutorials have handed out and not taken back: the realm holds none of them.
  std::int64_t lent(int itemId) const { return Outstanding(itemId, -1); }

 private:
  struct AddedItem {
    int itemId = 0, count = 0;
    std::int64_t own = 0;  ///< What the player held of his own when the tutorial added to it.
  };

  /// The made-up items of that kind that tutorials other than the one named have handed out and not taken back.
  std::int64_t Outstanding(int itemId, int exceptFteId) const;

  using Lay = std::function<bool(int fteId, const Shared<NewFteRewards>& fakeData)>;
  /// Lays a tutorial's data out only while none of it stands: a pop of its menu takes it all away, and the next push
  /// lays it out anew.
  Lay OncePerStock(Lay lay);

  bool AddFakeKnights(int fteId, const NewFteRewards& fakeData);
  void AddFakeArms(int fteId, const NewFteRewards& fakeData);

  struct GearScreens {
    std::vector<Shared<Arm>> arms;
    int current = 0;
  };
  void RestoreGearScreens(int fteId);

  std::map<int, std::vector<AddedItem>> addedItems;
  /// The tutorials whose made-up data stands in the lists, until their trim.
  std::set<int> stocked;
  std::map<int, GearScreens> gearScreens;
};

}  // namespace vellgard
