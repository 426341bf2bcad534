// What the jewel screens show of one arm, filled from the arm that the arm menu shows.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "gear/Arm.h"

namespace vellgard {
class IJewelSocketModel;
}

namespace vellgard::Models::Gear {

enum class GearAttributeType : int {
  Invalid = 0,
  Attack = 1,
  Life = 2,
  TroopLimit = 3,
  Load = 4,
  Speed = 5,
  Atkdebuff = 6,
  Lifdebuff = 7,
  // The skills of critical blows, which the game's arms also have.
  Crit = 8,
  CritRate = 9
};

/// The member's name, which is also the suffix of its text key.
const char* nameOf(GearAttributeType type);

struct GearViewObject {
  struct GearAttribute {
    GearAttribute() = default;
    GearAttribute(GearAttributeType inType, std::string inValue) : type(inType), value(std::move(inValue)) {}
    GearAttributeType type = GearAttributeType::Invalid;
    std::string value;  ///< Written as it is shown.
  };

  int id = 0;
  bool isLegend = false;
  int gearStar = 0, gearStarLevel = 0, legendLevel = 0;
  std::string iconName, name;
  int level = 0;
  std::vector<int> jewelSlotsInfo;
  std::string ownerHeroName;
  std::vector<GearAttribute> attributes;
  int rarity = 0, gearType = 0, starLevel = 0;
  std::vector<GearAttribute> skillAttributes;
  int lastActiveSkillIndex = -1;
};

class IGearViewObjectModel {
 public:
  virtual ~IGearViewObjectModel() = default;
  virtual GearViewObject& GetGearViewObject() = 0;
  virtual void RegisterSocketModel(IJewelSocketModel* model) = 0;
  virtual void UnRegisterSocketModel(IJewelSocketModel* model) = 0;
};

class GearViewObjectModel : public IGearViewObjectModel {
 public:
  /// Refilled from the arm menu's arm while that menu is in front.
  GearViewObject& GetGearViewObject() override;
  /// A second, different model is refused and the first kept.
  void RegisterSocketModel(IJewelSocketModel* model) override;
  void UnRegisterSocketModel(IJewelSocketModel* model) override;
  void ResetGearViewObject(const Shared<Arm>& arm);
  void ResetGearViewObjectSkills(const Shared<Arm>& arm);
  static GearAttributeType GetSkillGearAttribute(int skillId);
  static std::string GetSkillValue(int skillId, int level);

 private:
  GearViewObject gearViewObject;
  IJewelSocketModel* socketModel = nullptr;
};

}  // namespace vellgard::Models::Gear
