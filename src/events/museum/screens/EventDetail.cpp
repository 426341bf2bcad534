/*
 * Turns the museum's events into a list of rows and acts as those rows' handler. setDisplay builds
 * the rows from nothing, while resetDisplay hands fresh event data to the rows that stand. Rows
 * report back through HandleItemAction, either to ask for that refresh after a claim or to hold
 * the list still. The scroll view owns the layout and rows keeps the references for refreshing, so
 * removeRows empties both.
 */
#include "events/museum/screens/EventDetail.h"

#include <algorithm>
#include <set>

#include "core/ServiceLocator.h"
#include "events/Museum.h"
#include "events/museum/EventEntity.h"
#include "events/museum/screens/SeriesEventListItem.h"

namespace vellgard {

VG_DESCRIBE(EventDetail) { VG_FIELDS(desLabel, scrollView, scrollItem, seriesScrollItem); }

void EventDetail::Init() {
  Super::Init();
  desLabel->txt.clear();
  desLabel->Init();
  scrollView->Init();
}

void EventDetail::removeRows() {
  // Rows release their pieces and gear panel in OnClear, which has to run while they can still be
  // reached through this list.
  for (const auto& row : rows)
    if (row) row->OnClear();
  rows.clear();
  scrollView->clearUIObject();
}

void EventDetail::setDisplay() {
  Museum* museum = ServiceLocator::GetMuseum();
  if (!museum) return;
  const Museum::Events ordered = museum->getOrderedEvents();
  const Museum::Events seriesEvents = museum->getSeriesEvents();
  // Old rows go before the empty check, so none are left behind the no-event line.
  removeRows();
  if (ordered.empty()) {
    scrollView->visible = false;
    desLabel->visible = true;
    desLabel->txt = museum->getNoEventDes();
    return;
  }
  scrollView->visible = true;
  desLabel->visible = false;
  std::set<int> shownSeries;
  for (const auto& event : ordered) {
    if (!event->isSeries) {
      auto& row = engine::clone(*scrollItem);
      scrollView->addUIObject(&row);
      row.Init();
      row.eventHandler = this;
      row.SetRowData(event);
      row.visible = true;
      rows.emplace_back(&row);
      continue;
    }
    // A series takes one row, at the place of its first event in the order. With events A, S1, B,
    // S2 the rows are A, S, B.
    if (!shownSeries.insert(event->seriesId).second) continue;
    std::vector<Shared<EventEntity>> phases;
    // The phases come from getSeriesEvents rather than from the ordered list being walked.
    for (const auto& other : seriesEvents)
      if (other->seriesId == event->seriesId) phases.push_back(other);
    // Phases arriving as 3, 1, 2 are shown as 1, 2, 3; the order of two with an equal phase is not
    // fixed.
    std::ranges::sort(phases, {}, &EventEntity::seriesPhase);
    auto& row = engine::clone(*seriesScrollItem);
    scrollView->addUIObject(&row);
    row.Init();
    row.eventHandler = this;
    row.scrollHolder = scrollView;
    row.SetRowData(Value::box(phases));
    row.visible = true;
    rows.emplace_back(&row);
  }
  scrollView->AutoLayout();
}

void EventDetail::showDescription() {
  removeRows();
  scrollView->visible = false;
  desLabel->visible = true;
}

void EventDetail::hideSelf() {
  removeRows();
  scrollView->visible = false;
  desLabel->visible = false;
}

// Updates rows in place, matched by event id, and neither adds nor removes any; a changed set of
// events needs setDisplay.
void EventDetail::resetDisplay() {
  Museum* museum = ServiceLocator::GetMuseum();
  if (!museum) return;
  for (const auto& event : museum->getOrderedEvents())
    for (const auto& row : rows)
      if (row && row->getId() == event->id) row->resetRowData(event);
  scrollView->AutoLayout();
}

void EventDetail::HandleItemAction(const std::string& action, const Value& param) {
  if (action.empty()) return;
  if (action == RESET_EVENT_DISPLAY) return resetDisplay();
  // A held slider sends 0, which stops the list from scrolling along with the drag; letting go
  // sends 1.
  if (action == "updateable") scrollView->scrollAble = param.as<Hash>()["updateable"].toInt() != 0;
}

void EventDetail::Clear() {
  removeRows();
  scrollView->MoveToTop();  // The next visit starts with the first event.
}

void EventDetail::Update() {
  if (scrollView->visible) scrollView->Update();
}

void EventDetail::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(desLabel);
  if (scrollView->visible) scrollView->Draw();
}

}  // namespace vellgard
