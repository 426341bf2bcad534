/*
 * Runs the blacksmith's tab of stored arms: one scroll list for each category, a sort order, a
 * sell mode and a tip for the chosen arm. Init wires the widgets and flags each list for
 * rebuilding; OnMenuTabChanged checks whether the feature is unlocked, and OnEquipKindsTabChanged
 * fills and shows one list. The arms behind the lists stand in listData, in the order of
 * Categories, and needRebuildEquips tells which lists must be fetched again. Rows report back
 * through HandleItemAction. UnderSellState is shared with the rows, so both Init and OnPopOver
 * reset it.
 */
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

// Turns a category into its position in Categories, which is also its tab, its list and its place
// in listData. An unknown category gives -1, which callers must check before using it as an index.
int listOf(int category) {
  const auto& kinds = BlackSmithEquipTab::Categories;
  const auto found = std::find(kinds.begin(), kinds.end(), category);
  return found == kinds.end() ? -1 : int(found - kinds.begin());
}

// Indexed by ChangeState - 1, so the order here must follow the sort values 1 to 3.
constexpr const char* kSortTexts[] = {"ForgeSort.Text1", "ForgeSort.Text2", "ForgeSort.Text3"};

}  // namespace

// The prompt's visibility is itself the lock state, so hiding or showing it for another reason
// would also change what showEmpty and SetStorageData do.
bool BlackSmithEquipTab::locked() const { return lockedPrompt->visible; }

VG_DESCRIBE(BlackSmithEquipTab) {
  VG_FIELDS(lockedPrompt, toastText, bottomBg, storageCnt, storageCntAddBtn, equipKindsToolbar, equipScrollLists,
            btnSell, btnCancel, btnChange, emptyPrompt, tip);
}

namespace {

// Gives null when another menu is in front, for example a pop-up over the blacksmith, so callers
// must test it.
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
    // The storage menu opens only once the answer has arrived and says ok, since it is built from
    // the answer's data.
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
  // The ticks sit on arms that outlive this tab, so ones from an earlier visit are wiped here.
  for (const auto& arm : weaponry().GetArms()) arm->SetIsSelectToBuy(false);
  for (std::size_t i = 0; i < equipScrollLists.size(); ++i) {
    auto& list = equipScrollLists[i];
    list->itemDelegate = this;
    list->Init();
    list->Clear();
    if (i < listData.size()) listData[i].clear();
  }
  // Nothing is fetched yet; each list is filled when its tab is first shown.
  needRebuildEquips.fill(true);
}

// Shows either the whole tab or just the locked prompt. Without a gear controller the tab counts
// as open. If it is closed, the callback writes the unmet conditions into the prompt.
void BlackSmithEquipTab::OnMenuTabChanged() {
  auto* gates = ServiceLocator::GetGearSysController();
  const bool open = !gates || gates->CheckIsGearSysUnlocked(nullptr, [this](const GearSysController::Conditions& c) {
    lockedPrompt->txt = ArmMenu::LockedText(c);
  });
  // Must be set before SetStorageData and OnEquipKindsTabChanged run, because both end up asking
  // locked().
  lockedPrompt->SetVisible(!open);
  for (UIObject* widget : std::initializer_list<UIObject*>{equipKindsToolbar.get(), bottomBg.get(), storageCnt.get(),
                                                           storageCntAddBtn.get(), btnSell.get(), btnChange.get()})
    widget->SetVisible(open);
  // This shows all the lists together for a moment; OnEquipKindsTabChanged below leaves only the
  // chosen one visible.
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
  // The tab must fit both the lists in the layout and the fixed number of categories, as either
  // could be the smaller.
  if (tab < 0 || tab >= std::ssize(equipScrollLists) || tab >= kLists) {
    Global::Log("Array out of range!!!");
    return;
  }
  // Costs nothing if the list is not flagged for rebuilding, so going back and forth between tabs
  // does not sort again.
  UpdateScrollList(tab, Categories[std::size_t(tab)]);
  for (int i = 0; i < std::ssize(equipScrollLists); ++i) equipScrollLists[std::size_t(i)]->SetVisible(i == tab);
  showEmpty();
}

// Lets other code open the tab at a category; an unknown one is ignored. While the tab is hidden
// only the toolbar changes, and OnMenuTabChanged reads the selection when the tab is next shown.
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

// Finds the category by comparing the toolbar's translated text with each key's translation, not
// by position. If two categories had the same text, the first would be returned; no match gives
// -1.
int BlackSmithEquipTab::GetArmTypeByTabIndex(int tab) const {
  if (tab < 0 || tab >= std::ssize(equipKindsToolbar->toolbarStrings)) return -1;
  const std::string& shown = equipKindsToolbar->toolbarStrings[std::size_t(tab)];
  for (int i = 0; i < kLists; ++i)
    if (shown == Datas::getArString(ToolbarStrings[std::size_t(i)])) return Categories[std::size_t(i)];
  return -1;
}

// The pointer leads into listData itself, so erasing through it changes what the list is given
// next. SellEquipmentOk relies on this and then calls UpdateListByCategoty.
std::vector<Shared<Arm>>* BlackSmithEquipTab::GetListDataByType(int category) {
  const int list = listOf(category);
  return list < 0 ? nullptr : &listData[std::size_t(list)];
}

// Hands the list its current arms without fetching, sorting or going back to the top, unlike
// UpdateScrollList.
void BlackSmithEquipTab::UpdateListByCategoty(int category) {
  const int list = listOf(category);
  if (list < 0 || list >= std::ssize(equipScrollLists)) return;
  equipScrollLists[std::size_t(list)]->SetData(listData[std::size_t(list)]);
  equipScrollLists[std::size_t(list)]->UpdateData();
  showEmpty();
}

