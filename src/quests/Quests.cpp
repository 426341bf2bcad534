/*
 * Works out from the player's seed and the quest table which quests are open and which have their
 * objective met, and claims their rewards. validQuests fills unlockedQuests; checkAfterValid or
 * checkByType then tests the entries city by city, recounts the finished ones and tells the HUD.
 * Opening has to come before checking, because a newly opened entry starts as unfinished. A claim
 * runs from getReward through the realm's answer to claimed, which changes the seed and then opens
 * and checks again, since one claim can free the next quest. isUpdateDisplayInfor links both paths
 * to createDisplayInfor, which rebuilds its lists only when it is set.
 */
#include "quests/Quests.h"

#include <algorithm>
#include <array>

#include "account/GameCenterHelper.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/Text.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "march/Attack.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "quests/LevelUp.h"
#include "troops/Barracks.h"
#include "troops/Walls.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// The realm's word that a quest's reward was claimed already.
constexpr char kAlreadyClaimed[] = "1701";

Hash questTable() { return Datas::Instance().questlist(); }
std::string questKey(int id) { return "q" + std::to_string(id); }

// Both ends belong to the range, so 11002 and 11200 are level quests themselves. validQuests
// leaves the whole range out of the open quests.
bool isLevelQuest(int id) { return id >= Quests::kFirstLevelQuest && id <= Quests::kLastLevelQuest; }

/// Prerequisites that need only to have been seen by the server, whatever their value.
bool isAnyValuePrerequisite(int id) { return id == 9999 || id == 99999; }

// The order of the ids is that of the seed's values, and it decides which city checkOne tries next
// after the current one.
std::vector<int> cityIds(const Hash& seed) {
  std::vector<int> ids;
  for (const Hash& city : seed.child("cities").values()) ids.push_back(city["a0"].toInt());
  return ids;
}

// A city without an entry under "wilderness" holds no tiles and so fails whatever the test is.
bool anyTileOf(const Hash& seed, int cityId, const std::function<bool(const Hash&)>& test) {
  const Hash tiles = seed.child("wilderness").child("city" + std::to_string(cityId));
  if (!tiles) return false;
  const auto all = tiles.values();
  return std::ranges::any_of(all, test);
}

bool itemsAtLeast(const Hash& items, std::initializer_list<std::pair<const char*, int>> wanted) {
  return std::ranges::any_of(wanted, [&](const auto& pair) { return items.child(pair.first).toInt() >= pair.second; });
}

/// The quests whose objective is not a figure but a fact about the player.
bool specialObjectiveMet(int questId, int cityId) {
  const Hash seed = GameMain::getSeed();
  const Hash items = seed.child("items");
  const auto hasSecondCity = [&] { return seed.child("cities").size() > 1; };
  switch (questId) {
    case 1082:
      return seed.has("allianceDiplomacies") && seed.at("allianceDiplomacies.allianceId").toInt() > 0;
    case 1502:
      return hasSecondCity();
    case 3500:
      return seed.at("artifactSets.inventory").has("as20110") && seed.at("artifactSets.inventory.as20110").toInt() > 0;
    // Neither half depends on cityId: a second city is enough, and otherwise one tile of any city
    // that passes the check at its coordinates.
    case 7901:
      return hasSecondCity() || std::ranges::any_of(cityIds(seed), [&](int id) {
               return anyTileOf(seed, id, [](const Hash& tile) {
                 return Attack::instance().wildernessBuildCityCheck(tile["xCoord"].toInt(), tile["yCoord"].toInt());
               });
             });
    case 8002:
      return seed.child("num_neighbors").toInt() >= 5 || items.child("i1202").toInt() >= 1;
    case 8003:
      return itemsAtLeast(items, {{"i1101", 4}, {"i1102", 2}, {"i1103", 1}});
    case 8004:
      return itemsAtLeast(items, {{"i1103", 4}, {"i1104", 3}, {"i1105", 10}});
    case 999001:
      return seed.child("knights").has("city" + std::to_string(cityId));
    // One filled post is enough. An absent post reads as 0, so ids of 0, 0, 57 and 0 give a best
    // of 57 and the objective is met.
    case 999002: {
      const Hash posts = seed.child("leaders").child("city" + std::to_string(cityId));
      if (!posts) return false;
      int best = 0;
      for (const char* post : {"combatKnightId", "intelligenceKnightId", "politicsKnightId", "resourcefulnessKnightId"})
        best = std::max(best, posts.child(post).toInt());
      return best > 0;
    }
    case 999010:
      // An exact match and not a minimum: a rate of 25 fails just as 15 does.
      return Resource::instance().taxRate(cityId) == 20.0f;
    case 999020:
      // Met by the absence of the entry, not by a count.
      return !items.has("i10020");
    // Only the start of the name is compared, so whatever follows the localized new-user text does
    // not matter. The objective is met once the name begins differently.
    case 999021: {
      const std::string name =
          seed.child("players").child("u" + std::to_string(Datas::Instance().tvuid())).child("n").toText();
      return !name.starts_with(Datas::getArString("Common.NewUser"));
    }
    default:
      return false;
  }
}

