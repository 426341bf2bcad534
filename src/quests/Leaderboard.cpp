/*
 * Requests one page of a ranking board, turns its rows into typed records and hands them to the
 * caller's callback with the paging figures. Both kinds of request keep their rows in the one
 * static source, so the answer of one board replaces the rows of the other. How many rows are read
 * follows from the total, the page size and the page, through rowsOnPage, and not from the length
 * of the list.
 */
#include "quests/Leaderboard.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "net/http/LoomNet.h"
#include "quests/LadderWar.h"

namespace vellgard {
namespace {

constexpr int kBrowse = 1, kSearch = 2;
// The page size reported when the ladder war has no ranking, as such an answer brings none.
constexpr int kEmptyLadderPageSize = 20;

int actionOf(const std::string& keyword) { return keyword.empty() ? kBrowse : kSearch; }

/// Every present row among the first `count`, in their order; a missing one is skipped.
template <class Make>
std::vector<engine::Value> parse(const Hash& list, int count, Make make) {
  std::vector<engine::Value> rows;
  for (const Hash& row : list.itemsAmongFirst(count)) rows.emplace_back(make(row));
  return rows;
}

// A row without the key leaves the record's own default in place.
void textIfPresent(const Hash& row, std::string_view key, std::string& into) {
  if (row.has(key)) into = row.child(key).toText();
}

}  // namespace

// With 45 rows in pages of 20 there are two full pages and 5 left over: page 3 reads 5 rows, pages
// 1 and 2 read 20.
int Leaderboard::rowsOnPage(int total, int pageSize, int page) {
  // A page size of zero must not be divided by. The whole total then counts as the remainder, so
  // page 1 reads everything and other pages nothing.
  const int fullPages = pageSize > 0 ? total / pageSize : 0;
  const int remainder = pageSize > 0 ? total % pageSize : total;
  if (remainder > 0 && page == fullPages + 1) return remainder;
  return total != 0 ? pageSize : 0;
}

void Leaderboard::ReqLeaderBoard(ReqLeaderBoardDelegate okCallback, int pageIndex, const std::string& keyword,
                                 const std::string& type, const std::string& date, const ErrorFunc& refused) {
  // The realm is sent the page less one: page 1 goes out as 0, and the ruler's own page, asked for
  // as 0, goes out as -1.
  LoomNet::reqLeaderboardInfo(
      {actionOf(keyword), pageIndex - 1, keyword, type, date},
      [okCallback, pageIndex, type](const Hash& answer) {
        // An answer that is not ok leaves source and lastUpdate as they were and does not reach
        // okCallback.
        if (!answer.child("ok").toBool()) return;
        // The time of an earlier answer stays when this one brings none.
        if (answer.has("lastUpdate")) lastUpdate = answer.child("lastUpdate").toLong();
        const int total = answer.child("totalPlayer").toInt();
        const int pageSize = answer.child("pageSize").toInt();
        // Page 0 asks for the ruler's own page: a realm that names the page it sent is believed, so that the
        // navigator stands on that page rather than on a page 0 that no board has.
        const int page = answer.has("currentpage") ? answer.child("currentpage").toInt() : pageIndex;
        const int count = rowsOnPage(total, pageSize, page);
        const Hash rows = answer.child("leaderboard");
        // Only glory has a row type of its own; the other boards share MightItem and differ in
        // what the figure means.
        source = type == "glory" ? ParseResponseDataForGlory(rows, count) : ParseResponseDataForMight(rows, count);
        if (okCallback) okCallback(source, total, pageSize, page, answer);
      },
      refused ? afterRefusalDialog(refused) : ErrorFunc());
}

void Leaderboard::ReqLadderWarLeaderBoard(ReqLeaderBoardDelegate okCallback, int pageIndex, const std::string& type,
                                          const std::string& keyword, const ErrorFunc& refused) {
  // The old rows go before the request is sent, so they do not linger if it is refused.
  // ReqLeaderBoard keeps them until its answer is read.
  source.clear();
  // While the model has no ladder war city, the city the ruler is in stands in for it.
  const int cityId = LadderWar::CityId() >= 1 ? LadderWar::CityId() : GameMain::instance().getCurCityId();
  LoomNet::reqLadderWarLeaderboard(
      {actionOf(keyword), keyword, pageIndex - 1, type, Datas::Instance().tvuid(), cityId,
       LadderWar::instance().LadderWarEventId()},
      [okCallback, pageIndex](const Hash& answer) {
        if (!answer.child("ok").toBool()) return;
        const Hash ranking = answer.child("event").child("ranking");
        // A missing ranking is an empty board and not an error: the callback still runs, with no
        // rows, a total of 0 and page 0.
        if (!ranking) {
          source.clear();
          if (okCallback) okCallback(source, 0, kEmptyLadderPageSize, 0, answer);
          return;
        }
        const int total = ranking.child("total").toInt(), pageSize = ranking.child("pagesize").toInt();
        const int page = ranking.has("currentpage") ? ranking.child("currentpage").toInt() : pageIndex;
        // The count uses the page the realm named, if any, since the last page may be shorter than
        // the one asked for.
        source = ParseResponseDataForLadderWar(ranking.child("ranks"), rowsOnPage(total, pageSize, page));
        if (okCallback) okCallback(source, total, pageSize, page, answer);
      },
      refused ? afterRefusalDialog(refused) : ErrorFunc());
}

std::vector<engine::Value> Leaderboard::ParseResponseDataForMight(const Hash& list, int count) {
  return parse(list, count, [](const Hash& row) {
    auto item = makeShared<MightItem>();
    textIfPresent(row, "displayName", item->Name);
    textIfPresent(row, "allianceName", item->AllianceName);
    item->AllianceId = row.child("allianceId").toInt();
    item->Might = row.child("might").toLong();
    item->Rank = row.child("rank").toInt();
    item->UserId = row.child("userId").toInt();
    item->Race = row.child("race").toInt();
    return item;
  });
}

std::vector<engine::Value> Leaderboard::ParseResponseDataForGlory(const Hash& list, int count) {
  return parse(list, count, [](const Hash& row) {
    auto item = makeShared<GloryVo>();
    item->userId = row.child("userId").toInt();
    item->raceId = row.child("race").toInt();
    item->rank = row.child("rank").toInt();
    item->userName = row.child("displayName").toText();
    item->glory = row.child("glory").toLong();
    item->allianceId = row.child("allianceId").toInt();
    textIfPresent(row, "allianceName", item->allianceName);
    item->badgeName = row.child("gloryIcon").toText();
    // Value and type are taken only as a pair. If either is missing both keep their defaults, and
    // type 0 means no buff.
    if (row.has("gloryBuffValue") && row.has("gloryBuffType")) {
      item->gloryBuffValue = row.child("gloryBuffValue").toText();
      item->gloryBuffType = row.child("gloryBuffType").toInt();
    }
    return item;
  });
}

std::vector<engine::Value> Leaderboard::ParseResponseDataForLadderWar(const Hash& list, int count) {
  return parse(list, count, [](const Hash& row) {
    auto item = makeShared<LadderWarVO>();
    // The ladder war sends the player's name under "name", where the other boards use
    // "displayName".
    item->userName = row.child("name").toText();
    item->userId = row.child("userId").toInt();
    item->allianceId = row.child("allianceId").toInt();
    textIfPresent(row, "allianceName", item->allianceName);
    item->rank = row.child("rank").toInt();
    item->raceId = row.child("race").toInt();
    item->reward = Global::CopyHashObject(row.child("reward"));
    item->serverName = row.child("serverName").toText();
    item->serverId = row.child("serverId").toInt();
    return item;
  });
}

}  // namespace vellgard
