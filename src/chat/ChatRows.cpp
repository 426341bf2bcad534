/*
 * Keeps the bounded lists of chat rows and turns single rows into the words that the ticker and
 * the chat screen show. New rows enter through addItem, a reader empties a channel's list through
 * take, and followAlliance drops rows of an alliance that the ruler has left. The text helpers
 * work on one row at a time and share no state, but makeHelpCall changes the row it is given.
 * Values about the player himself are read from the seed at each call, so they follow its changes.
 */
#include "chat/ChatRows.h"

#include <limits>

#include "account/UserSetting.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "chat/MessageItem.h"
#include "city/GDS_Building.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

// How far under wordsLength a cut may end and still be accepted: any width from 394 to 434 stops
// the search in calculateLength.
constexpr float kTickerSlack = 40;

}  // namespace

void ChatClient::addItem(ChatList& list, const Hash& row, bool isForMainCrom) {
  const std::size_t cap = isForMainCrom ? kAllCap : kChannelCap;
  while (list.size() >= cap) list.pop_front();
  list.push_back(row);
}

ChatList ChatClient::take(ChatList& list, bool& flag) {
  flag = false;
  // The caller gets the rows themselves and the client keeps an empty list, so a second take
  // before new rows arrive yields nothing.
  return std::exchange(list, {});
}

void ChatClient::clearLists() {
  for (ChatList* list : {&g_itemsGloble, &g_itemsAlliance, &g_itemOfficer, &g_itemsPrivate, &g_itemsAll}) list->clear();
  g_needUpdateGlobal = g_needUpdateAlliance = g_needUpdateOfficer = g_needUpdatePrivate = false;
}

bool ChatType::isAllianceKind(std::string_view type) {
  return type == CHAT_ALLIANCE || type == CHAT_OFFICER || type == CHAT_ALLIANCEBOSS || type == CHAT_ALCREQUEST ||
         type == CHAT_ALCRQANSWER;
}

bool ChatClient::followAlliance() {
  const int alliance = ChatSelf::allianceId();
  // The new id is stored before the test, so one change is reported once and the next call returns
  // false. Going from 12 to 0 or from 12 to 15 drops rows; going from 0 to 12 drops none, as no
  // alliance was held before.
  const int held = std::exchange(heardAllianceId, alliance);
  if (held <= 0 || alliance == held) return false;
  g_itemsAlliance.clear();
  g_itemOfficer.clear();
  // The ticker's list mixes the channels, so here rows are picked out by type, while the two
  // alliance lists are emptied whole.
  std::erase_if(g_itemsAll, [](const Hash& row) { return ChatType::isAllianceKind(row["type"].toText()); });
  g_needUpdateAlliance = g_needUpdateOfficer = false;
  ++s_alliancesLost;
  return true;
}

bool ChatClient::IsOfficer() {
  const Hash type = GameMain::getSeed().at("player.officerType");
  if (!type.hasValue()) return false;
  const int office = type.toInt();
  return office >= 1 && office <= 5;
}

int ChatClient::getTitleOfOfficer(const std::string& uid, const Hash& officerData) {
  // The 6 lies just past the offices 1 to 5 that IsOfficer accepts, and
  // MessageItem::changeIconForAlliance gives it the plain alliance icon.
  if (uid.empty() || !officerData || !officerData.has(uid)) return 6;
  return officerData.child(uid).toInt();
}

std::string ChatClient::calculateLength(const std::string& name, const std::string& message, Label& input) {
  // The speaker's name and his words, apart as the language writes a caption and what follows it.
  const std::string text = withColon(name) + " " + message;
  if (input.GetWidth(text) <= wordsLength) return text;
  // Counted in UTF-16 units, as the widget counts them.
  int lo = 0, hi = Text::length(text);
  // Halves the range until a cut fits. With 100 units of 10 width each, mid 50 gives 500 and is
  // too wide, 25 gives 250 and 37 gives 370, both too narrow, and 43 gives 430, which is returned.
  while (true) {
    const int mid = (lo + hi) / 2;
    const std::string candidate = Text::substring(text, 0, mid);
    // A name cut in the middle is closed after its dots, so that the time after it keeps its place.
    if (mid == lo) return candidate + "..." + engine::Markup::closing(candidate);
    const float width = input.GetWidth(candidate);
    if (width > wordsLength)
      hi = mid;
    else if (width < wordsLength - kTickerSlack)
      lo = mid;
    else
      return candidate + "..." + engine::Markup::closing(candidate);
  }
}

