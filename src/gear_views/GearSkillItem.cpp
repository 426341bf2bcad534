#include "gear_views/GearSkillItem.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "gear/GearManager.h"
#include "gear/screens/ArmSkillWidgets.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearSkillItem) {
  VG_FIELDS(skillInfo, BG, skillText, effectDesc, lockText, lockOwn, lockNeed, lockImage, shine, btnLock);
}

namespace {

constexpr char kPolishMenu[] = "ArmPolishMenu";

std::string attributeOf(const Shared<ArmSkill>& skill) { return GearManager::SkillAttributeName(skill->ID()); }

}  // namespace

void GearSkillItem::Init() {
  ListItem::Init();
  if (skillInfo) skillInfo->Init();
  if (shine) {
    shine->InitSpeed(30, 1);
    shine->SetVisible(false);
  }
  if (btnLock) btnLock->OnClick = guard([this] { lock(); });
}

bool GearSkillItem::inPolishMenu() const {
  const auto top = MenuMgr::Instance().GetCurMenu();
  return top && top->GetMenuName() == kPolishMenu;
}

void GearSkillItem::SetData(bool isActive, int at, const Shared<ArmSkill>& shown, const Shared<Arm>& owner) {
  active = isActive;
  position = at;
  skill = shown;
  arm = owner;
  if (!skill) return;
  if (skillInfo) {
    skillInfo->UseNewUI(true);
    skillInfo->Skill(skill);
    skillInfo->Active(active);
  }
  if (skillText) skillText->txt = attributeOf(skill);
  if (effectDesc) effectDesc->txt = arm && skill->ID() != 0 ? GearManager::GetSkillData(arm, skill) : std::string();
  const int state = skill->Lock();
  if (lockText) lockText->txt = state == 2 ? Datas::getArString("GearPolish.UnmodifiableSkill") : std::string();
  const int cost = arm ? arm->UseToLock() : 0;
  const std::int64_t owned = MyItems::instance().countForItem(kSealItem);
  if (lockOwn) {
    lockOwn->txt = Global::NumFormat(owned);
    lockOwn->SetTextColor(owned < cost ? Color::rgb(0xEF1639) : Color::rgb(0x3B2413));
  }
  if (lockNeed) lockNeed->txt = fmt::format("/{}", cost);
  if (btnLock) {
    // A sealed skill shows its seal on the button, which does nothing more until the next polish.
    btnLock->txt = Datas::getArString(state == 1 ? "Common.Locked" : "Common.LockBtn");
    btnLock->SetVisible(state == 0 || state == 1);
    if (owned < cost || state == 1)
      btnLock->changeToGrey();
    else
      btnLock->changeToBlue();
  }
  for (const Ref<Label>* part : {&lockOwn, &lockNeed, &lockImage})
    if (*part) (*part)->SetVisible(state == 0);
}

void GearSkillItem::lock() {
  if (!arm || !skill || skill->Lock() != 0) return;
  const bool shortOfSeals = MyItems::instance().countForItem(kSealItem) < arm->UseToLock();
  auto& menus = MenuMgr::Instance();
  if (shortOfSeals)
    return menus.PushConfirmDialog(Datas::getArString("GearPolish.InsufficientLock"), "", nullptr, nullptr, true);
  menus.PushConfirmDialog(Datas::getArString("GearPolish.LockConfirm", {arm->UseToLock()}), "",
                          guard([this] { lockAttribute(); }), nullptr, true);
}

void GearSkillItem::lockAttribute() {
  if (!arm || !skill || skill->Lock() != 0) return;
  const int at = position;
  LoomNet::reqGearSkillsLock({arm->PlayerID(), at + 1, kSealItem}, guard([this, at](const Hash& answer) {
                               if (!answer["ok"].toBool()) return;
                               if (arm) General::instance().usePolishItems(kSealItem, arm->UseToLock());
                               auto& menus = MenuMgr::Instance();
                               if (const auto menu = menus.getMenu(kPolishMenu);
                                   menu && menus.hasMenuByName(kPolishMenu))
                                 menu->SendMenuMessage("updatePolishMenu", Value::box(std::vector<Value>{at, answer}));
                             }));
}

void GearSkillItem::BeginRotation() {
  if (!shine) return;
  shine->SetVisible(true);
  shine->Begin();
}

void GearSkillItem::Update() {
  ListItem::Update();
  if (shine) shine->Update();
}

void GearSkillItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(BG, shine, skillInfo, skillText, effectDesc, lockText);
  if (inPolishMenu()) drawAll(lockImage, lockOwn, lockNeed, btnLock);
}

}  // namespace vellgard
