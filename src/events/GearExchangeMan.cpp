/*
 * Handles the claiming of museum events and artifacts, some of which cost pieces of gear that the
 * player picks. The picks sit in selectMap, grouped by gear id, and belong to the current target,
 * so changing the target empties them. The CanClaim methods weigh the target's needs against the
 * picks. A claim then goes out either plain or with the picked gear, after a confirmation if that
 * gear was improved. Success passes the answer to the museum or the artifact and then to the
 * caller; a refusal has the bag and the museum read again.
 */
#include "events/GearExchangeMan.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "events/Museum.h"
#include "events/museum/Artifact.h"
#include "events/museum/EventEntity.h"
#include "gear/GearGDSCS.h"
#include "gear/GearManager.h"
#include "items/PieceItemDetail.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// The value in a skill column that marks the slot as empty; CreateArm skips it.
constexpr int kNoSkill = 20000000;
constexpr int kSkillSlots = 4;

// With no museum present the answer goes no further here, but the claim methods still run the
// caller's callback.
void toMuseum(const Shared<EventEntity>& claimed, const Hash& answer) {
  if (Museum* museum = ServiceLocator::GetMuseum()) museum->OnClaimEventOk(claimed->id, answer, claimed);
}

/// An exchange refused, as one made or sold out on the ruler's other device meanwhile, leaves rows that offer what the
/// realm no longer holds: once the dialog has said why, the bag and then the museum are read again. A lost answer is
/// retried, for the realm may have made the exchange.
ErrorFunc readAgainOnRefusal() {
  return afterRefusalDialog([](const std::string&, const std::string&) {
    UpdateSeed::instance().update_seed_ajax(true,
                                            [] { MenuMgr::Instance().sendNotification(GearExchangeMan::kReadAgain); });
  });
}

}  // namespace

void GearExchangeMan::UpdateTargetEvent(const Shared<EventEntity>& eventEntity) {
  // Setting the same event again keeps the picks, so a screen may call this repeatedly. Passing
  // null always clears them.
  if (TargetEvent && eventEntity && TargetEvent->id == eventEntity->id) return;
  ClearSelection();
  TargetEvent = eventEntity;
}

// Events and artifacts share one selection, so a new artifact also drops what was picked for an
// event, though TargetEvent itself stays set.
void GearExchangeMan::UpdateTargetArtifact(const Shared<Artifact>& artifact) {
  if (TargetArtifact && artifact && TargetArtifact->artifactId == artifact->artifactId) return;
  ClearSelection();
  TargetArtifact = artifact;
}

std::vector<int> GearExchangeMan::GetSelectedGears(int gearGdsId) const {
  const auto found = selectMap.find(gearGdsId);
  return found == selectMap.end() ? std::vector<int>{} : found->second;
}

// The first id names the kind of gear, the second the single piece the player owns.
bool GearExchangeMan::IsGearSelected(int gearGdsId, int gearPlayerId) const {
  const auto found = selectMap.find(gearGdsId);
  return found != selectMap.end() && std::ranges::find(found->second, gearPlayerId) != found->second.end();
}

void GearExchangeMan::ClearAll() {
  ClearSelection();
  TargetEvent = nullptr;
  TargetArtifact = nullptr;
}

bool GearExchangeMan::IsEventNeedExchangeGear(const EventEntity& eventEntity) { return eventEntity.NeedsGear(); }

bool GearExchangeMan::IsArtifactNeedExchangeGear(const Artifact& artifact) { return artifact.NeedsGear(); }

// A gear id without an entry in the selection fails even when the need is 0.
bool GearExchangeMan::enoughChosen(int gearId, std::int64_t need) const {
  const auto found = selectMap.find(gearId);
  return found != selectMap.end() && std::ssize(found->second) >= need;
}

bool GearExchangeMan::CanClaimEvent(const EventEntity& eventEntity) const {
  if (TargetEvent && TargetEvent->id == eventEntity.id) return CanClaimTargetEvent();
  // The picks count for the target alone, so any other event that needs gear is refused here
  // whatever is selected.
  return !IsEventNeedExchangeGear(eventEntity) && eventEntity.canClaim;
}

