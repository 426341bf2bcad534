#include "gear_views/GearMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/constants/City.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearSysController.h"
#include "gear_views/GearData.h"
#include "gear_views/GearEquipment.h"
#include "gear_views/GearGeneralsInfoPanel.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/GearItems.h"
#include "gear_views/GearKnightInfoMenu.h"
#include "knights/General.h"
#include "knights/GeneralHelper.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearMenu) {
  VG_FIELDS(tabControl, item, backgroundButton, weaponImage, weaponLightImage, number, star, stoneItem, flash);
}

void GearMenu::Init() {
  Super::Init();
  InitGearItems();
  bodyPicture = "ui_bg_wood";
  if (menuHead) menuHead->SetLeftHandler(guard([this] { menuLeftHandler(); }));
  InitTabControl();
}

void GearMenu::InitGearItems() {
  GearItems::Instance().Init(item, backgroundButton, weaponImage, weaponLightImage, star, stoneItem, number, flash);
  GearScrollViewItem::CurShowState = 0;
}

void GearMenu::InitTabControl() {
  enableTabClick = true;
  tabControl->OnSetTitle = guard([this](const std::string& text) { SetTitle(text); });
  tabControl->Init();
  // The tabs' own styles colour their names, light on the chosen tab and dark on the paper of the other.
  tabControl->SetToolBarNames(
      {Datas::getArString("Common.KnightEquipTab"), Datas::getArString("Common.KnightEquipInfoTab")});
  if (!tabControl->Items.empty())
    if (auto* equip = dynamic_cast<GearEquipment*>(tabControl->Items[0].get()))
      arcSelectControl = equip->arcSelectControl;
}

// The player leaves the gear for where he came from, so no arm screen is on its way to bring him back here: an arm
// screen opened later from elsewhere must not return to a knight's gear.
void GearMenu::menuLeftHandler() {
  auto& data = GearData::Instance();
  data.SetArmPreMenu({});
  data.SetGearNextMenu({});
  MenuMgr::Instance().PopMenu("");
}

void GearMenu::SetTitle(const std::string& text) {
  if (menuHead) menuHead->setTitle(text);
}

void GearMenu::SetEnableTabClick(bool enable) {
  enableTabClick = enable;
  tabControl->SetEnableBarClick(enable);
}

void GearMenu::Update() {
  Super::Update();
  // The equip tab steps its category arc with its own frame; a second step here would run the arc's curves and its
  // fading at twice their speed.
  tabControl->Update();
}

void GearMenu::drawBody() {
  // While a tip is open the head and the tabs are painted but take no input.
  DrawBackground();
  if (menuHead && (enableTabClick || IsPaint())) menuHead->Draw();
  DrawDecor();
  DrawTitle();
  DrawItem();
}

void GearMenu::DrawItem() { tabControl->Draw(); }

void GearMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  frameTop.rect.x = 0;
  frameTop.rect.y = 141.5f;
  auto& gear = GearManager::Instance();
  auto& data = GearData::Instance();
  General::instance().ParseKnights(gear.GearKnights());
  data.SetKnightSequence();
  if (General::instance().HasFteKnight())
    data.SetCurrentIndex(0);
  else
    data.SetCurrentKnightID(param.isNumber() ? param.toInt() : 0);
  tabControl->OnPush(param);
  if (const auto knight = data.CurrentKnight())
    SetTitle(GeneralHelper::getKnightShowName(knight->Name(),
                                              GameMain::instance().getCityOrderWithCityId(knight->CityID())));
}

void GearMenu::OnPop() {
  Super::OnPop();
  tabControl->OnPop();
  auto& data = GearData::Instance();
  if (data.GetGearPreMenu() == "GeneralMenu" && data.GetGearNextMenu().empty()) {
    auto& building = Building::instance();
    const int slot = building.getPositionForType(Constant::Building::GENERALS_QUARTERS);
    if (slot != -1) {
      data.SetGearPreMenu("");
      building.openStandardBuilding(Constant::Building::GENERALS_QUARTERS, slot);
    }
  }
  auto* gates = ServiceLocator::GetGearSysController();
  if (!gates || gates->IsOpenSaveWhenClose()) GearNet::Instance().SaveNow();
}

void GearMenu::OnPopOver() {
  Super::OnPopOver();
  tabControl->OnPopOver();
  if (arcSelectControl) arcSelectControl->OnPopOver();
  GearItems::Instance().OnPopOver();
}

void GearMenu::handleNotification(const std::string& type, const Value& body) {
  if (type == TopMenuChange::kType) return OnTopMenuChanged(body);
  if (type == kUpdateKnightInfo) UpdateKnightInfoPage();
}

bool GearMenu::OnBackButton() {
  // While a card is open the header's back arrow takes no touch; the key does what the card's close button does.
  if (auto* equip = EquipTab(); equip && equip->TipShown()) {
    equip->HideTip();
    return true;
  }
  if (auto* panel = InfoPanel(); panel && panel->knightInfo && panel->knightInfo->CheckIsShowTip()) {
    if (const auto& tip = panel->knightInfo->tip; tip && tip->CloseFinish) tip->CloseFinish(Value());
    return true;
  }
  // The key leaves as the header's button does.
  if (Super::OnBackButton()) return true;
  if (!GetDisabled()) menuLeftHandler();
  return true;
}

GearEquipment* GearMenu::EquipTab() const {
  return tabControl->Items.empty() ? nullptr : dynamic_cast<GearEquipment*>(tabControl->Items[0].get());
}

GearGeneralsInfoPanel* GearMenu::InfoPanel() const {
  return tabControl->Items.size() > 1 ? dynamic_cast<GearGeneralsInfoPanel*>(tabControl->Items[1].get()) : nullptr;
}

void GearMenu::OnTopMenuChanged(const Value& body) {
  const auto* change = body.find<TopMenuChange>();
  if (!change) return;
  // A menu over this one stops its stepping, and so the equip tab's hold on the gestures.
  if (change->kind == "push" && change->oldTop.get() == this && !tabControl->Items.empty())
    tabControl->Items[0]->OnInActive();
  if (change->kind != "pop" || !change->oldTop) return;
  auto* panel = InfoPanel();
  if (!panel) return;
  const std::string& popped = change->oldTop->GetMenuName();
  if (popped == "ArmMenu") panel->UpdateKnightInfo();
  if (popped == "GenExpBoostMenu") panel->UpdateKnightBaseInfo();
}

void GearMenu::UpdateKnightInfoPage() {
  if (auto* panel = InfoPanel()) panel->UpdateKnightInfo();
}

}  // namespace vellgard
