/*
 * Fetches chat lines from the realm, turns them into rows for display and files them in lists by
 * channel, with one more list, g_itemsAll, for the ticker. Update decides when to poll; the answer
 * passes through onPollAnswer to fileLine, and g_curNewest remembers how far each channel has been
 * read. A line the player sends is filed at once, before the realm has answered, and the answer or
 * error then adds a notice or corrects a title. The g_needUpdate flags mark which lists have
 * changed. Only one poll runs at a time, so both its answer and its error must release
 * getChatStatus.
 */
#include "chat/ChatData.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "account/UserSetting.h"
#include "alliance/Alliance.h"
#include "alliance/AllianceRequest.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LocalTime.h"
#include "chat/ChatMenu.h"
#include "chat/SocketConnect.h"
#include "city/Building.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "economy/Research.h"
#include "engine/text/Markup.h"
#include "net/http/LoomNet.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// Compared as text with a line's author; fileLine treats such a line as a notice when its a5 is
// also above 0.
const std::string kServerNotice = "0";

// Author ids are handled as text throughout, since they are compared as strings and joined into
// keys such as "u42".
std::string idOf(const Hash& node) { return node.toText(); }

}  // namespace

void ChatData::Init() {
  getChatStatus = GETTED_CHAT;
  // A mark stays at -1 until an answer brings a real one. There is none for channel 4, and
  // pollParams sends none.
  g_curNewest = Hash{{"c1", -1}, {"c2", -1}, {"c3", -1}, {"c5", -1}};
  clearLists();
  g_handledItemAllLength = 0;
  heardOverSocket = false;
  // The starting value against which onPostAnswer notices a change of title.
  userTitle = ChatSelf::officerType();
}

void ChatData::Update() {
  // The ticker draws its two lines again without those of an alliance left behind.
  if (followAlliance()) g_handledItemAllLength = -1;
  if (whetherGetChat()) getChat();
}

// No poll goes out while the tutorial is missing or holds back touches, nor while an earlier poll
// is still unanswered.
bool ChatData::whetherGetChat() {
  curTime = GameMain::unixtime();
  const FTEMgr* tutorial = ServiceLocator::GetFteMgr();
  if (!tutorial || !tutorial->isAllowContentTouch()) return false;
  if (getChatStatus == GETTING_CHAT) return false;
  // Someone who sent a line within GET_CHAT_DURATION gets the fast interval, others the slow one.
  // The wait counts from the last answer or error, not from the last request, so a slow connection
  // does not pile up polls.
  const std::int64_t interval = curTime - lastSendChatTime > GET_CHAT_DURATION ? SLOW_INTERVAL : FAST_INTERVAL;
  return curTime - lastGetChatTime > interval;
}

// The values are told apart by position alone, so their order is part of the request.
Params ChatData::pollParams() const {
  return {1,
          1,
          g_curNewest["c1"].toInt(),
          g_curNewest["c2"].toInt(),
          g_curNewest["c3"].toInt(),
          g_curNewest["c5"].toInt(),
          Datas::Instance().worldid()};
}

void ChatData::getChat() {
  // Set before the request leaves, so that the next Update does not send a second one. If neither
  // handler set it back, polling would stop for good.
  getChatStatus = GETTING_CHAT;
  // The poll comes again in its time.
  LoomNet::reqGetChat(
      pollParams(), guard([this](const Hash& answer) { onPollAnswer(answer); }),
      hearingLostAnswers(guard([this](const std::string&, const std::string& code) { onPollError(code); })));
}

