/*
 * Checks the model that turns an arm into the values a gear view shows. The tests load rows into
 * the gear and skill tables, build an arm, call one of the model's reset functions and read the
 * view object. The tables are shared by the whole process, so a test that fills them loads empty
 * text and fires the restart event at its end.
 */
#include <gtest/gtest.h>

#include "core/RestartEventTrigger.h"
#include "core/constants/Gear.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "gear/GearTables.h"
#include "gear/views/GearViewObject.h"
#include "gear_views/JewelSocketsManager.h"

namespace vellgard::Models::Gear {
namespace {

using Sockets = JewelSocketsManagerImpl;

// One socket model may be registered at a time. Only the registered one can give up the place, so
// unregistering second changes nothing and its registration still throws.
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
  // Only lines that start with a digit are rows; headings and blank lines are passed over. stoi
  // stops at the first comma, which leaves the id.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) ids.push_back(std::stoi(line));
  // Guards the loop below, which would pass without checking anything if no ids were read.
  ASSERT_GT(ids.size(), 30u);
  for (const int id : ids) {
    const GearAttributeType type = GearViewObjectModel::GetSkillGearAttribute(id);
    EXPECT_NE(type, GearAttributeType::Invalid) << "skill " << id;
    // The table's icon name must equal the attribute's own name, so a new skill in the table needs
    // a matching attribute type.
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

TEST(GearViewObject, AnArmFillsItsSkillsPastTheEmptySlotsAndOpensThemByExperience) {
  // Experience needed at star levels 0 to 6: 0, 100, 200, ... (one gear row of 70 columns after its key).
  std::vector<std::string> row{"10134", "p1", "3", "1", "1"};
  while (row.size() < 16) row.push_back("0");
  // Seven values for each star level, the sixth being the experience it needs. Five leading
  // columns padded to 16, then 49 here and 6 at the end, make 71: the key and 70 more.
  for (int level = 0; level < 7; ++level)
    for (int value : {10, 20, 30, 0, 0, 100 * level, 0}) row.push_back(std::to_string(value));
  for (const char* tail : {"0", "0", "0", "0", "5", "0"}) row.push_back(tail);
  std::string gear;
  for (const std::string& column : row) gear += (gear.empty() ? "" : ",") + column;
  GearGDS::instance().Init(GearCsvTable::kCsv);
  GearCSV::LoadStringToHash(gear + "\n", GearCSV::kGear);
  GearSkillGDS::instance().Init(GearCsvTable::kCsv);
  GearCSV::LoadStringToHash("21001,1,99,c,1,Attack,_1,t,0,5,6\n21003,2,99,c,1,Life,_1,t,0,7,8\n", GearCSV::kGearSkill);

  auto arm = makeShared<Arm>();
  arm->SetGDSID(10134);
  arm->SetSkillLevel(2);
  // The empty slots stand between and after the real skills, so the view must close the gap: skill
  // 21003 is in slot 2 but becomes entry 1.
  for (const int id : {21001, Constant::Gear::NullSkillID, 21003, Constant::Gear::NullSkillID}) {
    auto skill = makeShared<ArmSkill>();
    skill->SetID(id);
    // The size before the insertion is the next free slot, so position and key both run from 0 to
    // 3.
    skill->SetPosition(int(arm->ArmSkills().size()));
    arm->ArmSkills()[int(arm->ArmSkills().size())] = skill;
  }
  GearViewObjectModel model;
  // A reference to the model's own object, so each reset shows through it without fetching it
  // again.
  const GearViewObject& view = model.GetGearViewObject();
  // Experience 100 reaches the first skill's 100 exactly, not the second's 200.
  for (const auto& [experience, active] : {std::pair{0, -1}, {100, 0}, {199, 0}, {200, 1}}) {
    arm->SetExperence(experience);
    model.ResetGearViewObject(arm);
    EXPECT_EQ(view.lastActiveSkillIndex, active) << experience;
  }
  ASSERT_EQ(view.skillAttributes.size(), 2u);
  EXPECT_EQ(view.skillAttributes[0].type, GearAttributeType::Attack);
  // At skill level 2 the last value of each skill row is shown: 6 from 0,5,6 and 8 from 0,7,8.
  EXPECT_EQ(view.skillAttributes[0].value, "6");
  EXPECT_EQ(view.skillAttributes[1].type, GearAttributeType::Life);
  EXPECT_EQ(view.skillAttributes[1].value, "8");
  EXPECT_TRUE(view.isLegend);
  EXPECT_EQ(view.legendLevel, 4);
  EXPECT_EQ(view.gearStar, 5);
  ASSERT_EQ(view.attributes.size(), 3u);
  EXPECT_EQ(view.attributes[2].type, GearAttributeType::TroopLimit);
  EXPECT_EQ(view.attributes[2].value, "30");
  // Nobody wears it, and no socket model is registered: no owner and no sockets rather than those of the arm before.
  EXPECT_EQ(view.ownerHeroName, "");
  EXPECT_TRUE(view.jewelSlotsInfo.empty());

  // The same arm with another id: no legend this time. In both cases legendLevel equals the last
  // digit of the id, 4 and then 9.
  arm->SetGDSID(10129);
  model.ResetGearViewObject(arm);
  EXPECT_FALSE(view.isLegend);
  EXPECT_EQ(view.legendLevel, 9);
  for (const auto type : {GearCSV::kGear, GearCSV::kGearSkill}) GearCSV::LoadStringToHash("", type);
  RestartEventTrigger::OnRestart();
}

}  // namespace
}  // namespace vellgard::Models::Gear
