// The alliance bosses inside the campaign: the maps on which they stand, the list of the alliance's bosses with the
// attack cool-downs, and the rewards that wait to be claimed. All of it comes from the realm.
#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "pve/PVEManager.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

// Gives an absent block an empty key list, so callers can search the result without testing the
// block first.
std::vector<std::string> keysOf(const Hash& block) { return block ? block.keys() : std::vector<std::string>{}; }

}  // namespace

// The lists hold level ids written as text, put there by TryToIncreaseAllianceBossLevel. A type
// that is neither Elite nor Normal gets the Epic list. What comes back is a reference to the
// member itself, and that method relies on this to append to it.
const std::vector<std::string>& PVEManager::GetAllianceBossMapListByCampaignType(int type) const {
  if (type == CampaignType::Elite) return allianceBossMapList_Elite;
  if (type == CampaignType::Normal) return allianceBossMapList_Normal;
  return allianceBossMapList_Epic;
}

// Turns the map id into its boss level through AllianceBossLevelOf and notes that level once: a
// repeated report of the same map finds the id already listed and adds nothing. The const_cast
// lets this non-const method reuse the const getter's choice of list, so a copy returned by the
// getter would lose the new id.
void PVEManager::TryToIncreaseAllianceBossLevel(int mapId, int type) {
  auto& list = const_cast<std::vector<std::string>&>(GetAllianceBossMapListByCampaignType(type));
  const std::string id = std::to_string(AllianceBossLevelOf(mapId));
  if (std::ranges::find(list, id) == list.end()) list.push_back(id);
}

// The level is listed before the chapter is looked up, so it is kept even when the chapter or the
// map is not there and the boss itself cannot be placed. The chapter id is the map id without its
// last three digits: map 2003 belongs to chapter 2.
void PVEManager::ActiveAllianceBoss(int mapId, int bossType, int bossId, std::int64_t aliveTime, int type) {
  TryToIncreaseAllianceBossLevel(mapId, type);
  const auto chapter = GetPveChapter(mapId / 1000, type);
  if (!chapter) return;
  if (const auto map = chapter->getMapbyId(mapId)) map->ActiveBoss(bossType, bossId, aliveTime, type);
}

// Lays a block keyed by map id over all chapters of one campaign. The block is taken as complete:
// a map it does not name loses its boss, so an absent or empty block clears the bosses from every
// map of that type.
void PVEManager::UpdateAllianceBoss(const Hash& block, int type) {
  const auto keys = keysOf(block);
  for (const std::string& key : keys) TryToIncreaseAllianceBossLevel(Global::INT32(engine::Value(key)), type);
  for (const auto& chapter : GetChaptersArray(type))
    for (const auto& [mapId, map] : chapter->Maps) {
      const std::string key = std::to_string(map->Id);
      // Maps are matched by the text of their id, since the block's keys are text as well.
      if (std::ranges::find(keys, key) == keys.end()) {
        map->DeactiveBoss();
        continue;
      }
      const Hash entry = block.child(key);
      map->ActiveBoss(entry.child("boss_type").toInt(), entry.child("bossId").toInt(),
                      entry.child("alive_time").toLong(), type);
    }
}

// Refreshes just the levels noted for this campaign. An id whose level cannot be found is passed
// over.
void PVEManager::UpdateLevelsOfAllianceBoss(int type) {
  for (const std::string& id : GetAllianceBossMapListByCampaignType(type))
    if (const auto level = getLevelbyId(Global::INT64(engine::Value(id)), type)) level->Update();
}

