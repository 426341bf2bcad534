#include "gear_views/SkillPolish.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "gear_views/GearSkillItem.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

std::string slotKey(int slot) { return fmt::format("s_{}", slot); }

Shared<ArmSkill> skillOf(const Hash& entry) {
  auto skill = makeShared<ArmSkill>();
  skill->SetID(entry["i"].toInt());
  skill->SetStone(entry["s"].toInt());
  return skill;
}

}  // namespace

VG_DESCRIBE(SkillPolish) { VG_FIELDS(btnContinue, upArrowLabel, newLabel, froGearSkillItem, beGearSkillItem); }

void SkillPolish::Init() {
  Super::Init();
  btnContinue->txt = Datas::getArString("Common.Next_Button");
  btnContinue->OnClick = guard([this] { OnContinue(); });
  for (const auto& row : {froGearSkillItem, beGearSkillItem}) row->Init();
  oldSkill = makeShared<ArmSkill>();
  newSkill = makeShared<ArmSkill>();
  i = 1;
}

void SkillPolish::OnPush(const Value& param) {
  const auto* pair = param.find<std::vector<Value>>();
  paramArr = pair ? *pair : std::vector<Value>{};
  data = !paramArr.empty() ? paramArr[0].as<Hash>() : Hash();
  arm = paramArr.size() > 1 ? paramArr[1].as<Shared<Arm>>() : nullptr;
  delivered = false;
  Super::OnPush(Value(data));
  OnContinue();
  btnContinue->SetVisible(true);
}

bool SkillPolish::changed(int slot) const {
  if (!data) return false;
  const Hash before = data.child("oldSkills").child(slotKey(slot)),
             after = data.child("newSkills").child(slotKey(slot));
  return before.has("i") && after.has("i");
}

void SkillPolish::OnContinue() {
  if (data.has("oldSkills") && data.has("newSkills")) {
    int slot = i;
    while (slot <= MAX + 1 && !changed(slot)) ++slot;
    if (changed(slot)) {
      i = slot;
      oldSkill = skillOf(data.child("oldSkills").child(slotKey(i)));
      newSkill = skillOf(data.child("newSkills").child(slotKey(i)));
    }
  }
  for (const auto& row : {froGearSkillItem, beGearSkillItem}) row->OnClear();
  // Both rows say of the slot what the polish menu behind says of it: a stone goes only into a slot that the arm's
  // stars have opened.
  const bool open = arm && i - 1 < arm->StarLevel();
  froGearSkillItem->SetData(open, i - 1, oldSkill, arm);
  beGearSkillItem->SetData(open, i - 1, newSkill, arm);
  // The next press shows the next pair that changed; without one, the button ends.
  for (++i; i <= MAX; ++i)
    if (changed(i)) return;
  btnContinue->txt = Datas::getArString("Common.Done");
  btnContinue->OnClick = guard([this] { done(); });
}

void SkillPolish::done() {
  close();
  deliver();
}

void SkillPolish::deliver() {
  // The realm has polished the arm whichever way the page goes: by Done, its close button or the back key.
  if (delivered || !data) return;
  delivered = true;
  const Hash answer = data;
  auto& menus = MenuMgr::Instance();
  if (const auto menu = menus.openMenu("ArmPolishMenu")) menu->SendMenuMessage("updatePolish", Value(answer));
}

void SkillPolish::OnPop() {
  Super::OnPop();
  deliver();
}

void SkillPolish::OnPopOver() {
  deliver();
  Super::OnPopOver();
  i = 1;
  for (const auto& row : {froGearSkillItem, beGearSkillItem}) row->OnClear();
}

void SkillPolish::Update() {
  Super::Update();
  for (const auto& row : {froGearSkillItem, beGearSkillItem}) row->Update();
}

void SkillPolish::DrawItem() { drawAll(btnContinue, froGearSkillItem, beGearSkillItem, upArrowLabel, newLabel); }

}  // namespace vellgard