// Gives the present figure for an objective, which checkObjective compares with the target.
// Everything becomes a double so that counts, levels and rates share one comparison. A type not
// listed gives 0 and so passes only when the target is 0 or less.
double objectiveValue(int type, int subject, int cityId) {
  const Building& buildings = Building::instance();
  const Resource& resources = Resource::instance();
  switch (type) {
    case 1:
      return buildings.getMaxLevelForType(subject, cityId);
    case 2:
      return Research::instance().getMaxLevelForType(subject);
    case 3:
      return static_cast<double>(Barracks::instance().getUnitCountForType(subject, cityId));
    case 4:
      return static_cast<double>(Walls::instance().getUnitCountByTypeAndCity(subject, cityId));
    case 5:
    case 9:
      return static_cast<double>(resources.getCountForType(subject, cityId));
    // Here the subject picks the kind of figure: 0 is population times tax rate, 1 to 4 an hourly
    // production, 9 the population cap, and any other number the summed levels of that building
    // type.
    case 6:
      // The rate is in hundredths; dividing last keeps 20 % of 1000 people at 200, not a hair below it.
      if (subject == 0)
        return static_cast<double>(resources.taxRate(cityId)) * resources.populationCount(cityId) / 100.0;
      if (subject >= 1 && subject <= 4) return resources.getResourceHourlyProduction(subject, cityId);
      if (subject == 9) return resources.populationCap(cityId);
      return buildings.getLevelsSumForType(subject, cityId);
    case 15:
      return buildings.getCountForType(subject, cityId);
    default:
      return 0;
  }
}

/// The group "a" + index of a reward, read as a list whether it came as an array or as a table.
std::vector<Hash> groupOf(const Hash& reward, int index) {
  const Hash group = reward.child("a" + std::to_string(index));
  return group ? group.items() : std::vector<Hash>{};
}

// Without the HUD on hand the count is simply not shown; numComplete still holds it for
// GetQuestComp.
void showOnHud(int complete) {
  if (const auto hud = MenuMgr::Instance().getMenu<MainChrom>()) hud->setQuestTipForMainchrom(complete);
}

}  // namespace

// An item stores only its id and looks its definition up on each call, so copies in the display
// lists need no quest data of their own.
Hash Quests::QuestItem::getQuestData() const { return questTable().child(questKey(questId)); }

// A value that tests false reads as 0, which lets callers read optional fields such as a subject
// or a target without checking for them first.
int Quests::IntParse(const Hash& value) { return value ? value.toInt() : 0; }

void Quests::initQuestData() {
  validQuests(true);
  checkAfterValid();
}

// Unlike initQuestData, this keeps the entries that are open already, with their finished state,
// and only adds new ones before checking them all.
void Quests::updateQuestData() {
  validQuests(false);
  checkAfterValid();
}

