/*
 * Keeps the event list, a record for each event, the current event's detail and its ranking pages,
 * and claims prizes from the realm. A list answer is sorted, turned into records and shown as a
 * menu. A detail answer becomes the current event and is merged into its record, while a ranking
 * answer replaces the page of one board. Prize state lives both in the listed Hash and in the
 * record, and adoptPrizeState and setEventItemPrizeInfo bring the two up to date together. Answers
 * without a true "ok" change nothing.
 */
#include "events/EventCenter.h"

#include <algorithm>

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "economy/GloryEventReward.h"
#include "items/InventoryInfo.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

namespace eventCenter {

void EventCenterController::InitVariables() { eventCenterDataMap = std::make_unique<std::map<int, EventRecord>>(); }

// After this, lookups give null and pushed records are dropped until InitVariables makes a new
// map.
void EventCenterController::DestoryVariables() { eventCenterDataMap.reset(); }

// Null stands both for an unknown id and for a map that does not exist, so callers test the result
// before using it.
EventRecord EventCenterController::GetEventCenterData(int eventId) const {
  if (!eventCenterDataMap) return nullptr;
  const auto found = eventCenterDataMap->find(eventId);
  return found == eventCenterDataMap->end() ? nullptr : found->second;
}

EventRecord EventCenterController::GetCurrentEventCenterData() const {
  return GetEventCenterData(GetCurrentEventCenterDataId());
}

// Replaces the record already held under the same id. The members of a series are stored under
// their own ids too, so each can be looked up directly. Listeners hear of the members first and of
// the series last, when all of them are in the map.
void EventCenterController::PushEventCenterData(const EventRecord& data) {
  if (!data || !eventCenterDataMap) return;
  (*eventCenterDataMap)[data->eventId] = data;
  if (data->seriesData)
    for (const EventRecord& member : data->seriesData->children()) PushEventCenterData(member);
  OnDataUpdated(data->eventId);
}

void EventCenterController::RefreshEventCenterData(const Hash& obj) {
  if (!obj) return;
  // A known record is reloaded in place, so code that already holds it sees the new values. An
  // unknown event becomes a new record, and PushEventCenterData does the notifying for it.
  if (const EventRecord record = GetEventCenterData(obj.child("eventId").toInt())) {
    record->ReloadFromHashObject(obj);
    OnDataUpdated(record->eventId);
    return;
  }
  PushEventCenterData(std::make_shared<EventCenterData>(obj));
}

void EventCenterController::NotifyEventCenterDataUpdated(int eventId) {
  if (GetEventCenterData(eventId)) OnDataUpdated(eventId);
}

int EventCenterController::RegisterDataUpdatedDelegate(UpdatedDelegate callback) {
  // The counter only goes up, so the key of a listener that was taken off is not handed to a later
  // one.
  onEventCenterDataUpdated[++nextListener] = std::move(callback);
  return nextListener;
}

void EventCenterController::UnregisterDataUpdatedDelegate(int key) { onEventCenterDataUpdated.erase(key); }

void EventCenterController::OnDataUpdated(int eventId) {
  // A listener may take itself off while it is told, so the calls run over a copy.
  const auto listeners = onEventCenterDataUpdated;
  // The try stands around the whole loop: an exception from one listener is logged and ends this
  // round of calls, but does not reach the code that changed the record.
  try {
    for (const auto& [key, listener] : listeners)
      if (listener) listener(eventId);
  } catch (const std::exception& fault) {
    Global::Log(fmt::format("an event center listener failed: {}", fault.what()));
  }
}

}  // namespace eventCenter

