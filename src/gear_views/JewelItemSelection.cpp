/*
 * Builds the rows of the jewel list and carries taps and model changes between the list, the
 * container model and the screen's state machine. Start finds the provider, and rebuild then
 * stores a filter, observes the model and adds a row for each jewel that passes. The stored filter
 * also decides which jewels added later get a row. Rows are found again by jewel id through
 * itemMap when the model reports a new count or a removal. A tapped row is put into a variable of
 * the screen's machine before the matching event is sent.
 */
#include "gear_views/JewelItemSelection.h"

#include "Views/Common/VistaLocalize.h"
#include "app/Datas.h"
#include "core/constants/Gear.h"
#include "gear_views/JewelEmbedControllers.h"
#include "gear_views/JewelModelProvider.h"
#include "gear_views/JewelSocketWidgets.h"

namespace vellgard {

using Views::Common::ItemSelectScrollViewItem;
using Views::Common::VistaScrollViewItem;

VG_DESCRIBE(JewelEmbedScrollViewItem) { VG_FIELDS(count, level, iconWidget, maxLevel); }
VG_DESCRIBE(JewelItemSelectionController) {
  VG_FIELDS(scrollView, noCommonBtn, commonBtn, mask, emptyNote, screenMachine, pickedVariableName, pickedEventName,
            rebuiltEventName, unpickedEventName, pickedCountedEventName, colorButtons, noJewelsNote);
  VG_MESSAGES(ChangeAllJewelList, ChangePurpleJewelList, ChangeBlueJewelList, ChangeGreenJewelList,
              ChangeYellowJewelList, ChangeRedJewelList, ChangeOrangeJewelList, ChangeCyanJewelList, closeMask);
}

int JewelEmbedViewObjectComparator::Compare(const JewelViewObject& left, const JewelViewObject& right) {
  // A view object without jewel data sorts after one that has it: with the left one missing the
  // result is 1 - 0 = 1, and two without data tie at 0.
  if (!left.jewelData || !right.jewelData) return !left.jewelData - !right.jewelData;
  const JewelData &a = *left.jewelData, &b = *right.jewelData;
  // The subtraction is reversed so that the higher level comes first: level 5 against level 3
  // gives 3 - 5 = -2, which puts the level 5 jewel ahead.
  if (a.category == b.category) return b.level - a.level;
  return JewelCommonLogic::CompareCategories(a.category, b.category);
}

// A row

void JewelEmbedScrollViewItem::RefreshView() {
  const JewelViewObject* jewel = viewObject();
  if (!jewel || !jewel->jewelData) return;
  if (iconWidget) iconWidget->Init(jewel->jewelData->category, jewel->jewelData->level);
  if (count) count->text = std::to_string(jewel->count);
  if (level) {
    level->text = std::to_string(jewel->jewelData->level);
    if (maxLevel) maxLevel->setActive(JewelCommonLogic::IsJewelMaxLevel(jewel->jewelData));
  }
}

int JewelEmbedScrollViewItem::CompareTo(const VistaScrollViewItem& other) const {
  const auto* row = dynamic_cast<const JewelEmbedScrollViewItem*>(&other);
  if (!row || !viewObject() || !row->viewObject()) return -1;
  return JewelEmbedViewObjectComparator::Compare(*viewObject(), *row->viewObject());
}

bool JewelEmbedScrollViewItem::IsItemDataEqual(const Value& newItemData) const {
  return viewObject() && viewObject()->sameJewelAs(newItemData);
}

int JewelEmbedScrollViewItem::GetUniqueId() const { return viewObject() ? viewObject()->id() : 0; }

void JewelEmbedScrollViewItem::SetButtonStatus(ButtonStatus status) {
  if (!button) return;
  button->node().setActive(true);
  Views::Common::VistaLocalize::TrySetLocalizeMapKey(&button->node(),
                                                     status == ButtonStatus::Cancel ? "Cancel" : "Normal");
}

// The list

void JewelItemSelectionController::Start() {
  // The buttons are set while there is no model yet, and showButtons then shows them as if the
  // player owned jewels; the rebuild below corrects this once the bag is known.
  tempIndex = -1;
  btnStatus(true, true);
  fsm = node().get<engine::StateMachine>();
  // The search begins at the parent, so this node's own machine, kept in fsm for the list's own
  // events, is not taken for the screen's.
  if (!screenMachine && node().parent()) screenMachine = machineAbove(*node().parent());
  // Button 0 stands for every colour and has no kind to show, so the icons start at 1. The
  // button's index doubles as the jewel category, drawn here at level 1.
  for (int type = 1; type < std::ssize(colorButtons); ++type)
    if (auto* icon = colorButtons[std::size_t(type)]
                         ? colorButtons[std::size_t(type)]->node().getInTree<JewelIconWidget>()
                         : nullptr)
      icon->Init(type, 1);
  markColor(tempType);
  modelProvider = JewelModelProviderBase::Find(node());
  if (!modelProvider) return;
  rebuild([](const JewelData&) { return true; });
}

void JewelItemSelectionController::markColor(int type) {
  // A button is lit by comparing its index with the type, so -1 matches none and puts them all
  // out.
  for (int index = 0; index < std::ssize(colorButtons); ++index)
    if (const auto& button = colorButtons[std::size_t(index)]) button->on = index == type;
}

void JewelItemSelectionController::OnDestroy() {
  itemMap.clear();
  // The list does not own the model, which may be gone before the list is. The lifeline taken with
  // the pointer tells whether the pointer may still be used.
  if (modelLife) model->RemoveObserver(this);
}

// The callers check modelProvider before they come here, because it is used below without a test.
// The filter and the reason are stored first, since the loop below and the later model callbacks
// read them from the members.
void JewelItemSelectionController::rebuild(Filter keep, std::string reason) {
  shown = std::move(keep);
  whyEmpty = std::move(reason);
  model = modelProvider->GetJewelContainerModel();
  modelLife = lifelineOf(model);
  if (!model || !scrollView) return;
  model->RegisterObserver(this);
  scrollView->Clear();
  // The data pointer is tested before the filter, which takes the jewel by reference.
  for (const auto& [id, entry] : model->GetJewelUserDataList())
    if (entry.data && shown(*entry.data)) OnInitAddJewelUserData(entry);
  scrollView->Reposition();
  showWhyEmpty();
}

// An entry whose count is 0 does not make the player an owner, so the list of entries alone is not
// enough to go by.
bool JewelItemSelectionController::ownsAny() const {
  return model &&
         std::ranges::any_of(model->GetJewelUserDataList(), [](const auto& entry) { return entry.second.count > 0; });
}

void JewelItemSelectionController::showWhyEmpty() {
  // The buttons depend on whether the player owns a jewel, which may just have changed, so they
  // are set again even on a screen without a note.
  showButtons();
  if (!emptyNote || !scrollView) return;
  const bool owns = ownsAny();
  // A player with jewels gets the reason of the current filter, such as "Jewel.NoneOfColour"; one
  // without gets "Jewel.NoJewels" if the screen wants it said. When neither applies the note is
  // hidden, even over an empty list.
  const std::string key = owns ? whyEmpty : noJewelsNote ? "Jewel.NoJewels" : "";
  emptyNote->node().setActive(scrollView->GetItemCount() < 1 && !key.empty());
  if (!key.empty()) emptyNote->text = Datas::getArString(key);
}

// The whole list, or the list for a socket, is no longer of one colour: a colour's button then narrows it again.
void JewelItemSelectionController::RefreshScrollView(Node*) {
  btnStatus(true, true);
  tempType = 0;
  markColor(0);
  if (modelProvider) rebuild([](const JewelData&) { return true; });
}

// Narrows the list to what the tapped socket takes: the crit and crit-rate sockets take their own
// kind, the others take every kind except those two. A node without a socket widget changes
// nothing.
void JewelItemSelectionController::ChangeJewelList(Node* selectSocket) {
  auto* socket = selectSocket ? selectSocket->getInTree<EmbedSocketWidget>() : nullptr;
  if (!socket) return;
  const int index = socket->socketIndex;
  // The list for these two sockets holds a single kind, so there is no colour to choose and both
  // groups of buttons go. The common sockets, numbered below CritRate, keep the common group.
  if (index == Constant::GemPosition::CritRate || index == Constant::GemPosition::Crit)
    btnStatus(false, false);
  else if (index >= 0 && index < Constant::GemPosition::CritRate)
    btnStatus(false, true);
  // With the type back at 0, the colour that was held before the socket was chosen counts as a
  // change again. If colour 3 was held, a tap on colour 3 now passes canChange, because 3 differs
  // from 0.
  tempType = 0;
  markColor(-1);
  if (!modelProvider) return;
  const char* whyEmpty = index == Constant::GemPosition::CritRate ? "Jewel.NoneFitsCritRate"
                         : index == Constant::GemPosition::Crit   ? "Jewel.NoneFitsCrit"
                                                                  : "Jewel.NoneFitsCommon";
  // The index is captured by value because the filter outlives this call: it stays in `shown` and
  // tests jewels that the model adds later.
  rebuild(
      [index](const JewelData& jewel) {
        if (index == Constant::GemPosition::CritRate) return jewel.category == Constant::GemType::CritRate;
        if (index == Constant::GemPosition::Crit) return jewel.category == Constant::GemType::Crit;
        return jewel.category != Constant::GemType::Crit && jewel.category != Constant::GemType::CritRate;
      },
      whyEmpty);
  tempIndex = index;
}

void JewelItemSelectionController::ChangeJewelListByColor(int type) {
  // The mask is raised just for the full list, while the delayed closeMask at the end is scheduled
  // for every type and takes down whatever is up.
  if (type == 0 && mask) mask->setActive(true);
  markColor(type);
  if (modelProvider) {
    rebuild([type](const JewelData& jewel) { return type == 0 || jewel.category == type; },
            type == 0 ? "" : "Jewel.NoneOfColour");
    // The row that the screen holds as picked is gone with the old rows.
    if (screenMachine) {
      // The variable is cleared before the event goes out, so that whatever answers the event does
      // not find the old row. The check beforehand avoids creating a variable that the machine
      // does not have.
      if (screenMachine->variables.contains(pickedVariableName)) screenMachine->variables[pickedVariableName] = Value();
      screenMachine->sendEvent(rebuiltEventName);
    }
  }
  callAfter("closeMask", 0.5, [this] { closeMask(); });
}

void JewelItemSelectionController::ChangeAllJewelList() {
  if (tempType == 0) return;
  tempType = 0;
  ChangeJewelListByColor(0);
}

// Asking also records the answer: a true result has already made num the current type, so a second
// call with the same number returns false and a repeated tap does not rebuild the list.
bool JewelItemSelectionController::canChange(int num) {
  if (num == tempType) return false;
  tempType = num;
  return true;
}

void JewelItemSelectionController::closeMask() {
  if (mask) mask->setActive(false);
}

void JewelItemSelectionController::btnStatus(bool noCommonStatus, bool commonStatus) {
  // What the caller wants is kept apart from what is shown, so that showButtons can apply it again
  // when the player gains or loses jewels.
  noCommonShown = noCommonStatus;
  commonShown = commonStatus;
  showButtons();
}

void JewelItemSelectionController::showButtons() {
  const bool any = !model || ownsAny();
  for (const auto& button : noCommonBtn)
    if (button) button->setActive(noCommonShown && any);
  for (const auto& button : commonBtn)
    if (button) button->setActive(commonShown && any);
  // This comes last because centring reads which buttons are active.
  centreButtons();
}

// The buttons that show close up as one row about the middle of the whole row, so that hiding some leaves no gap.
void JewelItemSelectionController::centreButtons() {
  std::vector<Node*> nodes;
  for (const auto& button : colorButtons)
    if (button) nodes.push_back(&button->node());
  // The spacing is taken from the first two buttons, so a single one is left where it is.
  if (nodes.size() < 2) return;
  // The template's positions are read before anything here moves a button, and again only if the
  // number of buttons differs. Reading the current positions each time would measure a row that
  // has already been closed up.
  if (homeX.size() != nodes.size()) {
    homeX.clear();
    for (const Node* node : nodes) homeX.push_back(node->localPosition().x);
  }
  const float step = homeX[1] - homeX[0];
  const float middle = (homeX.front() + homeX.back()) / 2;
  std::vector<Node*> shownNodes;
  for (Node* node : nodes)
    if (node->active()) shownNodes.push_back(node);
  // With homes at 0, 10, 20 and so on to 70, the step is 10 and the middle 35. Three shown buttons
  // start at 35 - 10 * 2 / 2 = 25 and stand at 25, 35 and 45. The size is signed, so none shown
  // gives -1 here and the loop below does nothing.
  float x = middle - step * float(std::ssize(shownNodes) - 1) / 2;
  for (Node* node : shownNodes) {
    const Vec3 at = node->localPosition();
    node->setLocalPosition({x, at.y, at.z});
    x += step;
  }
}

// Gives null for a jewel that has no row, as when the filter hides it, so callers must test the
// result.
ItemSelectScrollViewItem* JewelItemSelectionController::liveRow(int jewelId) const {
  const auto found = itemMap.find(jewelId);
  return found == itemMap.end() ? nullptr : found->second.get();
}

void JewelItemSelectionController::addRow(const JewelUserData& data) {
  if (!data.data || !scrollView) return;
  Node& row = scrollView->AddItem(Value::box(JewelViewObject{data.data, data.count}));
  auto* item = row.get<ItemSelectScrollViewItem>();
  if (item) {
    // The model reports changes by jewel id, so the row is filed under that id for liveRow to
    // find.
    itemMap[data.data->id] = item;
    item->onButtonClicked = guard([this](ItemSelectScrollViewItem& tapped) { picked(tapped); });
    item->onSpriteClicked = guard([this](ItemSelectScrollViewItem& tapped) { picked(tapped); });
  }
  if (auto* machine = row.get<engine::StateMachine>()) {
    // The receiver is set before OnMaxLevel is sent, so a row whose machine reacts to that event
    // already knows where to report.
    if (machine->variables.contains("EventReceiver")) machine->variables["EventReceiver"] = &node();
    if (JewelCommonLogic::IsJewelMaxLevel(data.data)) machine->sendEvent("OnMaxLevel");
  }
}

// Tells the screen's machine which row was tapped. A machine without the variable just gets the
// event. Where an unpick event is named, a second tap on the held row empties the variable and
// sends that event instead. The variable is changed first in both cases, so the event's handlers
// read the new state.
void JewelItemSelectionController::picked(ItemSelectScrollViewItem& row) {
  if (!screenMachine) return;
  const auto held = screenMachine->variables.find(pickedVariableName);
  if (held == screenMachine->variables.end()) return screenMachine->sendEvent(pickedEventName);
  if (!unpickedEventName.empty() && held->second.find<Node>() == &row.node()) {
    held->second = Value();
    return screenMachine->sendEvent(unpickedEventName);
  }
  held->second = &row.node();
  screenMachine->sendEvent(pickedEventName);
}

void JewelItemSelectionController::sendOwn(const std::string& event) {
  if (fsm) fsm->sendEvent(event);
}

void JewelItemSelectionController::OnUpdateJewelUserData(const JewelUserData& newUserData) {
  if (!newUserData.data) return;
  auto* row = liveRow(newUserData.data->id);
  if (!row) {
    // A jewel that the list's filter hides stays hidden.
    if (shown(*newUserData.data)) addRow(newUserData);
    showWhyEmpty();
    return;
  }
  // This local `shown` is the row's view object and hides the filter member of the same name used
  // above. The jewel's data is kept from the row, and the count alone is taken from the update.
  if (const auto* shown = row->itemData().find<JewelViewObject>()) {
    scrollView->UpdateItem(Value::box(JewelViewObject{shown->jewelData, newUserData.count}), *row);
    // The count may move the row: the combining list puts what can be combined first.
    scrollView->Resort();
  }
  sendOwn("OnItemUpdatedByModel");
  if (pickedCountedEventName.empty() || !screenMachine) return;
  // The held row is recognised by its node, so a change to another jewel's count does not send the
  // event.
  const auto held = screenMachine->variables.find(pickedVariableName);
  if (held != screenMachine->variables.end() && held->second.find<Node>() == &row->node())
    screenMachine->sendEvent(pickedCountedEventName);
}

void JewelItemSelectionController::OnAddJewelUserData(const JewelUserData& newData) {
  if (newData.data && shown(*newData.data)) addRow(newData);
  // This runs even when the filter kept the new jewel out, because a first jewel can turn the note
  // from having no jewels into having none that fits, and brings the buttons back.
  showWhyEmpty();
}

void JewelItemSelectionController::OnDestoryJewelUserData(int jewelId) {
  auto* row = liveRow(jewelId);
  if (!row) return;
  // The event goes out while the row is still in the list and in the map.
  sendOwn("OnItemRemovedByModel");
  itemMap.erase(jewelId);
  scrollView->RemoveItem(row);
  showWhyEmpty();
}

}  // namespace vellgard
