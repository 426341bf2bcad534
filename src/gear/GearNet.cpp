#include "gear/GearNet.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "engine/runtime/Clock.h"
#include "gear/GearManager.h"
#include "gear/GearSysController.h"
#include "gear_views/GearData.h"
#include "gear_views/JewelSocketsManager.h"
#include "mail/GearReport.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

template <class T>
bool holds(const std::deque<std::weak_ptr<T>>& queue, const Shared<T>& record) {
  return std::ranges::any_of(queue, [&record](const auto& queued) { return queued.lock() == record; });
}

template <class T>
Shared<T> takeFirst(std::deque<std::weak_ptr<T>>& queue) {
  while (!queue.empty()) {
    auto record = queue.front().lock();
    queue.pop_front();
    if (record) return record;
  }
  return nullptr;
}

/// The unique ids of what a knight wears, on his record or in a save's answer.
std::set<int> wornNow(const Knight& knight) {
  std::set<int> uids;
  for (const auto& arm : knight.Arms())
    if (arm) uids.insert(arm->PlayerID());
  return uids;
}

std::set<int> wornIn(const Hash& slots) {
  std::set<int> uids;
  for (int slot = 1; slot <= Constant::Gear::ArmPositionNumber; ++slot)
    if (const int uid = slots.child(fmt::format("p{}", slot)).toInt(); uid != 0) uids.insert(uid);
  return uids;
}

/// One of the arm's saves has its answer.
void answered(std::map<int, int>& inFlight, int uniqId) {
  if (const auto found = inFlight.find(uniqId); found != inFlight.end() && --found->second <= 0) inFlight.erase(found);
}

/// The bag takes back each stone that a slot gave up to what the realm holds, and gives up each that it took back.
void giveBackStones(const std::vector<std::pair<int, int>>& changes) {
  for (const auto& [was, now] : changes) {
    if (GearManager::IsStoneIDLegal(now)) GearManager::AddItem(now, 1);
    if (GearManager::IsStoneIDLegal(was)) GearManager::SubstractItem(was, 1);
  }
}

void giveBackStones(Arm& arm) { giveBackStones(Weaponry::RestoreStones(arm)); }

int currentCity() { return GameMain::exists() ? GameMain::instance().getCurCityId() : 0; }

}  // namespace

void GearNet::knightGearList() {
  LoomNet::knightGearList([this, life = engine::Ref<GearNet>(this)](const Hash& answer) {
    if (life) getArmsListOK(answer);
  });
}

void GearNet::followRevision(const std::string& revision) {
  if (revision.empty() || knownRevision.empty() || revision == knownRevision || askingAgain || !quiet()) return;
  askingAgain = true;
  const engine::Ref<GearNet> life(this);
  LoomNet::knightGearList(
      [this, life](const Hash& answer) {
        if (!life) return;
        askingAgain = false;
        // A gear screen opened meanwhile holds the arms that it shows: a later refresh asks again.
        if (quiet()) takeArmsAgain(answer);
      },
      // A later refresh asks again.
      hearingLostAnswers([this, life](const std::string&, const std::string&) {
        if (life) askingAgain = false;
      }));
}

bool GearNet::quiet() const {
  static constexpr const char* screens[]{"GearMenu",    "ArmMenu",        "ArmPolishMenu",   "ArmJumpPage",
                                         "SkillPolish", "BlackSmithMenu", "GearPackAddMenu", "ArmSelectionConfirmPage"};
  if (!knights.empty() || !inFlight.empty() || !resend.empty() || !mounts.empty() || !mountsInFlight.empty())
    return false;
  const MenuMgr& menus = MenuMgr::Instance();
  if (std::ranges::any_of(screens, [&](const char* screen) { return menus.hasMenuByName(screen); })) return false;
  const auto& gearKnights = GearManager::Instance().GearKnights().GetKnights();
  return std::ranges::none_of(gearKnights,
                              [](const auto& entry) { return entry.second && entry.second->IsArmChanged(); });
}