// Fetches a category in the current sort order and gives it to its list, but only if the list is
// flagged. The flag is cleared only when arms were found.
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
  // A rebuilt list starts without ticks, so a new sort order also undoes the player's choice of
  // arms to sell.
  for (const auto& arm : arms) arm->SetIsSelectToBuy(false);
  // In sell mode the marks just cleared may have been all there were: the sell button no longer offers a sale.
  if (UnderSellState) handleUpdateSellBtn();
  needRebuildEquips[std::size_t(list)] = false;
  // The member takes over the arms before the view is given them, so the rows and listData hold
  // the same arms in the same order.
  listData[std::size_t(list)] = std::move(arms);
  // The rows stay and take the new arms: making them anew for every list costs more than a sort may.
  auto& view = *equipScrollLists[std::size_t(list)];
  view.ResetPos();
  view.SetData(listData[std::size_t(list)]);
  view.UpdateData();
}

void BlackSmithEquipTab::ChangeEquipmentSortState() {
  if (ChangeState < 1 || ChangeState > 3) return;
  // Steps 1, 2, 3 and back to 1: for 3, 3 % 3 + 1 = 1.
  ChangeState = ChangeState % 3 + 1;
  needRebuildEquips.fill(true);
  // All lists are sorted again, not only the shown one, so they agree with the text on the button.
  for (int tab = 0; tab < kLists && tab < std::ssize(equipScrollLists); ++tab)
    UpdateScrollList(tab, Categories[std::size_t(tab)]);
  showEmpty();
}

// Fetches only the shown category again. The other lists keep their arms until something flags
// them.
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

// Shows the arms held against the room for them, such as 12/50.
void BlackSmithEquipTab::UpdateStorage() {
  storageCnt->txt =
      captionedClosely(Datas::getArString("Gear.StorageLimit"),
                       fmt::format("{}/{}", weaponry().Count(), GearManager::Instance().GetStorageCount()));
}

// Receives what the rows report. The type inside param depends on the action: a row pointer for
// kOnInit and kOnClickItem, a bool for kOnReqLock.
void BlackSmithEquipTab::HandleItemAction(const std::string& action, const Value& param) {
  if (action == KnightInfoEquipItem::kOnInit) {
    if (auto* row = param.as<KnightInfoEquipItem*>()) row->SetVisitSource(KnightInfoEquipItem::VisitSource::BlackSmith);
  } else if (action == KnightInfoEquipItem::kOnClickItem) {
    auto* row = param.as<KnightInfoEquipItem*>();
    // A tap on a row without an arm counts as dropping the selection.
    if (row && row->Data())
      SelectEquipItem(row);
    else
      ClearSelectEquipItem();
  } else if (action == KnightInfoEquipItem::kOnReqLock) {
    ShowToastText(Datas::getArString(param.as<bool>() ? "Gear.GearLockedDesc" : "Gear.GearUnlockDesc"));
  }
}

// Opens the tip for the row's arm and moves the highlight to that row. The highlight moves even if
// the tip cannot be opened now.
void BlackSmithEquipTab::SelectEquipItem(KnightInfoEquipItem* row) {
  if (tip && (!gearTip.IsShowTip() || gearTip.IsInFinish())) {
    gearTip.SetIsShowCompare(false);
    // Stops the toolbar and the lists in Update while the tip is up; the menu's own tabs are
    // switched off separately below.
    disabled = true;
    gearTip.ShowTip(row->Data());
    if (auto* menu = blacksmithInFront()) menu->SetEnableTabClick(false);
  }
  if (selectItem && selectItem != row && selectItem->itemIcon) selectItem->itemIcon->Darken();
  selectItem = row;
  if (row->itemIcon) row->itemIcon->Hilighten();
}

// Closes the tip if it is showing and IsInFinish() holds, and gives control back to the lists and
// the menu's tabs. The highlight is dropped in either case, so calling this with nothing selected
// does no harm.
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
  // The height of a single letter is the measure for one line; a text that comes out taller has
  // wrapped.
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

void BlackSmithEquipTab::Update() {
  if (pendingCode) {
    auto& menus = MenuMgr::Instance();
    // A dialog pushed during another menu's transition has to wait, so the code dialog from
    // askCode is held until the menus are idle.
    if (menus.GetTranState() == MenuMgr::State::Idle) {
      menus.PushEventDoneDialog(pendingCode);
      // Emptied after the push so that the dialog opens once and not again on the next frame.
      pendingCode = Hash();
    }
  }
  if (!disabled) {
    equipKindsToolbar->Update();
    for (const auto& list : equipScrollLists)
      if (list->visible) list->Update();
  }
  // Runs even when the tab is disabled, so that the tip itself keeps moving and can be closed.
  gearTip.Update();
}

void BlackSmithEquipTab::Draw() {
  if (!visible) return;
  // Repeated on each draw, so the menu's tabs work again even if the tip went away without
  // ClearSelectEquipItem.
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
    // Drawn after the other widgets so that the toast lies over the lists and buttons.
    drawAll(toastText);
  }
  gearTip.Draw();
}

void BlackSmithEquipTab::OnPopOver() {
  // Comes before the lists are cleared, because the selected row belongs to one of them and still
  // has to be darkened.
  ClearSelectEquipItem();
  gearTip.OnPopOver();
  for (const auto& list : equipScrollLists) list->Clear();
  for (auto& data : listData) data.clear();
  UnderSellState = false;
}

}  // namespace vellgard
