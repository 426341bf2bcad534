/*
 * Keeps the socket row of each gear for the session and asks the realm for changes to it. A row
 * has kSockets numbers, each the locked mark, the empty mark or a jewel's id. A request leaves the
 * row alone until its answer comes; then the row, the bag and the spent tokens and gems are
 * brought up to date and the observers told. A refusal shows an error, reloads the list and lets
 * the container follow the bag. Jewels go through the registered container if there is one,
 * otherwise straight to the player's items.
 */
#include "gear_views/JewelSocketsManager.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/UpdateSeed.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "core/Singleton.h"
#include "core/constants/Gear.h"
#include "gear/GearTables.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelContainerModel.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

VG_DESCRIBE(JewelSocketsManager) {}
VG_DESCRIBE(JewelSocketsManagerImpl) {}

namespace {

using Constant::JewelSocketState::Empty;
using Constant::JewelSocketState::Locked;
constexpr char kEndpoint[] = "gearJewel.php";
constexpr auto kRemoveAllPane = Views::Common::VistaMenuPaneName::popJewelRemove;

/// The one manager of a session.
struct Holder {
  // The implementation is created by name, so this code depends on that class being described. A
  // missing one throws here, because Instance dereferences the pointer without a test.
  Holder() {
    constexpr std::string_view kImplementation = "JewelSocketsManagerImpl";
    if (const auto* type = Global::GetType(kImplementation)) manager = type->createAs<JewelSocketsManager>();
    if (!manager) throw std::logic_error("No described class JewelSocketsManagerImpl keeps the jewel sockets");
    manager->Init();
  }
  std::unique_ptr<JewelSocketsManager> manager;
};

/// A jewel set into or taken from a worn arm changes what its knight brings to battle; the answer says how.
void takeKnights(const Hash& answer) {
  // An answer without knights leaves the known ones as they are.
  if (const Hash knights = answer["knights"]) UpdateSeed::instance().addKnights(knights);
}

}  // namespace

JewelSocketsManager& JewelSocketsManager::Instance() { return *PerSession<Holder>::get().manager; }

void JewelSocketsManager::RegisterContainerModel(IJewelContainerModel* container) {
  // The same container may register again, but a different one must wait until the first has been
  // unregistered; otherwise this throws.
  if (containerModel && container != containerModel) throw std::logic_error(kMoreThanOneProvider);
  containerModel = container;
}

void JewelSocketsManager::UnRegisterContainerModel(IJewelContainerModel* container) {
  // A container that is not the registered one changes nothing, so a late call from one screen
  // cannot detach the container of another.
  if (container == containerModel) containerModel = nullptr;
}

// A gear that nothing is known of starts with its first socket open and empty and the rest locked.
void JewelSocketsManager::AddGearDefaultSockets(int gearId) {
  std::vector<int> row(kSockets, Locked);
  row[0] = Empty;
  socketsMap[gearId] = row;
}

std::vector<int> JewelSocketsManager::GetJewelSockets(int gearId) {
  // Even reading stores the default row for an unknown gear. The caller gets a copy, so changing
  // it does not change the socket; SetSocketValue does that.
  if (!socketsMap.contains(gearId)) AddGearDefaultSockets(gearId);
  return socketsMap[gearId];
}

void JewelSocketsManager::SetSocketValue(int gearId, const std::vector<int>& row) {
  // A row of any other length is dropped, so that every stored row can be indexed up to kSockets.
  if (row.size() == kSockets) socketsMap[gearId] = row;
}

void JewelSocketsManager::SetSocketValue(int gearId, int socketIndex, int value) {
  if (socketIndex < 0 || socketIndex >= kSockets) return;
  // An unknown gear gets a new, empty row from this lookup. The next line fills it with locked
  // sockets, without which the write below would be out of range.
  auto& row = socketsMap[gearId];
  if (row.size() != kSockets) row.assign(kSockets, Locked);
  row[std::size_t(socketIndex)] = value;
}

void JewelSocketsManager::RegisterObserver(IJewelSocketModelObserver* observer) { addObserver(observerList, observer); }

void JewelSocketsManager::RemoveObserver(IJewelSocketModelObserver* observer) {
  removeObserver(observerList, observer);
}