namespace {

/// The realm's word that the prize was claimed already, and the prize state of a claimed prize.
constexpr char kPrizeClaimedAlready[] = "1672";
/// The realm's word that a milestone holds no reward to claim, as once it has been claimed on another device.
constexpr char kMilestoneClaimedAlready[] = "1674";
constexpr int kPrizeClaimed = 2;

bool ok(const Hash& answer) { return answer.child("ok").toBool(); }

// True once the event has ended and its reward window is still open, with the results not yet
// counted and no prize state set. With endTime 100 and rewardEndTime 200 it can hold from 101 to
// 200. At 100 itself running() may still hold, so the two are never true at the same moment.
bool pendingResults(const Hash& event, std::int64_t now) {
  return event.child("endTime").toLong() < now && event.child("rewardEndTime").toLong() >= now &&
         std::to_string(event.child("status").toInt()) != "2" && event.child("prize").toInt() == 0;
}

bool running(const Hash& event, std::int64_t now) {
  return event.child("startTime").toLong() < now && event.child("endTime").toLong() >= now;
}

/// Whether `a` goes before `b` in the event center.
bool sortsBefore(const Hash& a, const Hash& b) {
  const std::int64_t now = GameMain::unixtime();
  // Gives 1 when left is greater, which puts the event with the greater value first. Where the
  // rules below name b before a, the smaller value goes first instead: eligible events before
  // ineligible ones, and earlier ends before later ones. For ends of 500 and 900, a ending at 500
  // gives rule(900, 500), which is 1, so a leads.
  const auto rule = [](auto left, auto right) { return left == right ? 0 : left > right ? 1 : -1; };
  const int rules[] = {
      rule(a.child("isCrossWorld").toInt(), b.child("isCrossWorld").toInt()),
      rule(a.child("eventType").toInt() == 11, b.child("eventType").toInt() == 11),
      rule(b.child("ineligible").toInt(), a.child("ineligible").toInt()),
      rule(a.child("prize").toInt() == 1, b.child("prize").toInt() == 1),
      rule(pendingResults(a, now), pendingResults(b, now)),
      rule(running(a, now), running(b, now)),
      rule(now < a.child("startTime").toLong(), now < b.child("startTime").toLong()),
      rule(a.child("priority").toInt(), b.child("priority").toInt()),
      rule(b.child("endTime").toLong(), a.child("endTime").toLong()),
  };
  // The rules stand in order of weight, and the first that tells the two apart decides. Equal
  // events must give false, because std::ranges::sort needs a strict ordering.
  for (const int decided : rules)
    if (decided != 0) return decided > 0;
  return false;
}

std::string lang() { return Datas::Instance().getGameLanguageAb(); }

}  // namespace

EventCenter::EventCenter() { InitVariables(); }

EventCenter& EventCenter::getInstance() { return PerSession<EventCenter>::get(); }

bool EventCenter::HaveEvent() { return GameMain::getSeed().has("geEvent"); }

// 0 means that no event detail has been taken in yet.
int EventCenter::GetCurrentEventCenterDataId() const {
  return curEventDetailInfo ? curEventDetailInfo.child("eventId").toInt() : 0;
}

Value EventCenter::getPrizeListData() const { return prizeList.empty() ? Value() : Value::box(prizeList); }

// Ids are compared as text. The members of a series are searched along with the top level, so a
// member's prize state can be updated like that of any listed event. No match gives an empty Hash,
// which callers check before they write to it.
Hash EventCenter::getOneEventData(const std::string& Id) const {
  for (const Hash& event : eventList) {
    if (event.child("eventId").toText() == Id) return event;
    if (event.child("eventType").toInt() != Constant::EventCenter::EventCenterType::EVENT_SERIES) continue;
    for (const Hash& member : event.child("subEvent").values())
      if (member.child("eventId").toText() == Id) return member;
  }
  return {};
}

void EventCenter::setEventListData(const Hash& answer) { eventList = answer.child("events").values(); }

void EventCenter::SortEventList() { std::ranges::sort(eventList, sortsBefore); }

// Records are added or replaced but not removed, so an event that has left the list keeps its
// record. Listeners are called for each one pushed.
void EventCenter::ConvertEventCenterDataFromHashObject() {
  for (const Hash& event : eventList) PushEventCenterData(std::make_shared<eventCenter::EventCenterData>(event));
}

void EventCenter::onEventList(const Hash& answer, bool isCrossworld) {
  if (!ok(answer)) return;
  // An empty cross-world list shows an error and leaves the earlier list and its records as they
  // were. An empty list of the other kind still opens the menu.
  if (isCrossworld && answer.child("events").values().empty())
    return ErrorMgr::instance().PushError("", Datas::getArString("CrossWorld.event_1"));
  setEventListData(answer);
  SortEventList();
  // The records are made from the sorted list, and the menu is pushed last so that it opens over
  // data that is already complete.
  ConvertEventCenterDataFromHashObject();
  MenuMgr::Instance().PushMenu("EventCenterMenu");
}

