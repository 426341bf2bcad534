#include "gear_views/KnightInfoEquipItem.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/TexturePath.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/BlackSmithEquipItem.h"
#include "gear_views/GearData.h"
#include "knights/GeneralHelper.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(KnightInfoEquipItem) { VG_FIELDS(itemName, itemStars, itemLevel, itemOwner, itemIcon, guideReinforceBtn); }

std::string gearOwnerText(const Shared<Arm>& arm) {
  if (!arm) return {};
  const auto knight = GearManager::Instance().GearKnights().GetKnight(arm->KnightID());
  if (!knight) return {};
  const int order = GameMain::exists() ? GameMain::instance().getCityOrderWithCityId(knight->CityID()) : 0;
  return Datas::getArString("Common.Owner") + ": " +
         GeneralHelper::getKnightShowName(knight->Name(), order, knight->Race());
}

std::string gearStarText(const Shared<Arm>& arm) {
  if (!arm) return {};
  const int most = GearManager::GetSkillCount(arm);
  std::string text;
  for (int i = 0; i < most; ++i) text += i < arm->StarLevel() ? "★" : "☆";
  return text;
}

void KnightInfoEquipItem::Init() {
  ListItem::Init();
  if (itemIcon) itemIcon->OnClick = guard([this] { tell(kOnClickItem, Value(this)); });
  if (guideReinforceBtn) {
    guideReinforceBtn->txt = Datas::getArString("Gear.GoUpgrade");
    guideReinforceBtn->OnClick = guard([this] { OnClickReinforce(); });
  }
}

void KnightInfoEquipItem::SetVisitSource(VisitSource value) {
  source = value;
  if (guideReinforceBtn) guideReinforceBtn->SetVisible(true);
}

void KnightInfoEquipItem::tell(const char* action, const Value& param) {
  if (handlerDelegate) handlerDelegate->HandleItemAction(action, param);
}

void KnightInfoEquipItem::SetRowData(const Value& data) {
  arm = data.as<Shared<Arm>>();
  if (!arm) {
    // An empty slot of a knight: the slot's own shape, dim.
    if (indexInList < 0) return;
    itemIcon->image = Picture::find(TexturePath::GEAR + fmt::format("slot_empty_{}", indexInList + 1));
    itemName->txt = Datas::getArString("Gear.EmptySlot");
    itemName->SetTextColor(Color{0.45f, 0.38f, 0.3f, 1});
    itemStars->txt = itemLevel->txt = itemOwner->txt = "";
    return;
  }
  tell(kOnInit, Value(this));
  itemIcon->image = Picture::find(TexturePath::GEAR + GearManager::GetImageName(arm));
  itemName->txt = GearManager::GetArmName(arm);
  itemName->SetTextColor(GearManagerCommon::GetRareColor(arm->Rare()));
  itemStars->txt = gearStarText(arm);
  itemLevel->txt = arm->SkillLevel() > 0 ? fmt::format("+{}", arm->SkillLevel()) : std::string();
  itemOwner->txt = gearOwnerText(arm);
}

void KnightInfoEquipItem::OnClickLockBtn() {
  if (!arm || lockOut) return;
  // One question at a time: a second tap while the first is out would ask the opposite.
  lockOut = true;
  const int lock = arm->Locked() ? 0 : 1;
  const Shared<Arm> asked = arm;
  LoomNet::ReqGearLockEquip(FieldTable{{"uniqId", asked->PlayerID()}, {"lock", lock}},
                            guard([this, asked, lock](const Hash&) {
                              lockOut = false;
                              asked->SetLocked(lock);
                              asked->SetSeedValue("il", lock);
                              if (lock) asked->SetIsSelectToBuy(false);
                              if (parent && arm == asked) parent->UpdateShowState();
                              tell(kOnReqLock, lock == 1);
                              MenuMgr::Instance().sendNotification("updateSellBtn");
                            }),
                            guard([this](const std::string&, const std::string&) { lockOut = false; }));
}

void KnightInfoEquipItem::OnClickReinforce() {
  if (!arm) return;
  if (arm->SkillCount() < 1) {
    MenuMgr::Instance().PushConfirmDialog(Datas::getArString("Gear.NoSkill"), "", nullptr, nullptr, true);
    return;
  }
  auto& data = GearData::Instance();
  data.SetGearNextMenu("ArmJumpPage");
  const Shared<Arm> chosen = arm;
  auto& menus = MenuMgr::Instance();
  menus.PopMenu();
  menus.PushMenu("ArmJumpPage", Hash{{"currentarm", 0}, {"armItem", chosen}});
}

void KnightInfoEquipItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawDecor();
  drawAll(itemIcon, itemName, itemStars, itemLevel, itemOwner);
  if (source == VisitSource::BlackSmith) drawAll(guideReinforceBtn);
}

}  // namespace vellgard
