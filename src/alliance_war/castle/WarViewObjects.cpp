/*
 * Turns the plain figures of the castle's model into what the pane shows. For each requirement the
 * factory picks a formatter by category, makes an UpgradeRequire from the raw numbers and has the
 * formatter write its texts; the view object collects the results and keeps track of whether all
 * are met. Formatters are made on first use and then shared by every later requirement of their
 * category, so they must keep nothing about a single row. Map tiles take a shorter way: their
 * fields are copied and the type's name is looked up.
 */
#include "alliance_war/castle/WarViewObjects.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/constants/World.h"
#include "engine/runtime/Log.h"

namespace vellgard {
namespace {

// Both values go through the same format, so that the current and the required one read alike. The
// type's name is left to the caller.
void numbers(UpgradeRequire& require, std::string (*format)(int)) {
  require.currentValue = format(require.current);
  require.requireValue = format(require.required);
}

}  // namespace

std::string RequireFormater::GetValueWithLevel(int value) {
  return Datas::getArString("Common.Lvl") + std::to_string(value);
}

std::string RequireFormater::GetNumberValue(int value) { return Global::NumFormat(value); }

// The fallback for categories without a formatter of their own: it writes the numbers but leaves
// typeName untouched.
void RequireFormater::FormatRequirement(UpgradeRequire& require) const { numbers(require, GetNumberValue); }

void RequireFormaterAllianceLevel::FormatRequirement(UpgradeRequire& require) const {
  require.typeName = Datas::getArString("Alliance.AllianceLevel");
  numbers(require, GetValueWithLevel);
}

void RequireFormaterAllianceBuff::FormatRequirement(UpgradeRequire& require) const {
  // The type's id is put into the title's key, so each buff gets its own name.
  require.typeName = Datas::getArString(fmt::format(fmt::runtime(TitleKey), require.typeId));
  numbers(require, GetValueWithLevel);
}

void RequireFormaterAlliancePoint::FormatRequirement(UpgradeRequire& require) const {
  require.typeName = Datas::getArString("Alliance.AlliancePoints");
  numbers(require, GetNumberValue);
}

void UpgradeRequireViewObject::AddRequire(std::shared_ptr<IUpgradeRequire> require) {
  // Once one requirement is unmet the result stays false until Reset. The test must come before
  // the move below, which empties the pointer.
  if (satisfyAll_) satisfyAll_ = require->IsSatisfy();
  requireList_.push_back(std::move(require));
}

void UpgradeRequireViewObject::Reset() {
  requireList_.clear();
  satisfyAll_ = true;
}

UpgradeRequireFactory::Slots& UpgradeRequireFactory::GetFormatList() {
  static Slots formaterList;
  return formaterList;
}

std::shared_ptr<IRequireFormater> UpgradeRequireFactory::GetRequireFormater(RequireCategory category) {
  const auto index = static_cast<std::size_t>(category);
  Slots& slots = GetFormatList();
  // A category below zero turns into a huge index in the cast and is caught here too.
  if (index >= slots.size()) {
    engine::log::error("No formatter for the requirement category {}", index);
    return nullptr;
  }
  if (slots[index]) return slots[index];
  // Each case stores the new formatter in its slot and returns it, so the next call for that
  // category ends at the test above.
  switch (category) {
    case RequireCategory::AllianceLevel:
      return slots[index] = std::make_shared<RequireFormaterAllianceLevel>();
    case RequireCategory::AllianceBuff:
      return slots[index] = std::make_shared<RequireFormaterAllianceBuff>();
    case RequireCategory::AlliancePoint:
      return slots[index] = std::make_shared<RequireFormaterAlliancePoint>();
    default:
      return slots[index] = std::make_shared<RequireFormater>();
  }
}

std::shared_ptr<IUpgradeRequire> UpgradeRequireFactory::CreateUpgradeRequire(RequireCategory category, int typeId,
                                                                             int current, int required) {
  const auto formater = GetRequireFormater(category);
  if (!formater) return nullptr;
  auto require = std::make_shared<UpgradeRequire>(category, typeId, current, required);
  formater->FormatRequirement(*require);
  return require;
}

Shared<UpgradeRequireViewObject> ModelDataToViewObject::BuildRequireViewObject(
    const std::vector<RequirementData>* rows) {
  auto view = makeShared<UpgradeRequireViewObject>();
  // No rows gives an empty view rather than null, so callers need not tell the two apart.
  if (!rows) return view;
  // A row whose category has no slot yields null and is left out; it then has no say in whether
  // all needs are met.
  for (const RequirementData& row : *rows)
    if (auto made = UpgradeRequireFactory::CreateUpgradeRequire(row.requireCategory, row.typeId, row.currentValue,
                                                                row.requiredValue))
      view->AddRequire(std::move(made));
  return view;
}

MapTileViewObject ModelDataToViewObject::BuildMapTileViewObject(const MapTileData& tile) {
  const std::string key = Constant::tileTypeMap(tile.tileType);
  // A tile type without a key gets an empty name instead of a lookup with an empty key.
  return {.tileType = tile.tileType,
          .tileTypeName = key.empty() ? std::string() : Datas::getArString(key),
          .level = tile.level,
          .coordX = tile.coordX,
          .coordY = tile.coordY,
          .tileId = tile.tileId};
}

std::vector<MapTileViewObject> ModelDataToViewObject::BuildMapTileViewObjectList(
    const std::vector<MapTileData>* tiles) {
  std::vector<MapTileViewObject> list;
  if (tiles)
    for (const MapTileData& tile : *tiles) list.push_back(BuildMapTileViewObject(tile));
  return list;
}

}  // namespace vellgard
