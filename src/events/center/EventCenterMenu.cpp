/*
 * Lists the events as rows in a scroll view and opens the one that is tapped. OnPush rebuilds the
 * rows from the event center's list, each cloned from the template for its event type and
 * reporting back through HandleItemAction. That asks the event center for data, and the reply
 * opens either the world boss pane or a detail page pushed over the list. The detail flag tells
 * the back button which of the two levels is showing.
 */
#include "events/center/EventCenterMenu.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "events/EventCenter.h"
#include "events/center/EventCenterDetail.h"
#include "events/detail/EventInfo.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

namespace Kind = Constant::EventCenter::EventCenterType;

constexpr int kOpenBoss = 1;

}  // namespace

VG_DESCRIBE(EventCenterMenu) {
  VG_FIELDS(eventList, eventScrollView, listItem, seriesItem, worldBossItem, dragonBossItem, detailInfo,
            eventCenterDetail);
}

void EventCenterMenu::Init() {
  Super::Init();
  nc.clear();
  nc.Init();
  eventList->Init(listItem);
  eventList->SetVisible(false);
  nc.push(eventScrollView.get());
  detailInfo->Init(&nc);
}

Ref<ListItem> EventCenterMenu::rowTemplateOf(int eventType) const {
  switch (eventType) {
    case Kind::EVENT_SERIES:
      return seriesItem;
    case Kind::EVENT_WORLDBOSS:
      return worldBossItem;
    case Kind::EVENT_DRAGONBOSS:
      return dragonBossItem;
    default:
      return listItem;
  }
}

void EventCenterMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  viewDetailFlag = false;
  EventCenter& center = EventCenter::getInstance();
  if (menuHead)
    menuHead->setTitle(Datas::getArString(center.isCrossWorldList() ? "CrossWorld.Build" : "EventCenter.EventCenter"));
  // Returns to the list level before the rows are rebuilt, so a detail page from an earlier visit
  // can't cover them.
  nc.pop2Root();
  eventList->SetVisible(false);
  eventScrollView->clearUIObject();
  for (const Hash& event : center.getEventListData()) {
    if (!event || event.size() == 0) continue;
    const Ref<ListItem> prototype = rowTemplateOf(event.child("eventType").toInt());
    ListItem& row = engine::clone(*prototype, &eventScrollView->node());
    row.SetVisible(true);
    // Init comes before SetRowData: it wires the row's buttons and widens its badge, and the data
    // then fills the prepared widgets. The handler is needed as well, since a row without one
    // ignores taps.
    row.Init();
    row.handlerDelegate = this;
    row.SetRowData(event.toValue());
    eventScrollView->addUIObject(&row);
  }
  // Laid out once, after the last row is in.
  eventScrollView->AutoLayout();
  eventScrollView->MoveToTop();
}

void EventCenterMenu::Update() {
  Super::Update();
  nc.u_Update();
}

void EventCenterMenu::HandleItemAction(const std::string& action, const Value& param) {
  if (action != "eventcenter_item_next") return;
  const Hash event = param.as<Hash>();
  if (!event) return;
  const int eventId = event.child("eventId").toInt();
  const bool crossWorld = Global::ToBool(event.child("isCrossWorld"));
  EventCenter& center = EventCenter::getInstance();
  // Only a world boss with this status goes to its own pane; in any other status it gets the
  // ordinary detail page.
  if (event.child("eventType").toInt() == Kind::EVENT_WORLDBOSS && event.child("status").toInt() == kOpenBoss)
    return center.reqGetWorldBossInfo(eventId, guard([this](const Hash& data) { OpenWorldBossMenu(data); }),
                                      crossWorld);
  center.reqGetEventDetailInfo(std::to_string(eventId), guard([this] { ViewEventDetail(); }), crossWorld);
}

void EventCenterMenu::OpenWorldBossMenu(const Hash& eventData) {
  MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::WorldBoss, eventData.toValue());
}

void EventCenterMenu::ViewEventDetail() {
  // A detail that comes after the menu was closed opens nothing.
  if (!Active || !nc.isNormaState()) return;
  viewDetailFlag = true;
  // The page is filled before it is pushed, so it never slides in empty; menuLeft undoes the two
  // steps in reverse, popping first and emptying after.
  eventCenterDetail->OnPushed(EventCenter::getInstance().GetCurrentEventCenterData());
  nc.push(eventCenterDetail.get());
  // The head's back button asks `OnBackButton`, which leaves the detail first.
}

void EventCenterMenu::menuLeft() {
  viewDetailFlag = false;
  nc.pop(eventCenterDetail.get());
  eventCenterDetail->OnPopped();
}

// False means that the list itself is showing and the press is left to the caller; true means that
// it was used up by leaving the detail.
bool EventCenterMenu::OnBackButton() {
  if (!viewDetailFlag) return false;
  menuLeft();
  return true;
}

void EventCenterMenu::OnPopOver() {
  Super::OnPopOver();
  eventList->Clear();
  // Needed even when the menu closes straight from the detail, as this is what unregisters the
  // page's update listeners. If no detail was opened, there are none to remove.
  eventCenterDetail->OnPopped();
  eventScrollView->clearUIObject();
  viewDetailFlag = false;
}

}  // namespace vellgard