// Sorts the realm's answer into living, dead and fled bosses and takes over the cool-downs. The
// three lists are emptied first, so the answer replaces what was known instead of adding to it.
void PVEManager::RefreshAllianceBoss(const Hash& answer) {
  g_AllianceBossList.clear();
  g_DiedBoss.clear();
  g_FleeBoss.clear();
  // The Normal rest is taken from every answer and stamped here by hand, while the Elite and Epic
  // rests change only when the answer carries their fields; otherwise the earlier value and its
  // stamp go on counting.
  g_coolTime_normal = answer.child("activeAtkTime").toLong();
  coolTimeSetAt[CampaignType::Normal] = GameMain::unixtime();
  g_rewardCount = answer.child("rewardCount").toInt();
  const auto take = [this](const Hash& block, int type) {
    if (!block) return;
    for (const Hash& boss : block.values()) {
      // The status is tested before the time left, so a boss with status 0 and alive_time 0 counts
      // as dead, not fled. One with status 1 and alive_time 0 has fled, and one with status 1 and
      // alive_time 50 is alive. Only the last kind is put on its map.
      if (boss.child("status").toInt() == 0) {
        g_DiedBoss.push_back(boss);
      } else if (boss.child("alive_time").toLong() < 1) {
        g_FleeBoss.push_back(boss);
      } else {
        g_AllianceBossList.push_back(boss);
        ActiveAllianceBoss(boss.child("mapId").toInt(), boss.child("boss_type").toInt(), boss.child("id").toInt(),
                           boss.child("alive_time").toLong(), type);
      }
    }
  };
  take(answer.child("data"), CampaignType::Normal);
  take(answer.child("elitedata"), CampaignType::Elite);
  if (answer.has("activeAtkEliteTime"))
    SetAllianceBossCoolDownTime(CampaignType::Elite, answer.child("activeAtkEliteTime").toLong());
  take(answer.child("epicdata"), CampaignType::Epic);
  if (answer.has("activeAtkEpicTime"))
    SetAllianceBossCoolDownTime(CampaignType::Epic, answer.child("activeAtkEpicTime").toLong());
}

// The callback runs after the lists and rests are refreshed, so it can read them at once.
void PVEManager::CheckAllianceBoss(std::function<void()> callback) {
  LoomNet::GetAllianceBoss(guard([this, callback](const Hash& answer) {
                             RefreshAllianceBoss(answer);
                             if (callback) callback();
                           }),
                           "bossList");
}

// Asks which rewards wait without claiming them. The rewards of all three campaigns go into one
// list, and bRewards ends up true exactly when at least one was found.
void PVEManager::CheckAllianceReward(std::function<void()> callback) {
  LoomNet::GetAllianceBoss(
      guard([this, callback](const Hash& answer) {
        g_allianceRewards.clear();
        // Cleared before the loop, so a flag left from an earlier answer cannot outlive an answer
        // without rewards.
        bRewards = false;
        for (const char* key : {"data", "elitedata", "epicdata"})
          for (const Hash& reward : answer.child(key).values()) {
            g_allianceRewards.push_back(reward);
            bRewards = true;
          }
        Global::Log(std::string("campaign: alliance boss rewards waiting: ") + (bRewards ? "yes" : "no"));
        if (callback) callback();
      }),
      "rewardList");
}

// Claims the waiting rewards and books them into the player's items. Here each block maps an item
// id to a count, unlike the reward list, whose blocks hold whole records.
void PVEManager::GetAllianceReward(std::function<void()> callback) {
  LoomNet::GetAllianceBoss(guard([this, callback](const Hash& answer) {
                             g_allianceRewards.clear();
                             claimBroughtItems = false;
                             for (const char* key : {"data", "elitedata", "epicdata"})
                               if (const Hash block = answer.child(key))
                                 for (const std::string& item : block.keys()) {
                                   const int count = block.child(item).toInt();
                                   MyItems::instance().AddItem(Global::INT32(engine::Value(item)), count);
                                   // Stays true once any item came with a positive count, so a
                                   // later zero cannot undo it. With counts 0, 3 and 0 it ends
                                   // true; with zeros alone it ends false.
                                   claimBroughtItems = claimBroughtItems || count > 0;
                                 }
                             if (callback) callback();
                           }),
                           "claimReward");
}

std::vector<Hash> PVEManager::getAllianceBoss() {
  g_AllianceBossList.insert(g_AllianceBossList.end(), g_DiedBoss.begin(), g_DiedBoss.end());
  g_AllianceBossList.insert(g_AllianceBossList.end(), g_FleeBoss.begin(), g_FleeBoss.end());
  return g_AllianceBossList;
}