int JewelSocketsManager::GetRemoveConsumerExpense(int gearId, int socketIndex) {
  // The price depends on what the socket holds now, so it is read from the row at each call. An
  // index outside the row costs 0.
  const auto row = GetJewelSockets(gearId);
  if (socketIndex < 0 || socketIndex >= kSockets) return 0;
  return JewelCommonLogic::GetRemoveConsumerExpense(row[std::size_t(socketIndex)]);
}

int JewelSocketsManager::GetRemoveStarsilverExpense(int gearId, int socketIndex) {
  const auto row = GetJewelSockets(gearId);
  if (socketIndex < 0 || socketIndex >= kSockets) return 0;
  return JewelCommonLogic::GetRemoveStarsilverExpense(row[std::size_t(socketIndex)]);
}

template <class Call>
void JewelSocketsManager::notify(const Call& call) {
  notifyObservers(observerList, call);
}

void JewelSocketsManager::NotifyGearSocketInfoChanged(int gearId) {
  // The row is fetched anew for each observer, so if one of them changes it while being told, the
  // next one gets the changed row.
  notify(
      [&](IJewelSocketModelObserver& observer) { observer.OnGearSocketInfoChanged(gearId, GetJewelSockets(gearId)); });
}
void JewelSocketsManager::NotifyRemoveCanceled(int socketIndex) {
  notify([&](IJewelSocketModelObserver& observer) { observer.OnRemoveCanceled(socketIndex); });
}
void JewelSocketsManager::NotifyUnlockCanceled(int socketIndex) {
  notify([&](IJewelSocketModelObserver& observer) { observer.OnUnlockCanceled(socketIndex); });
}
void JewelSocketsManager::NotifyEmbedCanceled(int socketIndex) {
  notify([&](IJewelSocketModelObserver& observer) { observer.OnEmbedCanceled(socketIndex); });
}
void JewelSocketsManager::NotifyConsumerCountUpdate(int itemId, int currentCount) {
  notify([&](IJewelSocketModelObserver& observer) { observer.OnConsumerCountUpdate(itemId, currentCount); });
}
void JewelSocketsManager::NotifyStarsilverCountUpdate(std::int64_t currentCount) {
  notify([&](IJewelSocketModelObserver& observer) { observer.OnStarsilverCountUpdate(currentCount); });
}

// The realm's sockets

void JewelSocketsManagerImpl::InitWithData(const Hash& answer) {
  if (!answer["ok"].toBool() || !answer.has("data")) return;
  for (const auto& [key, gear] : answer["data"]) {
    int gearId = 0;
    // A key that does not begin with a number names no gear and is skipped; the rest of the list
    // is still read.
    if (std::from_chars(key.data(), key.data() + key.size(), gearId).ec != std::errc()) continue;
    std::vector<int> row(kSockets);
    // The realm counts sockets from 1 and the row from 0, so "slot1" fills entry 0.
    for (int slot = 0; slot < kSockets; ++slot) row[std::size_t(slot)] = gear[fmt::format("slot{}", slot + 1)].toInt();
    // Equal rows are passed over, so a reload that brings nothing new causes no redraw. For an
    // unknown gear the comparison is with the default row, which this call stores.
    if (GetJewelSockets(gearId) == row) continue;
    SetSocketValue(gearId, row);
    NotifyGearSocketInfoChanged(gearId);
  }
}

void JewelSocketsManagerImpl::Reload() {
  // One list at a time: the tab that asks may be shown twice as it opens.
  const double now = engine::clock::time();
  // While an answer is awaited another call is dropped. If the answer is lost, the wait ends once
  // TIME_OUT_DURATION has passed since sending.
  if (now - listSentAt < LoomNet::TIME_OUT_DURATION) return;
  listSentAt = now;
  // The value of rowChanges is copied as the request leaves, to be compared when the answer comes.
  // If it was 4 at sending and is 5 by then, the list is dropped.
  LoomNet::requestJewelOnGearList(guard([this, changes = rowChanges](const Hash& answer) {
    // This comes before the list may be dropped, so the next Reload can go out without waiting for
    // the time limit.
    listSentAt = kNever;
    // A row changed by an answer since the list was sent is newer than the list, which stays outdated.
    if (changes != rowChanges) return;
    // The mark is set before the rows are applied, so an observer that calls ReloadIfOutdated
    // while being told of a row does not send for the list again.
    listCurrent = true;
    InitWithData(answer);
  }));
}

void JewelSocketsManagerImpl::ReloadIfOutdated() {
  if (!listCurrent) Reload();
}

