/*
 * Turns the server's event tree into the plain data that the pane, the wheel and the board read.
 * ConvertToWorldBossData fills a new object in one pass, with TwoNumbers splitting the paired
 * settings and SectorsOfBuffTable laying out the wheel. SetRankAndAwardDatas is kept apart because
 * a page answer replaces the rank rows alone, inside an event that stays.
 */
#include "bosses/worldboss/WorldBossData.h"

#include <algorithm>

#include "core/Global.h"

namespace vellgard::WorldBoss::VO {

// Empty parts are dropped before counting, and a missing number becomes 0: the parts "7", "" and
// "2" give 7 and 2, while "7" alone gives 7 and 0.
std::pair<int, int> TwoNumbers(const std::string& text) {
  const std::vector<std::string> parts = Global::GetStringListByString(text);
  std::vector<int> numbers;
  for (const std::string& part : parts)
    if (!part.empty()) numbers.push_back(Global::INT32(part));
  return {numbers.empty() ? 0 : numbers[0], numbers.size() < 2 ? 0 : numbers[1]};
}

std::vector<std::shared_ptr<RouletteData>> SectorsOfBuffTable(const Hash& buff) {
  const int count = buff ? buff.size() : 0;
  // Without a table the list holds eight null pointers, not eight blank sectors, so whoever reads
  // an entry must check it first, as the wheel does.
  if (count == 0) return std::vector<std::shared_ptr<RouletteData>>(8);
  std::vector<std::shared_ptr<RouletteData>> sectors;
  // Whole degrees: seven sectors take 51 each, and the last one ends at 357.
  const int width = 360 / count;
  for (int k = 1; k <= count; ++k) {
    // Keys and sectorIndex count from 1 but the list from 0: with eight entries the width is 45,
    // and sector 2, at position 1, covers 45 to 90.
    const Hash entry = buff.child(std::to_string(k));
    auto sector = std::make_shared<RouletteData>();
    sector->sectorIndex = k;
    sector->rewardType = Global::INT32(entry.child("a0"));
    sector->rewardValue = Global::INT32(entry.child("a1"));
    sector->range = {float(width * (k - 1)), float(width * k)};
    sectors.push_back(std::move(sector));
  }
  return sectors;
}

std::shared_ptr<WorldBossEventData> WorldBossEventData::ConvertToWorldBossData(const Hash& obj) {
  if (!obj) return nullptr;
  auto data = std::make_shared<WorldBossEventData>();
  const Hash config = obj.child("config");
  const Hash ranking = obj.child("ranking");
  data->eventID = Global::INT32(obj.child("eventId"));
  data->eventName = Global::GetString(obj.child("name"));
  data->eventTitle = Global::GetString(obj.child("desc1"));
  data->eventInfo = Global::GetString(obj.child("desc2"));
  data->startTime = Global::INT64(obj.child("startTime"));
  data->rewardTime = Global::INT64(obj.child("rewardEndTime"));
  data->endTime = Global::INT64(obj.child("endTime"));
  data->status = Global::INT32(obj.child("status"));
  data->prize = Global::INT32(obj.child("prize"));
  const auto [item, itemCount] = TwoNumbers(Global::GetString(config.child("itemidcount")));
  data->freeEncourage_ItemID = item;
  data->freeEncourage_ItemCount = itemCount;
  data->payEncouragePrice = Global::INT32(config.child("starsilvercost"));
  const auto [left, most] = TwoNumbers(Global::GetString(config.child("freeattack")));
  data->restChallengeChance = left;
  data->maxChallengeChance = most;
  data->priceOfChallengeChance = Global::INT32(config.child("price"));
  // Sectors are numbered from 1, so -1 matches none of them and stands for no active buff.
  data->lastSectorIndex = config.has("activatedbuff") ? Global::INT32(config.child("activatedbuff")) : -1;
  const Hash mine = ranking.child("myScore");
  data->yourName = Global::GetString(mine.child("name"));
  data->yourScore = Global::GetString(mine.child("score"));
  data->yourRanking = Global::GetString(mine.child("rank"));
  data->isCrossWorld = Global::INT32(obj.child("isCrossWorld")) > 0;
  data->allianceOrIndividual = Global::INT32(obj.child("allianceOrIndividual"));
  data->scoreName = Global::GetString(obj.child("scoreName"));
  data->rouletteDatas = SectorsOfBuffTable(config.child("buff"));
  data->SetRankAndAwardDatas(ranking.child("ranks"));
  // A ranking without page numbers counts as page 1 of 1.
  data->currentPage = ranking.has("page") ? Global::INT32(ranking.child("page")) : 1;
  data->totalPage = ranking.has("total") ? Global::INT32(ranking.child("total")) : 1;
  return data;
}

void WorldBossEventData::SetRankAndAwardDatas(const Hash& ranks) {
  // Clearing comes before the check, so an empty answer empties the board instead of leaving the
  // old rows. Pointers into the rows, such as the one from TickerLeader, end here.
  rankDatas.clear();
  if (!ranks) return;
  for (const Hash& entry : ranks.values()) {
    RankInfoData info;
    info.playerName = Global::GetString(entry.child("name"));
    info.score = Global::GetString(entry.child("score"));
    info.rank = Global::INT32(entry.child("rank"));
    info.gloryRewards = Global::INT32(entry.child("glory"));
    info.serverName = Global::GetString(entry.child("serverName"));
    info.highLowRank = Global::INT32(entry.child("high"));
    for (const Hash& reward : entry.child("reward").values())
      info.itemRewards.push_back({Global::INT32(reward.child("id")), Global::INT32(reward.child("num"))});
    rankDatas.push_back(std::move(info));
  }
  // Rows come out in rank order whatever the order in the tree, and rows of equal rank keep the
  // order they had there.
  std::ranges::stable_sort(rankDatas, {}, &RankInfoData::rank);
}

}  // namespace vellgard::WorldBoss::VO
