#include "pve/PVELeaderBoard.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/Datas.h"
#include "app/QVRPlayer.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

constexpr int kMostTiers = 23;
constexpr int kWorldBoardRanks = 100;

}  // namespace

void PVELeaderBoard::ReqPVELeaderBoard(Callback okCallback, const std::string& type, const std::string& mapID,
                                       const std::string& allianceID, int pageIndex, int pageSize, int timePeriodId,
                                       bool isElitePVE, bool isEpicPVE, std::function<void()> failed) {
  Params fields{type, mapID, allianceID, std::to_string(pageIndex - 1), std::to_string(pageSize)};
  if (timePeriodId != 0) fields.push_back(std::to_string(timePeriodId));
  const auto apply = [type, okCallback = std::move(okCallback)](const Hash& answer) {
    ApplyAnswer(answer, type, okCallback);
  };
  const std::string endpoint = isElitePVE  ? "campaignEliteRank.php"
                               : isEpicPVE ? "campaignEpicRank.php"
                                           : "campaignRank.php";
  // A read: any failure is told with the standard words, and the board stops waiting for its page.
  const ErrorFunc refused =
      hearingLostAnswers([endpoint, failed = std::move(failed)](const std::string& message, const std::string& code) {
        LoomNet::defaultErrorDlg(endpoint, code, message);
        if (failed) failed();
      });
  if (isElitePVE)
    LoomNet::reqPVELeaderboardInfo_Elite(fields, apply, refused);
  else if (isEpicPVE)
    LoomNet::reqPVELeaderboardInfo_Epic(fields, apply, refused);
  else
    LoomNet::reqPVELeaderboardInfo(fields, apply, refused);
}

void PVELeaderBoard::ApplyAnswer(const Hash& answer, const std::string& requested, const Callback& okCallback) {
  if (!answer || !answer.child("ok").toBool()) return;
  const int pageSize = answer.child("page_size").toInt();
  int total = answer.child("total_amount").toInt();
  const std::string type = answer.has("type") ? answer["type"].toText() : requested;
  if (type == Type::World && total > kWorldBoardRanks) total = kWorldBoardRanks;
  const int full = pageSize > 0 ? total / pageSize : 0;
  const int rest = total - full * pageSize;
  const int pages = full + (rest > 0 ? 1 : 0);
  // A page past the last, as a spoiled answer may bring, is shown as the last: its own number would overflow.
  const int pageIndex = std::min(answer.child("page").toInt(), std::max(pages - 1, 0)) + 1;
  const int count = pageIndex == pages && rest >= 1 ? rest : total == 0 ? 0 : pageSize;
  // The ruler's row and tiers are his in this world only.
  KeepForTheRulerInPlay();
  source.clear();
  const std::vector<RankConfig> tiers = GetPVEConfig();
  // An empty league page says the ruler holds no place there; an empty map or alliance board says nothing of it.
  if (count == 0 && type == Type::League) curRank = {};
  const int me = Datas::Instance().tvuid();
  int& remembered = QVRPlayer::CurrentPlayer().PVERank;
  // Only the rows that came are read: a damaged answer that claims two billion of them costs no more.
  for (const Hash& row : answer.child("rank_list").itemsAmongFirst(count)) {
    RankItem item{row.child("ord").toInt(),
                  row.child("uid").toInt(),
                  row.child("score").toLong(),
                  row.child("name").toText(),
                  std::to_string(row.child("aid").toLong()),
                  row.child("race").toInt()};
    if (item.UserId == me) {
      curItem = item;
      // A tier is a stretch of the league's places: a place on the world or an alliance board is no tier, and
      // taking it for one would show the league a tier the player does not hold there.
      if (type == Type::League) {
        curRank = tierOf(item.Rank, tiers);
        // The rank is remembered when it is first learnt and whenever it crosses into another tier, which then
        // stands as the remembered tier too.
        oldRank = remembered == -1 ? curRank : tierOf(remembered, tiers);
        if (curRank.level >= 2) nextRank = better(curRank, tiers);
        if (remembered == -1 || oldRank.level != curRank.level) {
          oldRank = curRank;
          remembered = item.Rank;
        }
      }
    }
    source.push_back(std::move(item));
  }
  if (okCallback) okCallback(source, total, pageSize, pageIndex);
}

void PVELeaderBoard::KeepForTheRulerInPlay() {
  const std::pair inPlay{Datas::Instance().worldid(), Datas::Instance().tvuid()};
  if (inPlay == owner) return;
  Forget();
  owner = inPlay;
}

void PVELeaderBoard::Forget() {
  source.clear();
  curItem = {};
  oldRank = curRank = nextRank = {};
}

std::vector<RankConfig> PVELeaderBoard::GetPVEConfig() {
  rankSource.clear();
  const Hash table = Datas::Instance().getGameData().child("pveTierConfig");
  for (int level = 1; level <= kMostTiers; ++level) {
    const Hash tier = table.child("t" + std::to_string(level));
    if (!tier) continue;
    rankSource.push_back({tier.child("name").toText(), tier.child("from").toInt(), tier.child("to").toInt(),
                          tier.child("grade").toInt(), level});
  }
  return rankSource;
}

RankConfig PVELeaderBoard::tierOf(int rank, const std::vector<RankConfig>& tiers) {
  for (const RankConfig& tier : tiers)
    if (tier.scoreTo >= rank) return tier;
  return {};
}

RankConfig PVELeaderBoard::GetRankConfig(int score) { return tierOf(score, GetPVEConfig()); }

/// The tier one level better, looked up by its level so that a table with gaps still finds it.
RankConfig PVELeaderBoard::better(const RankConfig& tier, const std::vector<RankConfig>& tiers) {
  RankConfig found;
  for (const RankConfig& candidate : tiers)
    if (candidate.level < tier.level && candidate.level > found.level) found = candidate;
  return found.level == -1 ? nextRank : found;
}

std::string PVELeaderBoard::GetRankIconName(const std::string& key) {
  static const std::map<std::string, std::string> kIcons{
      {"PVERank.Tier1", "Wizard"},  {"PVERank.Tier2", "GrandMaster"}, {"PVERank.Tier3", "Master"},
      {"PVERank.Tier4", "Diamond"}, {"PVERank.Tier5", "Platinum"},    {"PVERank.Tier6", "Gold"},
      {"PVERank.Tier7", "Silver"},  {"PVERank.Tier8", "Bronze"},      {"PVERank.Tier9", "Beginner"}};
  const auto found = kIcons.find(key);
  return found == kIcons.end() ? "" : found->second;
}

}  // namespace vellgard
