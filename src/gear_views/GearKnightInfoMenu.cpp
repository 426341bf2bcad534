/*
 * Fills one knight's card and decides when it takes input. SetUIData brings the knight himself and
 * SetRowData looks him up by number; both end in Data, which keeps him and passes him on to the
 * labels and the arm rows. A tapped row comes back through HandleItemAction to OnClickEquipItem,
 * which opens the tip and locks the card and the menu's tabs. Update lifts that lock once the tip
 * is gone, so the card must be stepped each frame.
 */
#include "gear_views/GearKnightInfoMenu.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/GearData.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/GearMenu.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "knights/General.h"
#include "knights/GeneralHelper.h"
#include "knights/GeneralIcon.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

GearMenu* gearMenuOnTop() { return dynamic_cast<GearMenu*>(MenuMgr::Instance().GetCurMenu().get()); }

// Hides a value below 1 unless always is set: an attack of 0 leaves no label, while a level of 0
// still shows, because the level passes true.
void prop(const Ref<Label>& label, int kind, int value, bool always = false) {
  if (!label) return;
  label->image = Picture::find(TexturePath::GEAR + ItemPropertyKind::GetTextureByKind(kind));
  label->SetVisible(always || value >= 1);
  label->txt = Global::NumFormat(value);
}

}  // namespace

VG_DESCRIBE(GearKnightInfoMenu) {
  VG_FIELDS(equipItems, knightBackground, underLineLabel, knightName, knightAvatar, knightPropLevel, knightPropAttack,
            knightPropDeAttack, knightPropLife, knightPropDeLife, knightPropTroopLimit, knightPropTacticalLead,
            knightPropExtras, knightExpProgress, knightExpLabel, gotoExpBtn, tip);
}

void GearKnightInfoMenu::Init() {
  ListItem::Init();
  if (knightExpProgress) knightExpProgress->Init(0.5, 1);
  if (knightBackground)
    GearSysHelpUtils::SetLabelTexture(knightBackground.get(), "Brown_Gradients", "Textures/UI/decoration/");
  for (std::size_t i = 0; i < equipItems.size(); ++i)
    if (equipItems[i]) {
      equipItems[i]->Init();
      equipItems[i]->SetIndexInList(int(i));
      equipItems[i]->handlerDelegate = this;
    }
  gearTip = GearArmTip(tip.get());
  gearTip.Init();
  // The card's tip must close by its own button: the card takes no input while it shows.
  if (tip) {
    // The null row stands for a request to close: OnClickEquipItem finds no arm in it and takes
    // its closing branch.
    tip->CloseFinish = guard([this](const Value&) {
      if (gearTip.IsShowTip() && gearTip.IsInFinish()) OnClickEquipItem(nullptr);
    });
    tip->PutOnGear = nullptr;
    gearTip.Init();
  }
  if (gotoExpBtn) {
    gotoExpBtn->OnClick = guard([this](const Value&) { OnClickGotoExpBtn(); });
    gotoExpBtn->txt = Datas::getArString("Common.PlusExp_button");
  }
  // SetKnightVolatiteProps fills these labels but leaves them hidden; it takes
  // ShowKnightVolatiteProps(true) to reveal them.
  ShowKnightVolatiteProps(false);
}

void GearKnightInfoMenu::SetUIData(const Value& value) { Data(value.as<Shared<Knight>>()); }

void GearKnightInfoMenu::SetRowData(const Value& value) {
  Data(GearManager::Instance().GearKnights().GetKnight(value.toInt()));
}

void GearKnightInfoMenu::Data(const Shared<Knight>& knight) {
  // The knight is stored before the labels are filled, because SetKnightInfo compares its argument
  // with data. A null knight is stored too, but the labels and rows keep what they last showed.
  data = knight;
  if (!knight) return;
  SetKnightInfo(knight);
  SetEquipItems(knight);
}