void GearNet::takeArmsAgain(const Hash& answer) {
  Weaponry& weaponry = GearManager::Instance().GearWeaponry();
  // The list that a change of this device's own made is the one held here already.
  if (weaponry.Seed() && weaponry.Seed().child("gearList").toJson() == answer.child("gearList").toJson() &&
      weaponry.Seed().child("capacity").toInt() == answer.child("capacity").toInt()) {
    knownRevision = answer.child("gearRevision").toText();
    return;
  }
  std::set<int> marked;
  for (const auto& arm : weaponry.GetArms())
    if (arm && arm->IsNew()) marked.insert(arm->PlayerID());
  for (const auto& [knightId, knight] : GearManager::Instance().GearKnights().GetKnights())
    if (knight)
      for (const auto& arm : Knight::Slots(knight->Arms()))
        if (arm) knight->RemoveArm(arm);
  getArmsListOK(answer);
  for (const int uid : marked)
    if (const auto arm = weaponry.GetArm(uid)) arm->SetIsNew(true);
  MenuMgr::Instance().UpdateData();
}

void GearNet::requestJewelOnGearList() { JewelSocketsManager::Instance().Reload(); }

void GearNet::EnKnightQueue(const Shared<Knight>& knight) {
  if (knight && !holds(knights, knight)) knights.push_back(knight);
}

void GearNet::SaveNow() {
  if (const auto knight = takeFirst(knights)) save(knight);
}

void GearNet::save(const Shared<Knight>& knight) {
  const int knightId = knight->KnightID();
  // The realm may take two requests in either order, so a knight's next save waits for the last one's answer and
  // then sends his slots as they are by then; a save that nobody answers holds up no other past its time-out.
  if (const auto sending = inFlight.find(knightId); sending != inFlight.end()) {
    if (!overdue(sending->second)) {
      sending->second.next = knight;
      return;
    }
    inFlight.erase(sending);
  }
  inFlight.emplace(knightId, Sending{engine::clock::time(), {}});
  // The slots as they are sent, which is what the realm confirms if it takes the save.
  const std::set<int> sent = wornNow(*knight);
  const engine::Ref<GearNet> life(this);
  const std::weak_ptr<Knight> record = knight;
  LoomNet::KnightGearSave(
      knight.get(), confirmedSlots(knightId),
      [this, life, knightId, sent, record](const Hash& answer) {
        if (!life) return;
        const std::set<int> worn = answer.has("wears") ? wornIn(answer.child("wears")) : sent;
        confirmWear(knightId, worn);
        // The realm kept what another device of the ruler's put in a slot that was not changed here: he shows it,
        // unless the player has changed him again since, whose save then goes with what he wears now.
        if (const auto shown = record.lock(); shown && worn != sent && wornNow(*shown) == sent) RestoreWear(knightId);
        gearKnightSave(answer);
        saved(knightId);
      },
      // The save queue sends a lost save again itself.
      hearingLostAnswers([this, life, knightId](const std::string& text, const std::string& code) {
        if (!life) return;
        gearKnightUnSave(text, code);
        // A refusal means that the realm kept what he wore. An answer that was lost, or could not be read, may have
        // been taken or not: he keeps what he wears on screen, and his slots go again.
        if (code == LoomNet::NET_ERROR || code == LoomNet::CLIENT_EXCEPTION) {
          if (std::ranges::find(resend, knightId) == resend.end()) resend.push_back(knightId);
        } else if (!code.empty()) {
          RestoreWear(knightId);
        }
        saved(knightId);
      }));
}

bool GearNet::overdue(const Sending& sending) {
  return engine::clock::time() - sending.since > LoomNet::TIME_OUT_DURATION + kAnswerGrace;
}

void GearNet::saved(int knightId) {
  const auto sent = inFlight.find(knightId);
  if (sent == inFlight.end()) return;
  const auto next = sent->second.next.lock();
  inFlight.erase(sent);
  if (next) save(next);
}

void GearNet::EnMountQueue(const Shared<Arm>& arm) {
  // Only an arm that the realm knows by its id is sent: a tutorial's practice arm, whose id is below zero, is the
  // client's alone.
  if (arm && arm->PlayerID() > 0 && !holds(mounts, arm)) mounts.push_back(arm);
}

void GearNet::Update() { Update(engine::clock::deltaTime()); }

