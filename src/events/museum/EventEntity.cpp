/*
 * Holds one exchange event as read from its server entry and keeps track of whether it can be
 * claimed. canClaim is a stored answer: initEvent works it out, resetEvent does so again from
 * fresh stock counts, and resetChangeQuanlity can only turn it off. It is true while no piece is
 * short and the claims made are below the limit. Two static helpers find the category of an id and
 * the picture for a category.
 */
#include "events/museum/EventEntity.h"

#include <algorithm>
#include <limits>

#include "app/Datas.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "gamedata/tables/MystryChestControl.h"
#include "gear/GearManager.h"
#include "gear/GearTables.h"
#include "items/MyItems.h"
#include "items/PieceItemDetail.h"

namespace vellgard {
namespace {

using QVR::DataTable::MystryChestControl;

std::string iconOf(int id) {
  return Datas::Instance().LoadTileNameFromSetting("i" + std::to_string(id), TextureType::ICON_ITEM);
}

}  // namespace

// Carries over the id, the kind and the counts only; the name and the icon are not filled in.
Shared<Piece> EventEntity::EventPiece::ToPiece() const {
  auto piece = makeShared<Piece>();
  piece->id = id;
  piece->own = ownNum;
  piece->need = needNum;
  piece->isGear = isGear;
  return piece;
}

void EventEntity::EventPiece::recount() {
  ownNum = isGear ? GearManager::Instance().GearWeaponry().GetArmsCountByGId(id, false)
                  : MyItems::instance().countForItem(id);
}

bool EventEntity::initEvent(const Hash& entry) {
  id = entry["eventId"].toInt();
  startTime = entry["startUnixtime"].toLong();
  // A server end of 1000 becomes 940.
  endTime = entry["endUnixtime"].toLong() - kEndMargin;
  const int series = entry.child("seriesId").toInt();
  // A seriesId of 0 counts as no series, and the series fields then keep what they held.
  isSeries = entry.has("seriesId") && series > 0;
  if (isSeries) {
    seriesId = series;
    seriesPhase = entry.child("seriesPhase").toInt();
    seriesUnlockReq = entry.child("seriesUnlockReq").toInt();
  }
  const Hash reward = entry.child("rewardItemId");
  // The id, times and series are set by now, but pieces and canClaim are not, so the event has no
  // usable claim state.
  if (!reward || !reward.hasValue()) return false;
  itemId = reward.toInt();
  itemNum = entry.child("rewardItemAmount").toInt();
  itemCategary = getCategary(itemId);
  itemTexture = iconOf(itemId);
  if (entry.has("eventName")) eventName = entry.child("eventName").toText();
  // Without a rewardLimit the limit is 0, and the check at the end then keeps canClaim false,
  // since 0 >= 0.
  limitQuantity = entry.has("rewardLimit") ? entry.child("rewardLimit").toInt() : 0;
  changedQuantity = entry.has("rewardCount") ? entry.child("rewardCount").toInt() : 0;
  if (entry.has("available")) available = entry.child("available").toInt();

  canClaim = true;
  pieces.clear();
  for (const Hash& exchange : entry.child("exchangings").items()) {
    EventPiece piece;
    piece.id = exchange["crestId"].toInt();
    piece.isGear = GearGDSCS::IsGear(piece.id);
    // Needs id and isGear, and must precede IsEnough, which compares the counts.
    piece.recount();
    piece.needNum = exchange["amount"].toLong();
    piece.categary = getCategary(piece.id);
    piece.texturePath = iconOf(piece.id);
    if (!piece.IsEnough()) canClaim = false;
    pieces.push_back(std::move(piece));
  }
  if (changedQuantity >= limitQuantity) canClaim = false;
  return true;
}

// Starts from true again, so pieces gained since the last count can reopen the event.
void EventEntity::resetEvent() {
  canClaim = true;
  for (EventPiece& piece : pieces) {
    piece.recount();
    if (!piece.IsEnough()) canClaim = false;
  }
  if (changedQuantity >= limitQuantity) canClaim = false;
}

// With 8 of 10 claims made, a batch of 2 brings the count to 10 and closes the event. The pieces
// are not recounted here; that takes resetEvent.
void EventEntity::resetChangeQuanlity() {
  changedQuantity += batch;
  if (changedQuantity >= limitQuantity) canClaim = false;
}

int EventEntity::CanClaimTimes() const {
  std::int64_t times = std::numeric_limits<int>::max();
  for (const EventPiece& piece : pieces) times = std::min(times, piece.needNum > 0 ? piece.ownNum / piece.needNum : 0);
  // Pieces for 3 rounds with 8 of 10 claims made give 2. Without pieces the rest of the limit
  // decides alone.
  return int(std::min<std::int64_t>(times, std::int64_t(limitQuantity) - changedQuantity));
}

bool EventEntity::NeedsGear() const {
  return std::ranges::any_of(pieces, [](const EventPiece& piece) { return piece.isGear; });
}

// The first match wins: gear, mystery chest, level chest, then the category in the item's own row.
// An id without such a row or category gives 0.
int EventEntity::getCategary(int itemId) {
  if (GearGDSCS::IsGear(itemId)) return kGearCategory;
  const MystryChestControl& chests = MystryChestControl::Instance();
  if (chests.IsMystryChest(itemId)) return kMysteryChest;
  if (chests.IsLevelChest(itemId)) return kLevelChest;
  const Hash row = Datas::Instance().itemlist().at("i" + std::to_string(itemId));
  return row && row.has("category") ? row.child("category").toInt() : 0;
}

// Only the three chest categories are checked for an existing tile and can end in the fallback;
// any other returns the item's picture directly.
std::string EventEntity::getTexturePath(int categary, int id) {
  constexpr int kChest = 5;
  constexpr char kFallback[] = "i10005";
  const MystryChestControl& chests = MystryChestControl::Instance();
  std::string name;
  if (categary == kChest)
    name = "i" + std::to_string(id);
  else if (categary == kLevelChest)
    name = chests.GetLevelChestImage(id);
  else if (categary == kMysteryChest)
    name = chests.GetChestImage(id);
  else
    return Datas::Instance().itemPicture(id);
  return TextureMgr::instance().IsTileExist(name) ? name : kFallback;
}

}  // namespace vellgard