// A lost answer never comes here: the realm may have taken the request, so the player retries it, and the realm
// answers a retry as it did the first time.
// The jewels may have gone on the ruler's other device too: a refusal for want of one has brought the bag as the
// realm holds it, and the jewels offered follow it.
void JewelSocketsManagerImpl::refused(const std::string& code) {
  ErrorMgr::instance().PushError("", LoomNet::localError(code));
  // The row shown may be why the request was refused, so the sockets are fetched again as well.
  // The callers add what their own case needs, a cancel notice or the closing of a pane.
  Reload();
  if (containerModel) containerModel->FollowBag();
}

void JewelSocketsManagerImpl::EmbedJewelInSocket(int gearId, int socketIndex, int jewelId) {
  // Sockets count from 0 here and from 1 in the request, so the first one is sent as slot 1.
  LoomNet::reqWWW(kEndpoint, {{"_ac", "mosaic"}, {"gearId", gearId}, {"itemId", jewelId}, {"slot", socketIndex + 1}},
                  guard([this, gearId, socketIndex](const Hash& answer) {
                    // The change is noted before anything else, so a list that was requested
                    // earlier and is still on its way does not overwrite this row.
                    rowChanged();
                    // The jewel is taken from the answer and not from the request, and an id of 0
                    // or less means that none was set.
                    const int itemId = answer["data"]["itemId"].toInt();
                    if (itemId <= 0) {
                      // Nothing was set, so whoever waits for the outcome hears that nothing came of it; the realm
                      // did not say why, so the socket may not be as it shows here.
                      ListOutdated();
                      NotifyEmbedCanceled(socketIndex);
                      return;
                    }
                    SetSocketValue(gearId, socketIndex, itemId);
                    takeKnights(answer);
                    // One jewel leaves the player's stock by one of two ways: through the
                    // container while a screen has one registered, or else directly from the
                    // items. Doing both would take it twice.
                    if (containerModel)
                      containerModel->DestoryJewel(itemId, 1);
                    else
                      MyItems::instance().subtractItem(itemId, 1);
                    // The notice comes after the row and the stock have changed, so observers that
                    // read either find the new state.
                    NotifyGearSocketInfoChanged(gearId);
                  }),
                  guard([this, socketIndex](const std::string&, const std::string& code) {
                    refused(code);
                    NotifyEmbedCanceled(socketIndex);
                  }));
}

// Takes off as many tokens as the answer says were used and passes on what is left: with 5 held
// and 2 spent, observers hear 3. An amount of zero or less changes nothing and sends no notice.
void JewelSocketsManagerImpl::spentTokens(const Hash& data, const char* field, int item) {
  const int spent = data[field].toInt();
  if (spent <= 0) return;
  MyItems::instance().subtractItem(item, spent);
  NotifyConsumerCountUpdate(item, int(MyItems::instance().countForItem(item)));
}

void JewelSocketsManagerImpl::spentGems(const Hash& data) {
  const int gems = data["gem"].toInt();
  if (gems <= 0) return;
  // The gems are taken off before the notice, because the count sent along is read afresh from
  // Payment.
  Payment::instance().SubtractGems(gems);
  NotifyStarsilverCountUpdate(GetPlayerStarsilverCount());
}

namespace {

using Cancel = void (JewelSocketsManager::*)(int);

// Sends the cancel notice one frame later, so the caller's own call has returned before it hears
// the outcome, as it would with an answer from the realm.
engine::Task cancelNextFrame(Ref<JewelSocketsManager> manager, Cancel cancel, int socketIndex) {
  co_await engine::nextFrame();
  // The manager may be gone by the next frame, so the reference is tested again after the wait.
  if (manager) (manager.get()->*cancel)(socketIndex);
}

}  // namespace

void JewelSocketsManagerImpl::delayCancel(Cancel cancel, int socketIndex) {
  CoHelper::Instance().StartCo(cancelNextFrame(this, cancel, socketIndex));
}

