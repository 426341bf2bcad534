/*
 * Holds one battle answer from its arrival until it is shown, then works it into the campaign's
 * records and picks the screen to open. `store` fills a single slot, and `applyAndShow` empties it
 * and finds the chapter, map and level from the answer's level id. The state before the battle is
 * read ahead of the changes, because `recordMode` weighs the old best against the new one.
 * `wasCritical` and `hasSpecialSkill` only test text and touch no state.
 */
#include "pve/CampaignResult.h"

#include <algorithm>
#include <cstdlib>

#include "app/UpdateSeed.h"
#include "items/MyItems.h"
#include "march/March.h"
#include "pve/PVEManager.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// The campaign type is kept beside the answer because the lookup of the chapter needs both it and
// the level id.
struct Pending {
  Hash result;
  int campaignType = 0;
};

Pending& pending() {
  static Pending last;
  return last;
}

void readBattle(PVELevel& level, const Hash& result, bool won) {
  const Hash glory = result.child("gloryResult");
  const std::int64_t extra = glory.child("exGlory").toLong();
  level.extraGlory = std::to_string(extra);
  // The answer's glory includes the extra part, so that is taken off: 120 with 20 extra is kept as
  // "100" and "20".
  level.glory = std::to_string(glory.child("glory").toLong() - extra);
  level.gloryTimes = glory.child("times").toInt();
  level.gloryLimit = glory.child("limit").toInt();
  level.resultXp = result.child("xp").toInt();
  level.CriteInfoDetail = result.child("rnds").toText();
  level.CurKnightID = result.child("s1Kid").toInt();
  level.DaturaSkillInfoDetail = result.child("isDaturaSkillEffect").toInt();
  level.setBattleResult(won);
  level.gotKeyCount = won ? result.at("finishResult.key_dropped").toInt() : 0;
  // Cleared first, so that a battle with one item or none does not keep the items of the level's
  // previous battle.
  level.PrizeResultIdArray = {};
  level.PrizeResultCountArray = {};
  int slot = 0;
  for (const auto& [item, count] : result.child("item")) {
    if (slot >= 2) break;  // a report names two items at most
    level.PrizeResultIdArray[slot] = std::atoi(item.c_str());
    level.PrizeResultCountArray[slot++] = count.toInt();
    MyItems::instance().AddItem(std::atoi(item.c_str()), count.toInt());
  }
  // The items above are stored and added whatever the outcome; only the single prize is held back
  // from a lost battle.
  level.PrizeResultId = won ? level.PrizeResultIdArray[0] : 0;
  level.PrizeCount = won ? level.PrizeResultCountArray[0] : 0;
  level.syncRes(result.child("resource"));
}

}  // namespace

// There is one slot: a second answer stored before the first is shown replaces it.
void CampaignResult::store(const Hash& result, int campaignType) { pending() = {result, campaignType}; }

// With a best of 500 over 300, a map already passed gives 2, an unpassed map gives 1 at its end
// level and 0 at another level. An equal best gives 0. A level without a row has an old best of
// -1, so even a first score of 0 counts as higher.
int CampaignResult::recordMode(bool won, std::int64_t newBest, std::int64_t oldBest, bool mapWasPassed,
                               bool isEndLevel) {
  constexpr int kMapClear = 1, kNewRecord = 2;
  if (!won || newBest <= oldBest) return 0;
  if (mapWasPassed) return kNewRecord;
  return isEndLevel ? kMapClear : 0;
}

// "3_1.5_2" has three parts and 1.5 is above 1, so it is critical; "3_1.5" has too few parts. A
// second part that is no number reads as 0 and is not critical.
bool CampaignResult::wasCritical(std::string_view rounds) {
  constexpr double kPlainBlow = 1;
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t cut = rounds.find('_', start);
    // The last part has no "_" after it; `npos` as the length takes all that is left.
    parts.push_back(rounds.substr(start, cut == std::string_view::npos ? cut : cut - start));
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  // The copy into a string is needed because `strtod` reads up to a terminator, which a view into
  // the middle of the text does not have.
  return parts.size() > 2 && std::strtod(std::string(parts[1]).c_str(), nullptr) > kPlainBlow;
}

bool CampaignResult::hasSpecialSkill(std::string_view knightNameId) {
  constexpr std::string_view kHeroes[] = {"21", "1021", "2021", "3021", "4021", "5021"};
  return std::ranges::find(kHeroes, knightNameId) != std::end(kHeroes);
}

void CampaignResult::applyAndShow() {
  // Taking the answer empties the slot, so a second call finds nothing and returns below instead
  // of adding the winnings twice.
  const auto [result, campaignType] = std::exchange(pending(), {});
  if (!result) return;
  auto& campaign = PVEManager::instance();
  auto& menus = MenuMgr::Instance();
  const std::int64_t levelId = result.child("lid").toLong();
  // The march that stood at the level while the report waited goes home with it.
  if (const auto march = March::instance().getPVEMarchBylid(levelId)) {
    march->marchStatus = Constant::MarchStatus::INACTIVE;
    March::instance().finish(march);
  }
  const auto chapter = campaign.getChapterByLevelId(levelId, campaignType);
  const auto map = chapter ? chapter->getMapbyLId(levelId) : nullptr;
  const auto level = map ? map->getLevelByid(levelId) : nullptr;
  const auto unlock = [&menus] {
    if (const auto screen = menus.getMenu("PVEMapMenu")) screen->SendMenuMessage("UnLockMenu");
  };
  // Without the level nothing can be written or reported, but the map menu still gets its unlock
  // message.
  if (!level) return unlock();

  const bool won = result.child("winner").toInt() == 1;
  readBattle(*level, result, won);
  map->syncKeyNums(result.child("finishResult"));
  const Hash history = result.child("levelHistory");
  // The old best and the passed flag must be read here, before the history, the next level and the
  // high score are updated below.
  const std::int64_t oldBest = map->score.getLSbyLid(levelId);
  const bool wasPassed = map->passedAll;
  const bool isEnd = map->getItemPos(levelId) == lItemPos::end;
  level->mergeHistory(history);
  if (won) {
    level->passed = true;
    map->activeNextLevel(levelId);
  }
  const bool hasBest = history.has("stt");
  if (won && hasBest) {
    const Hash record = history;
    record.set("lid", levelId);
    map->updateHighScore(record, result.child("mapHistory"), campaignType);
  }
  // A boss called up by this battle joins those already on the campaign's maps.
  if (const Hash boss = result.at("alliancePVE.activeBoss"))
    campaign.ActiveAllianceBoss(boss.child("mapid").toInt(), boss.child("boss_type").toInt(),
                                boss.child("bossId").toInt(), boss.child("alive_time").toLong(), campaignType);
  campaign.delMarchIdforLevel(levelId);
  UpdateSeed::instance().update_seed_ajax(true);
  unlock();

  // A won battle whose history names no best opens no screen. A lost one goes on, gets mode 0 and
  // ends at the report.
  if (won && !hasBest) return;
  const int mode = recordMode(won, history.child("stt").toLong(), oldBest, wasPassed, isEnd);
  // A result that names no total for the map has no record to show.
  if (mode != 0 && result.child("mapHistory").has("stt")) {
    menus.PushMenu("PVENewRecord",
                   Hash{{"mode", mode}, {"info", Value::box(map->score)}, {"campaignType", campaignType}}, "trans_pop");
    return;
  }
  menus.PushMenu("PVEMarchReport", Value(level), "trans_pop");
}

}  // namespace vellgard
