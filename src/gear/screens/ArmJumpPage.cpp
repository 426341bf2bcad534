#include "gear/screens/ArmJumpPage.h"

#include "app/Datas.h"
#include "city/Building.h"
#include "core/ServiceLocator.h"
#include "core/TexturePath.h"
#include "core/constants/City.h"
#include "core/constants/Gear.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/ArmJumpItem.h"
#include "gear/screens/ArmMenu.h"
#include "gear/screens/ArmPanel.h"
#include "gear/screens/ArmSkillWidgets.h"
#include "gear_views/GearData.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(ArmJumpPage) {
  VG_FIELDS(image, armname, attackText, lifeText, trooplimitText, heroName, stars, metalLine, desc, skills, incProps,
            jumpItems, btnUpgrade, btnEnhance, btnEmbed, btnMount);
}

void ArmJumpPage::Init() {
  Super::Init();
  if (menuHead) {
    menuHead->setTitle(Datas::getArString("Common.JumpPage"));
    menuHead->SetLeftHandler(guard([this] { menuLeftHandler(); }));
  }
  for (const auto& button : skills) {
    button->Init();
    button->UseNewUI(true);
    button->IsShowSkill(true);
  }
  for (const auto& item : jumpItems) item->Init();
  btnUpgrade->OnClick = guard([this] { Jump(kUpgrade); });
  btnEnhance->OnClick = guard([this] { Jump(kEnhance); });
  btnEmbed->OnClick = guard([this] { Jump(kEmbed); });
  if (btnMount) btnMount->OnClick = guard([this] { Jump(kMount); });
}

void ArmJumpPage::OnPush(const Value& param) {
  Super::OnPush(param);
  passData = param.as<Hash>();
  mArm = nullptr;
  if (!passData) return;
  auto& data = GearData::Instance();
  if (passData.has("arms"))
    if (const auto* arms = passData["arms"].value().find<std::vector<Shared<Arm>>>()) data.Arms(*arms);
  mArm = passData.has("armItem") ? passData["armItem"].value().as<Shared<Arm>>() : nullptr;
  if (!mArm) {
    data.CurrentArmIndex(passData["currentarm"].toInt());
    mArm = data.CurrentArm();
  }
  if (!mArm) return;
  UpdateArmContent();
  LevelExperence.clear();
  const int count = int(mArm->ArmSkills().size());
  for (int k = 0; k <= count; ++k) LevelExperence.push_back(GearManager::GetArmExperence(mArm->GDSID(), k));
  SetArmSkills(mArm->Experence());
  auto* gates = ServiceLocator::GetGearSysController();
  btnUpgrade->SetVisible(!gates || gates->IsOpenSwallow());
  btnEnhance->SetVisible(!gates || gates->IsOpenStrengthen());
  btnEmbed->SetVisible(!gates || gates->IsOpenEmbed());
  if (btnMount) btnMount->SetVisible(!gates || gates->IsOpenMount());
  // An entry shows with its button.
  const Ref<Button>* buttons[] = {&btnUpgrade, &btnEnhance, &btnEmbed, &btnMount};
  for (std::size_t i = 0; i < jumpItems.size() && i < std::size(buttons); ++i)
    jumpItems[i]->SetVisible(*buttons[i] && (*buttons[i])->visible);
}

void ArmJumpPage::UpdateArmContent() {
  image->image = Picture::find(TexturePath::GEAR + GearManager::GetImageName(mArm));
  armname->txt = GearManager::GetArmName(mArm);
  armname->SetTextColor(GearManagerCommon::GetRareColor(mArm->Rare()));
  stars->txt = gearStarText(mArm);
  const int id = mArm->GDSID(), level = mArm->StarLevel();
  attackText->txt = Datas::getArString("Gear.AttackValue", {GearManager::GetArmAttack(id, level)});
  lifeText->txt = Datas::getArString("Gear.LifeValue", {GearManager::GetArmLife(id, level)});
  trooplimitText->txt = Datas::getArString("Gear.TroopValue", {GearManager::GetArmTroop(id, level)});
  heroName->txt = gearOwnerText(mArm);
}

void ArmJumpPage::SetArmSkills(int experience) {
  for (std::size_t i = 0; i < skills.size(); ++i) {
    ArmSkillButton& button = *skills[i];
    const auto skill = mArm->SkillAt(int(i));
    const bool real = skill && skill->ID() != Constant::Gear::NullSkillID;
    button.Skill(real ? skill : nullptr);
    button.IsDefault(!real);
    button.IsShowSkill(real);
    const bool open = real && i + 1 < LevelExperence.size() && experience >= LevelExperence[i + 1];
    button.Active(open);
    if (i < incProps.size()) {
      incProps[i]->txt = real ? ArmPanel::SkillValueText(skill->ID(), mArm->SkillLevel()) : std::string();
      incProps[i]->SetTextColor(open ? Color::rgb(0x2a7a18) : Color::rgb(0x76502f));
    }
  }
  desc->txt = Datas::getArString("Gear.ImproveDesc");
}

void ArmJumpPage::Jump(int destination) {
  if (!mArm) return;
  const std::string caption = ArmMenu::GetNameByMapppingIndex(destination);
  const Shared<Arm> arm = mArm;
  ArmMenu::CheckIsUnlocked(
      caption,
      [arm, destination] {
        auto& menus = MenuMgr::Instance();
        menus.PopMenu();
        menus.PushMenu("ArmMenu", Hash{{"currentarm", 0}, {"armItem", arm}, {"UIIndex", destination}});
      },
      [](const GearSysController::Conditions& conditions) {
        MenuMgr::Instance().PushConfirmDialog(ArmMenu::LockedText(conditions), "", nullptr, nullptr, true);
      });
}

void ArmJumpPage::menuLeftHandler() { ArmMenu::ReturnToBlacksmith(); }

bool ArmJumpPage::OnBackButton() {
  if (NewFteMgr::Instance().IsDoingFte() || disabled) return false;
  menuLeftHandler();
  return true;
}

}  // namespace vellgard
