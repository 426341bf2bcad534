/*
 * Drives the board where several equal jewels become another one. The view follows the list's
 * selection, and for a jewel that can be upgraded it enables the button and hands the jewel to two
 * controllers, one with icons and one for particles. A controller picks the group of slots whose
 * size equals the number of jewels needed, and a slot passes its state on as a named event for its
 * template or state machine. A combine and its success move the same group through further states.
 * The pop-up works on its own copy of a jewel.
 */
#include "gear_views/JewelCombine.h"

#include <functional>

#include "Views/Common/VistaEvents.h"
#include "Views/Common/VistaLocalize.h"
#include "app/Datas.h"
#include "gear_views/JewelEmbedControllers.h"

namespace vellgard {

using Views::Common::VistaScrollViewItem;
using State = JewelCombineSlot::SlotState;

VG_DESCRIBE(JewelScrollViewItem) {
  VG_FIELDS(count, level, maxLevel, darkMask, textColorMaxLevel, textColorUnavailable, textColorAvailable, iconWidget);
}
VG_DESCRIBE(JewelSlotHashId) {
  VG_FIELDS(jewelEmptyState, jewelStartState, jewelCombineSucceedState, jewelNormalState, jewelCombineState);
}
VG_DESCRIBE(JewelCombineSlot) {
  VG_FIELDS(jewelSprite, colorableParticles);
  VG_MESSAGES(OnClearAllParticles);
}
VG_DESCRIBE(JewelCombineSlotFsmk) {}
VG_DESCRIBE(JewelCombineSlotController::SlotArray) { VG_FIELDS(slots); }
VG_DESCRIBE(JewelCombineSlotController) { VG_FIELDS(slotsByRequriedNumber, resultSlot); }
VG_DESCRIBE(JewelCombineView) {
  VG_FIELDS(btnJewelCombine, slotsController, particlesController, resultIcon, resultText);
}
VG_DESCRIBE(JewelPopupCombine) { VG_FIELDS(name, level, icon, slider, okButton); }

namespace {

const JewelViewObject* jewelOf(VistaScrollViewItem* row) {
  return row ? row->itemData().find<JewelViewObject>() : nullptr;
}

JewelCombineSlot* slotOn(Node* node) { return node ? node->getInTree<JewelCombineSlot>() : nullptr; }

void show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

}  // namespace

// A row

void JewelScrollViewItem::RefreshView() {
  const JewelViewObject* jewel = viewObject();
  if (!jewel || !jewel->jewelData) return;
  if (iconWidget) iconWidget->Init(jewel->jewelData->category, jewel->jewelData->level);
  if (count) {
    count->text = std::to_string(jewel->count);
    count->setTextColor(GetTextColor());
  }
  const bool top = JewelCommonLogic::IsJewelMaxLevel(jewel->jewelData);
  if (level) {
    level->text = std::to_string(jewel->jewelData->level);
    if (maxLevel) maxLevel->setActive(top);
  }
  if (darkMask) darkMask->setActive(!JewelCommonLogic::CanJewelBeUpgraded(*jewel) && !top);
}

Color JewelScrollViewItem::GetTextColor() const {
  const JewelViewObject* jewel = viewObject();
  // Tested first, so a jewel of the top level gets its own colour whatever its count. A row
  // without a jewel falls through to the unavailable colour.
  if (jewel && JewelCommonLogic::IsJewelMaxLevel(jewel->jewelData)) return textColorMaxLevel;
  return jewel && JewelCommonLogic::CanJewelBeUpgraded(*jewel) ? textColorAvailable : textColorUnavailable;
}

int JewelScrollViewItem::CompareTo(const VistaScrollViewItem& other) const {
  const auto* row = dynamic_cast<const JewelScrollViewItem*>(&other);
  if (!row || !viewObject() || !row->viewObject()) return -1;
  return JewelViewObjectComparator::Compare(*viewObject(), *row->viewObject());
}

bool JewelScrollViewItem::IsItemDataEqual(const Value& newItemData) const {
  return viewObject() && viewObject()->sameJewelAs(newItemData);
}

int JewelScrollViewItem::GetUniqueId() const { return viewObject() ? viewObject()->id() : 0; }

void JewelScrollViewItem::SetButtonStatus(ButtonStatus status) {
  SetHighlightActive(status == ButtonStatus::Cancel);
  if (!button) return;
  // Indexed by the status, so the order must match `ButtonStatus`: Cancel is 1 and gives "Cancel".
  const char* names[] = {"Normal", "Cancel", "MaxLevel"};
  Views::Common::VistaLocalize::TrySetLocalizeMapKey(&button->node(), names[int(status)]);
  if (status == ButtonStatus::MaxLevel) button->setIsEnabled(false);
}

// A slot

int JewelSlotHashId::HashOf(std::string_view state) { return int(std::hash<std::string_view>()(state) & 0x7fffffff); }

// `std::hash` promises equal results only within one run of the program, so the hashes are
// computed anew here and must not be stored. The mask in `HashOf` drops the sign bit and keeps
// them from being negative.
void JewelSlotHashId::OnCreate() {
  jewelEmptyState = HashOf("Slot.JewelEmpty");
  jewelCombineSucceedState = HashOf("Slot.JewelCombineSucceed");
  jewelStartState = HashOf("Slot.JewelStart");
  jewelNormalState = HashOf("Slot.JewelNormal");
  jewelCombineState = HashOf("Slot.JewelCombine");
}

const char* JewelCombineSlot::NameOf(SlotState state) {
  switch (state) {
    case State::OnSetJewel:
      return "OnSetJewel";
    case State::OnEmpty:
      return "OnEmpty";
    case State::OnCombine:
      return "OnCombine";
    case State::OnCombineSucceed:
      return "OnCombineSucceed";
    default:
      return "Invalid";
  }
}

void JewelCombineSlot::SetSlotState(SlotState state) {
  slotState = state;
  Views::Common::VistaEventDelegate::TriggerEventInChildren(&node(), NameOf(state));
  if (!hash) return;
  switch (state) {
    case State::OnSetJewel:
      playing = hash->jewelStartState;
      break;
    case State::OnEmpty:
      playing = hash->jewelEmptyState;
      break;
    case State::OnCombine:
      playing = hash->jewelCombineState;
      break;
    case State::OnCombineSucceed:
      playing = hash->jewelCombineSucceedState;
      break;
    default:
      break;
  }
}

bool JewelCombineSlot::IsPlayingCombine() const {
  // `playing` changes only when a new state is set, so after a success this stays true until a
  // jewel is set or the slot is emptied.
  return hash && playing != 0 && (playing == hash->jewelCombineState || playing == hash->jewelCombineSucceedState);
}

void JewelCombineSlot::SetJewelIcon(const JewelRow& row) {
  if (!jewelSprite) return;
  // The icon is built again only for another row, but the state below is set each time, so the
  // same jewel still plays its start.
  if (row != jewelData) {
    jewelData = row;
    if (row) jewelSprite->Init(row->category, row->level);
  }
  SetSlotState(State::OnSetJewel);
  for (const auto& particle : colorableParticles)
    if (particle) particle->tint = jewelSprite->iconScheme().middleColor;
}

void JewelCombineSlot::HideJewelIcon() {
  // Forgetting the row makes the next `SetJewelIcon` build the icon again, even for the same
  // jewel. The sprite is not touched here; its look is left to the answer to `OnEmpty`.
  jewelData = nullptr;
  SetSlotState(State::OnEmpty);
}

void JewelCombineSlot::OnClearAllParticles() {
  for (const auto& particle : colorableParticles)
    if (particle) particle->node().setActive(false);
}

void JewelCombineSlotFsmk::OnCreate() {
  JewelCombineSlot::OnCreate();
  fsm = node().get<engine::StateMachine>();
}

void JewelCombineSlotFsmk::SetSlotState(SlotState state) {
  if (!fsm) return;
  // An empty state name means that the machine has not started. Just the latest state is kept:
  // `OnSetJewel` followed by `OnCombine` before the start sends `OnCombine` alone.
  if (fsm->state().empty()) {
    pending = state;
    return;
  }
  // Cleared before sending, or `Update` would send the same event again and again.
  pending.reset();
  fsm->sendEvent(NameOf(state));
}

void JewelCombineSlotFsmk::Update() {
  if (pending && fsm && !fsm->state().empty()) SetSlotState(*pending);
}

bool JewelCombineSlotFsmk::IsPlayingCombine() const {
  if (!fsm) return false;
  const auto found = fsm->variables.find("playingCombine");
  return found != fsm->variables.end() && found->second.toBool();
}

// The slots

const std::vector<Ref<Node>>* JewelCombineSlotController::GetSlotsByCount(int count) const {
  // A group is known by its size: a jewel that needs 3 lights the first group with exactly 3
  // slots. The pointer leads into the member vector and holds only while that vector is unchanged.
  for (const auto& group : slotsByRequriedNumber)
    if (int(group.slots.size()) == count) return &group.slots;
  return nullptr;
}

std::optional<std::set<Node*>> JewelCombineSlotController::GetInvisibleSlotsByCount(int count) const {
  const auto* group = GetSlotsByCount(count);
  if (!group) return std::nullopt;
  // Works on a copy, by node, so a slot shared by two groups stays visible: with groups {a, b} and
  // {a, b, c}, a count of 2 leaves only c to hide.
  std::set<Node*> others = allSlotsSet;
  for (const auto& slot : *group) others.erase(slot.get());
  return others;
}

void JewelCombineSlotController::HideAllSlots() {
  for (Node* slot : allSlotsSet) slot->setActive(false);
}

void JewelCombineSlotController::Start() {
  // The set holds each node once, even when groups share it. Until this has run it is empty, so
  // `HideAllSlots` and `FadeOutAllSlots` reach no slot.
  for (const auto& group : slotsByRequriedNumber)
    for (const auto& slot : group.slots)
      if (slot) {
        allSlotsSet.insert(slot.get());
        slot->setActive(false);
      }
  if (resultSlot) resultSlot->HideJewelIcon();
}

void JewelCombineSlotController::ShowJewel(const JewelViewObject* jewel, bool withIcons) {
  if (!jewel || !JewelCommonLogic::CanJewelBeUpgraded(*jewel)) {
    // The particle controller, called without icons, changes nothing here; the view hides its
    // slots through `HideSlotViews`.
    if (!withIcons) return;
    HideAllSlots();
    if (resultSlot) resultSlot->HideJewelIcon();
    return;
  }
  const int count = jewel->jewelData->upgradeReqCount;
  if (const auto* group = GetSlotsByCount(count))
    for (const auto& slot : *group) {
      show(slot, true);
      if (auto* widget = slotOn(slot); widget && withIcons) widget->SetJewelIcon(jewel->jewelData);
    }
  if (const auto others = GetInvisibleSlotsByCount(count))
    for (Node* slot : *others) show(slot, false);
  if (resultSlot && withIcons) {
    resultSlot->node().setActive(true);
    resultSlot->SetJewelIcon(jewel->jewelData->upgradeResult);
  }
}

// The screen

void JewelCombineView::OnCreate() { enable(false); }

void JewelCombineView::OnSelectionSet(VistaScrollViewItem* row) {
  // Skipped when the same row is set again, so its status does not pass through Normal. A null row
  // or one of another type counts as no selection and clears the board.
  if (selected && selected.get() != row) selected->SetButtonStatus(JewelScrollViewItem::ButtonStatus::Normal);
  auto* item = dynamic_cast<JewelScrollViewItem*>(row);
  selected = item;
  const JewelViewObject* jewel = item ? item->viewObject() : nullptr;
  if (item) item->SetButtonStatus(JewelScrollViewItem::ButtonStatus::Cancel);
  if (jewel && JewelCommonLogic::CanJewelBeUpgraded(*jewel)) {
    enable(true);
    RefreshSlotViews(*jewel);
    RefreshParticles(*jewel);
    return;
  }
  enable(false);
  HideSlotViews();
}

void JewelCombineView::OnSelectionUpdate(VistaScrollViewItem* row) {
  auto* item = dynamic_cast<JewelScrollViewItem*>(row);
  // While the jewels suffice for another combine, button and slots stay as they are. Otherwise the
  // slots get `OnEmpty` and their nodes stay active, whereas `HideSlotViews` would switch them off
  // at once.
  if (item && item->viewObject() && JewelCommonLogic::CanJewelBeUpgraded(*item->viewObject())) return;
  enable(false);
  FadeOutAllSlots();
}

void JewelCombineView::OnSelectionClear() {
  auto* result = slotsController ? slotsController->GetResultSlot() : nullptr;
  // A combine that is still being shown must not be cut off, so the button is disabled and the
  // group fades, but no node is switched off. `selected` then keeps its row until the next
  // `OnSelectionSet`.
  if (result && result->IsPlayingCombine())
    OnSelectionUpdate(nullptr);
  else
    OnSelectionSet(nullptr);
}

void JewelCombineView::OnJewelCombine(VistaScrollViewItem* row) {
  const JewelViewObject* jewel = jewelOf(row);
  if (!jewel || !jewel->jewelData || !slotsController) return;
  if (auto* result = slotsController->GetResultSlot()) result->SetSlotState(State::OnCombine);
  if (const auto* group = slotsController->GetSlotsByCount(jewel->jewelData->upgradeReqCount))
    for (const auto& slot : *group)
      if (auto* widget = slotOn(slot)) widget->SetSlotState(State::OnCombine);
}

void JewelCombineView::OnJewelCombineSucceed(int sourceJewelId, int count) {
  showCombineResult(slotsController.get(), resultIcon.get(), resultText.get(), sourceJewelId, count);
}

void showCombineResult(JewelCombineSlotController* slots, JewelIconWidget* icon, engine::PaneLabel* text,
                       int sourceJewelId, int count) {
  // The id is that of a jewel used up; the one made is found through its row. An unknown id or a
  // jewel without a result changes nothing.
  const auto source = JewelGDS::Instance().GetJewelData(sourceJewelId);
  if (!source || !source->upgradeResult) return;
  const JewelRow& made = source->upgradeResult;
  if (slots) {
    if (auto* result = slots->GetResultSlot()) result->SetSlotState(State::OnCombineSucceed);
    if (const auto* group = slots->GetSlotsByCount(source->upgradeReqCount))
      for (const auto& slot : *group)
        if (auto* widget = slotOn(slot)) widget->SetSlotState(State::OnCombineSucceed);
  }
  if (icon) {
    icon->node().setActive(true);
    icon->InitWithJewelData(made);
  }
  if (!text) return;
  text->node().setActive(true);
  // The order is name, count, level, and the texts' placeholders depend on it. A count of 3 and a
  // level 4 jewel give its name, "3" and "4".
  const std::vector<Value> parameters{JewelCommonLogic::GetJewelName(made->id), std::to_string(count),
                                      std::to_string(made->level)};
  if (!Views::Common::VistaLocalize::TrySetLocalizeParameters(&text->node(), parameters))
    text->text = Datas::getArString("Jewel.CombineResult", {parameters[0], parameters[1], parameters[2]});
}

void JewelCombineView::RefreshSlotViews(const JewelViewObject& jewel) {
  if (slotsController) slotsController->ShowJewel(&jewel, true);
}

void JewelCombineView::RefreshParticles(const JewelViewObject& jewel) {
  if (particlesController && JewelCommonLogic::CanJewelBeUpgraded(jewel)) particlesController->ShowJewel(&jewel, false);
}

void JewelCombineView::HideSlotViews() {
  if (!slotsController) return;
  slotsController->HideAllSlots();
  if (auto* result = slotsController->GetResultSlot()) result->HideJewelIcon();
  if (particlesController) particlesController->HideAllSlots();
}

void JewelCombineView::FadeOutAllSlots() {
  if (!slotsController) return;
  for (Node* slot : slotsController->GetAllSlots())
    if (auto* widget = slotOn(slot)) widget->SetSlotState(State::OnEmpty);
}

bool JewelCombineView::ClosePopup() {
  auto* popup = node().getInTree<JewelPopupCombine>();
  auto* events = node().get<JewelEmbedEvents>();
  // Also false when the events component is absent, since closing goes through it.
  if (!popup || !popup->node().isActiveInScene() || !events) return false;
  events->Close();
  return true;
}

// The pop-up

void JewelPopupCombine::Start() {
  if (slider) slider->onCurrentValueChanged = guard([this](std::int64_t value) { OnSliderValueChanged(value); });
}

void JewelPopupCombine::InitWithScrollItem(Node* row) {
  auto* item = row ? row->getInTree<VistaScrollViewItem>() : nullptr;
  // A copy, so a later change of the row's item does not reach the pop-up until this is called
  // again. A row without a jewel leaves the earlier one shown.
  if (const auto* jewel = jewelOf(item)) shown = *jewel;
  RefreshView();
}

void JewelPopupCombine::RefreshView() {
  if (!shown.jewelData || !shown.jewelData->upgradeResult) return;
  const JewelRow& made = shown.jewelData->upgradeResult;
  if (name && !Views::Common::VistaLocalize::TrySetLocalizeSuffix(&name->node(), std::to_string(made->id)))
    name->text = JewelCommonLogic::GetJewelName(made->id);
  if (level) level->text = std::to_string(made->level);
  if (icon) icon->Init(made->category, made->level);
  if (!slider) return;
  const int need = shown.jewelData->upgradeReqCount;
  // A need of 0 would divide by zero below, so the slider gets an empty range instead.
  if (need < 1) {
    slider->Init(0, 0);
  } else {
    // Whole combines only: 10 jewels at 3 each allow 1 to 3, and the tenth is left over.
    slider->Init(1, shown.count / need);
    slider->SetDefaultNumber(1);
  }
  // Called directly so that the button is right at once, without waiting for the slider to move.
  OnSliderValueChanged(slider->currentValue());
}

void JewelPopupCombine::OnSliderValueChanged(std::int64_t value) {
  if (okButton) okButton->setIsEnabled(value > 0);
}

}  // namespace vellgard
