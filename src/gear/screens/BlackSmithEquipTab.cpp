#include "gear/screens/BlackSmithEquipTab.h"

#include <algorithm>
#include <utility>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/constants/Gear.h"
#include "engine/runtime/Random.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/Weaponry.h"
#include "gear/screens/ArmMenu.h"
#include "gear/screens/BlackSmithEquipItem.h"
#include "gear/screens/BlackSmithMenu.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/GearData.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "gear_views/KnightItemIcon.h"
#include "net/http/LoomNet.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

Weaponry& weaponry() { return GearManager::Instance().GearWeaponry(); }

int listOf(int category) {
  const auto& kinds = BlackSmithEquipTab::Categories;
  const auto found = std::find(kinds.begin(), kinds.end(), category);
  return found == kinds.end() ? -1 : int(found - kinds.begin());
}

bool sellable(const Arm& arm) { return !arm.Locked() && arm.IsSelectToBuy(); }

constexpr const char* kSortTexts[] = {"ForgeSort.Text1", "ForgeSort.Text2", "ForgeSort.Text3"};

}  // namespace

bool BlackSmithEquipTab::locked() const { return lockedPrompt->visible; }

VG_DESCRIBE(BlackSmithEquipTab) {
  VG_FIELDS(lockedPrompt, toastText, bottomBg, storageCnt, storageCntAddBtn, equipKindsToolbar, equipScrollLists,
            btnSell, btnCancel, btnChange, emptyPrompt, tip);
}

namespace {

BlackSmithMenu* blacksmithInFront() { return dynamic_cast<BlackSmithMenu*>(MenuMgr::Instance().GetCurMenu().get()); }

}  // namespace

void BlackSmithEquipTab::Init() {
  UIObject::Init();
  UnderSellState = false;
  selling = false;
  lockedPrompt->SetVisible(false);
  lockedPrompt->txt = "Locked";
  toastText->SetVisible(false);
  emptyPrompt->SetVisible(false);
  // The tip's cross closes it; it must be wired before the tip is set up.
  if (tip) tip->CloseFinish = guard([this](const Value&) { ClearSelectEquipItem(); });
  gearTip = GearArmTip(tip.get());
  gearTip.Init();
  gearTip.SetIsShowCompare(false);
  selectItem = nullptr;
  btnSell->txt = Datas::getArString("Common.Sell");
  btnSell->OnClick = guard([this] { ChangeSellState(); });
  btnSell->changeToBlue();
  btnCancel->txt = Datas::getArString("Common.Cancel");
  btnCancel->OnClick = guard([this] { ChangeSellState(); });
  btnCancel->SetVisible(false);
  ChangeState = Constant::ArmSortType::Enhancement;
  btnChange->txt = Datas::getArString(kSortTexts[0]);
  btnChange->OnClick = guard([this] { ChangeEquipmentSortState(); });
  storageCnt->OnClick = storageCntAddBtn->OnClick = guard([this] {
    LoomNet::reqWWW("gearBox.php", FieldTable{{"_ac", "info"}}, guard([](const Hash& answer) {
                      if (answer["ok"].toBool())
                        MenuMgr::Instance().PushMenu("GearPackAddMenu", answer["data"], "trans_pop");
                    }));
  });
  std::vector<std::string> names;
  for (const char* key : ToolbarStrings) names.push_back(Datas::getArString(key));
  equipKindsToolbar->toolbarStrings = names;
  equipKindsToolbar->Init();
  equipKindsToolbar->indexChangedFunc = guard([this](int tab) { OnEquipKindsTabChanged(tab); });
  for (const auto& arm : weaponry().GetArms()) arm->SetIsSelectToBuy(false);
  for (std::size_t i = 0; i < equipScrollLists.size(); ++i) {
    auto& list = equipScrollLists[i];
    list->itemDelegate = this;
    list->Init();
    list->Clear();
    if (i < listData.size()) listData[i].clear();
  }
  needRebuildEquips.fill(true);
}