void EventCenter::setCurEventDetailInfo(const Hash& data) {
  // This has to come first: GetCurrentEventCenterData below finds the record through the id stored
  // here.
  curEventDetailInfo = data;
  if (data.has("ranking")) {
    const Hash ranking = data.child("ranking");
    curPage = ranking.child("page").toInt();
    totalPage = ranking.child("total").toInt();
    setCurEventCurPageData(ranking);
  }
  if (data.has("rankingRacePersonalWin")) {
    const Hash ranking = data.child("rankingRacePersonalWin");
    winCurPage = ranking.child("page").toInt();
    winTotalPage = ranking.child("total").toInt();
    setWinEventCurPageData(ranking);
  }
  if (data.has("rankingRacePersonalLose")) {
    const Hash ranking = data.child("rankingRacePersonalLose");
    loseCurPage = ranking.child("page").toInt();
    loseTotalPage = ranking.child("total").toInt();
    setLoseEventCurPageData(ranking);
  }
  // The realm has said afresh what each milestone of this event still holds.
  const std::string ofThisEvent = data.child("eventId").toText() + '/';
  // The slash in the prefix keeps similar ids apart: "12/" removes "12/0" and "12/3" but leaves
  // "123/0".
  std::erase_if(milestonesClaimed, [&](const std::string& claim) { return claim.starts_with(ofThisEvent); });
  if (const auto record = GetCurrentEventCenterData()) {
    if (data.has("crossWorldIneligible")) record->crossWorldIneligible = data.child("crossWorldIneligible").toBool();
    // The merge goes before adoptPrizeState, so the detail's own prize and status have the last
    // word. Neither step here calls OnDataUpdated; reqGetEventDetailInfo runs its callback
    // afterwards instead.
    record->MergeFromDetailHashObject(data);
    adoptPrizeState(data, *record);
  }
}

void EventCenter::adoptPrizeState(const Hash& detail, eventCenter::EventCenterData& record) {
  // The list may be older than the event's end: the detail says afresh whether the results are counted and the
  // prize waits, for the page about to be built and for the event's row when the player goes back to the list.
  const Hash listed = getOneEventData(detail.child("eventId").toText());
  // A field that the detail lacks leaves both the record and the listed row untouched. With prize
  // 1 and status 2, the record gets prize 1 and rewardProcessed true, and the row gets the same
  // values, so pendingResults no longer holds for it at the next sort.
  if (detail.has("prize")) {
    record.prize = detail.child("prize").toInt();
    if (listed) listed.setLeaf("prize", record.prize);
  }
  if (detail.has("status")) {
    record.rewardProcessed = detail.child("status").toText() == "2";
    if (listed) listed.setLeaf("status", detail.child("status").toInt());
  }
}

void EventCenter::sortByRank(std::vector<Hash>& list) {
  // The sort is stable, so rows that share a rank keep the order in which the realm sent them.
  std::ranges::stable_sort(list, {}, [](const Hash& row) { return row.child("rank").toInt(); });
}

// Sets the rows and the page number but not the number of pages, which each caller has to take
// from "total" itself.
void EventCenter::fillPage(std::vector<Hash>& list, int& page, const Hash& data) {
  list = data.child("ranks").values();
  sortByRank(list);
  page = data.child("page").toInt();
}

void EventCenter::setCurEventCurPageData(const Hash& data) { fillPage(curPageRankListData, curPage, data); }
void EventCenter::setWinEventCurPageData(const Hash& data) { fillPage(winPageRankListData, winCurPage, data); }
void EventCenter::setLoseEventCurPageData(const Hash& data) { fillPage(losePageRankListData, loseCurPage, data); }

// Makes the answer handler that the ranking requests share, with the board choosing which list,
// page and total it fills. The callback runs only after a good answer that holds that board's
// part.
OkFunc EventCenter::onPage(Board board, PageFunc resultFunc) {
  return guard([this, board, resultFunc = std::move(resultFunc)](const Hash& answer) {
    if (!ok(answer)) return;
    const Hash ranking = answer.child("ranking");
    auto& list = board == Board::Main  ? curPageRankListData
                 : board == Board::Win ? winPageRankListData
                                       : losePageRankListData;
    int& page = board == Board::Main ? curPage : board == Board::Win ? winCurPage : loseCurPage;
    int& total = board == Board::Main ? totalPage : board == Board::Win ? winTotalPage : loseTotalPage;
    // In a page answer the win and lose boards sit inside "ranking", whereas in an event's detail
    // they stand beside it.
    const Hash part = board == Board::Main  ? ranking
                      : board == Board::Win ? ranking.child("rankingRacePersonalWin")
                                            : ranking.child("rankingRacePersonalLose");
    // Without this board's part, the old rows are cleared, the page and total keep their values,
    // and the callback is not run.
    if (!part) return list.clear();
    fillPage(list, page, part);
    total = part.child("total").toInt();
    if (resultFunc) resultFunc(page, total, orNone(list));
  });
}

