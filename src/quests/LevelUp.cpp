/*
 * Compares the level in the game seed with the highest level already claimed, claims the next
 * reward from the realm and prepares the lists that the level-up screen shows. check finds the
 * range to try and passes it to claim; a successful answer credits the reward, marks the quest in
 * the seed and goes on to open, which fills the lists and pushes the menu. check holds back while
 * claiming or menuOpened is set. The quest cache is built on first use and again after reInit has
 * emptied it.
 */
#include "quests/LevelUp.h"

#include <algorithm>

#include "account/Player.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/CityQueue.h"
#include "city/KingdomGateLogic.h"
#include "city/Utility.h"
#include "core/Global.h"
#include "gamedata/assets/TextureType.h"
#include "gamedata/tables/MystryChestControl.h"
#include "hud/MainChrom.h"
#include "net/http/LoomNet.h"
#include "quests/Quests.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// check looks for the mark of a level under the base plus the level, so level 5 is marked as
// q11005.
constexpr int kLevelQuestType = 999, kLevelQuestBase = 11000;
constexpr char kAlreadyClaimed[] = "1701";

Ref<MainChrom> hud() { return MenuMgr::Instance().getMenu<MainChrom>(); }

bool isMarked(const Hash& seed, int questId) {
  return seed.at("quests").child("q" + std::to_string(questId)).toInt() == 1;
}

// Hash works as a handle: the mark lands in the seed itself although the reference is const, so
// callers may pass what seedNow returns.
void mark(const Hash& seed, int questId) { seed.ensure("quests").setLeaf("q" + std::to_string(questId), 1); }

/// A troop or a defence that a building, a study or an item still keeps locked is not open to the ruler, whatever his
/// level; one that only costs more than he holds is.
bool stillLocked(const std::string& key, int id) {
  // Buildings are listed without a check of their requirements.
  if (key.starts_with('b')) return false;
  const std::string_view kind = key.starts_with('t') ? "u" : "f";
  return std::ranges::any_of(Utility::instance().checkreq(kind, id, 1),
                             [](const Requirement& line) { return !line.ok && line.locked; });
}

}  // namespace

LevelUp::LevelUp() {
  // Keyed by level. Of each name only the first letter is read, b for a building, t for a troop, f
  // for a defence; the number picks the texts and the picture. {"b-barracks", 13} leads to
  // buildingName.b13 and bi_13.
  unlock = {
      {"2", {{"t-supplytruck", 6}, {"t-infantry", 5}, {"b-barracks", 13}}},
      {"3", {{"b-embassy", 8}, {"b-aircontrol", 15}, {"b-rallypoint", 12}}},
      {"4",
       {{"t-suplycarts", 9},
        {"t-cavalry", 8},
        {"b-factory", 16},
        {"b-perimeter", 19},
        {"b-supplybunker", 9},
        {"b-satellitestation", 14}}},
      {"5", {{"t-swordman", 7}, {"b-tankdepot", 17}, {"b-reliefstation", 18}}},
      {"6", {{"t-ballistae", 11}, {"f-defensiveTrebuchet", 52}}},
      {"7", {{"f-trap", 53}, {"f-calrops", 54}, {"b-roundtower", 20}}},
      {"8", {{"t-supplywagon", 2}, {"f-Wall-mountedCroosbows", 55}}},
      {"12", {{"t-heavycavalry", 13}}},
      {"16", {{"t-batteringrams", 10}}},
      {"20", {{"t-catapults", 12}}},
  };
}

// A seed handed to init takes precedence over the one the game holds.
Hash LevelUp::seedNow() const { return seed ? seed : GameMain::getSeed(); }

void LevelUp::buildCache() {
  questlist = Datas::Instance().questlist();
  currentLevel = 1;
  objLevel = Hash::make();
  const Hash gameSeed = seedNow();
  for (const std::string& key : questlist.keys()) {
    const Hash quest = questlist.child(key);
    const int level = quest.at("objective.a2").toInt();
    // Other quests share the list, so all three conditions must hold before a quest counts as the
    // reward of a level.
    if (level <= 0 || quest.at("objective.a0").toInt() != kLevelQuestType || quest.at("reward.a3.a2").toInt() <= 0)
      continue;
    // The highest marked level wins whatever the order of the keys: marks on levels 2, 3 and 4
    // give 4.
    if (gameSeed.at("quests").child(key).toInt() == 1) currentLevel = std::max(currentLevel, level);
    // Level 5 is stored as "a5" with the quest's key. If two quests name one level, the later one
    // replaces the earlier.
    objLevel.set("a" + std::to_string(level), Hash{{"qid", key}});
    MAX_LEVEL = std::max(MAX_LEVEL, level);
  }
}