void ChatData::onPollAnswer(const Hash& answer) {
  // Time and status are settled before the answer is examined, so that a refused one also lets the
  // next poll come in its turn.
  lastGetChatTime = GameMain::unixtime();
  getChatStatus = GETTED_CHAT;
  if (!answer["ok"].toBool()) return;
  // Rounded to the nearest second; a time that is no date at all leaves the clock running, as other answers do.
  if (const double seconds = std::nearbyint(Global::parseTime(answer["resmicrotime"]));
      seconds > 0 && seconds <= static_cast<double>(LocalTime::lastUnixTime))
    GameMain::adjustUnixtime(static_cast<std::int64_t>(seconds));
  const Hash data = answer.child("data");
  // Filed in the order in which they were said, whatever their channel, so that the ticker's list ends with the
  // newest lines; each channel's own lines keep the answer's order.
  std::vector<std::pair<int, Hash>> said;
  for (int channel = 1; channel <= 5; ++channel) {
    const std::string key = std::to_string(channel);
    for (const Hash& line : data.at("newChats").child(key).items()) said.emplace_back(channel, line);
    // The mark moves on even when the lines are thrown away below, so the next poll does not ask
    // for them again.
    g_curNewest.set("c" + key, data.at("nextNewests").child(key).toInt());
  }
  std::ranges::stable_sort(said, {}, [](const std::pair<int, Hash>& entry) {
    // A help request carries its time under requestTime where the other lines use a7; both have to
    // be read for the channels to mix in the right order.
    return entry.second[entry.first == TYPE_ALLIANCEHELP ? "requestTime" : "a7"].toLong();
  });
  // A first poll starts with the channel's last lines, which the chat screen already holds when the socket brought
  // them; they would stand there twice.
  if (std::exchange(heardOverSocket, false)) said.clear();
  for (const auto& [channel, line] : said) fileLine(channel, line, data);
  // Only an accepted answer ends a run of failures; a refused one returned above and leaves the
  // count standing.
  exceptionNum = 0;
  // Chat tells the player of the help first, by the levels that the jobs had; then the alliance, whose ledger it is,
  // shortens the helped timers.
  if (data.has("helpObj")) {
    helpInforOfOthers(data.child("helpObj"));
    Alliance::getInstance().updateAllianceHelpData(data.child("helpObj"));
  }
}

