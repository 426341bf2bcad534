/*
 * Carries the realm chat over the shared NetworkManager connection and sorts its lines into one
 * list per channel, plus g_itemsAll for the HUD's ticker. A received packet becomes a row through
 * rowOf, waits until Update calls GetChatList, and is then placed by fileRow. The player's own
 * lines go into the lists directly and are sent by SendMsg. Init prepares the connection and Run
 * opens it; the identity from RegistUser must be set before the connection comes up, as the signup
 * is built from it. Errors and missed heartbeats lead to lost, and Update signs in again after the
 * delay.
 */
#include "chat/SocketConnect.h"

#include <algorithm>

#include "account/UserSetting.h"
#include "alliance/AllianceRequest.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatMenu.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "engine/runtime/Clock.h"
#include "net/proto/wrs_chat.pb.h"
#include "net/proto/wrs_packet.pb.h"
#include "net/proto/wrs_rename.pb.h"
#include "net/socket/NetworkManager.h"
#include "net/socket/SystemHandlers.h"

namespace vellgard {
namespace {

constexpr int kBufferSize = 8192;
constexpr int kToleratedMisses = 2;

/// Turns each line that the chat server relays into a row that waits for the next merge.
class ChatinfoHandler : public PacketHandler<PBOpcode::chatinfo> {
 public:
  void Handle(const Payload& bytes) override {
    SocketConnect::getInstance().AddChatMessage(
        SocketConnect::rowOf(NetworkManager::GetPacket<wrs_chat::chatinfo>(bytes)));
  }
};

// A rename takes the same way as a chat line, so that fileRow records the new name under the
// player's id; the row is then dropped without being shown.
class RenameHandler : public PacketHandler<PBOpcode::rename> {
 public:
  void Handle(const Payload& bytes) override {
    SocketConnect::getInstance().AddChatMessage(
        SocketConnect::rowOf(NetworkManager::GetPacket<wrs_rename::rename>(bytes)));
  }
};

/// A chat event handler of the shared connection that stays harmless once the session that subscribed is gone.
template <class... Arguments>
auto forSession(void (SocketConnect::*handler)(Arguments...)) {
  // The instance is looked up at each event and not captured, so the callback holds no pointer to
  // an old session.
  return [handler](Arguments... arguments) { (SocketConnect::getInstance().*handler)(arguments...); };
}

const std::string& orNull(const std::string& text) {
  static const std::string none = "<null>";
  return text.empty() ? none : text;
}

}  // namespace

Hash SocketConnect::rowOf(const wrs_chat::chatinfo& line) {
  // The five keys of the message's own fields are written first and no pair may replace them; of two pairs with
  // one key the first counts. A modified client could otherwise speak under another player's name and id.
  Hash row{{"chatId", 0},
           {"username", line.sendernick()},
           {"userid", line.senderid()},
           {"message", heardLine(line.msg())},
           {"to", line.receiverid()}};
  // A pair "userid" = 7 on a line from sender 42 is passed over, as the key is already there; a
  // pair "race" is taken in.
  for (const auto& pair : line.extattr())
    if (!row.has(pair.key())) row.set(pair.key(), pair.val());
  // Nor may its pairs make it another kind of row than a player's line: the chat's rules, its error notices and the
  // tidings of a prize are drawn with no author, or as the game's own, and would put words in the game's mouth.
  // Only the realm, whose lines nobody sent, tells of a prize; another kind reads as a line to the world. A rename,
  // which shows nowhere, may come as a line too.
  const std::string type = row["type"].toText();
  const bool fromRealm = line.senderid() <= 0;
  constexpr std::string_view kPlayersKinds[] = {ChatType::CHAT_GLOBLE,     ChatType::CHAT_WHISPER,
                                                ChatType::CHAT_ALLIANCE,   ChatType::CHAT_OFFICER,
                                                ChatType::CHAT_ALCREQUEST, ChatType::CHAT_RENAME};
  // An award from sender 42 becomes a world line, while one from sender 0 stays an award. A row
  // without a type is left alone here and ends in the world list through fileRow's last branch.
  // The type has to be settled first, since the two checks below read it.
  if (row.has("type") && std::ranges::find(kPlayersKinds, type) == std::end(kPlayersKinds) &&
      !(fromRealm && type == ChatType::CHAT_AWARD))
    row.set("type", std::string(ChatType::CHAT_GLOBLE));
  // A tag, which may set a line under the alliance's name or give it a Help button, belongs to the alliance's lines.
  if (row["type"].toText() != ChatType::CHAT_ALLIANCE) row.remove("additionalInfo");
  // A request for help is drawn under the name that it gives: that is its sender's.
  if (row["type"].toText() == ChatType::CHAT_ALCREQUEST) {
    // fileRow builds the shown request from these two keys, so they must replace whatever the
    // pairs gave.
    row.set("fromUserId", std::to_string(line.senderid()));
    row.set("fromUserName", line.sendernick());
  }
  return row;
}

// The notice brings no time of its own, so the row gets the clock's at receipt.
Hash SocketConnect::rowOf(const wrs_rename::rename& notice) {
  return Hash{{"chatId", 0},
              {"username", notice.nick()},
              {"userid", notice.playerid()},
              {"message", notice.realmid()},
              {"time", Global::timeFormatExceptDate(static_cast<std::int64_t>(engine::clock::unixTime()))},
              {"type", std::string(ChatType::CHAT_RENAME)}};
}

// True from Init until Close, and only while Datas has the chat socket switched on.
bool SocketConnect::isActive() { return Datas::bChatSocket && getInstance().m_bInitOK; }

bool SocketConnect::Init() {
  getChatStatus = GETTED_CHAT;
  clearLists();
  g_playerArray.clear();
  m_IP = Datas::chatServerIP;
  m_Port = Datas::chatServerPort;
  // Drops a retry that is still pending. m_retryDelay is left alone: only a successful connection
  // sets it back to 0, so the delay carries over from one failed attempt to the next.
  m_NeedReconnect = false;
  NetworkManager& network = NetworkManager::Instance();
  network.Close();
  network.Create(kBufferSize, kBufferSize);
  // std::exchange gives the old flag and raises it in one step, so a later Init does not add the
  // same callbacks to the network's events again.
  if (!std::exchange(m_HandlerRegisted, true)) {
    network.OnNetworkConnected.add(forSession(&SocketConnect::OnNetworkConnected));
    network.OnNetworkSendPacket.add(forSession(&SocketConnect::OnNetworkSendPacket));
    network.OnNetworkMissHeartBeat.add(forSession(&SocketConnect::OnNetworkMissHeartBeat));
    network.OnNetworkError.add(forSession(&SocketConnect::OnNetworkError));
    network.RegisterHandler(std::make_unique<ErrorHandler>());
    network.RegisterHandler(std::make_unique<ChatinfoHandler>());
    network.RegisterHandler(std::make_unique<RenameHandler>());
    network.RegisterHandler(std::make_unique<EventRespHandler>());
  }
  m_bInitOK = true;
  return true;
}

// Only stores the identity; OnNetworkConnected and SendMsg read it later. An empty name or a zero
// realm or alliance id is left out of the signup.
void SocketConnect::RegistUser(int serverID, int userID, const std::string& nickName, int allianceID) {
  m_serverID = serverID;
  m_userID = userID;
  m_nickName = nickName;
  m_allianceID = allianceID;
}

void SocketConnect::Run() { NetworkManager::Instance().Connect(m_IP, m_Port); }

void SocketConnect::Close() {
  m_bInitOK = false;
  NetworkManager::Instance().Close();
}

void SocketConnect::lost() {
  // One broken connection can be reported several times. While a retry is pending further reports
  // are ignored; otherwise each would work out a new delay and put the retry off again.
  if (m_NeedReconnect) return;
  m_NeedReconnect = true;
  m_retryDelay = nextRetryDelay(m_retryDelay);
  m_retryAt = engine::clock::realtime() + m_retryDelay;
}

void SocketConnect::Update() {
  if (m_NeedReconnect && engine::clock::realtime() >= m_retryAt) {
    // Lowered before ReSign, so that a failure of the new attempt can schedule the next retry.
    m_NeedReconnect = false;
    NetworkManager::Instance().Close();
    GameMain::instance().ReSign();
  }
  // Runs before the merge, so rows that arrive during this call can be filed in the same frame.
  NetworkManager::Instance().Update();
  if (followAlliance()) g_isNeedUpdateMainchrom = true;
  if (whetherGetChat()) GetChatList();
}

void SocketConnect::OnNetworkConnected(const std::string& userData) {
  Global::Log(fmt::format("Connect {0}:{1} OK! UserData='{2}'.", m_IP, m_Port, orNull(userData)));
  m_retryDelay = 0;
  wrs_packet::signup signup;
  signup.set_playerid(m_userID);
  if (!m_nickName.empty()) signup.set_nick(m_nickName);
  if (m_serverID != 0) signup.set_realmid(m_serverID);
  if (m_allianceID != 0) signup.set_anllianceid(m_allianceID);
  if (!BuildSetting::CLIENT_VERSION.empty()) signup.set_cver(BuildSetting::CLIENT_VERSION);
  NetworkManager::Instance().Send(PBOpcode::signup, signup, "Signup");
}

void SocketConnect::OnNetworkSendPacket(const std::string& userData) {
  Global::Log(fmt::format("Send Packet OK! UserData='{0}'.", orNull(userData)));
}

void SocketConnect::OnNetworkMissHeartBeat(int missCount) {
  Global::Log(fmt::format("Miss Heart Beat {0} Times.", missCount));
  // The first two misses are only logged; the third counts as a lost connection.
  if (missCount > kToleratedMisses) lost();
}

void SocketConnect::OnNetworkError(const std::string& from, const std::string& errorMessage) {
  Global::Log("Network Error! From: " + from + ", Error Message: " + errorMessage);
  lost();
}

// Keeps one entry per id, ordered by when the player was last heard. With A, B, C in the list, a
// line from A gives B, C, A, and B is then the first to go when the list is full.
void SocketConnect::recordPlayer(int id, const std::string& name) {
  const auto known = std::ranges::find(g_playerArray, id, &ChatPlayer::userID);
  if (known != g_playerArray.end()) {
    if (known->userName != name) known->userName = name;
    // The last heard stand last, so that those not heard for longest are forgotten first.
    std::rotate(known, known + 1, g_playerArray.end());
    return;
  }
  // A peer that sends lines under ever new ids would otherwise have the list grow for as long as it is connected.
  if (g_playerArray.size() >= kKnownPlayers) g_playerArray.erase(g_playerArray.begin());
  g_playerArray.push_back({id, name});
}

// Knows only authors that recordPlayer still holds; case does not matter, and any other name gives
// -1.
int SocketConnect::GetUserIDbyName(const std::string& userName) const {
  for (const ChatPlayer& player : g_playerArray)
    if (Text::equalsIgnoreCase(player.userName, userName)) return player.userID;
  return -1;
}

void SocketConnect::GetChatList() {
  getChatStatus = GETTING_CHAT;
  lastGetChatTime = GameMain::unixtime();
  for (const Hash& row : GetChatArray()) fileRow(row);
  getChatStatus = GETTED_CHAT;
}

// The order of the checks matters. With m_userID 5, a private line from 7 to 9 is dropped before
// its author is recorded, while one from 7 to 5 goes on. An ignored author is recorded before his
// line is dropped, so his name can still be looked up. A branch that returns early keeps its row
// out of g_itemsAll, and so off the ticker.
void SocketConnect::fileRow(const Hash& received) {
  Hash row = received;
  const int author = row["userid"].toInt();
  const std::string type = row["type"].toText();
  // A private line is its two partners' alone: one between others that reaches this connection is none of his.
  if (type == ChatType::CHAT_WHISPER && author != m_userID && row["to"].toInt() != m_userID) return;
  if (author != -1) recordPlayer(author, row["username"].toText());
  if (UserSetting::getInstance().isIgnoredUser(author)) return;
  if (type == ChatType::CHAT_WHISPER) {
    // A private line shows in the world and alliance lists as well as in its own.
    addItem(g_itemsGloble, row, false);
    addItem(g_itemsAlliance, row, false);
    addItem(g_itemsPrivate, row, false);
  } else if (type == ChatType::CHAT_ALCREQUEST) {
    // Slot 0 holds the gold, slots 1 to 4 resource1 to resource4 and slot 7 resource7; slots 5, 6
    // and 8 stay 0. Only a requestType of 1 is read for amounts.
    std::array<std::int64_t, 9> slots{};
    bool hasAmounts = false;
    if (row["requestType"].toInt() == 1) {
      // A text that is not readable JSON counts as no amounts: the row stays and the rest of the inbox is merged.
      Hash amounts;
      try {
        amounts = JSONParse::Parse(row["resoureArr"].toText());
      } catch (const std::exception&) {
      }
      if (amounts) {
        hasAmounts = true;
        slots[0] = amounts["gold"].toLong();
        for (int slot = 1; slot <= 4; ++slot) slots[slot] = amounts["resource" + std::to_string(slot)].toLong();
        if (amounts.has("resource7")) slots[7] = amounts["resource7"].toLong();
      }
    }
    const auto [sum, joined] = requestAmounts(slots);
    AllianceRequest request;
    request.X = row["fromCityXCoord"].toInt();
    request.Y = row["fromCityYCoord"].toInt();
    request.Type = row["requestType"].toInt();
    if (hasAmounts) request.Res.assign(slots.begin(), slots.end());
    // The new row is built in full from the old one before the assignment replaces it. Without
    // amounts resArr is empty, which tells such a request from one whose amounts are all zero.
    row = Hash{{"chatId", row["id"].toText()},
               {"requestId", row["id"].toText()},
               {"username", row["fromUserName"].toText()},
               {"userid", row["fromUserId"].toText()},
               {"time", row["requestTime"].toText()},
               {"title", 6},
               {"message", request.ToString()},
               {"type", std::string(ChatType::CHAT_ALCREQUEST)},
               {"alcrequest", true},
               {"requestX", row["fromCityXCoord"].toInt()},
               {"requestY", row["fromCityYCoord"].toInt()},
               {"res", sum},
               {"resArr", hasAmounts ? joined : std::string()},
               {"requestType", row["requestType"].toInt()}};
    addItem(g_itemsAlliance, row, false);
  } else if (type == ChatType::CHAT_ALLIANCE || type == ChatType::CHAT_OFFICER) {
    const std::string addition = row["additionalInfo"].toText();
    if (type == ChatType::CHAT_ALLIANCE && addition == ChatType::CHAT_ALLIANCEBOSS) {
      row.set("type", std::string(ChatType::CHAT_ALLIANCEBOSS));
      // "A:B:C" becomes "A:" followed by the invitation text, filled with B and the translation of
      // the key C. With fewer than three fields the message stays as it came.
      const auto fields = Text::split(row["message"].toText(), ':');
      if (fields.size() >= 3)
        row.set(
            "message",
            fields[0] + ":" + Datas::getArString("Message.InviteAlliance", {fields[1], Datas::getArString(fields[2])}));
      addItem(g_itemsAlliance, row, false);
    } else if (type == ChatType::CHAT_ALLIANCE && addition == ChatType::HELP_HELPER_CONFIRM) {
      // An ally's call for help, which the realm tells as a line of his: drawn with a Help button, as when polled.
      if (!makeHelpCall(row)) return;
      addItem(g_itemsAlliance, row, false);
    } else if (type == ChatType::CHAT_ALLIANCE) {
      addItem(g_itemsAlliance, row, false);
    } else {
      // The officer list takes the line in any case, but for a player who is no officer it stops
      // here, short of the ticker.
      addItem(g_itemOfficer, row, false);
      if (!IsOfficer()) return;
    }
  } else if (type == ChatType::CHAT_EXCEPTION) {
    row.set("time", ChatSelf::timeNow());
    addItem(g_itemsAlliance, row, false);
    addItem(g_itemOfficer, row, false);
    addItem(g_itemsGloble, row, false);
  } else if (type == ChatType::CHAT_AWARD) {
    // The message has the form "who:item", and rewardFrom is the key of the text that both are put
    // into. A missing part counts as empty. The return below keeps prizes off the ticker.
    const auto fields = Text::split(row["message"].toText(), ':');
    const std::string who = fields.empty() ? std::string() : fields[0];
    const std::string item = fields.size() > 1 ? fields[1] : std::string();
    const Hash award{{"username", row["username"].toText()},
                     {"type", std::string(ChatType::CHAT_AWARD)},
                     {"itemId", Global::INT32(item)},
                     {"message", Datas::getArString(row["rewardFrom"].toText(), {who, Datas::getItemName(item)})}};
    addItem(g_itemsGloble, award, false);
    g_isNeedUpdateMes = true;
    return;
  } else if (type == ChatType::CHAT_RENAME) {
    return;
  } else {
    // Takes rows of any type not handled above, and rows with none.
    addItem(g_itemsGloble, row, false);
  }
  addItem(g_itemsAll, row, true);
  g_isNeedUpdateMes = g_isNeedUpdateMainchrom = true;
}

// Waits for the next merge like a received line, and fileRow replaces the time "0" with the
// current one.
void SocketConnect::AddChatError(int errorCode) {
  AddChatMessage(Hash{{"chatId", 0},
                      {"username", "Chat.ExceptionName"},
                      {"time", "0"},
                      {"message", std::to_string(errorCode)},
                      {"type", std::string(ChatType::CHAT_EXCEPTION)}});
}

// Goes into the lists at once, without waiting for a merge. The private list gets no such row.
void SocketConnect::AddNetError() {
  const Hash row{{"chatId", 0},
                 {"username", "Chat.ExceptionName"},
                 {"time", ""},
                 {"message", "Chat.ExceptionMessage"},
                 {"type", std::string(ChatType::CHAT_EXCEPTION)}};
  AddChromItem(row);
  AddOwnItem(row, TYPE_ALLIANCE);
  AddOwnItem(row, TYPE_ALLIANCEOFFICER);
  AddOwnItem(row, TYPE_GLOBAL);
}

// chatType is a channel index as ChatMenu::getChatTypeIndex gives it; an index without a case
// falls to the world list. The ticker is not served here, so callers that want it also call
// AddChromItem.
void SocketConnect::AddOwnItem(const Hash& newItem, int chatType) {
  switch (chatType) {
    case 5:
      addItem(g_itemOfficer, newItem, false);
      break;
    case 3:
      addItem(g_itemsPrivate, newItem, false);
      break;
    case 2:
      addItem(g_itemsAlliance, newItem, false);
      break;
    default:
      addItem(g_itemsGloble, newItem, false);
  }
  g_isNeedUpdateMes = true;
}

// The player's own row is shown before the line is sent, without waiting for the server. If the
// connection is down, it still stands and SendMsg adds the error notice after it. Any type other
// than whisper, alliance or officer is sent as a world line.
void SocketConnect::sendChat(const std::string& chatType, const std::string& sendMessage, const std::string& whisperTo,
                             const std::string& addition) {
  if (sendMessage.empty()) return;
  const int channel = ChatMenu::getChatTypeIndex(chatType);
  const Hash ownRow = ChatMenu::buildChatItem(channel, sendMessage, whisperTo);
  const bool whisper = chatType == ChatType::CHAT_WHISPER;
  const std::string sentType = whisper                               ? std::string(ChatType::CHAT_WHISPER)
                               : chatType == ChatType::CHAT_ALLIANCE ? std::string(ChatType::CHAT_ALLIANCE)
                               : chatType == ChatType::CHAT_OFFICER  ? std::string(ChatType::CHAT_OFFICER)
                                                                     : std::string(ChatType::CHAT_GLOBLE);
  if (!(sentType == ChatType::CHAT_ALLIANCE && addition == ChatType::CHAT_ALLIANCEBOSS)) {
    AddChromItem(ownRow);
    AddOwnItem(ownRow, channel);
  }
  SendMsg(std::to_string(Datas::Instance().getRaceId()), ChatSelf::timeNow(), sentType,
          whisper ? GetUserIDbyName(whisperTo) : 0, whisper ? whisperTo : std::string(), sendMessage,
          ChatSelf::allianceName(), ChatSelf::officerType(), addition);
}

void SocketConnect::SendMsg(const std::string& raceID, const std::string& time, const std::string& chatType,
                            int privateUserId, const std::string& privateUserName, const std::string& msg,
                            const std::string& allianceName, int userTitle, const std::string& addition) {
  NetworkManager& network = NetworkManager::Instance();
  // The line is not kept for a later try; the notice is all that remains of it.
  if (!network.Connected()) return AddNetError();
  wrs_chat::chatinfo line;
  line.set_realmid(m_serverID);
  line.set_senderid(m_userID);
  line.set_sendernick(m_nickName);
  line.set_msg(msg);
  const bool toAlliance = chatType == ChatType::CHAT_ALLIANCE || chatType == ChatType::CHAT_OFFICER;
  if (toAlliance && m_allianceID != 0) line.set_channelid(m_allianceID);
  if (privateUserId != 0) line.set_receiverid(privateUserId);
  // rowOf copies these pairs into the receiver's row under the same keys, and fileRow and the
  // ticker read them there. A key renamed here has to be renamed in those readers too.
  const auto pair = [&line](const std::string& key, const std::string& value) {
    auto* added = line.add_extattr();
    added->set_key(key);
    added->set_val(value);
  };
  pair("race", raceID);
  pair("time", time);
  pair("privateuserName", Text::lower(privateUserName));
  pair("allianceID", std::to_string(m_allianceID));
  pair("allianceName", allianceName);
  pair("type", chatType);
  pair("title", std::to_string(userTitle));
  pair("additionalInfo", addition);
  network.Send(PBOpcode::chatinfo, line, "Chat");
}

// Adds the announcement to the player's own lists only; no packet is sent from here.
void SocketConnect::sendAllianceChat(const std::string& message) {
  const Hash row = allianceAnnouncement(message);
  addItem(g_itemsAlliance, row, false);
  // The HUD's ticker tells it too, as it tells the player's other lines.
  AddChromItem(row);
  g_isNeedUpdateMes = true;
}

void SocketConnect::helpInviterItem(const Hash& data) {
  addItem(g_itemsAlliance, helpRequestNotice(data), false);
  g_isNeedUpdateMes = true;
}

// Sends m_nickName as it stands, so RegistUser must have stored the new name first. Without a
// connection the notice is dropped silently.
void SocketConnect::SendRenameMessage() {
  NetworkManager& network = NetworkManager::Instance();
  if (!network.Connected()) return;
  wrs_rename::rename notice;
  notice.set_playerid(m_userID);
  notice.set_nick(m_nickName);
  notice.set_realmid(0);
  network.Send(PBOpcode::rename, notice, "Rename");
}

std::vector<Hash> SocketConnect::generateMesForMainChrom(Label& input) {
  // Lowered at the start, because the end of the method may raise it again for the next step.
  g_isNeedUpdateMainchrom = false;
  std::vector<Hash> lines;
  for (auto it = g_itemsAll.begin(); it != g_itemsAll.end();) {
    const Hash row = *it;
    const std::string type = row["type"].toText();
    // Erased and not just skipped, as rows left in g_itemsAll would count towards the size checked
    // at the end.
    if (type == ChatType::CHAT_RULE || type == ChatType::CHAT_NO_USER ||
        (type == ChatType::CHAT_OFFICER && !IsOfficer())) {
      it = g_itemsAll.erase(it);
      continue;
    }
    // The check comes before the row is added, so a limit of 1 lets two lines through.
    if (static_cast<int>(lines.size()) > g_messageNoForMainChrom) break;
    const std::string name = Datas::getArString(row["username"].toText());
    const std::string now = ChatSelf::timeNow();
    const int userId = row["userid"].toInt();
    Hash line{{"type", type},
              {"UserId", userId},
              {"RaceId", userId == Datas::Instance().tvuid() ? Datas::Instance().getRaceId() : row["race"].toInt()}};
    if (type == ChatType::CHAT_EXCEPTION) {
      // A notice shows the time of this refresh instead of the row's own, and -1 stands in for the
      // author's id and race.
      line.set("message", calculateLength(name, tickerText(row), input) + "  " + now);
      line.set("UserId", -1);
      line.set("RaceId", -1);
    } else if (type == ChatType::CHAT_GLOBLE && isConnectionNotice(row)) {
      line.set("message", calculateLength(name, row["message"].toText(), input) + "  " + now);
    } else {
      line.set("message", calculateLength(authorOf(row, name), tickerText(row), input) + "  <color=#000000>" +
                              row["time"].toText() + "</color>");
    }
    lines.push_back(line);
    ++it;
  }
  // While more than two rows wait the ticker moves on by one at each refresh; then it rests on the last two.
  if (g_itemsAll.size() > 2) {
    // With five rows the list shrinks to four, three and two over three refreshes, each raising
    // the flag; the fourth removes nothing. The row goes only after the lines are built, so it is
    // still in this refresh.
    g_itemsAll.pop_front();
    if (!lines.empty()) g_isNeedUpdateMainchrom = true;
  }
  return lines;
}

}  // namespace vellgard