int LevelUp::questOfLevel(int level) const {
  const std::string key = objLevel.child("a" + std::to_string(level)).child("qid").toText();
  // Drops the leading letter, so "q11005" becomes 11005. The size test keeps substr from throwing
  // on the empty text of a level without a quest.
  return key.size() > 1 ? Global::INT32(key.substr(1)) : 0;
}

void LevelUp::check() {
  // The cache must come first: before it is first built MAX_LEVEL is 0, and the level below would
  // be cut to 0.
  if (!objLevel) buildCache();
  const Hash gameSeed = seedNow();
  // No level beyond the last that has a quest brings anything, so a figure out of all range (a spoiled seed's) is
  // read as that last level: counting up to it would overflow and take for ever.
  const int level = std::min(gameSeed.at("xp.lvl").toInt(), MAX_LEVEL);
  // A claim on its way is answered before the next: two checks in a row must not claim one level twice.
  if (menuOpened || claiming) return;
  Player::getInstance().syncPlayerVO();
  if (currentLevel >= level) return;
  // Levels without a quest are passed over: claimed up to 4 and now at 7, with no quest for 5 and
  // an unmarked one for 6, the range is 5 to 6.
  const int from = currentLevel + 1;
  int to = level + 1;
  for (int step = from; step <= level; ++step) {
    if (questOfLevel(step) != 0 && !isMarked(gameSeed, kLevelQuestBase + step)) {
      to = step;
      break;
    }
  }
  KingdomGateLogic::Instance().UpdateBuildingState();
  claim(from, to);
}

void LevelUp::claim(int fromLevel, int toLevel) {
  int level = fromLevel, questId = 0;
  // The loop stops on the first level that has a quest, and both callbacks below work with that
  // level. If the range has none, nothing is sent.
  for (; level <= toLevel; ++level)
    if ((questId = questOfLevel(level)) != 0) break;
  if (questId == 0) return;
  const int city = GameMain::instance().getCurCityId();
  // Set before the request goes out; both callbacks clear it first, or check would stay blocked.
  claiming = true;
  const auto claimed = guard([this, level, questId](const Hash& answer) {
    claiming = false;
    const Hash gameSeed = seedNow();
    Quests::instance().giveRewards(questId);
    Quests::takeTokens(gameSeed, questId);
    mark(gameSeed, questId);
    Quests::instance().updateQuestData();
    // Raised before the screen opens, so that the next check starts above this level.
    currentLevel = level;
    open(level);
    if (answer.has("updateSeed")) UpdateSeed::instance().update_seed(answer["updateSeed"]);
    GameMain::instance().CheckAndOpenRaterAlert(answer.child("rateActive"));
    if (const auto bar = hud()) bar->UpdatePVEIcon();
  });
  // A lost answer is retried, as the realm may have given the reward; a refusal passes unspoken.
  const auto refused = guard([this, level, questId, toLevel](const std::string&, const std::string& code) {
    claiming = false;
    const Hash gameSeed = seedNow();
    // The realm has already given this reward but the seed does not show it. The mark stops check
    // from finding the level again, and the reward is credited here only if currentLevel had not
    // reached it. No screen opens for it.
    if (code == kAlreadyClaimed && !isMarked(gameSeed, questId)) {
      mark(gameSeed, questId);
      if (currentLevel < level) {
        currentLevel = level;
        Quests::instance().giveRewards(questId);
      }
    }
    // Whatever the reason for the refusal, the rest of the range is tried. Refused at 5 in a range
    // to 7, it goes on with 6 to 7; the range shrinks each time, so this ends.
    if (toLevel >= level + 1) claim(level + 1, toLevel);
  });
  LoomNet::reqClaimLevelUp({city, city, questId}, claimed, refused);
}