void GearKnightInfoMenu::SetKnightInfo(const Shared<Knight>& info) {
  if (!info) return;
  // Notes what the card now shows, so that Update does not read the knight again on each frame.
  // Another knight passed in directly leaves the notes alone, as they belong to the one in data.
  if (info == data) {
    shownLevel = info->Level();
    shownExperience = info->Experience();
  }
  if (knightAvatar) knightAvatar->InitKnightData(*info);
  const int order = GameMain::instance().getCityOrderWithCityId(info->CityID());
  if (knightName) knightName->txt = GeneralHelper::getKnightShowName(info->Name(), order);
  auto& gear = GearManager::Instance();
  prop(knightPropLevel, ItemPropertyKind::Level, info->Level(), true);
  prop(knightPropAttack, ItemPropertyKind::Attack, gear.GetKnightAttack(info));
  prop(knightPropLife, ItemPropertyKind::Life, gear.GetKnightLife(info));
  prop(knightPropDeAttack, ItemPropertyKind::DeAttack, gear.GetKnightDeAttack(info));
  prop(knightPropDeLife, ItemPropertyKind::DeLife, gear.GetKnightDeLife(info));
  prop(knightPropTroopLimit, ItemPropertyKind::TroopsLimit, gear.GetKnightTroop(info, false, false, 0));
  prop(knightPropTacticalLead, ItemPropertyKind::TacticalLeadship,
       General::instance().GetTacticalCapacity(info->KnightID()));
  SetKnightVolatiteProps(info);
  const auto progress = General::instance().calcExpLvl(info->KnightID());
  if (knightExpLabel)
    knightExpLabel->txt =
        fmt::format("{}/{}", Global::NumFormat(progress.experience), Global::NumFormat(progress.needed));
  if (knightExpProgress) {
    // The cast comes before the division, since whole numbers would give 0 for 250 of 1000 instead
    // of 0.25. A need of 0 gives an empty bar rather than a division by zero.
    knightExpProgress->Init(progress.needed > 0 ? double(progress.experience) / double(progress.needed) : 0, 1);
  }
}

void GearKnightInfoMenu::SetEquipItems(const Shared<Knight>& info) {
  if (!info) return;
  for (int i = 0; i < EquipMaxCnt && std::size_t(i) < equipItems.size(); ++i)
    if (equipItems[std::size_t(i)]) equipItems[std::size_t(i)]->Data(GetKnightArmByIndex(info, i));
}

Shared<Arm> GearKnightInfoMenu::GetKnightArmByIndex(const Shared<Knight>& info, int index) {
  if (!info || index < 0 || index >= EquipMaxCnt) return nullptr;
  // Rows count from 0 and the knight's slots from 1: row 0 reads slot 1 and row 4 reads slot 5,
  // while an index of 5 was turned away above.
  return info->GetArm(index + 1);
}

void GearKnightInfoMenu::ShowKnightVolatiteProps(bool show) {
  for (const auto& label : knightPropExtras)
    if (label) label->SetVisible(show);
}

void GearKnightInfoMenu::SetKnightVolatiteProps(const Shared<Knight>& info) {
  for (const auto& label : knightPropExtras)
    if (label && info) {
      label->image =
          Picture::find(TexturePath::GEAR + ItemPropertyKind::GetTextureByKind(ItemPropertyKind::TroopsLimit));
      label->txt = std::to_string(info->Level());
    }
}

void GearKnightInfoMenu::RegisterGesture() {
  GestureManager::Instance().RegistReceiver(this);
  GestureManager::Instance().RegistTouchable(this);
}

void GearKnightInfoMenu::UnregisterGesture() {
  GestureManager::Instance().RemoveReceiver(this);
  GestureManager::Instance().RemoveTouchable(this);
}

bool GearKnightInfoMenu::CheckIsShowTip() const { return gearTip.IsShowTip(); }

