#include "gear/screens/ArmJumpPage.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/ServiceLocator.h"
#include "core/TexturePath.h"
#include "core/constants/City.h"
#include "core/constants/Gear.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/GearTables.h"
#include "gear/Knights.h"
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
  VG_FIELDS(image, armname, attackText, lifeText, trooplimitText, itemOwner, stars, deAttack, deAttackText, deLife,
            deLifeText, hero, heroName, t1Icon, t2Icon, metalLine, desc, skills, incProps, jumpItems, btnUpgrade,
            btnEnhance, btnEmbed, btnMount);
}

void ArmJumpPage::Init() {
  Super::Init();
  if (menuHead) {
    menuHead->setTitle(Datas::getArString("Common.JumpPage"));
    menuHead->SetLeftHandler(guard([this] { menuLeftHandler(); }));
  }
  GearSysHelpUtils::SetPropIcon(deAttack.get(), ItemPropertyKind::DeAttack, "");
  GearSysHelpUtils::SetPropIcon(deLife.get(), ItemPropertyKind::DeLife, "");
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
  if (passData && passData.has("armItem")) {
    // The arm itself, or its unique id, as a deep link or a test names it; the browsed sequence is the arm menu's to
    // take from the same table.
    const Value& item = passData["armItem"].value();
    mArm = item.isNumber() ? GearManager::Instance().GearWeaponry().GetArm(int(item.toInt())) : item.as<Shared<Arm>>();
  }
  if (passData && !mArm) {
    auto& data = GearData::Instance();
    if (passData.has("arms"))
      if (const auto* arms = passData["arms"].value().find<std::vector<Shared<Arm>>>()) data.Arms(*arms);
    data.CurrentArmIndex(passData["currentarm"].toInt());
    mArm = data.CurrentArm();
  }
  // Without an arm the page keeps its frame, and no caption stands there alone.
  for (Label* part : {hero.get(), heroName.get(), deAttack.get(), deAttackText.get(), deLife.get(), deLifeText.get()})
    if (part) part->SetVisible(bool(mArm));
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
  // An entry shows with its button. The entries that show stand one under the other in the template's places, so
  // that a part of the work switched off leaves no hole between the others.
  const Ref<Button>* buttons[] = {&btnUpgrade, &btnEnhance, &btnEmbed, &btnMount};
  std::vector<float> places;
  for (const auto& item : jumpItems) places.push_back(item->rect.y);
  std::size_t place = 0;
  for (std::size_t i = 0; i < jumpItems.size() && i < std::size(buttons); ++i) {
    const bool shown = *buttons[i] && (*buttons[i])->visible;
    jumpItems[i]->SetVisible(shown);
    if (!shown) continue;
    const float move = places[place++] - jumpItems[i]->rect.y;
    jumpItems[i]->rect.y += move;
    (*buttons[i])->rect.y += move;
  }
}

void ArmJumpPage::UpdateArmContent() {
  image->image = Picture::find(TexturePath::GEAR + GearManager::GetImageName(mArm));
  armname->txt = GearManager::GetArmName(mArm);
  armname->SetTextColor(GearManagerCommon::GetRareColorOnPaper(mArm->Rare()));
  stars->txt = gearStarText(mArm);
  // The values with what a legendary arm gives the knight it is made for, while he wears it.
  const auto wearer = GearManager::Instance().GearKnights().GetKnight(mArm->KnightID());
  const std::string knightName = wearer ? wearer->Name() : "0";
  const std::string heroes = GearGDS::instance().GetHeroGearInfo(mArm->GDSID());
  attackText->txt = Datas::getArString("Gear.AttackValue", {GearUiHelp::GetGearAttackValue(mArm, knightName, heroes)});
  lifeText->txt = Datas::getArString("Gear.LifeValue", {GearUiHelp::GetGearLifeValue(mArm, knightName, heroes)});
  trooplimitText->txt =
      Datas::getArString("Gear.TroopValue", {GearUiHelp::GetGearTroopValue(mArm, knightName, heroes)});
  itemOwner->txt = gearOwnerText(mArm);
  const int cityOrder = GameMain::instance().getCurCityOrder();
  heroName->txt = GearManagerCommon::GetEnhanceEquipmentHeroNameColor(heroes, mArm->IsArmed(), cityOrder, knightName);
  if (hero) heroName->FollowText(*hero);
  const bool legendary = !heroName->txt.empty();
  for (Label* line : {hero.get(), heroName.get()})
    if (line) line->SetVisible(legendary);
  UpdateSuit();
}

void ArmJumpPage::UpdateSuit() {
  deAttackText->txt = deLifeText->txt = "0";
  for (Label* icon : {t1Icon.get(), t2Icon.get()})
    if (icon) icon->SetVisible(mArm->SuitID() != 0);
  if (mArm->SuitID() == 0) return;
  const auto wearer = GearManager::Instance().GearKnights().GetKnight(mArm->KnightID());
  const int pieces = wearer ? GearManager::GetSuitArmInfo(wearer, mArm->SuitID()) : 0;
  const bool first = pieces >= 3 && pieces <= 5, full = pieces == 5;
  if (t1Icon) t1Icon->image = Picture::find(TexturePath::GEAR + (first ? "T_1" : "T_1_1"));
  if (t2Icon) t2Icon->image = Picture::find(TexturePath::GEAR + (full ? "T_2" : "T_2_1"));
  const auto debuff = GearUiHelp::GetSuitDebuffValues(mArm, pieces);
  const auto red = [](const std::string& value) { return "<color=#AA283E>" + value + "</color>"; };
  if (!debuff.attack.empty()) deAttackText->txt = red(debuff.attack);
  if (!debuff.life.empty()) deLifeText->txt = red(debuff.life);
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
      incProps[i]->SetTextColor(SkillValueColour(open, real && GearManager::GetSkillType(skill) > 5));
    }
  }
  desc->txt = Datas::getArString("Gear.ImproveDesc");
}

Color ArmJumpPage::SkillValueColour(bool open, bool debuff) {
  // The skills of the later kinds, that weaken the foe or strike harder, read in violet, as their boards do on the
  // level-up panel; on this pale card the lit colours are deep enough to read, and a closed slot keeps a dull tone.
  if (debuff) return open ? Color::rgb(0x7e22ce) : Color::rgb(0x5a51ac);
  return open ? Color::rgb(0x2a7a18) : Color::rgb(0x76502f);
}

void ArmJumpPage::Jump(int destination) {
  if (!mArm) return;
  const std::string caption = ArmMenu::GetNameByMapppingIndex(destination);
  // The arm menu opens with this page's own table, which names the arm and the sequence browsed, and the tab.
  Hash table = passData;
  ArmMenu::CheckIsUnlocked(
      caption,
      [table, destination]() mutable {
        table.set("UIIndex", destination);
        GearData::Instance().SetGearNextMenu("ArmMenu");
        auto& menus = MenuMgr::Instance();
        menus.PopMenu();
        menus.PushMenu("ArmMenu", table);
      },
      [](const GearSysController::Conditions& conditions) {
        GearSysHelpUtils::PopupDefaultDialog("", ArmMenu::LockedText(conditions), false, true);
      });
}

void ArmJumpPage::menuLeftHandler() { ArmMenu::ReturnToBlacksmith(mArm); }

bool ArmJumpPage::OnBackButton() {
  if (NewFteMgr::Instance().IsDoingFte() || disabled) return false;
  menuLeftHandler();
  return true;
}

}  // namespace vellgard