void BlackSmithEquipTab::OnMenuTabChanged() {
  auto* gates = ServiceLocator::GetGearSysController();
  const bool open = !gates || gates->CheckIsGearSysUnlocked(nullptr, [this](const GearSysController::Conditions& c) {
    lockedPrompt->txt = ArmMenu::LockedText(c);
  });
  lockedPrompt->SetVisible(!open);
  for (UIObject* widget : std::initializer_list<UIObject*>{equipKindsToolbar.get(), bottomBg.get(), storageCnt.get(),
                                                           storageCntAddBtn.get(), btnSell.get(), btnChange.get()})
    widget->SetVisible(open);
  for (const auto& list : equipScrollLists) list->SetVisible(open);
  if (!open) {
    btnCancel->SetVisible(false);
    emptyPrompt->SetVisible(false);
    return;
  }
  btnCancel->SetVisible(UnderSellState);
  SetStorageData();
  OnEquipKindsTabChanged(equipKindsToolbar->selectedIndex());
}

void BlackSmithEquipTab::OnEquipKindsTabChanged(int tab) {
  if (tab < 0 || tab >= std::ssize(equipScrollLists) || tab >= kLists) {
    Global::Log("Array out of range!!!");
    return;
  }
  UpdateScrollList(tab, Categories[std::size_t(tab)]);
  for (int i = 0; i < std::ssize(equipScrollLists); ++i) equipScrollLists[std::size_t(i)]->SetVisible(i == tab);
  showEmpty();
}

void BlackSmithEquipTab::ShowCategory(int category) {
  const int tab = listOf(category);
  if (tab < 0) return;
  equipKindsToolbar->SelectTab(tab);
  if (visible) OnEquipKindsTabChanged(tab);
}

void BlackSmithEquipTab::showEmpty() {
  const int tab = equipKindsToolbar->selectedIndex();
  emptyPrompt->SetVisible(!locked() && tab >= 0 && tab < kLists && listData[std::size_t(tab)].empty());
}

int BlackSmithEquipTab::GetArmTypeByTabIndex(int tab) const {
  if (tab < 0 || tab >= std::ssize(equipKindsToolbar->toolbarStrings)) return -1;
  const std::string& shown = equipKindsToolbar->toolbarStrings[std::size_t(tab)];
  for (int i = 0; i < kLists; ++i)
    if (shown == Datas::getArString(ToolbarStrings[std::size_t(i)])) return Categories[std::size_t(i)];
  return -1;
}

std::vector<Shared<Arm>>* BlackSmithEquipTab::GetListDataByType(int category) {
  const int list = listOf(category);
  return list < 0 ? nullptr : &listData[std::size_t(list)];
}

void BlackSmithEquipTab::UpdateListByCategoty(int category) {
  const int list = listOf(category);
  if (list < 0 || list >= std::ssize(equipScrollLists)) return;
  equipScrollLists[std::size_t(list)]->SetData(listData[std::size_t(list)]);
  equipScrollLists[std::size_t(list)]->UpdateData();
  showEmpty();
}

void BlackSmithEquipTab::UpdateScrollList(int list, int category) {
  if (!needRebuildEquips[std::size_t(list)]) return;
  std::vector<Shared<Arm>> arms;
  switch (ChangeState) {
    case Constant::ArmSortType::Level:
      arms = weaponry().GetSortArmsByLevel(category);
      break;
    case Constant::ArmSortType::Rarity:
      arms = weaponry().GetSortArmsByRare(category);
      break;
    default:
      arms = weaponry().GetSortArmsByType(category);
  }
  btnChange->txt = Datas::getArString(kSortTexts[std::clamp(ChangeState, 1, 3) - 1]);
  // A category without arms keeps what it showed, and is looked at again next time.
  if (arms.empty()) {
    if (listData[std::size_t(list)].empty()) equipScrollLists[std::size_t(list)]->Clear();
    return;
  }
  for (const auto& arm : arms) arm->SetIsSelectToBuy(false);
  needRebuildEquips[std::size_t(list)] = false;
  listData[std::size_t(list)] = std::move(arms);
  // The rows stay and take the new arms: making them anew for every list costs more than a sort may.
  auto& view = *equipScrollLists[std::size_t(list)];
  view.ResetPos();
  view.SetData(listData[std::size_t(list)]);
  view.UpdateData();
}