bool GearExchangeMan::CanClaimTargetEvent() const {
  if (!TargetEvent || !TargetEvent->canClaim) return false;
  // Other pieces are left to canClaim; gear is counted by picks. If gear 7 is needed twice, picks
  // 11 and 12 satisfy it and 11 alone does not.
  return std::ranges::all_of(TargetEvent->pieces, [this](const EventEntity::EventPiece& piece) {
    return !piece.isGear || enoughChosen(piece.id, piece.needNum);
  });
}

bool GearExchangeMan::CanClaimArtifact(const Artifact& artifact) const {
  if (TargetArtifact && TargetArtifact->artifactId == artifact.artifactId) return CanClaimTargetArtifact();
  return !IsArtifactNeedExchangeGear(artifact) && artifact.CanClaim();
}

bool GearExchangeMan::CanClaimTargetArtifact() const {
  if (!TargetArtifact) return false;
  for (const Shared<Piece>& piece : TargetArtifact->pieces) {
    // Gear is judged by what was picked, not by what is owned; other pieces by the owned amount.
    if (piece->isGear ? !enoughChosen(piece->id, piece->need) : piece->own < piece->need) return false;
  }
  return TargetArtifact->CanClaim();
}

bool GearExchangeMan::AreSelectedGearsEnhancedOrUpgraded(const SelectMap& selectMap) {
  const Weaponry& armoury = GearManager::Instance().GearWeaponry();
  for (const auto& [gearId, ids] : selectMap)
    for (const int id : ids) {
      const Shared<Arm> arm = armoury.GetArm(id);
      // A picked piece that the armoury does not hold cannot be judged and does not trigger the
      // warning.
      if (!arm) continue;
      Global::Log(fmt::format("gear {}: star {}, level {}, experience {}", id, arm->StarLevel(), arm->SkillLevel(),
                              arm->Experence()));
      // An arm starts on the experience threshold of its star level, so only experience beyond it was fed to it.
      const int startedWith = GearManager::GetArmExperence(arm->GDSID(), arm->StarLevel());
      // If the star level starts at 300 experience, an arm at 300 counts as untouched and one at
      // 301 as improved. One improved arm is enough to ask.
      if (arm->SkillLevel() > 1 || arm->Experence() > startedWith) return true;
    }
  return false;
}

void GearExchangeMan::ClaimEvent(const Shared<EventEntity>& eventEntity, Answered callback) {
  if (IsEventNeedExchangeGear(*eventEntity)) {
    if (!AreSelectedGearsEnhancedOrUpgraded(selectMap)) return ClaimGearEventAndProcess(eventEntity, callback);
    // The dialog answers later: the shared pointer keeps the event alive until then, while the
    // selection is not captured but read when the player confirms.
    return ShowConfirmDialog([this, eventEntity, callback] { ClaimGearEventAndProcess(eventEntity, callback); });
  }
  ClaimNormalEvent(*eventEntity, [eventEntity, callback](const Hash& answer) {
    toMuseum(eventEntity, answer);
    if (callback) callback(answer);
  });
}

void GearExchangeMan::ClaimGearEventAndProcess(const Shared<EventEntity>& eventEntity, Answered callback) {
  // The picks are cleared only on success, so a refused claim leaves them in place. Clearing comes
  // first, so the museum and the callback already see an empty selection.
  ClaimGearEvent(*eventEntity, selectMap, [this, eventEntity, callback](const Hash& answer) {
    ClearSelection();
    toMuseum(eventEntity, answer);
    if (callback) callback(answer);
  });
}

void GearExchangeMan::ClaimArtifact(const Shared<Artifact>& artifact, Answered callback) {
  if (IsArtifactNeedExchangeGear(*artifact)) {
    if (!AreSelectedGearsEnhancedOrUpgraded(selectMap)) return ClaimGearArtifactAndProcess(artifact, callback);
    return ShowConfirmDialog([this, artifact, callback] { ClaimGearArtifactAndProcess(artifact, callback); });
  }
  ClaimNormalArtifact(*artifact, [artifact, callback](const Hash& answer) {
    // Unlike an event, an artifact takes in the answer itself instead of going through the museum.
    artifact->OnClaimOK(answer);
    if (callback) callback(answer);
  });
}

