#include "events/MoonRuneDataProvider.h"

#include "app/Datas.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "events/MoonDataPhase1.h"
#include "events/RewardLine.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

enum MoonType { kTimedReward = 1, kItemReward = 2 };

}  // namespace

Params MoonRuneDataProvider::PhaseOneParams() {
  const MoonDataPhase1& moon = MoonDataPhase1::instance();
  return {"timedReward", int(kTimedReward), moon.TierId, moon.TaskId, moon.PtId};
}

Params MoonRuneDataProvider::PhaseTwoParams(int eventId, int itemType) {
  return {"itemdReward", int(kItemReward), eventId, itemType};
}

void MoonRuneDataProvider::ClaimPhaseOneReward() {
  static const OkFunc ok = [](const Hash& answer) { OnPhaseOneOk(answer); };
  static const ErrorFunc error = [](const std::string& message, const std::string& code) {
    OnPhaseOneError(message, code);
  };
  LoomNet::ClaimMoonReward(PhaseOneParams(), ok, error);
}

bool MoonRuneDataProvider::ApplyRewards(const Hash& answer) {
  const std::vector<Hash> rewards = answer.child("reward").values();
  if (rewards.empty()) return false;
  std::vector<std::pair<std::int64_t, std::int64_t>> items;
  for (const Hash& reward : rewards) {
    if (reward.size() == 0) continue;
    // The iterator hands out its entry by reference, so it is kept while the entry is read.
    const auto first = reward.begin();
    const std::string key = (*first).key;
    const int id = std::atoi(key.c_str()), count = (*first).node.toInt();
    items.emplace_back(id, count);
    MyItems::instance().AddItem(id, count);
    // A rune that arrives now can be traced at once: its record counted the runes when the seed last listed it.
    for (const auto& [event, rune] : MyItems::instance().moonItemData.GetDataDic())
      if (rune->id == id) rune->quant = int(MyItems::instance().countForItem(id));
  }
  MenuMgr::Instance().PushMessage(Datas::getArString("MoonRune.Result") + " " + rewardLine(items) + ".");
  // A refresh asked for before the claim would offer the full moon or the rune's gift again.
  UpdateSeed::instance().noteChangedHere("moon_runes");
  if (const Hash next = answer.child("m1")) MoonDataPhase1::instance().SyncData(next);
  if (answer.has("itemType")) MyItems::instance().subtractItem(answer.child("itemType").toInt(), 1);
  return true;
}

void MoonRuneDataProvider::OnPhaseOneOk(const Hash& answer) { ApplyRewards(answer); }

void MoonRuneDataProvider::OnPhaseOneError(const std::string& message, const std::string& code) {
  Global::Log("ReqRewardError.errorCode:" + code);
  if (code == "UNKNOWN") return;
  ErrorMgr::instance().PushError("", LoomNet::localError(code));
  // The gift may have been claimed on the ruler's other device, and the moon moved on there: it is read again, so
  // that it does not stand full here for a claim that the realm refuses each time until the next refresh.
  UpdateSeed::instance().update_seed_ajax(true);
}

}  // namespace vellgard
