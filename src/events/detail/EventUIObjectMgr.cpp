/*
 * Chooses the widgets of an event's detail page from the event's kind, series and eligibility, and
 * adds them to the page in a fixed order. Each widget goes through two steps: a template is cloned
 * by name, then the clone is registered with its parent and initialised. A name without a template
 * yields an empty reference, which the second step ignores, so a missing part leaves the rest of
 * the page intact.
 */
#include "events/detail/EventUIObjectMgr.h"

#include "core/Global.h"
#include "events/center/EventCenterUiHelper.h"
#include "events/detail/EventDetailObjects.h"
#include "events/detail/SpendNGetCtrl.h"

namespace vellgard::eventCenter {
namespace {

namespace Kind = Constant::EventCenter::EventCenterType;
namespace Part = Constant::EventCenter::EventComponentType;

}  // namespace

void EventUIObjectMgr::AddUIObjectToEventDetail(ComposedUIObj* parent, const EventRecord& record) {
  if (!parent || !record) return;
  const bool isSeries = record->eventType == Kind::EVENT_SERIES;
  const bool eligible = record->eligible;
  const bool timeBar = EventCenterUiHelper::EventShowTimeBar(record);
  if (record->eventType == Kind::EVENT_SPEND_N_GET) {
    // The festival's body keeps its place under the claim's line, whether or not that line shows anything.
    add(parent, Part::EventDetailEventTitleSpendNGet);
    add(parent, Part::EventDetailSpendNGet);
    if (timeBar) add(parent, Part::EventDetailTimeBarSpendNGet);
    add(parent, Part::EventDetailRewardClaimSpendNGet);
  } else {
    const auto suffixed = [&](const char* name) { return AddSuffix(eligible, isSeries, name); };
    add(parent, suffixed(Part::EventDetailEventTitle));
    // Claim and ranking are both created before either is added, because adding runs Init: the
    // follower link is then in place by the time the claim initialises. The claim is still added
    // first.
    const Ref<UIObject> claim = CreateEventUIObject(suffixed(Part::EventDetailRewardClaim), parent);
    const Ref<UIObject> rank = CreateEventUIObject(
        suffixed(record->eventType == Kind::EVENT_BRIMHOLT ? Part::EventDetailRankBrimholt : Part::EventDetailRank),
        parent);
    // The ranking of one who may take part rises into the claim's room while that shows nothing; for one who may
    // not, the card of who may stands there.
    if (const auto claimBlock = claim.as<EventDetailRewardClaim>(); claimBlock && eligible)
      claimBlock->AddFollower(rank);
    AddUIObjectToComposedUI(parent, claim);
    AddUIObjectToComposedUI(parent, rank);
    if (timeBar) add(parent, suffixed(Part::EventDetailTimeBar));
  }
  if (!EventCenterUiHelper::EventShowCriteria(record)) return;
  add(parent, Part::EventDetailCriteria);
}

Ref<UIObject> EventUIObjectMgr::add(ComposedUIObj* parent, const std::string& name) {
  Ref<UIObject> object = CreateEventUIObject(name, parent);
  AddUIObjectToComposedUI(parent, object);
  return object;
}

// The template must carry a UIObject, or nothing is cloned. The copy is not initialised here; a
// caller that skips AddUIObjectToComposedUI has to run Init itself.
Ref<UIObject> EventUIObjectMgr::CreateEventUIObject(const std::string& name, ComposedUIObj* parent) {
  const std::string path = templateFolder + name;
  const auto original = engine::templates::hold(path);
  if (!original || !original->get<UIObject>()) return {};
  Node& copy = engine::clone(*original, parent ? &parent->node() : nullptr);
  copy.name = name + "(Clone)";
  return copy.get<UIObject>();
}

// Init comes after registration, so the object already belongs to its parent when it sets itself
// up.
void EventUIObjectMgr::AddUIObjectToComposedUI(ComposedUIObj* parent, const Ref<UIObject>& obj) {
  if (!parent || !obj) return;
  parent->addUIObject(obj);
  obj->Init();
  Global::Log("AddUIObjectToComposedUI: " + obj->node().name);
}

// The order of the suffixes is part of the template's name: for a series the player may not join,
// "X" becomes "XSeriesIneligible".
std::string EventUIObjectMgr::AddSuffix(bool eligible, bool isSeries, const std::string& name) {
  std::string result = name;
  if (isSeries) result += seriesSuffix;
  if (!eligible) result += ineligibleSuffix;
  return result;
}

// For a series event the isSeries flag is ignored and one suffix replaces the other: "X" becomes
// "XSeriesEvent", or "XSeriesEventIneligible" for a player who may not join.
std::string EventUIObjectMgr::AddSuffix(bool eligible, bool isSeries, bool isSeriesEvent, const std::string& name) {
  if (!isSeriesEvent) return AddSuffix(eligible, isSeries, name);
  return name + seriesEventSuffix + (eligible ? "" : ineligibleSuffix);
}

}  // namespace vellgard::eventCenter