void GearNet::Update(double seconds) {
  time_ += seconds;
  if (time_ < Constant::Gear::NetInterval) return;
  time_ = 0;
  for (const auto& [knightId, sending] : inFlight)
    if (overdue(sending) && !sending.next.expired()) {
      saved(knightId);
      break;
    }
  if (const auto arm = takeFirst(mounts)) knightGearMount(arm);
  if (!resend.empty()) {
    const int knightId = resend.front();
    resend.pop_front();
    if (const auto knight = GearManager::Instance().GearKnights().GetKnight(knightId)) save(knight);
  }
}

void GearNet::ClearQueues() {
  knights.clear();
  inFlight.clear();
  resend.clear();
  mounts.clear();
  mountsInFlight.clear();
  leaving.clear();
  time_ = 0;
}

void GearNet::knightGearMount(const Shared<Arm>& arm) {
  if (!arm || arm->ArmSkills().empty()) return;
  const int count = int(arm->ArmSkills().size());
  std::vector<int> stones;
  for (int position = 0; position < count; ++position) {
    const auto skill = arm->SkillAt(position);
    if (!skill) return;
    stones.push_back(skill->Stone());
  }
  // What the realm last confirmed in each socket, so that it keeps what another device set in those not changed here.
  std::vector<int> read(stones.size(), 0);
  for (const Hash& entry : arm->Seed().child("s").values())
    if (const int position = entry.child("p").toInt() - 1; position >= 0 && position < count)
      read[std::size_t(position)] = entry.child("s").toInt();
  const engine::Ref<GearNet> life(this);
  const int uniqId = arm->PlayerID();
  const std::weak_ptr<Arm> sent = arm;
  ++mountsInFlight[uniqId];
  // The queue sends this up to a tick after the stones were set, over whatever screen the player has gone on to: it
  // must not put up the waiting cover there, which would swallow the tap in progress.
  LoomNet::knightGearMount(
      uniqId, stones,
      [this, life, uniqId, sent, stones](const Hash& answer) {
        if (!life) return;
        answered(mountsInFlight, uniqId);
        if (const auto arm = sent.lock()) MountOK(arm, stones, answer.child("stones"));
        settleLeaving(uniqId);
      },
      // A refusal puts the stones back as the realm last confirmed them, over whatever screen is up, with no dialog.
      // An answer that was lost, or could not be read, may have been taken or not: the stones stay as the player set
      // them and go again at a later tick, which the realm takes as no change if it had them already.
      hearingLostAnswers([this, life, uniqId, sent](const std::string&, const std::string& code) {
        if (!life) return;
        answered(mountsInFlight, uniqId);
        if (code == LoomNet::NET_ERROR || code == LoomNet::CLIENT_EXCEPTION) {
          // An arm that has left goes nowhere again: the bag stays as the player left it.
          if (const auto gone = leaving.find(uniqId); gone != leaving.end()) {
            if (!mountPending(uniqId)) leaving.erase(gone);
          } else if (const auto arm = sent.lock()) {
            EnMountQueue(arm);
          }
        } else if (!mountPending(uniqId)) {
          MountError(uniqId);
          leaving.erase(uniqId);
        }
      }),
      true, read);
}

void GearNet::ArmLeaves(const Shared<Arm>& arm) {
  if (!arm) return;
  std::erase_if(mounts, [&arm](const auto& queued) {
    const auto held = queued.lock();
    return !held || held == arm;
  });
  const int uniqId = arm->PlayerID();
  if (mountPending(uniqId))
    leaving[uniqId] = arm;
  else
    giveBackStones(*arm);
}

void GearNet::settleLeaving(int uniqId) {
  const auto gone = leaving.find(uniqId);
  if (gone == leaving.end() || mountPending(uniqId)) return;
  giveBackStones(*gone->second);
  leaving.erase(gone);
}

bool GearNet::mountPending(int uniqId) const {
  const auto flying = mountsInFlight.find(uniqId);
  return (flying != mountsInFlight.end() && flying->second > 0) ||
         std::ranges::any_of(mounts, [uniqId](const auto& queued) {
           const auto arm = queued.lock();
           return arm && arm->PlayerID() == uniqId;
         });
}

