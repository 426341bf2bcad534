/*
 * Keeps the player's jewels as a map from id to count, reports changes to observers and sends
 * combine requests to the server. The base container works on its map alone, while the bag's
 * container also changes MyItems and takes its counts from there. A successful combine is reported
 * to the observers first and then booked through the registered container, or straight into the
 * bag when there is none. After a failed one a refresh is requested, and FollowBag then brings the
 * map in line with the bag.
 */
#include "gear_views/JewelContainerModel.h"

#include <stdexcept>
#include <vector>

#include "app/Datas.h"
#include "app/UpdateSeed.h"
#include "core/constants/Gear.h"
#include "items/InventoryInfo.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {

VG_DESCRIBE(JewelContainerModelBase) {}
VG_DESCRIBE(JewelContainerModelImpl) {}
VG_DESCRIBE(JewelCombineModelBase) {}
VG_DESCRIBE(JewelCombineModel) {}

// The container

std::map<int, JewelUserData>& JewelContainerModelBase::map() {
  // The map is loaded on first use. Both versions of ReloadJewelMap create it before anything
  // else, which the dereference below relies on.
  if (!jewelMap) ReloadJewelMap();
  return *jewelMap;
}

const std::map<int, JewelUserData>& JewelContainerModelBase::GetJewelUserDataList() { return map(); }

void JewelContainerModelBase::ReloadJewelMap() {
  if (!jewelMap) jewelMap.emplace();
}

void JewelContainerModelBase::added(const JewelUserData& entry) {
  notifyObservers(observerList, [&](IJewelContainerModelObserver& observer) { observer.OnAddJewelUserData(entry); });
}
void JewelContainerModelBase::updated(const JewelUserData& entry) {
  notifyObservers(observerList, [&](IJewelContainerModelObserver& observer) { observer.OnUpdateJewelUserData(entry); });
}
void JewelContainerModelBase::destroyed(int jewelId) {
  notifyObservers(observerList,
                  [&](IJewelContainerModelObserver& observer) { observer.OnDestoryJewelUserData(jewelId); });
}

std::optional<JewelUserData> JewelContainerModelBase::DoAddJewel(int jewelId, int count) {
  // Zero and negative counts are refused, so adding cannot be used to take jewels away;
  // DoDestoryJewel has the matching rule.
  if (count < 1) throw std::invalid_argument(kUseDestroy);
  auto& jewels = map();
  if (const auto held = jewels.find(jewelId); held != jewels.end()) {
    held->second.count += count;
    // The result is copied before the observers run, so what they do to the map cannot change what
    // the caller gets.
    const JewelUserData copy = held->second.Clone();
    updated(held->second);
    return copy;
  }
  const auto row = JewelGDS::Instance().GetJewelData(jewelId);
  // An id without a row is not entered, so entries made here have their jewel data.
  if (!row) return std::nullopt;
  const JewelUserData& entry = jewels[jewelId] = {row, count};
  const JewelUserData copy = entry.Clone();
  added(entry);
  return copy;
}

bool JewelContainerModelBase::DoDestoryJewel(int jewelId, int count) {
  if (count < 1) throw std::invalid_argument(kUseAdd);
  auto& jewels = map();
  const auto held = jewels.find(jewelId);
  if (held == jewels.end()) return false;
  // With 5 held, taking 3 leaves 2 and reports an update; taking 5 or 9 removes the entry and
  // reports it destroyed. The map is changed before the report, so observers see the new state.
  const int left = held->second.count - count;
  if (left < 1) {
    jewels.erase(held);
    destroyed(jewelId);
  } else {
    held->second.count = left;
    updated(held->second);
  }
  return true;
}

// The bag's jewels

void JewelContainerModelImpl::ReloadJewelMap() {
  if (!jewelMap) jewelMap.emplace();
  // The map is rebuilt from nothing and no observer is told. FollowBag is the way to take over the
  // bag's counts with reports.
  jewelMap->clear();
  auto& items = MyItems::instance();
  for (const auto& record : items.GetListReference(Constant::ItemCategory::Jewel)) {
    if (!record) continue;
    const int count = int(items.countForItem(record->id));
    if (count < 1) continue;
    if (const auto row = JewelGDS::Instance().GetJewelData(record->id)) (*jewelMap)[row->id] = {row, count};
  }
}

// Compares the map with the bag in three steps: changed counts, vanished jewels, new jewels. If
// the map is first loaded by this call, it already matches the bag and there is nothing to report.
void JewelContainerModelImpl::FollowBag() {
  auto& jewels = map();
  auto& items = MyItems::instance();
  std::vector<int> gone;
  for (auto& [id, entry] : jewels) {
    const int count = int(items.countForItem(id));
    if (count < 1) {
      // Erasing here would invalidate the iterator of the running loop, so the ids are collected
      // and removed afterwards.
      gone.push_back(id);
    } else if (count != entry.count) {
      entry.count = count;
      updated(entry);
    }
  }
  for (const int id : gone) {
    jewels.erase(id);
    destroyed(id);
  }
  for (const auto& record : items.GetListReference(Constant::ItemCategory::Jewel)) {
    const int count = record ? int(items.countForItem(record->id)) : 0;
    // Jewels already in the map were dealt with above. The test also keeps a second record of the
    // same id from being reported as new again.
    if (count < 1 || jewels.contains(record->id)) continue;
    if (const auto row = JewelGDS::Instance().GetJewelData(record->id)) added(jewels[row->id] = {row, count});
  }
}

