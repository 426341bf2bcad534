// The pages of the mail model's three lists, and the one-line title of every report.
#include <algorithm>

#include "Map/data/MapView.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/constants/World.h"
#include "engine/text/Markup.h"
#include "mail/Message.h"
#include "net/http/LoomNet.h"
#include "pve/PVEManager.h"

namespace vellgard {
namespace {

using Constant::ReportState::turnedBack;

std::string T(std::string_view key) { return Datas::getArString(key); }

// Cuts a name for a title. Up to 12 letters it stays whole; from 13 on, the first 9 are kept and
// three dots added, so the result is never longer than 12 characters: 13 letters become 9 + 3.
std::string shortName(const std::string& name) {
  // Counted in letters, not bytes.
  std::vector<std::size_t> starts;
  // A UTF-8 byte of the form 10xxxxxx continues a letter, so just the bytes that begin one are
  // noted. starts[9] is then the offset of the tenth letter, and the cut there cannot split a
  // letter.
  for (std::size_t i = 0; i < name.size(); ++i)
    if ((static_cast<unsigned char>(name[i]) & 0xc0) != 0x80) starts.push_back(i);
  return starts.size() > 12 ? name.substr(0, starts[9]) + "..." : name;
}

// A key that is there but holds nothing counts as absent, which has() alone would not tell.
bool present(const Hash& entry, std::string_view key) { return entry.has(key) && entry.child(key); }

}  // namespace

// Orders by unixTime, newest first, and not by id; mails of the same second keep the order the
// table gave them. One bad row throws and the caller gets no list at all, whereas ShowList drops
// such a row alone.
std::vector<Hash> Message::orderArrayById(const Hash& answer) {
  std::vector<Hash> mails;
  if (const Hash table = answer.child("message"))
    for (const Hash& mail : table.values()) {
      if (!mail || mail.hasValue()) throw std::runtime_error("a stored mail is no record");
      mails.push_back(mail);
    }
  std::ranges::stable_sort(mails, std::greater{}, [](const Hash& mail) { return mail.child("unixTime").toLong(); });
  return mails;
}

// Turns keys such as "r7" and "r12" into numbers, highest first: 12, 7. They are sorted as numbers
// because as text "r7" would rank above "r12". A key without an r is read whole.
std::vector<int> Message::changeOrderByKey(const std::vector<std::string>& keys) {
  std::vector<int> ids;
  for (const std::string& key : keys) {
    const auto r = key.find('r');
    ids.push_back(Global::INT32(engine::Value(r == std::string::npos ? key : key.substr(r + 1))));
  }
  std::ranges::sort(ids, std::greater{});
  return ids;
}

// Called from the catch blocks of the listings: the failure is reported first, so that it is told
// even when the removal fails too. An empty remove means report only.
void Message::dropUnlistable(const std::string& what, const std::exception& failure, const Callback& remove) {
  LoomNet::reportErrorToServer("EmailMenu", {}, "Client Exception", what + ": " + failure.what(), false);
  try {
    if (remove) remove();
  } catch (const std::exception& again) {
    // What goes on from here is the removal's own exception, not the one reported above. It is
    // thrown inside the caller's catch block, so it ends the whole listing and not just this row.
    if (!priv_onDBSQLiteException(again)) throw;
  }
}

// Gives page pageNo as it looks without the hidden rows. While nothing is owed, that is the
// cache's own page. Otherwise the cache is walked from its first page, since hidden rows shift all
// that follow. With a pageSize of 10 and 3 rows hidden on cached page 1, the page shown has the 7
// left and the first 3 of cached page 2.
Hash Message::pageOf(MessageDAO& dao, int pageNo, const std::function<Hash(MessageDAO&, int)>& select,
                     const std::function<bool(const Hash&)>& hidden) const {
  if (owedShown_.empty()) return select(dao, pageNo);
  const Hash page = Hash::make();
  const int first = (pageNo - 1) * pageSize;
  int shown = 0;
  // shown counts the visible rows passed so far, including those of earlier pages, and the walk
  // stops once the wanted page is full. With a pageSize of 10, page 2 takes the visible rows 10 to
  // 19, counted from 0. A pageNo below 1 reads nothing and gives an empty page.
  for (int cached = 1; pageNo >= 1 && shown < first + pageSize; ++cached) {
    const Hash rows = select(dao, cached);
    const std::vector<std::string> keys = rows ? rows.keys() : std::vector<std::string>{};
    for (const std::string& key : keys) {
      const Hash row = rows.child(key);
      // A row that is no record is left to the listing, which reports it.
      if (row && !row.hasValue() && hidden(row)) continue;
      if (shown >= first && shown < first + pageSize) page.set(key, row);
      ++shown;
    }
    // The count is of the rows read, hidden ones included. Counting visible rows would end the
    // walk at the first page with a hidden one. Fewer than pageSize means that the box has no
    // further page; a null table counts as no rows.
    if (int(keys.size()) < pageSize) break;
  }
  return page;
}

// Lists one page of the inbox or, for any boxType but "inbox", of the outbox. The page is read
// from the cache, bad rows are dropped, the rest is sorted and kept as the box's header list, and
// then handed to resultFunc.
void Message::ShowList(const std::string& boxType, int pageNo, const ListFunc& resultFunc, bool /*isRefresh*/,
                       const Callback& exceptionCallback) {
  const bool isInbox = boxType == "inbox";
  Hash page;
  // A cache that the storage refuses to make or to read lists an empty box.
  const bool listed = readCache([&](MessageDAO& dao) {
    page = pageOf(
        dao, pageNo,
        [isInbox](MessageDAO& cache, int cached) {
          return isInbox ? cache.SelectInboxMessages(cached, pageSize) : cache.SelectOutBoxMessages(cached, pageSize);
        },
        [&](const Hash& mail) {
          // An inbox page mixes player and system mail, told apart by isSys. The box must go with
          // the id, because the two kinds are keyed separately and may share a number.
          const MessageCacheType box = !isInbox                           ? MessageCacheType::outbox
                                       : mail.child("isSys").toInt() == 1 ? MessageCacheType::sysbox
                                                                          : MessageCacheType::inbox;
          return owedShown_.hides(box, mail.child("messageId").toText());
        });
  });
  // When readCache returns false, neither callback runs and the header list of the last listing
  // stays.
  if (!listed) return;
  // The answer carries the page as read, before bad rows are dropped; the rows fit to show are the
  // second argument of resultFunc. "message" is an empty table rather than null when the page gave
  // nothing.
  const Hash answer{{"message", page ? page : Hash::make()}, {"pageNo", pageNo}, {"ok", true}};
  if (!resultFunc) return;
  // A record that cannot be ordered is reported and deleted alone; the rest of the page shows.
  std::vector<Hash> kept;
  for (const Hash& mail : page ? page.values() : std::vector<Hash>{}) {
    try {
      if (!mail || mail.hasValue()) throw std::runtime_error("a stored mail is no record");
      // Read just for the exception it may throw. The sort below reads the same value outside this
      // try, where one bad time would lose the whole page.
      static_cast<void>(mail.child("unixTime").toLong());
      const MessageCacheType box = !isInbox                           ? MessageCacheType::outbox
                                   : mail.child("isSys").toInt() == 1 ? MessageCacheType::sysbox
                                                                      : MessageCacheType::inbox;
      if (!hiddenByOwed(box, mail, mail.child("messageId").toText())) kept.push_back(mail);
    } catch (const std::exception& failure) {
      const int id = mail ? mail.child("messageId").toInt() : 0;
      const bool isSys = mail && mail.child("isSys").toInt() == 1;
      // The row is deleted by the box it came from, and inbox mail needs isSys as well as the id.
      // exceptionCallback then runs once for each bad row, not once for the page.
      dropUnlistable("a stored mail", failure,
                     [&] { isInbox ? DeleteMessageInbox(id, isSys, {}) : DeleteMessageOutbox(id, {}); });
      Global::Log("Report Data Exception");
      if (exceptionCallback) exceptionCallback();
    }
  }
  // The order of the page's table is not relied on. The sort is stable, so mails with the same
  // time stay as the table had them.
  std::ranges::stable_sort(kept, std::greater{}, [](const Hash& mail) { return mail.child("unixTime").toLong(); });
  (isInbox ? g_inboxHeaders : g_outboxHeaders) = kept;
  resultFunc(answer, isInbox ? g_inboxHeaders : g_outboxHeaders);
}

// Lists a page of the player's own reports from the cache. Each entry becomes a header from
// _InitMarchReportInternal, whose placeholders are filled in here; an entry that throws before it
// is added is reported and deleted, and the others still show.
void Message::ShowReportList(int pageNo, const HeadersFunc& resultFunc, const Callback& exceptionCallback) {
  Hash page;
  const bool listed = readCache([&](MessageDAO& dao) {
    page = pageOf(
        dao, pageNo, [](MessageDAO& cache, int cached) { return cache.SelectReports(cached, pageSize); },
        [&](const Hash& entry) {
          return owedShown_.hides(MessageCacheType::report, entry.child("marchReportId").toText());
        });
  });
  if (!listed || !resultFunc) return;
  // Emptied only once the page has been read and there is someone to show it to; until then the
  // former list stays.
  g_reportHeaders.clear();
  const Hash seed = GameMain::getSeed();
  const int serverId = seed ? seed.child("CurrentServerId").toInt() : 0;
  for (const Hash& entry : page ? page.values() : std::vector<Hash>{}) {
    try {
      if (!entry || entry.hasValue()) throw std::runtime_error("a stored report is no record");
      if (hiddenByOwed(MessageCacheType::report, entry, entry.child("marchReportId").toText())) continue;
      // Side 0 if the player is side 0 of the report. Otherwise side 1, unless the entry names a
      // side1ServerId other than the current server. With current server 3, another player's
      // side0PlayerId gives 1 for side1ServerId 3 or none, and 0 for side1ServerId 4.
      const int side = entry.child("side0PlayerId").toInt() == tvuid                                       ? 0
                       : (!entry.has("side1ServerId") || entry.child("side1ServerId").toInt() == serverId) ? 1
                                                                                                           : 0;
      const std::string reportsClass = entry.child("messageRead").toText() == "1" ? "read" : "unread";
      // The order of the tests matters: an "awar" in the box content puts the alliance's name
      // before the player's, and a side 0 without a player id gets the caption for an enemy.
      std::string defnm;
      if (present(entry.child("boxContent"), "awar"))
        defnm = entry.child("s0AlcName").toText();
      else if (entry.child("side0PlayerId").toInt() > 0)
        defnm = entry.child("s0Name").toText();
      else
        defnm = T("Common.Enemy");
      const Hash header = _InitMarchReportInternal(entry);
      const int state = entry.child("marchTypeState").toInt();
      // A march that turned back fought nobody, so it counts as won without asking isWin, and
      // reportType tells the page its state. All other reports have reportType 0.
      if (turnedBack(state)) {
        header.setLeaf("reportType", state);
        header.setLeaf("isWin", true);
      } else {
        header.setLeaf("reportType", 0);
        header.setLeaf("isWin",
                       isWin(entry.child("side1AllianceId").toText(), entry.child("marchTypeState").toText(), seed));
      }
      header.setLeaf("subject", getMarchReportTitle(entry));
      header.setLeaf("reportsClass", reportsClass);
      header.setLeaf("side", side);
      header.setLeaf("defnm", defnm);
      // Natives, who hold camps and ride on raids, wear the third race's colours.
      const int race1 = entry.child("s1Race").toInt(), race0 = entry.child("s0Race").toInt();
      header.setLeaf("s1Race", race1 >= 1 ? race1 : 3);
      header.setLeaf("s0Race", race0 >= 1 ? race0 : 3);
      g_reportHeaders.push_back(header);
    } catch (const std::exception& failure) {
      const int id = entry ? entry.child("marchReportId").toInt() : 0;
      dropUnlistable("a stored report", failure, [&] { DeleteReport(id, {}); });
      Global::Log("Report Data Exception");
      if (exceptionCallback) exceptionCallback();
    }
  }
  // Reports are ordered by id, highest first, and not by time as mails are; rid is the copy of
  // marchReportId.
  std::ranges::stable_sort(g_reportHeaders, std::greater{},
                           [](const Hash& header) { return header.child("rid").toInt(); });
  resultFunc(g_reportHeaders);
}

// Lists the alliance's reports from the server; the cache is neither read nor written. An empty
// group and a filterType of 0 or less are left out of the request.
void Message::ShowAllianceMarchReportsList(int pageNo, const std::string& group, int filterType,
                                           const ListFunc& resultFunc, bool /*isRefresh*/) {
  FieldTable fields{{"pageNo", pageNo}};
  if (!group.empty()) fields["group"] = group;
  if (filterType > 0) fields["filterType"] = filterType;
  // A list that fails is told as the request layer tells any failure, and then comes back empty, so that the caller
  // stops waiting for it.
  const auto failed = guard([resultFunc](const std::string& msg, const std::string& code) {
    LoomNet::defaultErrorDlg("listReports.php", code, msg);
    if (resultFunc) resultFunc(Hash(), {});
  });
  LoomNet::reqWWW(
      "listReports.php", fields, guard([this, group, resultFunc](const Hash& answer) {
        if (!resultFunc) return;
        // Only a list that the realm vouches for replaces the one shown.
        if (!answer.child("ok").toBool()) {
          resultFunc(answer, {});
          return;
        }
        // This is the same list that ShowReportList fills, so it holds whichever of the two was
        // listed last.
        g_reportHeaders.clear();
        const Hash seed = GameMain::getSeed();
        const Hash reports = answer.child("arReports"), names = answer.child("arPlayerNames");
        const int ownAlliance = seed ? seed.at("allianceDiplomacies.allianceId").toInt() : 0;
        // The order comes from the ids in the keys, so the headers need no sort after the loop.
        for (const int id : changeOrderByKey(reports ? reports.keys() : std::vector<std::string>{})) {
          // The id is turned back into its key, 12 into "r12"; where that finds nothing, the entry
          // is skipped.
          const Hash entry = reports.child("r" + std::to_string(id));
          if (!entry) continue;
          // A damaged entry is told to the server and left out; the rest of the page is still shown.
          try {
            // For group "a" the side is decided by alliance: 1 if the player's own alliance is
            // side 1. Otherwise it is decided by player: 0 only if the player is side 0.
            const int side = group == "a" ? (entry.child("side1AllianceId").toInt() == ownAlliance ? 1 : 0)
                                          : (entry.child("side0PlayerId").toInt() != tvuid ? 1 : 0);
            // Here only a reportStatus of 2 is unread, and an entry without a status counts as
            // read. The player's own list goes by messageRead instead.
            const std::string reportsClass =
                entry.has("reportStatus") && entry.child("reportStatus").toInt() == 2 ? "unread" : "read";
            const int defender = entry.child("side0PlayerId").toInt(), attacker = entry.child("side1PlayerId").toInt();
            const std::string defnm =
                defender != 0 ? names.child("p" + std::to_string(defender)).toText() : T("Common.Enemy");
            const Hash header = _InitMarchReportInternal(entry);
            // Every header carries its state, as the player's own do: the page that shows them one after another
            // keeps the last state it was told, which would give a report the fate of the one opened before it.
            const int state = entry.child("marchTypeState").toInt();
            header.setLeaf("reportType", turnedBack(state) ? state : 0);
            header.setLeaf(
                "isWin", isWin(entry.child("side1AllianceId").toText(), entry.child("marchTypeState").toText(), seed));
            header.setLeaf("reportsClass", reportsClass);
            header.setLeaf("subject", getMarchReportTitle(entry, answer));
            header.setLeaf("side", side);
            header.setLeaf("defnm", defnm);
            // Replaces the name copied from the entry's s1Name: in this answer names are looked up
            // by player id, "p" and the id for the name, "r" and the id for the race.
            header.setLeaf("atknm", names.child("p" + std::to_string(attacker)).toText());
            header.setLeaf("s0Race",
                           defender > 0 ? names.child("r" + std::to_string(defender)).value() : engine::Value(3));
            if (attacker > 0) header.setLeaf("s1Race", names.child("r" + std::to_string(attacker)).value());
            g_reportHeaders.push_back(header);
          } catch (const std::exception& failure) {
            // Only reported, not deleted as a bad report of the player's own is, since this entry
            // came from the answer and not from the cache.
            LoomNet::reportErrorToServer("listReports.php", {}, "Client Exception",
                                         std::string("an alliance report: ") + failure.what(), false);
          }
        }
        resultFunc(answer, g_reportHeaders);
      }),
      failed);
}

// Renames an entry's fields to those of a list header: side 0 becomes the defender and side 1 the
// attacker. subject, side, defnm, reportsClass and isWin are placeholders here, and both listings
// must set them afterwards.
Hash Message::_InitMarchReportInternal(const Hash& entry) const {
  const Hash header = Hash::make();
  // A single value goes into the header as a new leaf of its own; a table or a missing value is
  // set as it stands.
  const auto copy = [&](std::string_view to, std::string_view from) {
    const Hash value = entry.child(from);
    header.set(to, value && value.hasValue() ? Hash::leaf(value.value()) : value);
  };
  const std::int64_t time = entry.child("reportUnixTime").toLong();
  header.setLeaf("subject", "");
  header.setLeaf("date", Global::DateTime(time));
  header.setLeaf("date24", Global::DateTime24(time));
  copy("unixDate", "reportUnixTime");
  header.setLeaf("viewStr", "View");
  copy("rid", "marchReportId");
  header.setLeaf("side", 0);
  copy("tiletype", "side0TileType");
  copy("tilelv", "side0TileLevel");
  copy("defid", "side0PlayerId");
  copy("attackid", "side1PlayerId");
  copy("defAllianceId", "side0AllianceId");
  header.setLeaf("defnm", "");
  copy("atknm", "s1Name");
  copy("messageRead", "messageRead");
  header.set("boxContent", entry.child("boxContent"));
  copy("marchtype", "marchType");
  copy("xcoord", "side0XCoord");
  copy("ycoord", "side0YCoord");
  copy("timestamp", "reportUnixTime");
  // This is the raw reportStatus and not a flag: the cache stores a report with status 1 as read,
  // and the alliance list takes 2 as unread. The class to show is in reportsClass.
  copy("unread", "reportStatus");
  copy("atkxcoord", "side1XCoord");
  copy("atkycoord", "side1YCoord");
  header.setLeaf("reportsClass", "");
  copy("atkCityId", "side1CityId");
  copy("defCityId", "side0CityId");
  header.setLeaf("isWin", false);
  copy("might", "might");
  copy("dragonreport", "dragonReport");
  return header;
}

// State "0" is a win for side 0, any other for side 1, seen from the player's alliance. If that is
// alliance 5, state "1" gives true when side 1 is alliance 5 and false when it is 9. Without a
// seed or its diplomacies the answer is false.
bool Message::isWin(const std::string& side1AllianceId, const std::string& marchState, const Hash& seed) {
  const Hash diplomacies = seed ? seed.child("allianceDiplomacies") : Hash();
  if (!diplomacies) return false;
  if (side1AllianceId == diplomacies.child("allianceId").toText()) return marchState != "0";
  return marchState == "0";
}

std::string Message::parseTileType(int tileType) { return MapView::TileKindName(tileType); }

// Minerals in the box content make it a report of gains; without them it is an attack. The caller
// puts the player's name in front.
std::string Message::getMineReportTitle(const Hash& entry) {
  const Hash content = entry.child("boxContent");
  const std::string action = present(content, "minerals") ? T("TileConquest.GainsFrom") : T("Common.Attacked");
  return action + " (" + entry.child("side0XCoord").toText() + "," + entry.child("side0YCoord").toText() + ") - " +
         cavernName(content);
}

// Only a tileCate of 2 is the extraordinary cavern; a missing or any other value names the common
// one.
std::string Message::cavernName(const Hash& body) {
  const bool rich = present(body, "tileCate") && body.child("tileCate").toInt() == 2;
  return T(rich ? "TileConquest.ExtraordinaryGoblinsCavern" : "TileConquest.CommonGoblinsCavern");
}

// Builds the title from the player's view: as the one who marched if side 1 is the player,
// otherwise as what befell side 0. With names given, as for the alliance list, rulers and cities
// are looked up there by id; without, the entry's own s0Name, s1CityName and the like are used. A
// march type that has no wording gives an empty title.
std::string Message::getMarchReportTitle(const Hash& entry, const Hash& names) const {
  // The names of rulers and cities are set into the title isolated, each reading in its own direction, so that two
  // Hebrew or Arabic names side by side do not swap places nor take the brackets and blanks between them into their
  // run. A kept report holds the names as written; its title is made again each time the list is read.
  using engine::Markup;
  const auto playerName = [&](std::string_view side) {
    const int id = entry.child(std::string("side") + std::string(side) + "PlayerId").toInt();
    return names ? names.at("arPlayerNames.p" + std::to_string(id)).toText()
                 : entry.child(std::string("s") + std::string(side) + "Name").toText();
  };
  const auto cityName = [&](std::string_view side) {
    const int id = entry.child(std::string("side") + std::string(side) + "CityId").toInt();
    return names ? names.at("arCityNames.c" + std::to_string(id)).toText()
                 : entry.child(std::string("s") + std::string(side) + "CityName").toText();
  };
  const int type = entry.child("marchType").toInt(), state = entry.child("marchTypeState").toInt();
  const std::string at = " (" + entry.child("side0XCoord").toText() + "," + entry.child("side0YCoord").toText() + ")";

  // An entry without an attacker's id would match a player id not yet set, both being 0, hence the
  // second test.
  if (entry.child("side1PlayerId").toInt() == tvuid && tvuid != 0) {
    const std::string me = "(" +
                           Markup::escape(names ? names.at("arPlayerNames.p" + std::to_string(tvuid)).toText()
                                                : entry.child("s1Name").toText()) +
                           ") ";
    const std::string attacked = me + T("Common.Attacked");
    const auto ladder = [&](const char* verb) {
      // French spaces the rung off its colon ("Rang : 5") by a space that no line breaks at, so that the figure
      // never starts a line alone; English runs it straight on, as "Rank:5".
      return me + T(verb) + " (" + T("Ladder.WarBtn") + "," + withColon(T("Common.Rank")) +
             (inFrench() ? "\u00A0" : "") + std::to_string(entry.at("boxContent.rank").toInt()) + "," +
             Markup::escape(playerName("0")) + ")";
    };
    switch (type) {
      case 1:
        return me + T(turnedBack(state) ? "ModalMessagesViewReports.ReturnedFrom" : "Common.Transported") + at;
      case 2:
        return me + T(turnedBack(state) ? "ModalMessagesViewReports.ReturnedFrom" : "Common.Reinforced") + at;
      case 3:
        return me + T("Common.Scouted") + at;
      // The order of the tests decides the wording. Turned back comes first, whatever the tile.
      // Tile 60 has a title of its own. Tile 51 with a player on it shows only the coordinates,
      // while without one it is named as a barbarian camp with its level.
      case 4: {
        const int tile = entry.child("side0TileType").toInt();
        if (turnedBack(state)) return me + T("ModalMessagesViewReports.ReturnedFrom") + at;
        if (tile == 60) return me + getMineReportTitle(entry);
        if (tile == 51 && entry.child("side0PlayerId").toInt() != 0) return attacked + at;
        const std::string place = tile == 51 ? T("Common.BarbarianCamp") : parseTileType(tile);
        return attacked + at + " - " + place + " " + T("Common.Lv") + entry.child("side0TileLevel").toText();
      }
      case 5: {
        // Troops that found their city changed never moved: they came back, as turned-back goods and armies do.
        if (turnedBack(state)) return me + T("ModalMessagesViewReports.ReturnedFrom") + at;
        // The names of both cities come from the running game by id, not from the entry; without a
        // game they are empty.
        const GameMain* game = GameMain::exists() ? &GameMain::instance() : nullptr;
        const auto city = [&](const char* key) {
          return game ? game->getCityNameById(entry.child(key).toInt()) : std::string();
        };
        // The addressee's caption, "To", is a word within this sentence.
        const std::string from = city("side1CityId");
        // The lead is chosen with the city's name at hand, so the name must be fetched first. If
        // it ends in an apostrophe, as an elided French "d'" does, the name follows without a
        // space.
        const std::string lead = leadBefore(T("ModalMessagesViewReports.ReassignFrom"), from);
        return lead + (lead.ends_with('\'') ? "" : " ") + Markup::escape(from) + " " +
               Text::lowerFirst(T("Common.To")) + " " + Markup::escape(city("side0CityId"));
      }
      case 10:
      case 17:
      case 22: {
        // A level id in the box content gives the level's name. Without one, the coordinates are
        // written as chapter and map: 3 and 4 give "Chapter 3  Map 4".
        const Hash level = entry.at("boxContent.lid");
        if (level && level.hasValue())
          return attacked + " " +
                 PVEManager::instance().GetLevelName(level.toInt(), PVEManager::GetCampaignTypeByMarch(type));
        return attacked + " Chapter " + entry.child("side0XCoord").toText() + "  Map " +
               entry.child("side0YCoord").toText() + " Level ";
      }
      case 11:  // The boss as a sentence names it, with the article that French wants before it.
        return attacked + " " + T("ModalTitle.TheAllianceBoss");
      case 13:
      case 14:
        return attacked + at;
      case 16:
        return attacked + " " + T("WorldBoss.PageTitle");
      case 18:
        return ladder("Common.Attacked");
      case 19:
        return ladder("Common.Scouted");
      case 20:
      case 21:
      case 23:
      case 24: {
        // A monster's title heads its report; here it is a word of the sentence.
        const char* title = type == 23   ? "PersonalBoss.Event_Title"
                            : type == 24 ? "WarHall.Tab_Text1"
                                         : "DragonSlayer.Event_Title";
        return attacked + " " + Text::lowerFirst(T(title)) + at;
      }
      default:
        return {};
    }
  }
  // Raiders have neither a name nor a city: the camp that they came from stands for both.
  if (type == 8)
    return "(" + Markup::escape(shortName(playerName("0"))) + " " + Markup::escape(shortName(cityName("0"))) + ") " +
           T("ModalMessagesViewReports.RaidedFromCamp") + " (" + entry.child("side1XCoord").toText() + "," +
           entry.child("side1YCoord").toText() + ")";
  // From here the player did not march, so the wording is passive and the marcher is named after
  // it. Types missing from this switch, such as 5 or 16, get an empty title.
  const char* key = nullptr;
  switch (type) {
    case 1:
      key = "Common.TransportedFrom";
      break;
    case 2:
      key = "Common.ReinforcedBy";
      break;
    case 3:
    case 19:
      key = "Common.ScoutedBy";
      break;
    case 4:
    case 10:
    case 13:
    case 14:
    case 17:
    case 18:
    case 22:
      key = "Common.AttackedBy";
      break;
    default:
      return {};
  }
  // The guards of a castle were attacked at no city of theirs.
  const std::string defender = Markup::escape(shortName(playerName("0"))),
                    defenderCity = Markup::escape(shortName(cityName("0")));
  // Gives "(Ann Oakhill) ", the caption, then " Bor (Redfort)"; without a city on side 0 the first
  // brackets hold the name alone. Names are shortened before they are escaped: the other way
  // round, the cut could fall inside an escape, and the added characters would count as letters.
  return "(" + defender + (defenderCity.empty() ? "" : " " + defenderCity) + ") " + T(key) + " " +
         Markup::escape(shortName(playerName("1"))) + " (" + Markup::escape(shortName(cityName("1"))) + ")";
}

}  // namespace vellgard
