#include <gtest/gtest.h>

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
