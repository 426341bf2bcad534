// What the two chat clients and their readers share: the row, its kinds, the channels and the lists.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class Label;

/// The kinds of line, as the `type` of a row.
namespace ChatType {
inline constexpr std::string_view CHAT_GLOBLE = "globle";
inline constexpr std::string_view CHAT_WHISPER = "whisper";
inline constexpr std::string_view CHAT_ALLIANCE = "alliance";
inline constexpr std::string_view CHAT_OFFICER = "officer";
inline constexpr std::string_view CHAT_ALCREQUEST = "alliance_req";
inline constexpr std::string_view CHAT_ALCRQANSWER = "alc_rq_answer";
inline constexpr std::string_view CHAT_ALLIANCEBOSS = "alliance_boss";
inline constexpr std::string_view CHAT_RENAME = "rename";
inline constexpr std::string_view CHAT_RULE = "rule";
inline constexpr std::string_view CHAT_NO_USER = "noUser";
inline constexpr std::string_view CHAT_EXCEPTION = "exception";
inline constexpr std::string_view CHAT_AWARD = "award";
inline constexpr std::string_view HELP_FOUNDER_INITIATE = "fInitiate";
inline constexpr std::string_view HELP_FOUNDER_FEEDBACK = "fFeedback";
inline constexpr std::string_view HELP_HELPER_CONFIRM = "hConfirm";
inline constexpr std::string_view HELP_HELPER_FEEDBACK = "hFeedback";
inline constexpr std::string_view CHAT_LEVEL_REQUIREMENT = "levelRequirement";
inline constexpr std::string_view CHAT_AWARD_DRAGON = "award_dragon";
/// A line of the ruler's alliance: its channel, its officers' room, a boss call, a request for goods or an answer.
bool isAllianceKind(std::string_view type);
}  // namespace ChatType

/// Rows, oldest first. One row may stand in several lists: a change to it shows in all of them.
using ChatList = std::deque<Hash>;

/// The five lists and the operations that both chat clients offer alike.
class ChatClient : public engine::Tracked {
 public:
  static constexpr int TYPE_GLOBAL = 1;
  static constexpr int TYPE_ALLIANCE = 2;
  static constexpr int TYPE_PRIVATE = 3;
  static constexpr int TYPE_ALLIANCEHELP = 4;
  static constexpr int TYPE_ALLIANCEOFFICER = 5;
  static constexpr int GETTING_CHAT = 0;
  static constexpr int GETTED_CHAT = 1;
  static constexpr float wordsLength = 434;
  static constexpr int kChannelCap = 40;
  /// Below this title a ruler may not chat yet.
  static constexpr int kLeastTitle = 10;
  /// The longest line that may be sent, in characters.
  static constexpr int kLongestLine = 140;
  /// A line as long as the peer sent it could fill the chat screen with one row and hold the game up while it is laid
  /// out. A player writes at most 140 characters, and the realm's own lines are not much longer, so a heard line is
  /// cut after twice that, on whatever way it came: the socket, the poll, a private history or a translation.
  static constexpr int kLongestHeardLine = 300;
  static std::string heardLine(const std::string& text);
  static constexpr int kAllCap = 80;

  /// Appends, first dropping the oldest row of a full list: 80 rows for the ticker's list, 40 for a channel's.
  static void addItem(ChatList& list, const Hash& row, bool isForMainCrom);

  /// The rows gathered since the last take; the client's list is emptied.
  ChatList getGlobleItem() { return take(g_itemsGloble, g_needUpdateGlobal); }
  ChatList getAllianceItem() { return take(g_itemsAlliance, g_needUpdateAlliance); }
  ChatList getAllianceOfficerItem() { return take(g_itemOfficer, g_needUpdateOfficer); }
  ChatList getPrivateItem() { return take(g_itemsPrivate, g_needUpdatePrivate); }
  const ChatList& getAllChatItem() const { return g_itemsAll; }

  /// The player holds an office of his alliance.
  static bool IsOfficer();
  /// The author's office in the answer's table of officers; 6 when he has none.
  static int getTitleOfOfficer(const std::string& uid, const Hash& officerData);
  /// The ticker's text, cut with "..." to the width the HUD has for it.
  static std::string calculateLength(const std::string& name, const std::string& message, Label& input);
  /// The fields of a help text, or nothing for an empty one.
  static Hash createObjForHelp(const std::string& text);
  /// Asks first, then puts the player on the ignore list.
  static void ignoreUser(int userId, const std::string& userName, const std::function<void(bool)>& resultFunc);

  /// What the ticker shows of an error row.
  static std::string exceptionText(const Hash& row);
  /// The line that tells that the chat has connected again: the chat's own, which no player wrote, so that one who
  /// took its name and its words still speaks as a player.
  static bool isConnectionNotice(const Hash& row);
  /// The row of a local alliance announcement, which is filed but never sent.
  static Hash allianceAnnouncement(const std::string& message);
  /// The row that tells the player, in his alliance's channel, that he asked his allies for help with a job: `dlv` its
  /// level and `dName` its name.
  static Hash helpRequestNotice(const Hash& data);
  /// The second field of a boss invitation; a call in general words when it has none.
  static std::string bossText(const std::string& message);
  /// An ally's call for help with his building or research, in words; empty for a kind of work that has none.
  static std::string helpText(const Hash& help);
  /// Makes an alliance row tagged as an ally's call for help, "city:kind:job:level:type", into the row that draws it
  /// with a Help button; false when its text holds no such call.
  static bool makeHelpCall(const Hash& row);
  /// What the ticker shows of a row: the words of an error, a boss invitation or a call for help, else its message.
  static std::string tickerText(const Hash& row);
  /// The author's name as the chat shows it, `name` as the caller writes it: a whisper's with the one it went to,
  /// "Name [to Bryn]", or "[to You]" for one that came to this ruler.
  static std::string authorOf(const Hash& row, const std::string& name);
  /// How many times a client has seen the ruler lose an alliance whose lines it held; a screen that keeps rows of
  /// its own drops its alliance rows when this has moved on since it filed them.
  static int alliancesLost() { return s_alliancesLost; }

 protected:
  ChatList take(ChatList& list, bool& flag);
  void clearLists();
  /// Once the ruler is out of the alliance whose lines the lists hold, however he left it (he left, was turned out,
  /// the alliance was disbanded or he went over to another), drops every row of that alliance. True when it did.
  bool followAlliance();

  // Made with the client, so that a local row filed before `Init` has somewhere to go.
  ChatList g_itemsGloble, g_itemsAlliance, g_itemOfficer, g_itemsPrivate, g_itemsAll;
  bool g_needUpdateGlobal = false, g_needUpdateAlliance = false, g_needUpdateOfficer = false,
       g_needUpdatePrivate = false;

 private:
  /// The alliance that the lists' alliance rows belong to; 0 for none.
  int heardAllianceId = 0;
  static inline int s_alliancesLost = 0;
};

/// The player's own values, as chat rows need them.
namespace ChatSelf {
std::string name();
int officerType();
int allianceId();
std::string allianceName();
/// The badges of the seed's "gloryIcons", last first.
void putGloryBadges(const Hash& row);
/// The time of day of the game's clock, as rows show it.
std::string timeNow();
}  // namespace ChatSelf

/// The total of a resource request's nine slots, held at the end of the range however large the amounts that another
/// player's client put in it, and the amounts joined by commas.
std::pair<std::int64_t, std::string> requestAmounts(const std::array<std::int64_t, 9>& slots);

}  // namespace vellgard
