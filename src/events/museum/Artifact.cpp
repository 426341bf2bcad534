/*
 * Reads a lasting exchange from its server entry, tells whether and how often it can be claimed,
 * and books a claim once the answer is in. The count in each piece is a copy taken from the gear
 * or item stock, so it holds only until that stock changes and resetPieces runs again. OnClaimOK
 * corrects batch from the answer, takes that many rounds of items off the stock and puts batch
 * back to 1. A category sorts its artifacts by CompareTo, which rests on the same counts.
 */
#include "events/museum/Artifact.h"

#include <algorithm>
#include <limits>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "events/Museum.h"
#include "gamedata/assets/TextureType.h"
#include "gear/GearGDSCS.h"
#include "gear/GearManager.h"
#include "items/MyItems.h"
#include "items/PieceItemDetail.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

std::int64_t Artifact::ownedOf(const Piece& piece) {
  return piece.isGear ? GearManager::Instance().GearWeaponry().GetArmsCountByGId(piece.id, false)
                      : MyItems::instance().countForItem(piece.id);
}

// False only for a reward id of 0, and then nothing beyond category and num is set. An optional
// key that is absent leaves its field as it was, so a fresh artifact keeps kNoAvailable.
bool Artifact::initArtifact(const Hash& entry) {
  category = entry.child("rewardItemId").toInt();
  num = entry.child("rewardItemAmount").toInt();
  if (category == 0) return false;
  artifactId = entry.child("eventId").toInt();
  const std::string key = "i" + std::to_string(category);
  icon = Datas::Instance().LoadTileNameFromSetting(key, TextureType::ICON_ITEM);
  if (Museum* museum = ServiceLocator::GetMuseum()) sprite = museum->loadArtifactSprite(category);
  tips = Datas::getItemName(category);
  des = Datas::getItemDesc(category);
  if (entry.has("category")) museumCategory = entry.child("category").toInt();
  if (entry.has("orderIndex")) museumCategoryIndex = entry.child("orderIndex").toInt();

  pieces.clear();
  for (const Hash& exchange : entry.child("exchangings").items()) {
    auto piece = makeShared<Piece>();
    piece->id = exchange["crestId"].toInt();
    if (piece->id == 0) continue;
    piece->isGear = GearGDSCS::IsGear(piece->id);
    piece->need = exchange["amount"].toLong();
    // Needs id and isGear, which decide the stock that is counted.
    piece->own = ownedOf(*piece);
    const std::string pieceKey = "i" + std::to_string(piece->id);
    piece->name = piece->isGear ? GearGDS::GetGearName(piece->id) : Datas::getItemName(piece->id);
    piece->icon = Datas::Instance().LoadTileNameFromSetting(pieceKey, TextureType::ICON_ITEM);
    pieces.push_back(std::move(piece));
  }
  if (entry.has("available")) available = entry.child("available").toInt();
  return true;
}

void Artifact::resetPieces() {
  for (const Shared<Piece>& piece : pieces) piece->own = ownedOf(*piece);
}

std::vector<ArtifactClaimRequireItem> Artifact::ClaimRequireMents() const { return {{"", true}, {"", true}}; }

bool Artifact::CanClaim() const {
  const auto requirements = ClaimRequireMents();
  return std::ranges::all_of(pieces, [](const Shared<Piece>& piece) { return piece->own >= piece->need; }) &&
         std::ranges::all_of(requirements, &ArtifactClaimRequireItem::completed) && available > 0;
}

// The scarcest piece decides: 7 owned at 2 each gives 3, 10 at 5 each gives 2, so the result is 2.
// A need of 0 counts as 0 rounds and avoids the division. Without pieces the int maximum remains,
// and available plays no part.
int Artifact::CanClaimTimes() const {
  std::int64_t times = std::numeric_limits<int>::max();
  for (const Shared<Piece>& piece : pieces) times = std::min(times, piece->need > 0 ? piece->own / piece->need : 0);
  return int(times);
}

int Artifact::CompareTo(const Artifact& other) const {
  // A claimable artifact at index 9 comes before an unclaimable one at index 1; the index decides
  // only when both are alike.
  const bool mine = CanClaim(), theirs = other.CanClaim();
  if (mine != theirs) return mine ? -1 : 1;
  return museumCategoryIndex < other.museumCategoryIndex ? -1 : museumCategoryIndex > other.museumCategoryIndex ? 1 : 0;
}

bool Artifact::NeedsGear() const {
  return std::ranges::any_of(pieces, [](const Shared<Piece>& piece) { return piece->isGear; });
}

void Artifact::OnClaimOK(const Hash& answer) {
  // A refused claim returns here with batch and available unchanged.
  if (!answer || !answer.child("ok").toBool()) return;
  bool corrected = false;
  // Has to come before the pieces are taken off: if 5 rounds were asked and the server grants 3, a
  // piece with a need of 4 loses 12 and not 20.
  if (answer.has("batchCount") && answer.child("batchCount").toLong() != batch) {
    batch = answer.child("batchCount").toLong();
    corrected = true;
    ErrorMgr::instance().PushError("", Global::Format(Datas::getArString("SageTower.BulkExchange_Error"), {batch}));
  }
  if (answer.has("reward")) {
    MuseumImpl::AddLocalItem(answer);
    for (const Shared<Piece>& piece : pieces) {
      // Arms are removed one by one by the ids in the answer, items by number.
      if (piece->isGear)
        MuseumImpl::ConsumeGears(MuseumImpl::ConsumedIds(answer, piece->id));
      else
        MyItems::instance().subtractItem(piece->id, int(batch * piece->need));
    }
    // Follows the subtraction, as counts taken earlier would still include what was given.
    if (Museum* museum = ServiceLocator::GetMuseum()) museum->RefreshAllArtifactRequirePieces();
    if (!corrected) MenuMgr::Instance().PushMessage(Datas::getArString("Common.actionSucess"));
  } else {
    ErrorMgr::instance().PushError("", Global::Format(Datas::getArString("SageTower.BulkExchange_Error"), {0}));
  }
  if (answer.has("available")) available = answer.child("available").toInt();
  batch = 1;
}

void ArtifactCategory::AddArtifact(const Hash& entry) {
  auto artifact = makeShared<Artifact>();
  artifact->initArtifact(entry);
  artifactList.push_back(std::move(artifact));
}

// Artifacts that compare equal keep the order in which they were added. Changed piece counts can
// change the order, which then needs another call.
void ArtifactCategory::Sort() {
  std::ranges::stable_sort(artifactList,
                           [](const Shared<Artifact>& a, const Shared<Artifact>& b) { return a->CompareTo(*b) < 0; });
}

}  // namespace vellgard
