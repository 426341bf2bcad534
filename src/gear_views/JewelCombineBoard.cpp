/*
 * Connects the combining screen's state machine with its message board, slots, effects and combine
 * model. The machine's steps find the chosen row through a variable that holds its node, read the
 * jewel from that row and pass it on. A combine's outcome comes back through the listener, which
 * writes the source jewel's id and the count into the machine's variables and then sends an event,
 * so that later steps can read them. The board keeps its own copy of the chosen jewel and builds
 * its texts from that copy and its state.
 */
#include "gear_views/JewelCombineBoard.h"

#include "Views/Common/VistaLocalize.h"
#include "app/Datas.h"
#include "gear_views/JewelModelProvider.h"

namespace vellgard {

using Views::Common::VistaLocalize;
using Views::Common::VistaScrollViewItem;
using Board = JewelCombineMessageBoard::BoardState;

VG_DESCRIBE(JewelCombineMessageBoard) { VG_FIELDS(jewelDetail, messageLabel, bottomLabel, scrollView); }
VG_DESCRIBE(JewelCombineEffectsController) { VG_FIELDS(slotController, effectsRootObject, hideInUpdate); }
VG_DESCRIBE(CombineListenerForFsmk) {
  VG_FIELDS(fsm, modelProvider, fsmCombineSucceedEventName, fsmCombineFailedEventName, fsmCombineSourceJewelId,
            fsmResultCountVarName);
}
VG_DESCRIBE(JewelCombineAction) {}
VG_DESCRIBE(JewelCanUpgradeAction) { VG_FIELDS(selectedItem, isTrue, isFalse); }
VG_DESCRIBE(JewelCombineSetBoardStatusAction) { VG_FIELDS(messageBoard, selectedItem); }
VG_DESCRIBE(JewelRequestCombineAction) { VG_FIELDS(scrollViewItem, combineCount); }
VG_DESCRIBE(JewelUpdateCombineEffects) { VG_FIELDS(selectedItem, particlesController); }
VG_DESCRIBE(JewelUpdateCombineResult) { VG_FIELDS(sourceJewelId, count, slotsController, resultIcon, resultText); }
VG_DESCRIBE(JewelUpdateCombineSlots) { VG_FIELDS(selectedItem, slotsController); }
VG_DESCRIBE(JewelCombineStep) { VG_FIELDS(call, popup, view, effects, show, hide); }
VG_DESCRIBE(JewelSlotPlaying) { VG_FIELDS(playing); }

namespace {

// The default branch stands for NoJewel, so a new state without its own case would get that key
// too.
const char* keyOf(Board state) {
  switch (state) {
    case Board::NotSelect:
      return "NotSelect";
    case Board::Inavailable:
      return "Inavailable";
    case Board::Available:
      return "Available";
    default:
      return "NoJewel";
  }
}

void show(const Ref<engine::PaneLabel>& label, bool shown) {
  if (label) label->node().setActive(shown);
}

/// The board's texts are keys of its own, chosen by the state and filled with the six values.
void say(const Ref<engine::PaneLabel>& label, const std::string& key, const std::vector<Value>& parameters) {
  if (!label) return;
  // A label whose localize map takes the key is finished here; the phrase built below is the
  // fallback. Empty parameters are not passed on, so this call leaves those set earlier untouched.
  if (VistaLocalize::TrySetLocalizeMapKey(&label->node(), key)) {
    if (!parameters.empty()) VistaLocalize::TrySetLocalizeParameters(&label->node(), parameters);
    return;
  }
  std::vector<std::string> texts;
  for (const auto& parameter : parameters) texts.push_back(parameter.toString());
  // Six entries are read below whatever was passed, so an empty list grows to six empty strings;
  // without this the indexing would run past the end.
  texts.resize(6);
  // One key can give two phrases, told apart by the node's name: "Inavailable" reads
  // JewelCombine.InavailableBottom on the node named bottomLabel and JewelCombine.Inavailable on
  // another. Renaming that node would change its text.
  label->text = Datas::getArString("JewelCombine." + key + (label->node().name == "bottomLabel" ? "Bottom" : ""),
                                   {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
}

}  // namespace

// The board

void JewelCombineMessageBoard::OnViewObjectChanged(VistaScrollViewItem* row) {
  // A null row, a row of another type and a row without a jewel all end as nullptr here, which the
  // board shows as NotSelect.
  const auto* item = dynamic_cast<JewelScrollViewItem*>(row);
  const JewelViewObject* jewel = item ? item->viewObject() : nullptr;
  // The copy is stored before SetBoardState, which builds the texts from it at once. A count that
  // changes later reaches the board through another call of this method, not through the row.
  jewelViewObject = jewel ? std::optional(*jewel) : std::nullopt;
  SetBoardState(!jewel                                         ? Board::NotSelect
                : JewelCommonLogic::CanJewelBeUpgraded(*jewel) ? Board::Available
                                                               : Board::Inavailable);
}

// An unchanged state is not skipped: setting it again shows the nodes and rewrites the texts,
// which is how the board comes back after HideAll, since that leaves the state as it was.
void JewelCombineMessageBoard::SetBoardState(Board newState) {
  state = newState;
  apply(true);
}

void JewelCombineMessageBoard::RefreshMessageBoard() {
  // These are the two states that describe a chosen jewel. Passing false rewrites their texts
  // without touching what is shown or hidden.
  if (state == Board::Available || state == Board::Inavailable) apply(false);
}

void JewelCombineMessageBoard::HideAll() {
  if (jewelDetail) jewelDetail->node().setActive(false);
  show(messageLabel, false);
  show(bottomLabel, false);
}

// Empty when there is no jewel or no next level, which apply tests for. The phrases take the
// values by position, so the order must stay: a level 2 jewel that needs 4 for level 3, with 9
// owned, gives its name, the next name, 2, 3, 4 and 9.
std::vector<Value> JewelCombineMessageBoard::parameters() const {
  if (!jewelViewObject || !jewelViewObject->jewelData || !jewelViewObject->jewelData->upgradeResult) return {};
  const JewelData& jewel = *jewelViewObject->jewelData;
  const JewelData& next = *jewel.upgradeResult;
  return {JewelCommonLogic::GetJewelName(jewel.id),
          JewelCommonLogic::GetJewelName(next.id),
          jewel.level,
          next.level,
          jewel.upgradeReqCount,
          jewelViewObject->count};
}

void JewelCombineMessageBoard::apply(bool visibility) {
  if (visibility) {
    if (jewelDetail) jewelDetail->node().setActive(state == Board::Available);
    show(messageLabel, state != Board::Available);
    show(bottomLabel, state == Board::Inavailable || state == Board::Available);
  }
  switch (state) {
    case Board::NotSelect:
    case Board::NoJewel:
      return say(messageLabel, keyOf(state), {});
    case Board::Inavailable: {
      // A jewel at the top of its kind has nothing to be made into, and is told so.
      const auto values = parameters();
      say(messageLabel, values.empty() ? "InavailableTop" : "Inavailable", values);
      return say(bottomLabel, "Inavailable", {});
    }
    case Board::Available: {
      const auto values = parameters();
      // This also guards the next line, which follows the stored jewel and its upgradeResult
      // without testing them. The detail shows the jewel that would be made, not the chosen one.
      if (values.empty()) return;
      if (jewelDetail) jewelDetail->InitWithJewelData(jewelViewObject->jewelData->upgradeResult);
      return say(bottomLabel, "Available", values);
    }
  }
}

void JewelCombineMessageBoard::Update() {
  // The opening state is chosen once, on the first update that finds a scrollView: NoJewel for 0
  // items, NotSelect for 1 or more.
  if (firstUpdated || !scrollView) return;
  SetBoardState(scrollView->GetItemCount() < 1 ? Board::NoJewel : Board::NotSelect);
  firstUpdated = true;
}

// The effects

void JewelCombineEffectsController::OnEnableAllEffectObject() {
  if (effectsRootObject) effectsRootObject->setActive(true);
  if (!slotController) return;
  // A pane's effects are its tweens: each shown effect plays again from its start, so every combine gets its own.
  for (Node* slot : slotController->GetAllSlots())
    if (slot->active())
      for (auto* effect : slot->getAllInTree<engine::Tweener>()) effect->restart();
}

void JewelCombineEffectsController::Update() {
  // The hide that OnHideAllEffectObjects asks for is carried out here, on a later update. While
  // slotController is missing the flag stays raised, so the request waits instead of being lost.
  if (!hideInUpdate || !slotController) return;
  if (effectsRootObject) effectsRootObject->setActive(false);
  hideInUpdate = false;
}

// The listener

void CombineListenerForFsmk::Start() {
  // A provider that is already set is kept; the search from this node is for when there is none.
  if (!modelProvider) modelProvider = JewelModelProviderBase::Find(node());
  model = modelProvider ? modelProvider->GetJewelCombineModel() : nullptr;
  // The model is held as a raw pointer, and a test for null would not show that it has been
  // destroyed. OnDestroy asks this lifeline instead.
  modelLife = lifelineOf(model);
  if (model) model->RegisterObserver(this);
}

void CombineListenerForFsmk::OnDestroy() {
  // The model may outlive this screen's machine by an answer still out; it must not call back into it.
  if (modelLife) model->RemoveObserver(this);
}

void CombineListenerForFsmk::OnJewelCombineSucceed(const JewelRow& source, int count) {
  SendDataToFsm(source, count, fsmCombineSucceedEventName);
}

void CombineListenerForFsmk::OnJewelCombineFailed(const JewelRow& source, int count) {
  SendDataToFsm(source, count, fsmCombineFailedEventName);
}

void CombineListenerForFsmk::SendDataToFsm(const JewelRow& source, int count, const std::string& eventName) {
  if (!fsm) return;
  // The variables are written before the event goes out, so a state entered through it reads the
  // new values. A name that the machine does not have is skipped rather than added.
  if (fsm->variables.contains(fsmResultCountVarName)) fsm->variables[fsmResultCountVarName] = count;
  if (fsm->variables.contains(fsmCombineSourceJewelId))
    fsm->variables[fsmCombineSourceJewelId] = source ? source->id : 0;
  fsm->sendEvent(eventName);
}

// The actions

Node* JewelCombineAction::node(const std::string& variable) const {
  const auto found = machine().variables.find(variable);
  return found == machine().variables.end() ? nullptr : found->second.find<Node>();
}

// The variable holds a node, not the row itself, so the row is looked up in that node's tree. A
// missing variable, node or row gives nullptr, and jewel() passes that on.
JewelScrollViewItem* JewelCombineAction::row(const std::string& variable) const {
  Node* held = node(variable);
  return held ? held->getInTree<JewelScrollViewItem>() : nullptr;
}

const JewelViewObject* JewelCombineAction::jewel(const std::string& variable) const {
  const auto* item = row(variable);
  return item ? item->viewObject() : nullptr;
}

void JewelCanUpgradeAction::work() {
  const auto* picked = jewel(selectedItem);
  // One of the two events is sent in either case: with no jewel chosen the machine gets isFalse,
  // so it is not left waiting for an answer.
  machine().sendEvent(picked && JewelCommonLogic::CanJewelBeUpgraded(*picked) ? isTrue : isFalse);
}

void JewelCombineSetBoardStatusAction::work() {
  // A null row is passed on deliberately, as the board turns it into NotSelect.
  if (messageBoard) messageBoard->OnViewObjectChanged(row(selectedItem));
}

void JewelRequestCombineAction::work() {
  const auto* picked = jewel(scrollViewItem);
  auto* provider = JewelModelProviderBase::Find(machine().node());
  auto* combine = provider ? provider->GetJewelCombineModel() : nullptr;
  const auto found = machine().variables.find(combineCount);
  // Without a jewel, a model or the count variable no request is made, so no outcome reaches the
  // listener either.
  if (!picked || !combine || found == machine().variables.end()) return;
  combine->OnJewelCombine(picked->jewelData, found->second.toInt());
}

void JewelUpdateCombineEffects::work() {
  const auto* picked = jewel(selectedItem);
  // A jewel that cannot be combined leaves the particle slots as they were, whereas
  // JewelUpdateCombineSlots passes on even a null jewel.
  if (particlesController && picked && JewelCommonLogic::CanJewelBeUpgraded(*picked))
    particlesController->ShowJewel(picked, false);
}

void JewelUpdateCombineResult::work() {
  const auto at = [this](const std::string& name) {
    // A missing variable reads as 0. The default names are those that CombineListenerForFsmk
    // fills, so this step belongs after the listener's event.
    const auto found = machine().variables.find(name);
    return found == machine().variables.end() ? 0 : found->second.toInt();
  };
  showCombineResult(slotsController.get(), resultIcon.get(), resultText.get(), at(sourceJewelId), at(count));
}

void JewelUpdateCombineSlots::work() {
  if (slotsController) slotsController->ShowJewel(jewel(selectedItem), true);
}

void JewelCombineStep::work() {
  // Hiding comes first, so a node listed in both hide and show ends up active.
  for (const auto& node : hide)
    if (node) node->setActive(false);
  for (const auto& node : show)
    if (node) node->setActive(true);
  Node* picked = node("selectedItem");
  if (call == "OpenPopup" && popup) return popup->InitWithScrollItem(picked);
  // The count goes into the variable that JewelRequestCombineAction reads by default, so this step
  // must run before that one. There is no return, but TakeCount matches none of the tests below.
  if (call == "TakeCount" && popup && popup->slider)
    machine().variables["combineCount"] = popup->slider->currentValue();
  if (call == "ShowCombine" && view)
    return view->OnJewelCombine(picked ? picked->getInTree<VistaScrollViewItem>() : nullptr);
  if (call == "Select" && view)
    return view->OnSelectionSet(picked ? picked->getInTree<VistaScrollViewItem>() : nullptr);
  if (call == "Clear" && view) return view->OnSelectionClear();
  if (call == "PlayEffects" && effects) return effects->OnEnableAllEffectObject();
  if (call == "HideEffects" && effects) return effects->OnHideAllEffectObjects();
}

void JewelSlotPlaying::enter() {
  // The variable is set before finish, so whatever follows the end of this action sees the new
  // value.
  machine().variables["playingCombine"] = playing;
  finish();
}

}  // namespace vellgard