// Adds entries, or with isInit writes fresh ones over the old, and removes none: they leave the
// map in claimed and claimedAlready. A fresh entry has lost its finished state and city until the
// next check, so the callers run checkAfterValid straight afterwards.
void Quests::validQuests(bool isInit) {
  const Hash seed = GameMain::getSeed();
  const Hash table = questTable();
  const Hash claimedQuests = seed.child("quests");
  const int level = seed.at("player.title").toInt();
  for (const Hash& entry : seed.child("questdisplayorder").items()) {
    const int id = IntParse(entry);
    if (isLevelQuest(id) || !table.has(questKey(id))) continue;
    if (!isInit && unlockedQuests.contains(id)) continue;
    // A key that holds a value under "quests" marks the quest as claimed, so it is not opened
    // again.
    if (claimedQuests && claimedQuests.has(questKey(id)) && claimedQuests.child(questKey(id)).hasValue()) continue;
    const Hash definition = table.child(questKey(id));
    if (definition.has("levelreq") && level < IntParse(definition.child("levelreq"))) continue;
    bool isOpen = true;
    // Every listed prerequisite must have been claimed with the value "1", apart from the two ids
    // that need only be present. With "1001,1002", q1001 at "1" and q1002 absent, the quest stays
    // closed. Empty parts are skipped, so a quest without prerequisites opens once its level is
    // reached.
    for (const std::string& part : Text::split(definition.child("prerequisite").toText(), ',')) {
      if (part.empty()) continue;
      const int prerequisite = Global::INT32(part);
      if (!claimedQuests || !claimedQuests.has(questKey(prerequisite))) {
        isOpen = false;
      } else if (claimedQuests.child(questKey(prerequisite)).toText() != "1" && !isAnyValuePrerequisite(prerequisite)) {
        isOpen = false;
      }
      if (!isOpen) break;
    }
    if (isOpen) unlockedQuests[id] = QuestItem{.questId = id};
  }
  // The first open quest in the server's order of recommendation wins, and 0 means that there is
  // none. It is worked out anew each time, because the previous one may have been claimed.
  unlockedRecommandQuestId = 0;
  for (const Hash& entry : seed.child("questrecommendationorder").items()) {
    if (unlockedQuests.contains(IntParse(entry))) {
      unlockedRecommandQuestId = IntParse(entry);
      break;
    }
  }
}

// Tests the current city first and the others only if it fails, so a quest met in several cities
// is tied to the one the player is in. The city found is kept because getReward sends it with the
// claim. The old result is saved before the reset, as only a change between finished and
// unfinished asks here for new display lists.
void Quests::checkOne(QuestItem& quest, int currentCity) {
  const bool wasFinished = quest.isFinish;
  quest.isCheck = true;
  quest.isFinish = false;
  quest.cityId = 0;
  if (checkObjective(quest, currentCity)) {
    quest.isFinish = true;
    quest.cityId = currentCity;
  } else {
    for (const int city : cityIds(GameMain::getSeed())) {
      if (city == currentCity || !checkObjective(quest, city)) continue;
      quest.isFinish = true;
      quest.cityId = city;
      break;
    }
  }
  if (quest.isFinish != wasFinished) isUpdateDisplayInfor = true;
}

void Quests::checkAfterValid() {
  for (auto& [id, quest] : unlockedQuests) checkOne(quest, GameMain::instance().getCurCityId());
  calCompleteNum();
  showOnHud(numComplete);
}

// Rechecks only the quests whose objective type is listed, so that a change in, say, troops does
// not test every open quest. Types are compared as text: an objective type of 7 becomes "7" and
// matches the list that checkForMarch passes.
void Quests::checkByType(const std::vector<std::string>& types) {
  for (auto& [id, quest] : unlockedQuests) {
    const std::string type = std::to_string(IntParse(quest.getQuestObjective().child("a0")));
    if (std::ranges::find(types, type) != types.end()) checkOne(quest, GameMain::instance().getCurCityId());
  }
  calCompleteNum();
  showOnHud(numComplete);
  // The lists are rebuilt after this call even if no quest changed between finished and
  // unfinished.
  isUpdateDisplayInfor = true;
}

// An objective holds its type in a0, its subject in a1 and its target in a2. With 1, 5 and 3, it
// is met when the highest level of building type 5 in the city is at least 3. Type 999 goes by the
// quest's id instead, and higher types are never met.
bool Quests::checkObjective(const QuestItem& quest, int cityId) const {
  const Hash objective = quest.getQuestObjective();
  const int type = IntParse(objective.child("a0"));
  const int subject = IntParse(objective.child("a1"));
  const int target = IntParse(objective.child("a2"));
  if (type == 999) return specialObjectiveMet(quest.questId, cityId);
  if (type > 999) return false;
  // A single tile has to satisfy both conditions, and subject 0 accepts any tile type. With
  // subject 0 and target 5, one tile of level 6 is enough, while two of level 4 are not.
  if (type == 7)
    return anyTileOf(GameMain::getSeed(), cityId, [&](const Hash& tile) {
      return (subject == 0 || tile["tileType"].toInt() == subject) && tile["tileLevel"].toInt() >= target;
    });
  return objectiveValue(type, subject, cityId) >= static_cast<double>(target);
}

void Quests::calCompleteNum() {
  numComplete =
      static_cast<int>(std::ranges::count_if(unlockedQuests, [](const auto& pair) { return pair.second.isFinish; }));
}

