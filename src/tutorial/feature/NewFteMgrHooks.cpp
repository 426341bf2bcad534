// The manager's ways into the rest of the client: widgets by member path, the drag-and-drop relays, the made-up data
// per menu, and the answers that a step gives in the server's place.
#include <stdexcept>
#include <utility>

#include "Map/popup/TilePopUpManager.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Util.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteConstants.h"
#include "tutorial/feature/NewFteFakeDatasMgr.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

namespace {

/// A list member, which the next segment indexes with "arrayItem" and a number.
struct MemberArray {
  Value owner;
  std::string field;
};

std::vector<std::string> segments(const std::string& path) {
  return Util::GetStrings(path, {std::string(1, NewFteConstants::TraceObjPath_Separator)});
}

Ref<UIObject> widgetOf(const Value& reached) { return reached.find<UIObject>(); }

/// The lists that a traced row holds still, until the tutorial that traced it is over.
std::vector<Ref<ScrollView>>& heldViews() {
  static std::vector<Ref<ScrollView>> views;
  return views;
}

std::vector<Ref<ScrollList>>& heldLists() {
  static std::vector<Ref<ScrollList>> lists;
  return lists;
}

}  // namespace

Value NewFteMgr::GetClassMemberObject(const Value& parent, const std::string& name) {
  if (name.find("arrayItem") == std::string::npos) {
    auto* owner = parent.find<engine::Described>();
    if (!owner) return {};
    if (const engine::Field* field = owner->classInfo().findField(name); field && !owner->findMember(name)) {
      // A list of widgets: the members are its elements, found by index.
      return Value::box(MemberArray{parent, name});
    }
    return dynamic_cast<engine::Tracked*>(owner->findMember(name));
  }
  const int index = UtilityTools::GetNumberInt(name);
  if (const auto* array = parent.find<MemberArray>()) {
    auto* owner = array->owner.find<engine::Described>();
    if (!owner || index < 0) return {};
    return dynamic_cast<engine::Tracked*>(owner->findMember(array->field + "." + std::to_string(index)));
  }
  if (auto* view = parent.find<ScrollView>()) {
    if (std::exchange(view->scrollAble, false)) heldViews().emplace_back(view);
    return view->getUIObjectAt(index);
  }
  if (auto* list = parent.find<ScrollList>()) {
    if (std::exchange(list->updateable, false)) heldLists().emplace_back(list);
    return list->GetItem(index);
  }
  if (auto* bar = parent.find<ToolBar>()) return bar;
  return {};
}

void NewFteMgr::ReleaseHeldLists() {
  for (const Ref<ScrollView>& view : std::exchange(heldViews(), {}))
    if (view) view->scrollAble = true;
  for (const Ref<ScrollList>& list : std::exchange(heldLists(), {}))
    if (list) list->updateable = true;
}

Ref<UIObject> NewFteMgr::GetMenuMemberObject(const std::string& path) {
  const auto parts = segments(path);
  Value reached = parts.empty() || !MenuMgr::exists() ? Value() : UtilityTools::GetMenuObject(parts.front());
  if (reached.isNull()) throw std::invalid_argument("A wrong hierarchyMemberName: " + path);
  for (std::size_t i = 1; i < parts.size() && !reached.isNull(); ++i) reached = GetClassMemberObject(reached, parts[i]);
  return widgetOf(reached);
}

Ref<UIObject> NewFteMgr::GetTilePopupObject(const std::string& path) {
  if (!GameMain::exists()) return nullptr;
  const Ref<TilePopUpManager> popups = GameMain::instance().GetTilePopupManager();
  if (!popups) return nullptr;
  Value reached = popups->GetOldTilePopUpCom().get();
  for (const std::string& part : segments(path)) {
    if (reached.isNull()) break;
    reached = GetClassMemberObject(reached, part);
  }
  return widgetOf(reached);
}

int NewFteMgr::RegisterDragDropBegin(DragBegin listener) {
  onDragDropBeginDels.emplace_back(++lastListener, std::move(listener));
  return lastListener;
}

void NewFteMgr::UnregisterDragDropBegin(int token) {
  std::erase_if(onDragDropBeginDels, [token](const auto& entry) { return entry.first == token; });
}

int NewFteMgr::RegisterDragDropDone(DragDone listener) {
  onDragDropDoneDels.emplace_back(++lastListener, std::move(listener));
  return lastListener;
}

void NewFteMgr::UnregisterDragDropDone(int token) {
  std::erase_if(onDragDropDoneDels, [token](const auto& entry) { return entry.first == token; });
}

void NewFteMgr::OnTraceDragDropBegin(const std::string& dragObjMemName, const Value& parent) {
  if (isAllFteCompleted) return;
  // A listener may take itself off while it is told.
  const auto listeners = onDragDropBeginDels;
  for (const auto& [token, listener] : listeners)
    if (listener) listener(dragObjMemName, parent);
}

void NewFteMgr::OnTraceDragDropDone(const Value& dragged, const std::string& target) {
  if (isAllFteCompleted) return;
  const auto listeners = onDragDropDoneDels;
  for (const auto& [token, listener] : listeners)
    if (listener) listener(dragged, target);
}

NewFteFakeDataTransmit& NewFteMgr::RegisterDataTransmit(const Value& entry, const std::string& kind,
                                                        Transmit callback) {
  auto transmit = std::make_shared<NewFteFakeDataTransmit>();
  transmit->conditionType = kind;
  transmit->conditionDataObj = entry;
  transmit->method = std::move(callback);
  fakeDataTransmitList.push_back(transmit);
  return *transmit;
}

void NewFteMgr::UnregisterDataTransmit(const NewFteFakeDataTransmit& transmit) {
  std::erase_if(fakeDataTransmitList, [&](const auto& entry) { return entry.get() == &transmit; });
}

// The transmits stay for the whole run. The pop of a menu takes the made-up data of every tutorial that opens there
// away, so each push lays it out again for those still to be played; a transmit passes over a tutorial whose data
// still stands.
void NewFteMgr::CheckDataTransmitByMenu(NuvexMenu& menu) {
  const auto candidates = notCompletedFteDataMap;
  const auto transmits = fakeDataTransmitList;
  for (const auto& data : candidates) {
    if (!data->IsEqualCondition(menu)) continue;
    for (const auto& transmit : transmits)
      if (transmit->conditionType == NewFteConstants::ConditionTypeKey::OpenMenu &&
          Global::GetString(transmit->conditionDataObj) == menu.GetMenuName() && transmit->method)
        transmit->method(data->id, data->fakeItems);
  }
}

bool NewFteMgr::CheckNeedFteLocalServer(const std::string& url, const Form& form, const OkFunc& okFunc,
                                        const ErrorFunc& errorFunc) {
  if (!okFunc || isAllFteCompleted) return false;
  const std::string php = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
  const auto running = doingFteList;
  for (const auto& fte : running) {
    if (!fte->IsActive()) continue;
    const auto step = fte->CurrStepData();
    if (!step) continue;
    if (const Hash reply = step->FindServerMsgReplay(php)) {
      step->ClearServerMsgReplay(php);
      LoomNet::okFuncWrapper(url, form, reply, okFunc, errorFunc);
      return true;
    }
    for (const Value& skip : step->needSkipPhps) {
      const std::string name = Global::GetString(skip);
      if (!name.empty() && (name == php || url.find(name) != std::string::npos)) return true;
    }
  }
  return false;
}

}  // namespace vellgard