void BlackSmithEquipTab::ChangeEquipmentSortState() {
  if (ChangeState < 1 || ChangeState > 3) return;
  ChangeState = ChangeState % 3 + 1;
  needRebuildEquips.fill(true);
  for (int tab = 0; tab < kLists && tab < std::ssize(equipScrollLists); ++tab)
    UpdateScrollList(tab, Categories[std::size_t(tab)]);
  showEmpty();
}

void BlackSmithEquipTab::RebuildShown() {
  SetStorageData();
  const int tab = equipKindsToolbar->selectedIndex();
  if (tab < 0 || tab >= kLists) return;
  needRebuildEquips[std::size_t(tab)] = true;
  OnEquipKindsTabChanged(tab);
}

void BlackSmithEquipTab::SetStorageData() {
  storageCnt->SetVisible(!locked());
  storageCntAddBtn->SetVisible(!locked());
  UpdateStorage();
}

void BlackSmithEquipTab::UpdateStorage() {
  storageCnt->txt =
      captionedClosely(Datas::getArString("Gear.StorageLimit"),
                       fmt::format("{}/{}", weaponry().Count(), GearManager::Instance().GetStorageCount()));
}

void BlackSmithEquipTab::HandleItemAction(const std::string& action, const Value& param) {
  if (action == KnightInfoEquipItem::kOnInit) {
    if (auto* row = param.as<KnightInfoEquipItem*>()) row->SetVisitSource(KnightInfoEquipItem::VisitSource::BlackSmith);
  } else if (action == KnightInfoEquipItem::kOnClickItem) {
    auto* row = param.as<KnightInfoEquipItem*>();
    if (row && row->Data())
      SelectEquipItem(row);
    else
      ClearSelectEquipItem();
  } else if (action == KnightInfoEquipItem::kOnReqLock) {
    ShowToastText(Datas::getArString(param.as<bool>() ? "Gear.GearLockedDesc" : "Gear.GearUnlockDesc"));
  }
}

void BlackSmithEquipTab::SelectEquipItem(KnightInfoEquipItem* row) {
  if (tip && (!gearTip.IsShowTip() || gearTip.IsInFinish())) {
    gearTip.SetIsShowCompare(false);
    disabled = true;
    gearTip.ShowTip(row->Data());
    if (auto* menu = blacksmithInFront()) menu->SetEnableTabClick(false);
  }
  if (selectItem && selectItem != row && selectItem->itemIcon) selectItem->itemIcon->Darken();
  selectItem = row;
  if (row->itemIcon) row->itemIcon->Hilighten();
}

void BlackSmithEquipTab::ClearSelectEquipItem() {
  if (gearTip.IsShowTip() && gearTip.IsInFinish()) {
    disabled = false;
    gearTip.CloseTip();
    if (auto* menu = blacksmithInFront()) menu->SetEnableTabClick(true);
  }
  if (selectItem && selectItem->itemIcon) selectItem->itemIcon->Darken();
  selectItem = nullptr;
}

void BlackSmithEquipTab::ShowToastText(const std::string& text) {
  toastText->rect = {0, 420, UIConstants::SCREEN_WIDTH, 70};
  const float oneLine = toastText->GetTxtHeight("A");
  toastText->txt = text;
  // Two lines need a taller strip.
  toastText->rect.height = toastText->GetTxtHeight(text) > oneLine ? 80.f : 70.f;
  toastText->SetVisible(true);
  // It opens from its middle, stays, and goes; a newer toast starts the count again, so that the end of an older
  // one does not take it away early.
  toastTiming = 0;
  BothwayExtendAnim::StartAnim(toastText.get(), BothwayExtendAnim::ExtendStyle::UpDown, 0.5f, guard([this] {
                                 toastTiming += 1.2f;
                                 TimeStayAnimation::StartAnim(toastText.get(), 2.2f, guard([this] {
                                                                toastTiming += 1;
                                                                if (toastTiming >= 2.2f) toastText->SetVisible(false);
                                                              }));
                               }));
}

// The sale.

