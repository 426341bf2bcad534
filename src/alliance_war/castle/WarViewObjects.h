// The records that the alliance war's newer screens get from their models, and the view objects, already worded,
// that their controllers build from them for rows and widgets to copy.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/constants/Social.h"
#include "ui/menus/IconWidgets.h"

namespace vellgard {

/// The kinds of requirement, by their shared numbers.
using RequireCategory = Constant::RequireCategory::Type;

struct RequirementData {
  RequirementData(RequireCategory category, int typeId, int current, int required)
      : requireCategory(category), typeId(typeId), requiredValue(required), currentValue(current) {}
  RequirementData(RequireCategory category, int current, int required)
      : RequirementData(category, 0, current, required) {}

  RequireCategory requireCategory;
  int typeId, requiredValue, currentValue;
};

struct MapTileData {
  int tileType = 0, level = 0, coordX = 0, coordY = 0, tileId = 0;
};

class IUpgradeRequire {
 public:
  virtual ~IUpgradeRequire() = default;
  virtual bool IsSatisfy() const = 0;
  virtual std::string GetTypeName() const = 0;
  virtual std::string GetRequireValue() const = 0;
  virtual std::string GetCurrentValue() const = 0;
};

/// One requirement: met when what there is reaches what is asked.
class UpgradeRequire : public IUpgradeRequire {
 public:
  UpgradeRequire(RequireCategory category, int typeId, int current, int required)
      : satisfy(current >= required), category(category), typeId(typeId), current(current), required(required) {}

  bool IsSatisfy() const override { return satisfy; }
  std::string GetTypeName() const override { return typeName; }
  std::string GetRequireValue() const override { return requireValue; }
  std::string GetCurrentValue() const override { return currentValue; }
  virtual void BuildRequirementStrings() {}

  std::string typeName, requireValue, currentValue;
  const bool satisfy;
  const RequireCategory category;
  const int typeId, current, required;
};

class IRequireFormater {
 public:
  virtual ~IRequireFormater() = default;
  virtual void FormatRequirement(UpgradeRequire& require) const = 0;
};

/// Words the numbers of a requirement; each category names what it asks for.
class RequireFormater : public IRequireFormater {
 public:
  void FormatRequirement(UpgradeRequire& require) const override;
  /// "Lv" and the number.
  static std::string GetValueWithLevel(int value);
  static std::string GetNumberValue(int value);
};

class RequireFormaterAllianceLevel : public RequireFormater {
 public:
  void FormatRequirement(UpgradeRequire& require) const override;
};

class RequireFormaterAllianceBuff : public RequireFormater {
 public:
  static constexpr char TitleKey[] = "AllianceBuff.t{0}_Title";
  void FormatRequirement(UpgradeRequire& require) const override;
};

class RequireFormaterAlliancePoint : public RequireFormater {
 public:
  void FormatRequirement(UpgradeRequire& require) const override;
};

/// The requirements of one level, and whether all of them are met.
class UpgradeRequireViewObject {
 public:
  void AddRequire(std::shared_ptr<IUpgradeRequire> require);
  void Reset();
  const std::vector<std::shared_ptr<IUpgradeRequire>>& requireList() const { return requireList_; }
  bool satisfyAll() const { return satisfyAll_; }

 private:
  std::vector<std::shared_ptr<IUpgradeRequire>> requireList_;
  bool satisfyAll_ = true;
};

/// Makes requirements with the formatter of their category; the formatters are made once and shared.
class UpgradeRequireFactory {
 public:
  static constexpr std::size_t kCategories = 4;
  using Slots = std::array<std::shared_ptr<IRequireFormater>, kCategories>;

  /// Empty when the category has no formatter.
  static std::shared_ptr<IUpgradeRequire> CreateUpgradeRequire(RequireCategory category, int typeId, int current,
                                                               int required);
  static Slots& GetFormatList();
  static std::shared_ptr<IRequireFormater> GetRequireFormater(RequireCategory category);
};

struct MapTileViewObject {
  int tileType = 0;
  std::string tileTypeName;
  int level = 0, coordX = 0, coordY = 0, tileId = 0;
};

/// The knights' and troops' view objects are those that every pane's icons show.
using Views::CommonVO::GeneralIconViewObject;
using Views::CommonVO::TroopViewObject;

struct MarchViewObject {
  Shared<GeneralIconViewObject> generalInfo;
  std::string playerName;
  /// Null when the march's troops are not to be shown.
  std::shared_ptr<std::vector<Shared<TroopViewObject>>> troops;
  MapTileViewObject targetTile;
  std::string statusString, typeString;
  int marchId = 0;  ///< To call the player's own march home.
};

struct ModelDataToViewObject {
  static Shared<UpgradeRequireViewObject> BuildRequireViewObject(const std::vector<RequirementData>* rows);
  static MapTileViewObject BuildMapTileViewObject(const MapTileData& tile);
  static std::vector<MapTileViewObject> BuildMapTileViewObjectList(const std::vector<MapTileData>* tiles);
};

}  // namespace vellgard