Hash ChatClient::createObjForHelp(const std::string& text) {
  if (text.empty()) return {};
  const std::vector<std::string> fields = Text::split(text, ',');
  // A text with fewer than seven fields counts as no help at all, and fields past the seventh are
  // ignored.
  if (fields.size() < 7) return {};
  Hash help = Hash::make();
  // These names follow the order of the fields, with dataType ahead of dataId. The call that
  // makeHelpCall reads puts dataType last, so the two texts cannot share one reader.
  const char* names[] = {"inviterId", "inviterName", "cityId", "type", "dataType", "dataId", "dataLv"};
  for (int i = 0; i < 7; ++i) help.set(names[i], fields[i]);
  return help;
}

void ChatClient::ignoreUser(int userId, const std::string& userName, const std::function<void(bool)>& resultFunc) {
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setLayout(600, 360);
  dialog->setTitleY(60);
  dialog->setContentRect(70, 140, 0, 260);
  menus.PushConfirmDialog(
      Datas::getArString("Common.ignoreConfirm"), Datas::getArString("Common.ignoreConfirmTitle"),
      [userId, userName, resultFunc] {
        // The id, the name and resultFunc are captured by value, so they are still there when the
        // player answers after ignoreUser has returned. resultFunc hears the server's verdict, not
        // the press on the button, and may be empty.
        UserSetting::getInstance().IgnoreUser(userId, userName, [resultFunc](const Hash& answer) {
          if (resultFunc) resultFunc(answer["ok"].toBool());
        });
      },
      nullptr, true);
}

std::string ChatClient::exceptionText(const Hash& row) {
  const std::string message = row.child("message").toText();
  const std::string text = Datas::getArString("Error.err_" + message);
  // This key coming back as its own text means that the lookup found no phrase under the error
  // prefix, so the plain phrase is used instead.
  if (text == "Error.err_Chat.ExceptionMessage") return Datas::getArString("Chat.ExceptionMessage");
  return text;
}

bool ChatClient::isConnectionNotice(const Hash& row) {
  return row["userid"].toInt() <= 0 && row["message"].toText() == Datas::getArString("Chat.ConnectOK") &&
         row["username"].toText() == Datas::getArString("Chat.ExceptionName");
}

Hash ChatClient::allianceAnnouncement(const std::string& message) {
  return Hash{{"chatId", 0},
              {"username", ChatSelf::name()},
              {"userid", Datas::Instance().tvuid()},
              {"time", ChatSelf::timeNow()},
              {"message", message},
              {"type", std::string(ChatType::CHAT_ALLIANCE)},
              {"title", ChatSelf::officerType()},
              {"alcrequest", true}};
}

Hash ChatClient::helpRequestNotice(const Hash& data) {
  return Hash{
      {"time", ChatSelf::timeNow()},
      {"username", ChatSelf::name()},
      {"message", Datas::getArString("AllianceHelp.RequestSent", {data["dlv"].toText(), data["dName"].toText()})},
      {"type", std::string(ChatType::HELP_FOUNDER_INITIATE)}};
}

std::string ChatClient::bossText(const std::string& message) {
  // The first field is the campaign level, which MessageItem's answer button reads, and the second
  // is the text to show: "3:Bryn" gives "Bryn", while "3" alone falls back to the general call.
  const std::vector<std::string> fields = Text::split(message, ':');
  // A call that names no boss, as when the campaign did not know him, asks in general words rather than show its
  // level's number.
  return fields.size() >= 2 ? fields[1] : Datas::getArString("Message.InviteAllianceBoss");
}

std::string ChatClient::helpText(const Hash& help) {
  const std::string kind = help["type"].toText();
  const std::string object = kind == "1"   ? Datas::getArString("buildingName.b" + help["dataType"].toText())
                             : kind == "2" ? Datas::getArString("techName.t" + help["dataType"].toText())
                                           : std::string();
  // A building past a prestige step goes to a level of its stage, as the city names it, not to its count of levels.
  const std::string level =
      kind == "1" ? std::to_string(GDS_Building::instance()
                                       .getPrestigeDataFromRealLv(help["dataType"].toInt(), help["dataLv"].toInt())
                                       .level)
                  : help["dataLv"].toText();
  // An empty result tells the caller that there are no words: tickerText then shows the general
  // help phrase, and MessageItem::showHelpRequest leaves its text as it was.
  return object.empty() ? object : Datas::getArString("AllianceHelp.PleaseHelpMe", {level, object});
}