void BlackSmithEquipTab::ChangeSellState() {
  UnderSellState = !UnderSellState;
  btnCancel->SetVisible(UnderSellState);
  if (UnderSellState) {
    btnSell->changeToGrey();
    btnSell->SetDisabled(true);
    btnSell->OnClick = guard([this] { OnClickSellBtn(); });
  } else {
    btnSell->changeToBlue();
    btnSell->SetDisabled(false);
    btnSell->OnClick = guard([this] { ChangeSellState(); });
    for (auto& data : listData)
      for (const auto& arm : data) arm->SetIsSelectToBuy(false);
  }
  btnSell->txt = Datas::getArString("Common.Sell");
  for (const auto& list : equipScrollLists) list->UpdateData();
}

void BlackSmithEquipTab::greySellBtn() {
  btnSell->changeToGrey();
  btnSell->SetDisabled(true);
}

void BlackSmithEquipTab::handleUpdateSellBtn() {
  greySellBtn();
  bool any = false;
  if (UnderSellState) {
    for (const auto& data : listData)
      any = any || std::any_of(data.begin(), data.end(), [](const auto& arm) { return sellable(*arm); });
  } else {
    for (const auto& arm : weaponry().GetArms()) any = any || (!arm->Locked() && !arm->IsEquipped());
  }
  if (!any) return;
  btnSell->changeToBlue();
  btnSell->SetDisabled(false);
}

std::vector<Shared<Arm>> BlackSmithEquipTab::markedArms(const std::vector<Shared<Arm>>& from) const {
  std::vector<Shared<Arm>> marked;
  for (const auto& arm : from)
    if (sellable(*arm)) marked.push_back(arm);
  return marked;
}

int BlackSmithEquipTab::SalePrice(const std::vector<Shared<Arm>>& arms) {
  int price = 0;
  for (const auto& arm : arms) {
    const int m = std::clamp(arm->Rare(), 0, 10);
    price += 100 * m * (m + 1) / 2;
  }
  return price;
}

std::string BlackSmithEquipTab::SaleIds(const std::vector<Shared<Arm>>& arms) {
  std::string ids;
  for (const auto& arm : arms) ids += (ids.empty() ? "" : ",") + std::to_string(arm->PlayerID());
  return ids;
}

void BlackSmithEquipTab::OnClickSellBtn() {
  if (selling) return;
  const auto taken = weaponry().GetArms();
  const auto marked = markedArms(taken);
  if (marked.empty()) return;
  int highest = 0;
  for (const auto& arm : marked) {
    if (Weaponry::CheckArmJewl(arm->PlayerID())) {
      GearSysHelpUtils::PopupDefaultDialog("", Datas::getArString("jewelry.cannotsell"), false, true);
      return;
    }
    highest = std::max(highest, std::min(arm->Rare(), 10));
  }
  const bool rare = highest >= GearManager::RareNotice;
  MenuMgr::Instance().PushConfirmDialog(Datas::getArString("Gear.saleconfirm", {Global::NumFormat(SalePrice(marked))}),
                                        "", guard([this, taken, rare] {
                                          if (rare)
                                            askCode(taken);
                                          else
                                            sell(taken);
                                        }),
                                        nullptr, true);
}

void BlackSmithEquipTab::askCode(const std::vector<Shared<Arm>>& taken) {
  saleCode = engine::random::range(1000, 9999);
  auto& menus = MenuMgr::Instance();
  auto dialog = menus.getEventDoneDialog();
  dialog->Init();
  dialog->DisableLabels();
  // The message, the field for the code under it, and the button.
  dialog->setLayout(560, 420);
  dialog->setMsgLayout(40, 96, 480, 110);
  dialog->setInputBoxLayour(150, 214, 260, 64);
  dialog->setIconLayout(0, 0, 0, 0);
  dialog->btnConfirm->rect = {140, 306, 280, 76};
  const Ref<EventDoneDialog> shown = dialog;
  ClickAction check = guard([this, taken, shown] {
    const std::string typed = shown->inputTextLabel ? shown->inputTextLabel->txt : std::string();
    if (typed != std::to_string(saleCode)) {
      ErrorMgr::instance().PushError("", Datas::getArString("Gear.InputRetry"));
      return;
    }
    MenuMgr::Instance().PopMenu();
    sell(taken);
  });
  Hash options{{"Msg", Datas::getArString("Gear.saleconfirm2", {saleCode})},
               {"isShowCloseButton", true},
               {"isShowInputText", true},
               {"btnHandler", Value::box(check)},
               {"btnTxt", Datas::getArString("Common.OK_Button")}};
  pendingCode = options;
}