// Moves the boss of this map and campaign to the front of the list before returning it together
// with the dead and fled ones. If none matches, the order stays as it is.
std::vector<Hash> PVEManager::getActiveAllianceBoss(int mapId, int type) {
  const auto found = std::ranges::find_if(g_AllianceBossList, [&](const Hash& boss) {
    return boss.child("mapId").toInt() == mapId && boss.child("type").toInt() == type;
  });
  if (found != g_AllianceBossList.end()) {
    // The record is held in its own variable because erasing it from the list makes the iterator
    // unusable for the insertion that follows.
    const Hash boss = *found;
    if (boss.has("selected")) boss.set("selected", 1);
    g_AllianceBossList.erase(found);
    g_AllianceBossList.insert(g_AllianceBossList.begin(), boss);
  }
  return getAllianceBoss();
}

// The first record for the map wins, whatever its campaign. With no match the caller gets a
// freshly made Hash.
Hash PVEManager::getCurAllianceBoss(int mapId) const {
  for (const Hash& boss : g_AllianceBossList)
    if (boss.child("mapId").toInt() == mapId) return boss;
  return Hash::make();
}

// Tells on which campaign a living boss holds the map, or -1 if none does. Status and time left
// are tested again because getAllianceBoss appends the dead and fled records to this same list, so
// being listed does not prove that a boss lives.
int PVEManager::CampaignTypeOfBossOn(int mapId) const {
  const auto living = std::ranges::find_if(g_AllianceBossList, [&](const Hash& boss) {
    return boss.child("mapId").toInt() == mapId && boss.child("status").toInt() != 0 &&
           boss.child("alive_time").toLong() >= 1;
  });
  return living == g_AllianceBossList.end() ? -1 : living->child("type").toInt();
}

// Returns the rest as it was stored, not counted down; AllianceBossCoolDownLeft does the counting.
// An unknown type gives -1.
std::int64_t PVEManager::GetAllianceBossCoolDownTime(int type) const {
  return type == CampaignType::Normal  ? g_coolTime_normal
         : type == CampaignType::Elite ? g_coolTime_elite
         : type == CampaignType::Epic  ? g_coolTime_epic
                                       : -1;
}

void PVEManager::SetAllianceBossCoolDownTime(int type, std::int64_t seconds) {
  if (type == CampaignType::Epic) g_coolTime_epic = seconds;
  if (type == CampaignType::Elite) g_coolTime_elite = seconds;
  if (type == CampaignType::Normal) g_coolTime_normal = seconds;
  // The stamp marks the moment from which the rest is counted down. Reading the value back through
  // the getter covers two cases at once: a negative rest is stored without a new stamp, and an
  // unknown type, which reads as -1, leaves no entry in coolTimeSetAt.
  if (GetAllianceBossCoolDownTime(type) >= 0) coolTimeSetAt[type] = GameMain::unixtime();
}

// Counts the stored rest down by the time since its stamp, never below 0. A rest of 3600 seconds
// stamped 600 seconds ago leaves 3000; after 4000 seconds it leaves 0. Without a stamp the whole
// stored value counts as left. A result of -1 means that no rest is known, which differs from 0, a
// rest that is over.
std::int64_t PVEManager::AllianceBossCoolDownLeft(int type) const {
  const std::int64_t stored = GetAllianceBossCoolDownTime(type);
  if (stored < 0) return -1;
  const auto setAt = coolTimeSetAt.find(type);
  const std::int64_t since = setAt == coolTimeSetAt.end() ? 0 : GameMain::unixtime() - setAt->second;
  return std::max<std::int64_t>(0, stored - since);
}

// An unknown type gives -1, which openBuyCoolDown reads as having no price.
int PVEManager::GetAllianceBossCoolDownPrice(int type) const {
  return type == CampaignType::Normal  ? g_coolDownPrice_normal
         : type == CampaignType::Elite ? g_coolDownPrice_elite
         : type == CampaignType::Epic  ? g_coolDownPrice_epic
                                       : -1;
}

void PVEManager::SetAllianceBossCoolDownPrice(int type, int gems) {
  if (type == CampaignType::Epic) g_coolDownPrice_epic = gems;
  if (type == CampaignType::Elite) g_coolDownPrice_elite = gems;
  if (type == CampaignType::Normal) g_coolDownPrice_normal = gems;
}