// Besides building the rows to show, this adds the items to the player's inventory, so it must run
// just once for each claim answer. An answer with 3 of item 7 and 50 glory gives two rows and adds
// 3 of item 7. Glory only gets a row here, and none when it is 0.
void EventCenter::setPrizeListData(const Hash& answer) {
  prizeList.clear();
  for (const Hash& reward : answer.child("reward").values()) {
    auto row = makeShared<InventoryInfo>();
    row->id = reward.child("itemId").toInt();
    row->quant = reward.child("quantity").toInt();
    prizeList.push_back(row);
    MyItems::instance().AddItem(row->id, row->quant);
  }
  if (const int glory = answer.child("glory").toInt(); glory > 0) {
    auto row = makeShared<GloryEventReward>();
    row->gloryCount = glory;
    prizeList.push_back(row);
  }
}

void EventCenter::setEventItemPrizeInfo(const std::string& eventId, int prizeStatus) {
  const Hash event = getOneEventData(eventId);
  if (!event) return;
  // The leaf is written first because RefreshEventCenterData reloads the record from this same
  // Hash and then tells the listeners. An event that is not in the list is left alone.
  event.setLeaf("prize", prizeStatus);
  RefreshEventCenterData(event);
}

void EventCenter::claimed(const Hash& answer, const PrizeFunc& resultFunc, bool touchList) {
  if (!ok(answer) || !resultFunc) return;
  setPrizeListData(answer);
  // The event is taken from the answer, not from whichever one is open now. Its prize state
  // changes before the callback runs, so a screen that redraws there already finds it updated.
  if (touchList) setEventItemPrizeInfo(answer.child("eventId").toText(), answer.child("prize").toInt());
  resultFunc(getPrizeListData());
}

void EventCenter::reqGetEventList(bool isCrossworld) {
  crossWorldName = isCrossworld;
  const auto done = guard([this, isCrossworld](const Hash& answer) { onEventList(answer, isCrossworld); });
  if (isCrossworld) return LoomNet::reqGetCrossWorldList({"list", lang()}, done);
  LoomNet::reqGetEventList({"list", lang()}, done);
}

void EventCenter::reqGetEventDetailInfo(const std::string& eventId, std::function<void()> resultFunc,
                                        bool isCrossWorld) {
  const auto done = guard([this, resultFunc = std::move(resultFunc)](const Hash& answer) {
    // An answer without "event" is ignored, so the current event stays and the callback is not
    // run.
    if (!ok(answer) || !answer.has("event")) return;
    setCurEventDetailInfo(answer.child("event"));
    if (resultFunc) resultFunc();
  });
  if (isCrossWorld) return LoomNet::reqGetCrossWorldDetailInfo({"detail", lang(), eventId}, done);
  LoomNet::reqGetEventDetailInfo({"detail", lang(), eventId}, done);
}

// Hands the event's detail straight to the callback. The current event, its ranking pages and the
// records stay as they are, unlike with reqGetEventDetailInfo.
void EventCenter::reqGetWorldBossInfo(int eventId, std::function<void(const Hash&)> resultFunc, bool isCrossWorld) {
  const auto done = guard([resultFunc = std::move(resultFunc)](const Hash& answer) {
    if (ok(answer) && answer.has("event") && resultFunc) resultFunc(answer.child("event"));
  });
  if (isCrossWorld) return LoomNet::reqGetCrossWorldDetailInfo({"detail", lang(), eventId}, done);
  LoomNet::reqGetEventDetailInfo({"detail", lang(), eventId}, done);
}

void EventCenter::reqGetWorldBossInfo(int eventId, bool isCrossworld) {
  reqGetWorldBossInfo(
      eventId,
      [](const Hash& event) { MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::WorldBoss, event.toValue()); },
      isCrossworld);
}

void EventCenter::reqGetPageOfRanking(int page, const std::string& eventId, PageFunc resultFunc) {
  LoomNet::reqGetEventPageOfRanking({"ranking", eventId, page}, onPage(Board::Main, std::move(resultFunc)));
}