// Builds a row to suit the channel, adds it to that channel's lists, raises their flags and lastly
// adds it to the ticker's list. The paths that return early, for an ignored author, a help call
// that could not be made or a server notice, never reach the ticker.
void ChatData::fileLine(int channel, const Hash& line, const Hash& data) {
  const Hash users = data.child("userInfo");
  const Hash officers = data.child("allianceOfficer");
  // Help requests are exempt, as their author stands in fromUserId and not in a4.
  if (channel != TYPE_ALLIANCEHELP && UserSetting::getInstance().isIgnoredUser(line["a4"].toInt())) return;
  const std::string time = Global::timeFormatExceptDate(line["a7"].toLong());
  // The fields shared by whispers, alliance lines and world lines. Help requests do not use it,
  // because their data comes under other names.
  const auto common = [&](std::string_view type) {
    const std::string author = idOf(line["a4"]);
    Hash row{{"chatId", line["a6"].toInt()},
             {"username", line["a0"].toText()},
             {"userid", author},
             {"race", GetUserRace(users, author)},
             {"lang", GetUserRaceLang(users, author)},
             {"time", time},
             {"message", heardLine(line["a3"].toText())},
             {"type", std::string(type)},
             {"allianceName", line["a9"].toText()},
             {"allianceID", line["a8"].toText()}};
    row.set("gloryBadge", line["a11"].toText());
    row.set("gloryBadge2", line["a12"].toText());
    row.set("gloryBadge3", line["a13"].toText());
    return row;
  };
  Hash row;
  switch (channel) {
    case TYPE_PRIVATE:
      row = common(ChatType::CHAT_WHISPER);
      row.set("to", Datas::getArString("Common.You"));
      // A received whisper goes into three lists, so the player sees it in the world, alliance and
      // private views alike, and all three flags are raised.
      addItem(g_itemsGloble, row, false);
      addItem(g_itemsAlliance, row, false);
      addItem(g_itemsPrivate, row, false);
      g_needUpdateAlliance = g_needUpdatePrivate = g_needUpdateGlobal = true;
      break;
    case TYPE_ALLIANCEHELP: {
      // The index is the resource's own number, with gold at 0: resource7 lands in slot 7. Slots 5
      // and 6 are never filled and stay 0, which keeps the later ones in place.
      std::array<std::int64_t, 9> slots{};
      slots[0] = line["gold"].toLong();
      for (int slot = 1; slot <= 4; ++slot) slots[slot] = line["resource" + std::to_string(slot)].toLong();
      slots[7] = line["resource7"].toLong();
      slots[8] = line["resource8"].toLong();
      const auto [sum, joined] = requestAmounts(slots);
      AllianceRequest request;
      request.X = line["fromCityXCoord"].toInt();
      request.Y = line["fromCityYCoord"].toInt();
      request.Type = line["requestType"].toInt();
      request.Res.assign(slots.begin(), slots.end());
      const std::string author = idOf(line["fromUserId"]);
      row = Hash{{"chatId", line["id"].toText()},
                 {"requestId", line["id"].toText()},
                 {"username", line["fromUserName"].toText()},
                 {"userid", author},
                 {"lang", GetUserRaceLang(users, author)},
                 {"time", Global::timeFormatExceptDate(line["requestTime"].toLong())},
                 {"title", getTitleOfOfficer(author, officers)},
                 {"message", request.ToString()},
                 {"type", std::string(ChatType::CHAT_ALCREQUEST)},
                 {"alcrequest", true},
                 {"requestX", line["fromCityXCoord"].toInt()},
                 {"requestY", line["fromCityYCoord"].toInt()},
                 {"res", sum},
                 {"resArr", joined},
                 {"requestType", line["requestType"].toInt()}};
      // Filed in the alliance list and not the officers', whoever asked.
      addItem(g_itemsAlliance, row, false);
      g_needUpdateGlobal = g_needUpdateAlliance = g_needUpdateOfficer = true;
      break;
    }
    case TYPE_ALLIANCE:
    // Both channels build the same row first; the addition is then tested before the channel, so a
    // help call or boss invitation goes to the alliance list even when it came through the
    // officers' channel.
    case TYPE_ALLIANCEOFFICER: {
      row = common(ChatType::CHAT_ALLIANCE);
      const std::string addition = line.has("a2") ? line["a2"].toText() : std::string();
      row.set("additionalInfo", addition);
      row.set("title", getTitleOfOfficer(idOf(line["a4"]), officers));
      row.set("isOfficerChat", false);
      if (addition == ChatType::HELP_HELPER_CONFIRM) {
        // If no help call can be made of the row, the line is dropped whole: no list, no flag, no
        // ticker.
        if (!makeHelpCall(row)) return;
        addItem(g_itemsAlliance, row, false);
      } else if (addition == ChatType::CHAT_ALLIANCEBOSS) {
        row.set("type", std::string(ChatType::CHAT_ALLIANCEBOSS));
        const auto fields = Text::split(row["message"].toText(), ':');
        // The message has the form "12:Ruler:Some.Key". The first part is kept in front, the
        // second goes into the sentence as it is, and the third is first looked up as a text key.
        // With fewer than three parts the message stays as it arrived.
        if (fields.size() >= 3)
          row.set("message",
                  fields[0] + ":" +
                      Datas::getArString("Message.InviteAlliance", {fields[1], Datas::getArString(fields[2])}));
        addItem(g_itemsAlliance, row, false);
      } else if (channel == TYPE_ALLIANCE) {
        addItem(g_itemsAlliance, row, false);
      } else {
        // The type remains that of an alliance line; this flag is what sets an officers' line
        // apart.
        row.set("isOfficerChat", true);
        addItem(g_itemOfficer, row, false);
      }
      g_needUpdateGlobal = g_needUpdateAlliance = g_needUpdateOfficer = true;
      break;
    }
    default:
      // A notice carries a text key and its arguments in place of spoken words, so fileNotice
      // builds its row.
      if (line["a4"].toText() == kServerNotice && line["a5"].toInt() > 0) return fileNotice(line);
      row = common(ChatType::CHAT_GLOBLE);
      addItem(g_itemsGloble, row, false);
      g_needUpdateGlobal = true;
  }
  addItem(g_itemsAll, row, true);
}