void GearExchangeMan::ClaimGearArtifactAndProcess(const Shared<Artifact>& artifact, Answered callback) {
  ClaimGearArtifact(*artifact, selectMap, [this, artifact, callback](const Hash& answer) {
    ClearSelection();
    artifact->OnClaimOK(answer);
    if (callback) callback(answer);
  });
}

void GearExchangeMan::ClaimNormalEvent(const EventEntity& eventEntity, const Answered& callback) {
  LoomNet::reqClaimEvent(eventEntity.id, eventEntity.batch, callback, readAgainOnRefusal());
}

void GearExchangeMan::ClaimGearEvent(const EventEntity& eventEntity, const SelectMap& selectMap,
                                     const Answered& callback) {
  LoomNet::reqClaimEventWithGear(eventEntity.id, GenerateIdStrMap(selectMap), callback, readAgainOnRefusal());
}

void GearExchangeMan::ClaimNormalArtifact(const Artifact& artifact, const Answered& callback) {
  LoomNet::ClaimArtifact(artifact.artifactId, int(artifact.batch), callback, readAgainOnRefusal());
}

void GearExchangeMan::ClaimGearArtifact(const Artifact& artifact, const SelectMap& selectMap,
                                        const Answered& callback) {
  LoomNet::ClaimArtifactWithGear(artifact.artifactId, GenerateIdStrMap(selectMap), callback, readAgainOnRefusal());
}

// Writes the picks of each gear id as one comma-separated text: 7 with pieces 11 and 12 becomes
// "11,12". A gear id whose list is empty still gets an entry, with an empty text.
std::map<int, std::string> GearExchangeMan::GenerateIdStrMap(const SelectMap& selectMap) {
  std::map<int, std::string> joined;
  for (const auto& [gearId, ids] : selectMap) {
    std::string& text = joined[gearId];
    for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  }
  return joined;
}

void GearExchangeMan::ShowConfirmDialog(std::function<void()> onOK) {
  MenuMgr& menus = MenuMgr::Instance();
  const Ref<ConfirmDialog> dialog = menus.getConfirmDialog();
  dialog->setShortLayout();
  dialog->setButtonText(Datas::getArString("Common.Continue"), Datas::getArString("Common.Cancel"));
  menus.PushConfirmDialog(
      Datas::getArString("GearExchange.NoticeExchange"), "",
      [onOK = std::move(onOK)] {
        // The dialog is taken off before the action runs, so a menu the action opens is not the
        // one popped.
        MenuMgr::Instance().PopMenu();
        if (onOK) onOK();
      },
      [] { MenuMgr::Instance().PopMenu(); });
}

// Builds an arm from the gear table alone, for a kind of gear and not for a piece the player owns.
Shared<Arm> GearDataFactory::CreateArm(int gearId) {
  const auto value = [gearId](int column) { return Global::INT32(GearGDSCS::GetItemValue(gearId, column)); };
  auto arm = makeShared<Arm>();
  arm->SetGDSID(gearId);
  arm->SetRare(value(1));
  arm->SetCategory(value(2));
  arm->SetAttack(value(15));
  arm->SetHP(value(16));
  arm->SetTroopLimit(value(17));
  for (int position = 0; position < kSkillSlots; ++position) {
    // The four skills sit in columns 7 to 10, so position 2 reads column 9. Empty slots are not
    // closed up: skills in columns 7 and 9 stay at positions 0 and 2.
    const int skill = value(7 + position);
    if (skill == kNoSkill) continue;
    auto armSkill = makeShared<ArmSkill>();
    armSkill->SetPosition(position);
    armSkill->SetID(skill);
    arm->ArmSkills()[position] = armSkill;
  }
  // Level 1 is the level that AreSelectedGearsEnhancedOrUpgraded treats as not upgraded.
  arm->SetSkillLevel(1);
  return arm;
}

}  // namespace vellgard