void GearNet::knightGearUnlockSkill(int uniqId, const std::string& ids) {
  const engine::Ref<GearNet> life(this);
  // Only a refusal reaches the tab: a lost answer is retried, for the realm may have levelled the arm already.
  // Without the tab the standard dialogs tell of both.
  ErrorFunc onError = OnUnLockNotOK;
  LoomNet::knightGearUnlockSkill(
      uniqId, {ids}, currentCity(),
      [this, life](const Hash& answer) {
        if (!life) return;
        UnlockOK(answer);
        // An answer that names no arm, or lacks its experience, levels nothing; the material may be sent again.
        if (OnUnLockAnswered) OnUnLockAnswered();
      },
      onError);
}

void GearNet::confirmWear(int knightId, const std::set<int>& uids) {
  // An arm that the realm moves to this knight leaves whoever wore it before.
  for (auto& [other, worn] : confirmedWear)
    if (other != knightId)
      for (const int uid : uids) worn.erase(uid);
  confirmedWear[knightId] = uids;
}

std::vector<int> GearNet::confirmedSlots(int knightId) {
  std::vector<int> slots(Constant::Gear::ArmPositionNumber, 0);
  const Weaponry& weaponry = GearManager::Instance().GearWeaponry();
  for (const int uid : confirmedWear[knightId])
    if (const auto arm = weaponry.GetArm(uid); arm && arm->Category() >= 1 && arm->Category() <= int(slots.size()))
      slots[arm->Category() - 1] = uid;
  return slots;
}

void GearNet::RestoreWear(int knightId) {
  auto& gear = GearManager::Instance();
  const auto knight = gear.GearKnights().GetKnight(knightId);
  if (!knight) return;
  Weaponry& weaponry = gear.GearWeaponry();
  const std::set<int>& confirmed = confirmedWear[knightId];
  // What he wears that the realm did not confirm goes back to its confirmed wearer, when that slot is free, or to
  // storage.
  const Knight::Slots worn = knight->Arms();
  for (const auto& arm : worn) {
    if (!arm || confirmed.contains(arm->PlayerID())) continue;
    gear.RemoveArm(arm, knight);
    for (const auto& [other, theirs] : confirmedWear) {
      const auto wearer =
          other != knightId && theirs.contains(arm->PlayerID()) ? gear.GearKnights().GetKnight(other) : nullptr;
      if (wearer && !wearer->GetArm(arm->Category())) gear.PutArm(arm, wearer);
    }
  }
  // What the realm has him wear comes back to him, from whoever holds it on screen.
  for (const int uid : confirmed) {
    const auto arm = weaponry.GetArm(uid);
    if (!arm || knight->GetArm(arm->Category()) == arm) continue;
    if (arm->IsArmed())
      if (const auto holder = gear.GearKnights().GetKnight(arm->KnightID())) gear.RemoveArm(arm, holder);
    if (const auto inSlot = knight->GetArm(arm->Category())) gear.RemoveArm(inSlot, knight);
    gear.PutArm(arm, knight);
  }
  // The gear screens show him again as he is.
  auto& shown = GearData::Instance();
  if (!shown.HasKnightSequence()) return;
  if (const auto front = shown.CurrentKnight(); front && front->KnightID() == knightId)
    shown.SetCurrentIndex(shown.CurrentKnightIndex());
}

void GearNet::getArmsListOK(const Hash& answer) {
  if (auto* gates = ServiceLocator::GetGearSysController())
    gates->IsShowGeneralMenuIcon(answer.child("fte").toInt() != 0);
  GearManager::RareNotice = answer.child("rareNotice").toInt();
  knownRevision = answer.child("gearRevision").toText();
  Weaponry& weaponry = GearManager::Instance().GearWeaponry();
  weaponry.Clear();
  weaponry.Parse(answer);
  // The arms may have changed under their sockets.
  JewelSocketsManager::Instance().ListOutdated();
  confirmedWear.clear();
  for (const auto& arm : weaponry.GetArms())
    if (arm && arm->IsArmed()) confirmedWear[arm->KnightID()].insert(arm->PlayerID());
  GearReport::Instance().Init();
}