// A notice is a list of fields joined by colons. Field 2 is the key of its sentence, and that key
// decides how the other fields are read.
void ChatData::fileNotice(const Hash& line) {
  const std::vector<std::string> fields = Text::split(line["a3"].toText(), ':');
  // A field that was not sent reads as empty text, so a short notice cannot run past the end of
  // the vector.
  const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  const auto local = [&](std::size_t i) { return Datas::getArString(field(i)); };
  const std::string key = field(2);
  Hash row = Hash::make();
  // Of the four dragon notices only this one carries an item: field 1 is its number and field 3
  // completes the province's key. The other three set itemId to 0.
  if (key == "DragonSlayer.Tips_Text4") {
    row = Hash{{"type", std::string(ChatType::CHAT_AWARD_DRAGON)},
               {"username", local(0)},
               {"itemId", Global::INT32(field(1))},
               {"message", Datas::getArString(key, {local(0), Datas::getArString("provinceName.p" + local(3))})}};
  } else if (key == "DragonSlayer.Tips_Text1") {
    row = Hash{{"type", std::string(ChatType::CHAT_AWARD_DRAGON)},
               {"username", line["a0"].toText()},
               {"itemId", 0},
               {"message", Datas::getArString(key, {local(0), local(1), "(" + local(3) + "," + local(4) + ")"})}};
  } else if (key == "DragonSlayer.Tips_Text2" || key == "DragonSlayer.Tips_Text3") {
    row = Hash{{"type", std::string(ChatType::CHAT_AWARD_DRAGON)},
               {"username", line["a0"].toText()},
               {"itemId", 0},
               {"message", Datas::getArString(key, {local(0), local(1)})}};
  } else {
    // Any other key is taken for an ordinary award. Field 0 goes in without a lookup, and field 1
    // serves twice, as the item's number and to find its name.
    row = Hash{{"type", std::string(ChatType::CHAT_AWARD)},
               {"username", line["a0"].toText()},
               {"itemId", Global::INT32(field(1))},
               {"message", Datas::getArString(key, {field(0), Datas::getItemName(field(1))})}};
  }
  row.set("time", Global::timeFormatExceptDate(line["a7"].toLong()));
  // Filed for the world view only; a notice is not added to the ticker's list.
  addItem(g_itemsGloble, row, false);
  g_needUpdateGlobal = true;
}

// The author is a text key and not finished words; generateMesForMainChrom looks it up when it
// builds the ticker.
Hash ChatData::exceptionRow(const std::string& time, const std::string& message) const {
  return Hash{{"username", "Chat.ExceptionName"},
              {"time", time},
              {"message", message},
              {"type", std::string(ChatType::CHAT_EXCEPTION)}};
}

void ChatData::onPollError(const std::string& code) {
  lastGetChatTime = GameMain::unixtime();
  getChatStatus = GETTED_CHAT;
  // Other codes leave both the lists and the count of failures alone.
  if (code != LoomNet::CLIENT_EXCEPTION) return;
  // Tells the player only when failures add up. With a limit of 3, the first two pass in silence,
  // the third files the row and the count starts over, so the next row comes with the sixth.
  if (++exceptionNum < exceptionNumLimit) return;
  exceptionNum = 0;
  const Hash row = exceptionRow(ChatSelf::timeNow(), "Chat.ExceptionMessage");
  addItem(g_itemsGloble, row, false);
  addItem(g_itemsAlliance, row, false);
  addItem(g_itemOfficer, row, false);
  addItem(g_itemsAll, row, true);
}

// The data is nested by city, then by queue, then as a list of helps. Each queue with entries
// yields at most one message: the first entry gives the job and the named helper, the last one the
// progress.
void ChatData::helpInforOfOthers(const Hash& data) {
  for (const auto& [cityId, groups] : data) {
    if (!groups) continue;
    for (const auto& [queue, list] : groups) {
      const std::vector<Hash> entries = list ? list.items() : std::vector<Hash>{};
      if (entries.empty()) continue;
      const Hash& first = entries.front();
      std::string itemName, level;
      // The queue's name tells the kind of job: with "b_" in it the entry refers to a building by
      // bid, otherwise to a research by tid.
      if (Text::contains(queue, "b_")) {
        const Hash record = Building::instance().getBuildingObjById("c" + cityId, first["bid"].toInt());
        // A building that cannot be found costs only its own message; the remaining queues are
        // still told.
        if (!record) continue;
        itemName = Datas::getArString("buildingName.b" + record["a0"].toText());
        level = record["a1"].toText();
      } else {
        itemName = Research::getResearchNameById(first["tid"].toInt());
        level = Research::instance().getReseachLvlById(first["tid"].toInt());
      }
      // Names the level the job leads to: a building recorded at level 4 is announced as 5.
      const std::string shownLevel = std::to_string(Global::INT32(level) + 1);
      // The last entry has the latest count: helps recorded as 2, 3 and 4 of 10 show as "( 4/10
      // )".
      const Hash& last = entries.back();
      const std::string progress = "( " + last["help_cur"].toText() + "/" + last["help_max"].toText() + " )";
      // A ruler's name may contain characters that the text markup would read as tags.
      const std::string helper = engine::Markup::escape(first["helperName"].toText());
      // With several helps the sentence names one helper and counts the rest: four entries give
      // the name and 3 others.
      MenuMgr::Instance().PushMessage(
          entries.size() == 1
              ? Datas::getArString("ToastMsg.Received_Alliance_Help_OK", {helper, shownLevel, itemName, progress})
              : Datas::getArString("ToastMsg.Received_Multiple_Alliance_Help_OK",
                                   {helper, static_cast<int>(entries.size()) - 1, shownLevel, itemName, progress}));
    }
  }
}