bool ChatClient::makeHelpCall(const Hash& row) {
  const auto fields = Text::split(row["message"].toText(), ':');
  // Tested before the first set, so a row that holds no call is left untouched.
  if (fields.size() < 5) return false;
  row.set("type", std::string(ChatType::HELP_HELPER_CONFIRM));
  // The const covers the handle, not the row's contents, so the change shows in each list that
  // holds this row. From "5:1:7:4:12" come cityId 5, type 1, dataId 7, dataLv 4 and dataType 12;
  // the inviter is the row's own author.
  row.set("data", Hash{{"inviterId", row["userid"].toText()},
                       {"inviterName", row["username"].toText()},
                       {"cityId", fields[0]},
                       {"type", fields[1]},
                       {"dataId", fields[2]},
                       {"dataLv", fields[3]},
                       {"dataType", fields[4]}});
  return true;
}

std::string ChatClient::tickerText(const Hash& row) {
  const std::string type = row["type"].toText();
  if (type == ChatType::CHAT_EXCEPTION) return exceptionText(row);
  if (type == ChatType::CHAT_ALLIANCEBOSS) return bossText(row["message"].toText());
  // A call for help travels as "city:kind:job:level:type", which is no text for a player to read.
  if (type == ChatType::HELP_HELPER_CONFIRM) {
    const std::string words = helpText(row["data"]);
    return words.empty() ? Datas::getArString("Common.Help") : words;
  }
  return row["message"].toText();
}

std::string ChatClient::authorOf(const Hash& row, const std::string& name) {
  if (row["type"].toText() != ChatType::CHAT_WHISPER) return name;
  // The socket's rows and the others name the recipient under different keys. That name is escaped
  // below because a player chose it, while `name` must come in already escaped if it goes to a
  // label that reads markup.
  const std::string to = Datas::bChatSocket ? row["privateuserName"].toText() : row["to"].toText();
  return name + " [" + Datas::getArString("Common.WhisperTo") + " " + engine::Markup::escape(to) + "]";
}

namespace ChatSelf {

std::string name() {
  return GameMain::getSeed().at("players").child("u" + std::to_string(Datas::Instance().tvuid())).child("n").toText();
}

int officerType() { return GameMain::getSeed().at("player.officerType").toInt(); }

int allianceId() { return GameMain::getSeed().at("player.allianceId").toInt(); }

std::string allianceName() { return GameMain::getSeed().at("allianceDiplomacies.allianceName").toText(); }

void putGloryBadges(const Hash& row) {
  const std::vector<Hash> icons = GameMain::getSeed().child("gloryIcons").values();
  const char* keys[] = {"gloryBadge", "gloryBadge2", "gloryBadge3"};
  // Missing badges are written as empty strings, so that a row never keeps an older value. Icons
  // a, b give gloryBadge b, gloryBadge2 a and gloryBadge3 empty; testing i against the size first
  // keeps the unsigned subtraction from wrapping.
  for (std::size_t i = 0; i < 3; ++i)
    row.set(keys[i], i < icons.size() ? icons[icons.size() - 1 - i].toText() : std::string());
}

std::string timeNow() { return Global::timeFormatExceptDate(GameMain::unixtime()); }

}  // namespace ChatSelf

std::pair<std::int64_t, std::string> requestAmounts(const std::array<std::int64_t, 9>& slots) {
  std::int64_t sum = 0;
  std::vector<std::string> texts;
  for (const std::int64_t amount : slots) {
    // On overflow the builtin leaves a wrapped value in sum, which is replaced by the nearest
    // limit. The sign of amount tells which one, since a sum overflows only when both parts have
    // the same sign. The joined text keeps each amount as it came.
    if (__builtin_add_overflow(sum, amount, &sum))
      sum = amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    texts.push_back(std::to_string(amount));
  }
  return {sum, Text::join(texts, ",")};
}

std::string ChatClient::heardLine(const std::string& text) {
  // UTF-8 never takes fewer bytes than UTF-16 takes units, so a text of up to 300 bytes passes
  // without being counted. 200 Chinese characters take 600 bytes but count 200, and pass by the
  // second test.
  if (text.size() <= std::size_t{kLongestHeardLine} || Text::length(text) <= kLongestHeardLine) return text;
  return MessageItem::cutClearOfPlaces(text, kLongestHeardLine) + "...";
}

}  // namespace vellgard