std::optional<JewelUserData> JewelContainerModelImpl::DoAddJewel(int jewelId, int count) {
  if (count < 1) throw std::invalid_argument(kUseDestroy);
  // The map is read from the bag before the bag grows, or the new jewels would be counted twice.
  map();
  // With 5 in the bag and 2 added, the map holds 5, the bag goes to 7 and the base adds 2 to reach
  // 7. A map first loaded after this line would start at 7 and end at 9.
  MyItems::instance().AddItem(jewelId, count);
  return JewelContainerModelBase::DoAddJewel(jewelId, count);
}

bool JewelContainerModelImpl::DoDestoryJewel(int jewelId, int count) {
  if (count < 1) throw std::invalid_argument(kUseAdd);
  auto& jewels = map();
  auto& items = MyItems::instance();
  items.subtractItem(jewelId, count);
  // The bag is the reference: the entry takes its count from there.
  const int left = int(items.countForItem(jewelId));
  const auto held = jewels.find(jewelId);
  // The destroyed report goes out even if the map had no entry, because the bag decides. If the
  // bag still has some and the map has none, the last branch enters the jewel with the bag's
  // count.
  if (left < 1) {
    if (held != jewels.end()) jewels.erase(held);
    destroyed(jewelId);
  } else if (held != jewels.end()) {
    held->second.count = left;
    updated(held->second);
  } else if (const auto row = JewelGDS::Instance().GetJewelData(jewelId)) {
    added(jewels[jewelId] = {row, left});
  }
  return false;
}

// Combining

void JewelCombineModelBase::RegisterContainerModel(IJewelContainerModel* container) {
  // One container at a time: registering the same one again is harmless, but a different one, or
  // null, throws until the current one is unregistered.
  if (containerModel && container != containerModel) throw std::logic_error("More than one provider registered");
  containerModel = container;
}

void JewelCombineModelBase::UnRegisterContainerModel(IJewelContainerModel* container) {
  // A container that is not the registered one is ignored, so a late call cannot remove its
  // successor.
  if (container == containerModel) containerModel = nullptr;
}

void JewelCombineModel::OnJewelCombine(const JewelRow& data, int count) {
  if (!data) return;
  // The jewel is named by kind and level, not by id; the ids made and used come back in the
  // answer.
  LoomNet::reqWWW(
      "gearJewel.php", {{"_ac", "combine"}, {"typeId", data->category}, {"lv", data->level}, {"num", count}},
      [life = engine::Lifeline(this), this](const Hash& answer) {
        if (life) return ApplyCombineAnswer(answer);
        // The screen has closed; the bag still learns what the realm made and used.
        applyToBag(answer["data"]);
      },
      // A lost answer is retried rather than taken for a refusal: the realm may have combined already.
      guard([this, data, count](const std::string&, const std::string& code) {
        ErrorMgr::instance().PushError("", LoomNet::localError(code));
        // Observers get the requested count here, while on success they get the count that was
        // made.
        notifyObservers(observerList,
                        [&](IJewelCombineModelObserver& observer) { observer.OnJewelCombineFailed(data, count); });
        // The ruler's other device may have used the jewels meanwhile: the refresh brings the bag as the realm holds
        // it, and the board counts what is left.
        UpdateSeed::instance().update_seed_ajax(true, guard([this] {
                                                  // The container is tested when the refresh returns,
                                                  // since it may have been unregistered in the
                                                  // meantime.
                                                  if (containerModel) containerModel->FollowBag();
                                                }));
      }));
}

void JewelCombineModel::ApplyCombineAnswer(const Hash& answer) {
  const Hash result = answer["data"];
  const int made = result["itemId"].toInt(), madeCount = result["num"].toInt();
  const int used = result["useItem"].toInt(), usedCount = result["useNum"].toInt();
  const JewelRow source = JewelGDS::Instance().GetJewelData(used);
  // Observers hear of the success before the container changes, so counts they read from it at
  // this point are still the old ones. The source is the jewel used up, and is null if the answer
  // names no known one.
  notifyObservers(observerList,
                  [&](IJewelCombineModelObserver& observer) { observer.OnJewelCombineSucceed(source, madeCount); });
  if (!containerModel) return applyToBag(result);
  // The tests skip ids and counts that are missing or zero. For 3 jewels combined into 1, the
  // first line books 1 of the new id and the second takes 3 of the old.
  if (made > 0 && madeCount > 0) containerModel->AddJewel(made, madeCount);
  if (used > 0 && usedCount > 0) containerModel->DestoryJewel(used, usedCount);
}

// Books the answer without a container map or observers, which is why it also serves after the
// screen has closed.
void JewelCombineModel::applyToBag(const Hash& result) {
  auto& items = MyItems::instance();
  if (result["itemId"].toInt() > 0 && result["num"].toInt() > 0)
    items.AddItem(result["itemId"].toInt(), result["num"].toInt());
  if (result["useItem"].toInt() > 0 && result["useNum"].toInt() > 0)
    items.subtractItem(result["useItem"].toInt(), result["useNum"].toInt());
}

}  // namespace vellgard