// Files the player's line straight away and sends it afterwards, so it shows without waiting.
// `ownRow` is what the realm gets and `filed` is what the player sees; they differ only for a boss
// invitation.
void ChatData::sendChat(const std::string& chatType, const std::string& sendMessage, const std::string& whisperTo,
                        const std::string& addition) {
  if (sendMessage.empty()) return;
  const int channel = ChatMenu::getChatTypeIndex(chatType);
  const Hash ownRow = ChatMenu::buildChatItem(channel, sendMessage, whisperTo);
  Hash filed = ownRow;
  bool fileIt = true;
  if (addition == ChatType::CHAT_ALLIANCEBOSS) {
    // Built afresh and not taken from ownRow, so that the sentence set below cannot reach the row
    // that is sent.
    filed = ChatMenu::buildChatItem(channel, sendMessage, whisperTo);
    const auto fields = Text::split(sendMessage, ':');
    // An invitation without its three parts cannot be put into words, so it is sent but not filed.
    if (fields.size() < 3)
      fileIt = false;
    else
      filed.set("message", Datas::getArString("Message.InviteAlliance", {fields[1], Datas::getArString(fields[2])}));
  }
  if (fileIt) {
    AddChromItem(filed);
    AddOwnItem(filed, channel);
  }
  // Brings on the fast polling interval, so that replies arrive sooner.
  lastSendChatTime = GameMain::unixtime();
  // Taken now and handed to both handlers, so a notice or error bears the time of sending and not
  // that of the answer.
  const std::string sentAt = ChatSelf::timeNow();
  LoomNet::reqSendChat(getChatParams(ownRow),
                       guard([this, channel, addition, ownRow, sentAt, whisperTo](const Hash& answer) {
                         onPostAnswer(answer, channel, addition, ownRow, sentAt, whisperTo);
                       }),
                       // The player's own line is marked as not sent, and he may send it again.
                       hearingLostAnswers(guard([this, channel, sentAt](const std::string&, const std::string& code) {
                         onPostError(channel, sentAt, code);
                       })),
                       addition);
}

// World lines have a layout of their own, with no recipient. The other channels share the second
// one, where the recipient appears twice and is empty unless the line is a whisper.
Params ChatData::getChatParams(const Hash& chatItem) {
  const std::string type = chatItem["type"].toText();
  const int channel = ChatMenu::getChatTypeIndex(type);
  const std::string message = chatItem["message"].toText();
  const int world = Datas::Instance().worldid();
  if (type == ChatType::CHAT_GLOBLE) return {channel, -3, message, 1, std::string(), world, std::string()};
  const std::string recipient = type == ChatType::CHAT_WHISPER ? chatItem["to"].toText() : std::string();
  return {channel, -5, recipient, message, 1, recipient, world};
}