void JewelSocketsManagerImpl::RemoveJewelFromSocket(int gearId, int socketIndex, bool useStarsilver) {
  // Without starsilver the cost is 0: the gem check is skipped and the request carries 0 gems.
  const int cost = useStarsilver ? GetRemoveStarsilverExpense(gearId, socketIndex) : 0;
  // When the player is short of gems no request is sent. The cancel notice still comes, so whoever
  // waits for the outcome is released.
  if (cost > 0 && !Payment::instance().CheckGems(cost))
    return delayCancel(&JewelSocketsManagerImpl::NotifyRemoveCanceled, socketIndex);
  LoomNet::reqWWW(kEndpoint, {{"_ac", "unmosaic"}, {"gearId", gearId}, {"slot", socketIndex + 1}, {"gem", cost}},
                  guard([this, gearId, socketIndex](const Hash& answer) {
                    rowChanged();
                    const Hash data = answer["data"];
                    const int itemId = data["itemId"].toInt();
                    takeKnights(answer);
                    // An item id above 0 is the jewel that came out: the socket is emptied first,
                    // then the jewel goes back to the container or the items, and the observers
                    // are told last.
                    if (itemId > 0) {
                      SetSocketValue(gearId, socketIndex, Empty);
                      if (containerModel)
                        containerModel->AddJewel(itemId, 1);
                      else
                        MyItems::instance().AddItem(itemId, 1);
                      NotifyGearSocketInfoChanged(gearId);
                    } else {
                      // Nothing came out, and the realm did not say why.
                      ListOutdated();
                      NotifyRemoveCanceled(socketIndex);
                    }
                    // What was paid is read from the answer in both outcomes, not from the cost
                    // worked out before sending, so the counts follow what the realm charged.
                    spentTokens(data, "rune_consume", Constant::JewelTokenId::Rune);
                    spentGems(data);
                  }),
                  guard([this, socketIndex](const std::string&, const std::string& code) {
                    refused(code);
                    NotifyRemoveCanceled(socketIndex);
                  }));
}

void JewelSocketsManagerImpl::RemoveAllJewelFromSocket(int gearId, int totalstarsilver) {
  // Short of gems the pane that asked stays under the store, so the player can pay once he has bought some; an
  // answer of either kind closes it.
  if (totalstarsilver > 0 && !Payment::instance().CheckGems(totalstarsilver)) return;
  // Only the question that asked closes, and only while it is still in front: nothing asks when no jewel is priced,
  // and the request holds no screen, so the player may have closed it and opened another pane before the answer.
  const auto closeAsking = [asking = MenuMgr::Instance().GetVistaMenu(kRemoveAllPane)] {
    auto& menus = MenuMgr::Instance();
    // The pane is compared with the one remembered at sending, and nothing is popped when there
    // was none or when another is now in front.
    if (asking && menus.GetCurVistaMenu() == asking) menus.PopVistaMenuPane();
  };
  LoomNet::reqWWW(kEndpoint, {{"_ac", "unmosaicAll"}, {"gearId", gearId}, {"gem", totalstarsilver}},
                  guard([this, gearId, closeAsking](const Hash& answer) {
                    rowChanged();
                    closeAsking();
                    takeKnights(answer);
                    const Hash data = answer["data"];
                    const Hash jewels = data["jewel"];
                    const int count = int(jewels.size());
                    for (int i = 0; i < count; ++i) {
                      // The jewels are keyed by position, so two of them are read from "a0" and
                      // "a1".
                      const Hash jewel = jewels[fmt::format("a{}", i)];
                      const int itemId = jewel["itemId"].toInt();
                      if (itemId <= 0) continue;
                      // The realm's slot 3 is entry 2 here. A slot outside the row is ignored by
                      // SetSocketValue, though its jewel is still handed back below.
                      SetSocketValue(gearId, jewel["slot"].toInt() - 1, Empty);
                      if (containerModel)
                        containerModel->AddJewel(itemId, 1);
                      else
                        MyItems::instance().AddItem(itemId, 1);
                    }
                    // One notice covers the whole gear, sent after the loop, so observers do not
                    // redraw for each jewel or see a half-emptied row.
                    if (count > 0) NotifyGearSocketInfoChanged(gearId);
                    spentTokens(data, "rune_consume", Constant::JewelTokenId::Rune);
                    spentGems(data);
                  }),
                  guard([this, closeAsking](const std::string&, const std::string& code) {
                    refused(code);
                    closeAsking();
                  }));
}