// Copies the items into the lists, so later checks do not show there until the flag is set and
// this runs again. The recommended quest is held apart and left out of its category, so that it is
// not listed twice.
void Quests::createDisplayInfor() {
  if (!isUpdateDisplayInfor) return;
  displayQuests.clear();
  hasRecommended = unlockedRecommandQuestId != 0 && unlockedQuests.contains(unlockedRecommandQuestId);
  if (hasRecommended) recommendedQuest = unlockedQuests.at(unlockedRecommandQuestId);
  for (const auto& [id, quest] : unlockedQuests) {
    if (id == unlockedRecommandQuestId) continue;
    const std::string category = Datas::getArString("questCategory." + questKey(id), std::string_view{});
    // A quest whose category text is empty appears in no list, though it stays open and counts in
    // numComplete.
    if (category.empty()) continue;
    // A linear search in a vector keeps the categories in order of first meeting. As the map runs
    // by rising id, a category stands where its lowest listed quest id puts it.
    auto found = std::ranges::find(displayQuests, category, &Categories::value_type::first);
    if (found == displayQuests.end()) found = displayQuests.insert(displayQuests.end(), {category, {}});
    found->second.push_back(quest);
  }
  isUpdateDisplayInfor = false;
}

// Reads the reward's groups in two ways. In a0 and a3 the position is the id and the entry is the
// amount, so an a0 of 0 and 500 gives one line with id 1 and count 500. In a1 and a2 each entry
// carries its own id and count. Amounts of 0 or less give no line.
std::vector<Quests::DataReward> Quests::rewards(int questId) const {
  std::vector<DataReward> lines;
  const Hash reward = questTable().child(questKey(questId)).child("reward");
  if (!reward) return lines;
  const std::vector<Hash> resources = groupOf(reward, 0);
  for (int index = 0; index < static_cast<int>(resources.size()); ++index) {
    const int amount = IntParse(resources[index]);
    if (amount > 0)
      lines.push_back({Datas::getArString("ResourceName.a" + std::to_string(index)), amount, "resource", index});
  }
  for (const auto& [group, prefix, type] : std::array<std::tuple<int, const char*, const char*>, 2>{
           {{1, "unitName.u", "unit"}, {2, "itemName.i", "item"}}}) {
    for (const Hash& entry : groupOf(reward, group)) {
      const int id = IntParse(entry.child("a0")), count = IntParse(entry.child("a1"));
      if (id > 0 && count > 0) lines.push_back({Datas::getArString(prefix + std::to_string(id)), count, type, id});
    }
  }
  std::string name;
  const std::vector<Hash> specials = groupOf(reward, 3);
  for (int index = 0; index < static_cast<int>(specials.size()); ++index) {
    constexpr std::array kNames{"Common.Gems", "Common.Glory", "Common.Level"};
    if (index < static_cast<int>(kNames.size())) name = Datas::getArString(kNames.at(index));
    const int value = IntParse(specials[index]);
    if (value > 0) lines.push_back({name, value, "special", index});
  }
  return lines;
}

// Applies the reward to the game's own data without asking the realm, which is why it belongs
// after a claim is known to be granted. Units and resources go to the city that is current when it
// runs.
void Quests::giveRewards(int questId) {
  const int city = GameMain::instance().getCurCityId();
  const Hash seed = GameMain::getSeed();
  for (const DataReward& line : rewards(questId)) {
    if (line.type == "resource") {
      Resource::instance().addToSeed(line.id, line.count, city);
    } else if (line.type == "unit") {
      Barracks::instance().addUnitsToSeed(line.id, line.count, city);
    } else if (line.type == "item") {
      MyItems::instance().AddItem(line.id, line.count);
    } else if (line.id == 0) {
      Payment::instance().AddGems(line.count);
    } else if (line.id == 1) {
      // Might is kept both in the seed and in the current player, and both are set to the same sum
      // before LevelUp checks.
      const std::int64_t might = seed.at("player.might").toLong() + line.count;
      seed["player"].setLeaf("might", might);
      QVRPlayer::CurrentPlayer().Might = might;
      LevelUp::instance().check();
    } else if (line.id == 2) {
      // The reward names the level to reach, not a number of levels to add: a value of 5 sets the
      // title to 5, whatever it was.
      const int level = IntParse(questTable().at(questKey(questId) + ".reward.a3.a2"));
      seed["player"].setLeaf("title", level);
      QVRPlayer& player = QVRPlayer::CurrentPlayer();
      // The native side and the game are told only when the title held so far was 2 or more and
      // differs from the new one. The player's Title is therefore written after this test, which
      // needs the old value.
      if (player.Title >= 2 && player.Title != level) {
        NativeCaller::getInstance().SetRoleLevel(level, std::to_string(Datas::Instance().tvuid()));
        GameMain::instance().playerLevelInfo(level);
      }
      player.Title = level;
    }
  }
  Resource::instance().UpdateRecInfo();
}