void ChatData::onPostAnswer(const Hash& answer, int channel, const std::string& addition, const Hash& ownRow,
                            const std::string& sentAt, const std::string& recipient) {
  if (!answer["ok"].toBool()) return;
  const std::string self = std::to_string(Datas::Instance().tvuid());
  // Alliance and officer answers also report the titles, which may have changed since the last
  // line; boss invitations skip this.
  if ((channel == TYPE_ALLIANCE || channel == TYPE_ALLIANCEOFFICER) && addition != ChatType::CHAT_ALLIANCEBOSS) {
    const int title = getTitleOfOfficer(self, answer.child("allianceOfficer"));
    if (title == userTitle) return;
    userTitle = title;
    // Rows already filed still show the old title. Only the player's own lines in this channel's
    // list are changed, in place, so they keep their position.
    for (const Hash& row : channel == TYPE_ALLIANCE ? g_itemsAlliance : g_itemOfficer)
      if (row["type"].toText() == ChatType::CHAT_ALLIANCE && row["userid"].toText() == self && row.has("title"))
        row.setLeaf("title", title);
    return;
  }
  // Only a whisper whose answer does carry data can be found to have no recipient; an answer
  // without data proves nothing and adds no notice.
  if (channel != TYPE_PRIVATE || !answer.has("data")) return;
  // An empty recipientId means that the realm knows no such ruler, and the notice below names the
  // one who was written to.
  if (!answer.at("data.recipientId").toText().empty()) return;
  const Hash notice{
      {"chatId", 0},    {"username", ChatSelf::name()},          {"userid", Datas::Instance().tvuid()},
      {"time", sentAt}, {"message", ownRow["message"].toText()}, {"type", std::string(ChatType::CHAT_NO_USER)},
      {"to", recipient}};
  addItem(g_itemsGloble, notice, false);
  // Officers get the notice in their own list, others in the alliance list, besides the world
  // list; the ticker does not get it.
  addItem(IsOfficer() ? g_itemOfficer : g_itemsAlliance, notice, false);
  // Raised so that the screen takes the notice now, not with whatever line comes next.
  g_needUpdateGlobal = true;
}

void ChatData::onPostError(int channel, const std::string& sentAt, const std::string& code) {
  // A refusal that the game can explain is told as such; any other failure only says that the line did not go.
  const Hash row = exceptionRow(sentAt, Datas::IsExistString("Error.err_" + code) ? code : "Chat_NotSent");
  // The error goes to the list in which the line was typed. A whisper has no case of its own, so
  // its error goes to both the world and the alliance lists.
  switch (channel) {
    case TYPE_ALLIANCE:
      addItem(g_itemsAlliance, row, false);
      break;
    case TYPE_GLOBAL:
      addItem(g_itemsGloble, row, false);
      break;
    case TYPE_ALLIANCEOFFICER:
      addItem(g_itemOfficer, row, false);
      break;
    default:
      addItem(g_itemsGloble, row, false);
      addItem(g_itemsAlliance, row, false);
  }
  addItem(g_itemsAll, row, true);
  // The player learns now that his line did not go.
  g_needUpdateGlobal = g_needUpdateAlliance = g_needUpdateOfficer = true;
}

// Files the row in exactly one list and raises that list's flag, unlike a whisper that arrives,
// which fileLine puts into three.
void ChatData::AddOwnItem(const Hash& newItem, int chatType) {
  switch (chatType) {
    case ChatMenu::ChatTypeAlliance:
    case ChatMenu::ChatTypeAllianceHelp:
    case ChatMenu::ChatTypeAllianceBoss:
      addItem(g_itemsAlliance, newItem, false);
      g_needUpdateAlliance = true;
      break;
    case 3:
      addItem(g_itemsPrivate, newItem, false);
      g_needUpdatePrivate = true;
      break;
    case 5:
      addItem(g_itemOfficer, newItem, false);
      g_needUpdateOfficer = true;
      break;
    default:
      addItem(g_itemsGloble, newItem, false);
      g_needUpdateGlobal = true;
  }
}

// Makes no request itself: the announcement is filed on this device alone, for officers also in
// their own list, and then for the ticker.
void ChatData::sendAllianceChat(const std::string& message) {
  const Hash row = allianceAnnouncement(message);
  if (IsOfficer()) addItem(g_itemOfficer, row, false);
  AddOwnItem(row, TYPE_ALLIANCEHELP);
  addItem(g_itemsAll, row, true);
}

void ChatData::helpInviterItem(const Hash& data) {
  addItem(g_itemsAlliance, helpRequestNotice(data), false);
  // The notice shows as soon as it is filed, and does not wait for the next line that some ally says.
  g_needUpdateAlliance = true;
}

