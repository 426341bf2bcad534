// The figures, costs and requirements of every unit and defence, for the player's race. Whatever is missing reads as 0
// or empty. A `kind` is "u" for a unit or "f" for a defence.
#pragma once

#include "core/Singleton.h"
#include "gamedata/GDS.h"
#include "troops/TroopInfo.h"

namespace vellgard {

/// One of the resources that healing costs, and the names that it goes by.
struct TreatResource {
  int id;
  const char* tableKey;
  const char* totalKey;
  const char* formField;
};

inline constexpr std::array<TreatResource, 6> kTreatResources{{
    {Constant::ResourceType::GOLD, "gold_treat_cost", "treatGold", "gold"},
    {Constant::ResourceType::FOOD, "food_treat_cost", "treatFood", "r1"},
    {Constant::ResourceType::LUMBER, "wood_treat_cost", "treatWood", "r2"},
    {Constant::ResourceType::STONE, "stone_treat_cost", "treatStone", "r3"},
    {Constant::ResourceType::IRON, "iron_treat_cost", "treatIron", "r4"},
    {Constant::ResourceType::AURALITE, "jade_treat_cost", "treatJade", "r8"},
}};

class GDS_Troop : public GDS {
 public:
  using Kind = std::string_view;

  struct NeedTroop {
    int troopId;
    int num;
  };
  struct NeedItem {
    int itemId;
    int num;
  };

  static constexpr char TROOP_FILE_NAME[] = "troop";

  static GDS_Troop& instance() { return PerSession<GDS_Troop>::get(); }
  static void free() { PerSession<GDS_Troop>::drop(); }

  GDS_Troop() : GDS(TROOP_FILE_NAME) {}

  void LoadTroopDataFromLocal() { loadDataFromLocal(nameOfRace()); }
  bool SetTroopData(std::string_view bytes, bool load2RAM, bool bReload) {
    return setData(bytes, TROOP_FILE_NAME, load2RAM, bReload);
  }

  Hash GetTroopData(Kind kind) const;
  /// Keys such as "u3".
  std::vector<std::string> GetTroopIDs() const { return GetTroopData("u").keys(); }
  std::vector<std::string> GetFortTroopIDs() const { return GetTroopData("f").keys(); }
  bool IsTroop(Kind kind, int id) const { return static_cast<bool>(entry(kind, id)); }
  /// `attrType` is one of `Constant::TroopAttrType`.
  int GetAttributeFromAttrType(Kind kind, int id, int attrType) const;
  bool IsTactics(int id) const;
  bool IsSworn(int id) const;

  // What one troop takes.
  Hash GetTrainCostData(Kind kind, int id) const { return entry(kind, id).child("c"); }
  std::int64_t GetTrainCostResource(Kind kind, int id, int resourceId) const;
  std::int64_t GetTrainBaseTime(Kind kind, int id) const;
  std::vector<NeedTroop> GetTrainNeedTroops(Kind kind, int id) const;
  std::vector<NeedItem> GetTrainNeedItems(Kind kind, int id) const;
  std::int64_t GetTreatBaseCost(Kind kind, int id, const TreatResource& resource) const;
  std::int64_t GetTreatBaseTime(Kind kind, int id) const;

  // New records, in the table's order. Without a city, the current one is meant.
  Troops GetUnitsList() const;
  Troops GetUnitsList(int cityId) const;
  Forts GetFortList() const;
  /// These two leave out the cities, and a sworn unit's figures in its description.
  Shared<TroopInfo> describeUnit(int id, int cityId) const;
  Shared<FortInfo> describeFort(int id) const;

  /// Everything that one troop asks of the current city, in the order in which it is shown.
  Requirements GetAllCheckReqs(Kind kind, int id) const;
  std::optional<Requirement> GetPlayerLvReq(Kind kind, int id) const;
  std::optional<Requirement> GetPopulationReq(Kind kind, int id) const;
  Requirements GetBuildingReq(Kind kind, int id) const;
  Requirements GetTechReq(Kind kind, int id) const;
  Requirements GetCostReq(Kind kind, int id) const;
  Requirements GetItemsReq(Kind kind, int id) const;
  Requirements GetTroopsReqs(Kind kind, int id) const;
  Requirements GetTreatCostReq(Kind kind, int id) const;

 private:
  Hash entry(Kind kind, int id) const;
  void describe(TroopRecord& record, Kind kind, int id) const;
  /// The id and value of each requirement whose key starts so.
  std::vector<std::pair<int, int>> conditions(Kind kind, int id, std::string_view prefix) const;
  Requirements rowsOf(Kind kind, int id, std::string_view prefix,
                      const std::function<Requirement(int, int)>& makeRow) const;
};

}  // namespace vellgard
