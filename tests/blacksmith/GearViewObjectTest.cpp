#include <gtest/gtest.h>

#include "core/RestartEventTrigger.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "gear/GearTables.h"
#include "gear/views/GearViewObject.h"
#include "gear_views/JewelSocketsManager.h"

namespace vellgard::Models::Gear {
namespace {

using Sockets = JewelSocketsManagerImpl;

TEST(GearViewObject, KeepsTheFirstSocketModelAndRefusesAnother) {
  GearViewObjectModel model;
  Sockets first, second;
  model.RegisterSocketModel(&first);
  model.RegisterSocketModel(&first);  // the same one again is allowed
  EXPECT_THROW(model.RegisterSocketModel(&second), std::logic_error);
  model.UnRegisterSocketModel(&second);  // not the registered one: nothing
  EXPECT_THROW(model.RegisterSocketModel(&second), std::logic_error);
  model.UnRegisterSocketModel(&first);
  EXPECT_NO_THROW(model.RegisterSocketModel(&second));
}

TEST(GearViewObject, NamesEachAttributeAsItsTextKeyEnds) {
  EXPECT_STREQ(nameOf(GearAttributeType::TroopLimit), "TroopLimit");
  EXPECT_STREQ(nameOf(GearAttributeType::Lifdebuff), "Lifdebuff");
  EXPECT_STREQ(nameOf(GearAttributeType(42)), "Invalid");
}

TEST(GearViewObject, EverySkillOfTheGameNamesAnAttributeOfItsOwn) {
  const auto table = engine::files::read(engine::resources::root() / "Data/gearSkill.csv");
  ASSERT_TRUE(table);
  GearSkillGDS::instance().Init(GearCsvTable::kCsv);
  GearCSV::LoadStringToHash(*table, GearCSV::kGearSkill);
  std::vector<int> ids;
  std::istringstream lines(*table);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) ids.push_back(std::stoi(line));
  ASSERT_GT(ids.size(), 30u);
  for (const int id : ids) {
    const GearAttributeType type = GearViewObjectModel::GetSkillGearAttribute(id);
    EXPECT_NE(type, GearAttributeType::Invalid) << "skill " << id;
    EXPECT_EQ(nameOf(type), GearSkillGDS::instance().GetIconSkill(id)) << "skill " << id;
  }
  GearCSV::LoadStringToHash("", GearCSV::kGearSkill);
  RestartEventTrigger::OnRestart();
}

TEST(GearViewObject, AnArmWithoutSkillsHasNoActiveOne) {
  GearViewObjectModel model;
  auto arm = makeShared<Arm>();
  model.ResetGearViewObjectSkills(arm);
  EXPECT_TRUE(model.GetGearViewObject().skillAttributes.empty());
  EXPECT_EQ(model.GetGearViewObject().lastActiveSkillIndex, -1);
  model.ResetGearViewObject(nullptr);  // nothing changes
  EXPECT_EQ(model.GetGearViewObject().id, 0);
}

}  // namespace
}  // namespace vellgard::Models::Gear