void JewelSocketsManagerImpl::UnlockJewelSocket(int gearId, int socketIndex, bool useStarsilver) {
  // As with removal, a cost of 0 means that starsilver is not used, and then no gems are checked.
  const int cost = useStarsilver ? GetUnlockStarsilverExpense(socketIndex) : 0;
  if (cost > 0 && !Payment::instance().CheckGems(cost))
    return delayCancel(&JewelSocketsManagerImpl::NotifyUnlockCanceled, socketIndex);
  LoomNet::reqWWW(kEndpoint, {{"_ac", "drill"}, {"gearId", gearId}, {"slot", socketIndex + 1}, {"gem", cost}},
                  guard([this, gearId, socketIndex](const Hash& answer) {
                    rowChanged();
                    const Hash data = answer["data"];
                    // A drilled socket opens empty, so there is no jewel to read from the answer
                    // or to move.
                    SetSocketValue(gearId, socketIndex, Empty);
                    NotifyGearSocketInfoChanged(gearId);
                    // Crit sockets use up a different drill from the others, so the socket's index
                    // decides which count goes down.
                    spentTokens(
                        data, "drill_consume",
                        IsCritSocket(socketIndex) ? Constant::JewelTokenId::CirDrill : Constant::JewelTokenId::Drill);
                    spentGems(data);
                  }),
                  guard([this, socketIndex](const std::string&, const std::string& code) {
                    refused(code);
                    NotifyUnlockCanceled(socketIndex);
                  }));
}

// Reads a list of exactly kSockets whole numbers joined by '-', one price per socket, and gives
// nothing when the text is empty, too short, too long or not numeric.
std::optional<std::array<int, JewelSocketsManager::kSockets>> JewelSocketsManagerImpl::ParseGDSArrayValue(
    const std::string& key) {
  const std::string text = GearSysUnlockGDS::instance().GetConditions(key).toText();
  if (text.empty()) return std::nullopt;
  std::array<int, kSockets> values{};
  std::size_t start = 0;
  for (int part = 0; part < kSockets; ++part) {
    // The last part runs to the end of the text. A text with too many parts therefore leaves a '-'
    // inside the last one, where the number stops early and the list is refused.
    const std::size_t end = part + 1 < kSockets ? text.find('-', start) : text.size();
    // No further '-' means that the text has fewer parts than there are sockets.
    if (end == std::string::npos) return std::nullopt;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, values[std::size_t(part)]);
    // A part that is no number makes the whole list unreadable, and so the socket free of that price.
    if (error != std::errc() || stop != last) return std::nullopt;
    // The next part begins after the separator: in a text that starts "5-10-", the first '-' is at
    // 1, so 5 is read and start becomes 2.
    start = end + 1;
  }
  return values;
}

std::optional<int> JewelSocketsManagerImpl::ParseGDSIntValue(const std::string& key) {
  const std::string text = GearSysUnlockGDS::instance().GetConditions(key).toText();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12a" stops at the letter and gives nothing, instead of
  // 12.
  if (text.empty() || error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

int JewelSocketsManagerImpl::entry(const std::optional<std::array<int, kSockets>>& list, int socketIndex) {
  // A list that could not be read, or an index outside it, gives 0, which callers take as no
  // price.
  if (!list || socketIndex < 0 || socketIndex >= kSockets) return 0;
  return (*list)[std::size_t(socketIndex)];
}

int JewelSocketsManagerImpl::GetUnlockConsumerExpense(int socketIndex) {
  // A list that was read is kept for later calls. One that could not be read leaves the optional
  // empty, so the next call tries again.
  if (!unlockRunesNeed) unlockRunesNeed = ParseGDSArrayValue("unlockdrills");
  return entry(unlockRunesNeed, socketIndex);
}

int JewelSocketsManagerImpl::GetUnlockStarsilverExpense(int socketIndex) {
  if (!unlockStarsilverNeed) unlockStarsilverNeed = ParseGDSArrayValue("unlockslotgems");
  return entry(unlockStarsilverNeed, socketIndex);
}

int JewelSocketsManagerImpl::GetPlayerRuneCount() {
  return int(MyItems::instance().countForItem(Constant::JewelTokenId::Rune));
}
int JewelSocketsManagerImpl::GetPlayerDrillCount() {
  return int(MyItems::instance().countForItem(Constant::JewelTokenId::Drill));
}
int JewelSocketsManagerImpl::GetPlayerCirDrillCount() {
  return int(MyItems::instance().countForItem(Constant::JewelTokenId::CirDrill));
}
// What the jewel screens call starsilver is the gem balance that Payment keeps, the same one that
// spentGems takes from.
std::int64_t JewelSocketsManagerImpl::GetPlayerStarsilverCount() { return Payment::instance().DisplayGems(); }

}  // namespace vellgard