void GearKnightInfoMenu::HandleItemAction(const std::string& action, const Value& param) {
  if (action == KnightInfoEquipItem::kOnClickItem) OnClickEquipItem(param.as<KnightInfoEquipItem*>());
}

void GearKnightInfoMenu::OnClickEquipItem(KnightInfoEquipItem* row) {
  const auto arm = row ? row->Data() : nullptr;
  auto* menu = gearMenuOnTop();
  if (!arm) {
    // The card and the tabs come back once the tip has shrunk away (the frame's step sees to it), so that a second
    // tap of the one that closed it finds nothing beneath.
    if (gearTip.IsShowTip() && gearTip.IsInFinish()) gearTip.CloseTip();
    return;
  }
  if (gearTip.IsShowTip()) return;
  SetDisabled(true);
  gearTip.SetIsShowCompare(false);
  gearTip.ShowTip(arm);
  if (menu) menu->SetEnableTabClick(false);
}

void GearKnightInfoMenu::OnClickGotoExpBtn() {
  const auto knight = GearData::Instance().CurrentKnight();
  MenuMgr::Instance().PushMenu("GenExpBoostMenu", Hash{{"kid", knight ? knight->KnightID() : 0}}, "trans_pop");
}

void GearKnightInfoMenu::OnSelect() {
  if (tip) tip->CompareRequire(true);
}

void GearKnightInfoMenu::SetVisible(bool shown) { ListItem::SetVisible(shown); }

void GearKnightInfoMenu::Update() {
  for (const auto& row : equipItems)
    if (row) row->Update();
  // The tip is stepped before it is tested below, so the frame that ends it can also give back the
  // tabs and the card.
  gearTip.Update();
  // A knight who gains experience or a level while his card shows, as one home from a march does, is read again.
  if (data && (data->Level() != shownLevel || data->Experience() != shownExperience)) SetKnightInfo(data);
  if (!gearTip.IsShowTip()) {
    // Runs on every frame without a tip, so tabs locked by other code while this card is stepped
    // open again at the next Update.
    if (auto* menu = gearMenuOnTop()) menu->SetEnableTabClick(true);
    SetDisabled(false);
  }
}

void GearKnightInfoMenu::Draw() {
  if (!visible) return;
  // While disabled, the card is drawn in the paint pass alone, so its widgets see no input events
  // beneath the tip.
  if (!disabled || IsPaint()) {
    const WidgetGroup group(*this);
    // Read inside the group, where the origin is the card's own corner, and before the activators
    // run, as GetAbsoluteRect hands out this value.
    screenAbsoluteRect = {Gui::groupOrigin().x, Gui::groupOrigin().y, rect.width, rect.height};
    if (touchableActivated) touchableActivated(this);
    if (receiverActivated) receiverActivated(this);
    const bool before = Gui::enabled();
    if (disabled) Gui::setEnabled(false);
    for (const auto& row : equipItems) drawAll(row);
    drawAll(knightBackground, underLineLabel, knightAvatar, knightName, knightPropLevel, knightPropAttack,
            knightPropDeAttack, knightPropLife, knightPropDeLife, knightPropTroopLimit, knightPropTacticalLead,
            knightExpProgress, knightExpLabel, gotoExpBtn);
    for (const auto& label : knightPropExtras) drawAll(label);
    Gui::setEnabled(before);
  }
  // Outside the test and after the enabled state is restored, so the tip still takes input when
  // the card does not.
  gearTip.Draw();
}

void GearKnightInfoMenu::OnClear() {
  for (const auto& row : equipItems)
    if (row) row->OnClear();
  gearTip.OnPopOver();
  UnregisterGesture();
}

void GearKnightInfoMenu::OnPopOver() {
  for (const auto& row : equipItems)
    if (row) row->OnPopOver();
  // Gestures go first: the manager was given a bare pointer to this card, which must not outlive
  // it.
  UnregisterGesture();
  TryDestroy(this);
}

}  // namespace vellgard