void ChatData::reportUser(int userID, int ctype, int chatID) {
  // Laid out as the question before ignoring a ruler.
  const auto dialog = MenuMgr::Instance().getConfirmDialog();
  dialog->setLayout(600, 360);
  dialog->setTitleY(60);
  dialog->setContentRect(70, 140, 0, 260);
  MenuMgr::Instance().PushConfirmDialog(
      Datas::getArString("Common.reportUserConfirm"), Datas::getArString("Common.reportUserConfirmTitle"),
      [userID, ctype, chatID] {
        // The lambda holds three numbers by value and not this object, so it stays valid however
        // long the question is open. Nothing is reported until the player confirms, and a refused
        // report leaves the menu open with no message.
        LoomNet::reqReportUser({userID, ctype, chatID}, [](const Hash& answer) {
          if (!answer["ok"].toBool()) return;
          MenuMgr::Instance().PopMenu("");
          MenuMgr::Instance().PushMessage(Datas::getArString("Common.actionSucess"));
        });
      },
      nullptr);
}

// Cuts the ticker's list down to its last three rows that are neither rules nor unknown-recipient
// notices.
void ChatData::RefreshChat() {
  if (g_itemsAll.empty()) return;
  ChatList kept;
  // Walks from the newest row back and puts each find in front, so the order survives. Skipped
  // rows do not count: from A, B, a rule, C, D it keeps B, C, D.
  for (auto row = g_itemsAll.rbegin(); row != g_itemsAll.rend() && kept.size() < 3; ++row) {
    const std::string type = (*row)["type"].toText();
    if (type == ChatType::CHAT_RULE || type == ChatType::CHAT_NO_USER) continue;
    kept.push_front(*row);
  }
  g_itemsAll = std::move(kept);
}

// Besides returning the ticker's lines it trims the list they come from, so a row passed over here
// is gone for later calls too.
std::vector<Hash> ChatData::generateMesForMainChrom(Label& input) {
  ChatList collected;
  for (auto row = g_itemsAll.rbegin(); row != g_itemsAll.rend() && collected.size() < g_messageNoForMainChrom; ++row) {
    const std::string type = (*row)["type"].toText();
    if (type == ChatType::CHAT_RULE || type == ChatType::CHAT_NO_USER) continue;
    // Rows of the officer type are left out for a player who is not an officer now, whatever he
    // was when they were filed.
    if (type == ChatType::CHAT_OFFICER && !IsOfficer()) continue;
    collected.push_front(*row);
  }
  g_itemsAll = collected;
  std::vector<Hash> lines;
  for (const Hash& row : collected) {
    const std::string type = row["type"].toText();
    const std::string text = tickerText(row);
    const int userId = row["userid"].toInt();
    // The time is joined on after calculateLength has done its work, so it is not part of the text
    // handed to that call. For the player's own rows the race comes from his current data and not
    // from the row.
    lines.push_back(Hash{
        {"type", type},
        {"message", calculateLength(authorOf(row, engine::Markup::escape(Datas::getArString(row["username"].toText()))),
                                    text, input) +
                        "  <color=#000000>" + row["time"].toText() + "</color>"},
        {"UserId", userId},
        {"RaceId", userId == Datas::Instance().tvuid() ? Datas::Instance().getRaceId() : row["race"].toInt()}});
  }
  // Taken after the trim, so it equals the list's present size. Update sets it to -1, a size no
  // list can have, so that the two differ.
  g_handledItemAllLength = static_cast<int>(g_itemsAll.size());
  return lines;
}

// Users are keyed by "u" and the id, so author 42 is found under "u42".
int ChatData::GetUserRace(const Hash& userInfo, const std::string& userId) {
  return userInfo.child("u" + userId).child("r").toInt();
}

// An author missing from the answer yields the word "null" and not an empty string, so a test for
// emptiness will not catch him.
std::string ChatData::GetUserRaceLang(const Hash& userInfo, const std::string& userId) {
  const Hash user = userInfo.child("u" + userId);
  return user ? user.child("n").toText() : std::string("null");
}

}  // namespace vellgard