void EventCenter::reqGetPageOfRankingDesc(int page, const std::string& eventId, int desc, PageFunc resultFunc,
                                          bool /*isCrossWorld*/) {
  // Both worlds' boss prize pages come from the cross-world endpoint.
  LoomNet::reqGetCrossWorldBossPrizeRankDesc({"ranking", eventId, page, desc},
                                             onPage(Board::Main, std::move(resultFunc)));
}

void EventCenter::reqGetPageOfRankingWin(int page, const std::string& eventId, PageFunc resultFunc, int mark) {
  // Any mark other than 1 is sent as 2, while the lose board below sends its mark unchanged.
  LoomNet::reqGetEventPageOfRanking({"ranking", eventId, page, mark == 1 ? 1 : 2},
                                    onPage(Board::Win, std::move(resultFunc)));
}

void EventCenter::reqGetPageOfRankingLose(int page, const std::string& eventId, PageFunc resultFunc, int mark) {
  LoomNet::reqGetEventPageOfRanking({"ranking", eventId, page, mark}, onPage(Board::Lose, std::move(resultFunc)));
}

void EventCenter::reqGetPrize(const std::string& eventId, PrizeFunc resultFunc) {
  LoomNet::reqGetEventPrize({"claim", eventId}, guard([this, resultFunc = std::move(resultFunc)](const Hash& answer) {
                              claimed(answer, resultFunc, true);
                            }),
                            // The ruler's other device has claimed it: once the player has read so, the event shows its
                            // prize as taken rather than offer a claim that the realm refuses each time.
                            afterRefusalDialog(guard([this, eventId](const std::string&, const std::string& code) {
                              // Only this one code changes the event. After any other refusal its
                              // prize state stays, and the player can try the claim again.
                              if (code == kPrizeClaimedAlready) setEventItemPrizeInfo(eventId, kPrizeClaimed);
                            })));
}

// Shares the claim request with reqGetPrize, but passes false for touchList, so the prize state in
// the list and in the record is not changed. It has no refusal handler of its own.
void EventCenter::reqGetladderWarPrize(const std::string& eventId, const PrizeFunc& resultFunc) {
  LoomNet::reqGetEventPrize({"claim", eventId},
                            guard([this, resultFunc](const Hash& answer) { claimed(answer, resultFunc, false); }));
}

// The slash keeps the two numbers apart: without it, event 1 with reward 23 and event 12 with
// reward 3 would both give "123".
std::string EventCenter::milestoneClaim(const std::string& eventId, int rewardIndex) {
  return eventId + '/' + std::to_string(rewardIndex);
}

void EventCenter::reqGetSpendNGetPrize(const std::string& eventId, int rewardIndex, PrizeFunc resultFunc) {
  const std::string claim = milestoneClaim(eventId, rewardIndex);
  // Stops a repeated claim of a milestone that the realm has already granted. The entry stays
  // until setCurEventDetailInfo takes in fresh detail for the same event.
  if (milestonesClaimed.contains(claim)) return;
  LoomNet::reqSpendNGetEventPrize(
      {"claim", eventId, rewardIndex},
      guard([this, eventId, claim, rewardIndex, resultFunc = std::move(resultFunc)](const Hash& answer) {
        if (!ok(answer)) return;
        milestonesClaimed.insert(claim);
        // The player may have opened another event since: the claim is of the event that it names.
        if (const auto record = GetEventCenterData(Global::INT32(Value(eventId))); record && record->spendNGet)
          record->spendNGet->ReduceClaimCount(rewardIndex);
        // With touchList true, this also sets the event's prize state from the answer and, if the
        // event is listed, tells the listeners, which is why the success path makes no notifying
        // call of its own.
        claimed(answer, resultFunc, true);
      }),
      // The ruler's other device has claimed the milestone's rewards: once the player has read so, the row shows none
      // left rather than offer a claim that the realm refuses each time.
      afterRefusalDialog(guard([this, eventId, rewardIndex](const std::string&, const std::string& code) {
        if (code != kMilestoneClaimedAlready) return;
        const int id = Global::INT32(Value(eventId));
        if (const auto record = GetEventCenterData(id); record && record->spendNGet) {
          record->spendNGet->ReduceClaimCount(rewardIndex);
          // A refusal does not pass through claimed(), so the listeners have to be told here for
          // the row to show the lower count.
          NotifyEventCenterDataUpdated(id);
        }
      })));
}

}  // namespace vellgard