// Lays out the dialog and returns the options for showing it; the purchase itself waits in the
// button's handler. An empty Hash means that there is nothing to offer.
Hash PVEManager::openBuyCoolDown(int type) {
  // A campaign without a price has no rest to buy off: no dialog offers -1 gems.
  const int price = GetAllianceBossCoolDownPrice(type);
  if (price < 0) return {};
  auto& menus = MenuMgr::Instance();
  const auto dialog = menus.getEventDoneDialog();
  dialog->DisableLabels();
  dialog->setLayout(560, 480);
  // The question fills its box from the top, over the hourglass that the dialog sets in the same box: the upper rule
  // runs under the question, the lower one under the hourglass's foot, and the price with its gem stands in a row
  // under that, above the button.
  dialog->setMsgLayout(82.8f, 90, 390, 300);
  dialog->setMsgAlignment(engine::Align::Top);
  dialog->setIconLayout(220, 213, 75, 127);
  dialog->setLine1Layout(40, 158, 0, 4);
  dialog->setLine2Layout(40, 320, 0, 4);
  dialog->setextraLabeLayout(140, 316.8f, 100, 40);
  dialog->extraLabe->SetVisible(true);
  dialog->extraLabe->txt = Datas::getArString("Allianceboss.Clear");
  dialog->layGemPrice();
  dialog->extraLabe2->txt = std::to_string(price);
  // The last case stands for Elite alone, since an unknown type has a price of -1 and has already
  // returned above.
  const char* request = type == CampaignType::Normal ? "resetCD"
                        : type == CampaignType::Epic ? "epicResetCD"
                                                     : "eliteResetCD";
  const ClickAction clear(guard([this, type, request] {
    // The dialog closes with the choice, so that a second tap cannot pay twice.
    MenuMgr::Instance().PopMenu();
    // Shared by both ways of ending the rest, the one that ran out by itself and the one paid for.
    // Storing 0 also renews the stamp, so the count-down reads 0 from then on, and the campaign
    // menu is told only if it exists.
    const auto rested = guard([this, type] {
      SetAllianceBossCoolDownTime(type, 0);
      if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu")) menu->SendMenuMessage("RefreshCoolDown", type);
      MenuMgr::Instance().PushMessage(Datas::getArString("Allianceboss.clearcdtoaster"));
    });
    // The offer may have stood open while the rest ran out: the troops are ready, with nothing to pay for, and the
    // realm would only refuse to sell a rest that is over.
    if (AllianceBossCoolDownLeft(type) < 1) return rested();
    // Refused, as when the rest was bought off on the ruler's other device, the rests are read again from the realm,
    // so that the troops ready there are ready here too rather than offered a rest that the realm will not sell.
    const ErrorFunc refused = afterRefusalDialog(guard([this](const std::string&, const std::string&) {
      CheckAllianceBoss(guard([] {
        if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu"))
          for (const int kind : {CampaignType::Normal, CampaignType::Elite, CampaignType::Epic})
            menu->SendMenuMessage("RefreshCoolDown", kind);
      }));
    }));
    LoomNet::GetAllianceBoss(guard([rested](const Hash&) {
                               // The rest is cleared on screen first and the seed is asked for
                               // afterwards, so the player does not wait for a second answer. The
                               // free path skips this request.
                               rested();
                               UpdateSeed::instance().update_seed_ajax(false);
                             }),
                             request, refused);
  }));
  dialog->btnConfirm->changeToGreen();
  dialog->btnConfirm->rect = {140, 361.8f, 280, 80};
  return Hash{{"Msg", countPhrase("Allianceboss.Cleartext", price)},
              {"isShowCloseButton", true},
              {"btnHandler", clear.toValue()},
              {"extraLabel", Datas::getArString("Allianceboss.Clear")},
              {"btnTxt", Datas::getArString("Common.BuyAndUse_button")},
              {"isLineShown", true},
              {"timeRemainingShown", true},
              {"timeRemaning", 0},
              {"DecrateIcon", "Textures/UI/decoration/Pve_CoolDown"}};
}

}  // namespace vellgard
