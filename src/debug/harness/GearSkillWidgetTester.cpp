/*
 * Passes the stage's messages on to the skill grid that `Start` looks up on the same node, and
 * does nothing where there is none.
 */
#include "debug/harness/GearSkillWidgetTester.h"

namespace vellgard::Views::Gear::Views {

VG_DESCRIBE(GearSkillWidgetTester) {
  VG_MESSAGES(AddItemAttack, AddItemSpeed, RefreshFirstOne, RefreshLastOne, DeleteFirstOne, DeleteLastOne);
}

void GearSkillWidgetTester::AddItemAttack() {
  // The four texts differ, from 1.11% to 4.44%, so a line on the screen shows which button wrote
  // it last.
  if (gsv) gsv->AddGridItem(GearAttributeType::Attack, "1.11%", true);
}

void GearSkillWidgetTester::AddItemSpeed() {
  if (gsv) gsv->AddGridItem(GearAttributeType::Speed, "2.22%", false);
}

void GearSkillWidgetTester::RefreshFirstOne() {
  if (gsv) gsv->RefreshGridItem(0, GearAttributeType::Life, "3.33%", true);
}

// On an empty grid this asks for line -1, which the grid does not have.
void GearSkillWidgetTester::RefreshLastOne() {
  if (gsv) gsv->RefreshGridItem(gsv->Count() - 1, GearAttributeType::Load, "4.44%", false);
}

void GearSkillWidgetTester::DeleteFirstOne() {
  if (gsv) gsv->RemoveGridItem(0);
}

void GearSkillWidgetTester::DeleteLastOne() {
  if (gsv) gsv->RemoveGridItem(gsv->Count() - 1);
}

}  // namespace vellgard::Views::Gear::Views