void LevelUp::open(int level) {
  if (!objLevel) buildCache();
  if (const int questId = questOfLevel(level)) setRewards(questId);
  // Emptied even when the level unlocks nothing, so that items of an earlier level are not shown
  // again.
  unlockItems.clear();
  if (const auto group = unlock.find(std::to_string(level)); group != unlock.end()) {
    for (const auto& [key, id] : group->second) {
      if (stillLocked(key, id)) continue;
      auto item = makeShared<UnlockItem>();
      const std::string number = std::to_string(id);
      if (key.starts_with('b')) {
        item->name = Datas::getArString("buildingName.b" + number);
        item->texturePath = "bi_" + number;
        item->description = Datas::getArString("buildingDescShort.b" + number);
        item->type = static_cast<int>(TextureType::ICON_BUILDING);
      } else if (key.starts_with('t')) {
        item->name = Datas::getArString("unitName.u" + number);
        item->description = Datas::getArString("unitDesc.u" + number);
        item->texturePath = "ui_" + number;
        item->type = static_cast<int>(TextureType::ICON_UNIT);
      } else {
        // Defences have their own names and descriptions but share the picture prefix and icon
        // type of the troops.
        item->name = Datas::getArString("fortName.f" + number);
        item->description = Datas::getArString("fortDesc.f" + number);
        item->texturePath = "ui_" + number;
        item->type = static_cast<int>(TextureType::ICON_UNIT);
      }
      unlockItems.push_back(std::move(item));
    }
  }
  // The callback sets menuOpened, which keeps check from claiming further until CloseMenu clears
  // it.
  MenuMgr::Instance().PushUnnecessaryMenu("LevelupMenu", Hash{{"level", level}}, "trans_pop",
                                          guard([this] { PopupCallback(); }));
  CityQueue::instance().CheckNewCtiyRequirement();
  MenuMgr::Instance().sendNotification("level_up");
  if (level >= MainChrom::LEVEL_LIMIT_QUEST_ANIMATION)
    if (const auto bar = hud()) bar->StopQuestAnimation();
}

// Reads the quest from the cached list, so buildCache must have run. In the reward, a0 holds the
// resources, a3.a0 the gems and a2 the items.
void LevelUp::setRewards(int questId) {
  rewardArray.clear();
  const Hash reward = questlist.child("q" + std::to_string(questId)).child("reward");
  const Hash resources = reward.child("a0");
  // The index serves both text and picture: a2 is named by ResourceName.a2 and drawn with
  // icon_rec2. Missing or zero amounts get no line.
  for (int index = 0; index <= 4; ++index) {
    const std::string key = "a" + std::to_string(index);
    if (!resources.has(key)) continue;
    const int amount = resources.child(key).toInt();
    if (amount <= 0) continue;
    auto line = makeShared<Reward>();
    line->name = Datas::getArString("ResourceName." + key);
    line->texturePath = "icon_rec" + std::to_string(index);
    line->type = static_cast<int>(TextureType::ICON_ELSE);
    line->quant = amount;
    rewardArray.push_back(std::move(line));
  }
  // The gems that a level gives are credited with the rest, so the screen that tells what the level gave lists them.
  if (const int gems = reward.at("a3.a0").toInt(); gems > 0) {
    auto line = makeShared<Reward>();
    line->name = Datas::getArString("Common.Gems");
    line->texturePath = "icon_gem";
    line->type = static_cast<int>(TextureType::ICON_ELSE);
    line->quant = gems;
    rewardArray.push_back(std::move(line));
  }
  for (const Hash& entry : reward.child("a2").values()) {
    if (!entry || entry.size() == 0) continue;
    const int id = entry.child("a0").toInt(), amount = entry.child("a1").toInt();
    if (amount <= 0) continue;
    auto line = makeShared<Reward>();
    line->id = id;
    line->quant = amount;
    line->type = static_cast<int>(TextureType::ICON_ITEM);
    // Level chests, ids 30001 to 30100, take the level in their name and their picture from the
    // chest table. Any other item uses its own name and the picture "i" plus its id.
    if (isLevelChest(id)) {
      const auto& chests = QVR::DataTable::MystryChestControl::Instance();
      line->name = Datas::getArString("Common.LevelChestName", {chests.GetLevelOfChest(id)});
      line->texturePath = chests.GetLevelChestImage(id);
    } else {
      line->name = Datas::getItemName(id);
      line->texturePath = "i" + std::to_string(id);
    }
    rewardArray.push_back(std::move(line));
  }
}

}  // namespace vellgard