void BlackSmithEquipTab::sell(const std::vector<Shared<Arm>>& taken) {
  const auto marked = markedArms(taken);
  if (marked.empty() || selling) return;
  selling = true;
  soldIds.clear();
  for (const auto& arm : marked) soldIds.push_back(arm->PlayerID());
  const int city = GameMain::exists() ? GameMain::instance().getCurCityId() : 0;
  // A lost answer is retried rather than taken for a refusal: the realm may have sold the arms already.
  LoomNet::ReqGearSellEquipBatch(SaleIds(marked), city, guard([this](const Hash& answer) { SellEquipmentOk(answer); }),
                                 guard([this](const std::string& message, const std::string& code) {
                                   selling = false;
                                   ErrorMgr::instance().PushError("", LoomNet::localError(code));
                                 }));
}

void BlackSmithEquipTab::SellEquipmentOk(const Hash& answer) {
  selling = false;
  auto& menus = MenuMgr::Instance();
  const bool shown = dynamic_cast<BlackSmithMenu*>(menus.GetCurMenu().get()) != nullptr;
  // The arms that leave are those the request named: one marked while it was on its way was not sold.
  const auto sold = std::exchange(soldIds, {});
  for (const int id : sold) {
    const auto arm = weaponry().GetArm(id);
    if (!arm) continue;
    if (shown)
      if (auto* data = GetListDataByType(arm->Category())) {
        const auto row = std::find_if(data->begin(), data->end(), [&](const auto& other) {
          return other->GDSID() == arm->GDSID() && other->PlayerID() == arm->PlayerID();
        });
        if (row != data->end()) {
          data->erase(row);
          UpdateListByCategoty(arm->Category());
        }
      }
    weaponry().RemoveArm(arm);
    GearData::Instance().RemoveArm(arm);
  }
  SetStorageData();
  // The gold that the float tells of is the player's now, not only at the next refresh.
  if (answer.has("updateSeed")) UpdateSeed::instance().update_seed(answer["updateSeed"]);
  menus.PushMessage(Datas::getArString("ToastMsg.SellEuquipmentDone") + " " + answer["golds"].toText() + " " +
                    Datas::getArString("Common.gold"));
  menus.sendNotification("cancelSellBtn");
}

void BlackSmithEquipTab::Update() {
  if (pendingCode) {
    auto& menus = MenuMgr::Instance();
    if (menus.GetTranState() == MenuMgr::State::Idle) {
      menus.PushEventDoneDialog(pendingCode);
      pendingCode = Hash();
    }
  }
  if (!disabled) {
    equipKindsToolbar->Update();
    for (const auto& list : equipScrollLists)
      if (list->visible) list->Update();
  }
  gearTip.Update();
}

void BlackSmithEquipTab::Draw() {
  if (!visible) return;
  if (!gearTip.IsShowTip())
    if (auto* menu = blacksmithInFront()) menu->SetEnableTabClick(true);
  // While the tip is open the tab is drawn only to be seen, and takes no touches.
  if (!disabled || IsPaint()) {
    const WidgetGroup group(*this);
    DrawDecor();
    for (const auto& list : equipScrollLists)
      if (list->visible) list->Draw();
    drawAll(equipKindsToolbar, lockedPrompt, emptyPrompt, bottomBg, storageCnt, storageCntAddBtn, btnSell, btnChange,
            btnCancel);
    drawAll(toastText);
  }
  gearTip.Draw();
}

void BlackSmithEquipTab::OnPopOver() {
  ClearSelectEquipItem();
  gearTip.OnPopOver();
  for (const auto& list : equipScrollLists) list->Clear();
  for (auto& data : listData) data.clear();
  UnderSellState = false;
}

}  // namespace vellgard