void GearNet::gearKnightSave(const Hash& answer) {
  // What the arms' wearers now are; stones set meanwhile are not the wear save's to confirm.
  GearManager::Instance().GearWeaponry().SynWear();
  // What the knights' gear now gives them, as the realm counts it.
  if (const Hash knights = answer["knights"]) UpdateSeed::instance().addKnights(knights);
}

void GearNet::gearKnightUnSave(const std::string& /*text*/, const std::string& code) {
  if (code.empty()) return;
  ErrorMgr::instance().PushError("", LoomNet::localError(code));
}

void GearNet::MountOK(const Shared<Arm>& arm, const std::vector<int>& sent, const Hash& held) {
  if (!arm) return;
  // What the realm holds now: what this save sent, or a stone that another device of the ruler's set in a socket not
  // changed here. Only a socket that still shows what was sent takes it; a stone set since waits for its own save.
  std::vector<int> confirmed = sent;
  bool kept = false;
  for (int position = 0; held && position < int(confirmed.size()); ++position) {
    const Hash stone = held.child(fmt::format("slot_{}", position));
    if (!stone.hasValue()) continue;
    const int realm = GearManager::IsStoneIDLegal(stone.toInt()) ? stone.toInt() : 0;
    const int mine = GearManager::IsStoneIDLegal(sent[std::size_t(position)]) ? sent[std::size_t(position)] : 0;
    if (realm == mine) continue;
    confirmed[std::size_t(position)] = realm;
    if (const auto skill = arm->SkillAt(position); skill && skill->Stone() == sent[std::size_t(position)]) {
      skill->SetStone(realm);
      kept = true;
    }
  }
  arm->SynStones(confirmed);
  // The stone tab shows the arm as it is; the bag comes with the next refresh.
  auto& shown = GearData::Instance();
  if (const auto front = shown.CurrentArm(); kept && front == arm) shown.OnArmChanged(arm, arm);
}

void GearNet::MountError(int uniqId) {
  auto& gear = GearManager::Instance();
  // The realm kept its bag as it was: what the refused stones took from it, and what they put back, are undone.
  if (const auto gone = leaving.find(uniqId); gone != leaving.end())
    giveBackStones(*gone->second);
  else
    giveBackStones(gear.GearWeaponry().RestoreStones(uniqId));
  // The stone tab shows the arm again as it is.
  auto& shown = GearData::Instance();
  if (const auto arm = shown.CurrentArm(); arm && arm->PlayerID() == uniqId) shown.OnArmChanged(arm, arm);
}

void GearNet::UnlockOK(const Hash& answer) {
  try {
    if (!answer.has("uniqId") || !answer.has("currentExp")) return;
    const auto arm = GearManager::Instance().GearWeaponry().GetArm(answer.child("uniqId").toInt());
    if (!arm) return;
    const int experience = answer.child("currentExp").toInt();
    const bool hasLevel = answer.has("currentLevel");
    const int level = hasLevel ? answer.child("currentLevel").toInt() : 0;
    // The level-up tab takes the answer while its menu is open, in front or under a pop-up that opened over it by
    // itself meanwhile, such as a new level's: the material that the realm melted must leave its list either way.
    if (OnUnLockOK && MenuMgr::Instance().hasMenuByName("ArmMenu"))
      OnUnLockOK(arm->PlayerID(), arm->Experence(), experience, level, arm->StarLevel());
    if (hasLevel) arm->SetStarLevel(level);
    arm->SetExperence(experience);
    if (answer.has("toExp")) arm->SetToExperence(answer.child("toExp").toInt());
    // The might that the new level brings is the realm's to count.
    if (answer.has("updateSeed")) UpdateSeed::instance().update_seed(answer.child("updateSeed"));
    // A worn arm changes what its knight brings to battle.
    if (answer.has("knights")) UpdateSeed::instance().addKnights(answer.child("knights"));
    MenuMgr::Instance().sendNotification(kUpdateEnhanceTab);
  } catch (const std::exception& failure) {
    Global::Log(failure.what());
    LoomNet::reportErrorToServer("CLIENT_EXCEPTION", {}, "", std::string(failure.what()) + "  0000000000 UnlockOK  ",
                                 true);
  }
}

}  // namespace vellgard