void Quests::getReward(int questId, OkFunc successFunc, std::function<void()> claimedElsewhere) {
  // A quest whose claim is still on its way is not sent again, and neither callback of the second
  // call runs.
  if (std::ranges::find(claiming, questId) != claiming.end()) return;
  const int current = GameMain::instance().getCurCityId();
  const auto found = unlockedQuests.find(questId);
  // The claim names the city where the objective was found met, which may differ from the current
  // one. A quest that is not in the map falls back to the current city.
  const int cid = found != unlockedQuests.end() ? found->second.cityId : current;
  claiming.push_back(questId);
  const auto settled = [this, questId] { std::erase(claiming, questId); };
  LoomNet::reqQuestRewards({cid, current, questId},
                           guard([this, questId, settled, successFunc = std::move(successFunc)](const Hash& answer) {
                             // The claim is released before the caller's function runs, and that
                             // function comes last, so it finds the rewards given and the quests
                             // rechecked.
                             settled();
                             claimed(questId, answer);
                             if (successFunc) successFunc(answer);
                           }),
                           // A refusal frees the claim after the standard dialog. A lost answer brings the retry dialog
                           // and keeps the claim, which the realm may have granted already and takes again once.
                           afterRefusalDialog(guard([this, questId, settled, elsewhere = std::move(claimedElsewhere)](
                                                        const std::string&, const std::string& code) {
                             settled();
                             // Only this code counts as a claim made elsewhere. After any other
                             // refusal the quest stays open and can be claimed again.
                             if (code == kAlreadyClaimed) claimedAlready(questId, elsewhere);
                           })));
}

void Quests::takeTokens(const Hash& seed, int questId) {
  const Hash items = seed.child("items");
  if (!items) return;
  const auto spend = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) items.setLeaf(key, items.child(key).toInt() - 1);
  };
  if (questId == 8003) spend({"i1101", "i1102", "i1103"});
  if (questId == 8004) spend({"i1103", "i1104", "i1105"});
}

void Quests::claimedAlready(int questId, const std::function<void()>& done) {
  // The ruler's other device claimed it, and the realm gave the reward there: the quest is claimed here as well, with
  // what it gave, so that the list stops offering a claim that the realm refuses and the game holds what it holds.
  const Hash claimedQuests = GameMain::getSeed().child("quests");
  // A quest not yet marked here goes through the full claim, with an empty answer since there is
  // no seed update to apply. One already marked only leaves the map, which keeps its reward from
  // being given twice.
  if (!claimedQuests || !claimedQuests.has(questKey(questId)) || !claimedQuests.child(questKey(questId)).hasValue())
    claimed(questId, Hash());
  else if (unlockedQuests.erase(questId) > 0)
    isUpdateDisplayInfor = true;
  if (done) done();
}

// The order matters. Rewards and tokens are applied first, so that the seed update in the answer,
// when there is one, has the last word. The quest is marked and erased before validQuests runs,
// because that mark lets its followers open and keeps the quest itself from coming back.
void Quests::claimed(int questId, const Hash& answer) {
  giveRewards(questId);
  takeTokens(GameMain::getSeed(), questId);
  // Only this quest is marked: the others keep their values, which may still hold a prerequisite closed.
  const Hash claimedQuests = GameMain::getSeed().ensure("quests");
  if (!claimedQuests.has(questKey(questId))) claimedQuests.setLeaf(questKey(questId), "1");
  if (answer.has("updateSeed")) UpdateSeed::instance().update_seed(answer["updateSeed"]);
  if (unlockedQuests.erase(questId) > 0) isUpdateDisplayInfor = true;
  validQuests(false);
  checkAfterValid();
  const bool isAmazon = Datas::Instance().GetPlatform() == static_cast<int>(Datas::AppStore::Amazon) ||
                        BuildSetting::ANDROID_PUBLISH_VERSION == "Amazon";
  // An empty id means that the quest has no achievement. On Amazon, recognised by either the
  // platform or the build, none is reported.
  if (const std::string achievement = Datas::Instance().GetArchiveMentId(questId); !isAmazon && !achievement.empty())
    GameCenterHelper::ReportAchievementProgress(achievement, 100);
}

}  // namespace vellgard
