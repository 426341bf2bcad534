// The table of jewels: one row for each jewel item, with its kind, level, costs and effect on each kind of arm.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "gamedata/GDS.h"
#include "gamedata/Published.h"

namespace vellgard {

/// What a jewel adds to one kind of arm.
struct JewelEffect {
  int targetType = 0;  ///< The arm kind, 1 to 5.
  int effectType = 0;  ///< 1 to 9, as the gear's skills count them.
  int value = 0;
  bool operator==(const JewelEffect&) const = default;
};

struct JewelData;
/// A row of the table, which stays valid however often the table is loaded again.
using JewelRow = std::shared_ptr<const JewelData>;

struct JewelData {
  static constexpr char effectDelimiter = '_';
  /// One for each arm kind, 0 (none) to 5; entry 0 is always empty.
  static constexpr int kGearTypes = 6;

  int id = 0;
  std::string icon;
  int category = 0;
  int level = 0;
  std::int64_t might = 0;
  int upgradeReqCount = 0;
  int removeRunesCount = 0;
  int removeStarsilverCount = 0;
  std::string effectWeapon, effectCloak, effectAmulet, effectShield, effectRing;

  std::array<std::optional<JewelEffect>, kGearTypes> effects;
  /// The same kind one level higher; none at the top of the kind.
  JewelRow upgradeResult;

  static JewelData fromRow(const Hash& row);
  /// Reads the five effect texts into `effects`, once.
  void BuildEffects();
  /// "kind_amount"; none for a missing text, a text of fewer than two parts, or a part that is no number.
  static std::optional<JewelEffect> CreateJewelEffect(int gearType, const std::string& text);

 private:
  bool effectsBuilt = false;
};

class JewelGDS : public GDS, public SingletonCS<JewelGDS> {
 public:
  JewelGDS() : GDS("jgds") {}

  static int GetLevelMapKey(int category, int level) { return category * 256 + level; }

  std::string GetFullFileName() const override { return nameInWorld(); }
  /// The cache file, else the built-in copy. A table is built whole beside the one in use and then put in its place,
  /// so the table writer's thread may call this while the main thread reads rows. False when neither had rows.
  bool LoadFromLocal() override;
  /// Loads the table first when it has no rows; none for an id without a row, as the socket values are.
  JewelRow GetJewelData(int id);
  /// None when there is no such row or no table.
  JewelRow GetByLevel(int category, int level) const;
  /// Every row, by id.
  std::map<int, JewelRow> AllRows() const;
  bool Loaded() const { return !table_.get()->rows.empty(); }

 private:
  struct Table {
    std::map<int, JewelRow> rows;
    std::map<int, JewelRow> levelMap;
    int version = 0;
  };

  /// Every row under its kind and level; the table holds one row for each.
  static void BuildLevelMap(Table& table);
  /// Each row's effects, and the row of the next level.
  static void UpdateJewelData(std::map<int, std::shared_ptr<JewelData>>& rows, const Table& table);

  Published<Table> table_;
};

}  // namespace vellgard
