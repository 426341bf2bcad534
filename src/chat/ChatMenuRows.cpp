// The kinds of line and the player's own row, which both chat clients take from the chat screen.
#include "app/Datas.h"
#include "chat/ChatMenu.h"
#include "chat/SocketConnect.h"

namespace vellgard {

// Translates between the names of the channels and their numbers and builds the row that stands
// for a line of the player's own. The two translations mirror each other for the world, alliance,
// whisper and officers' channels; anything else falls back to the world.
int ChatMenu::getChatTypeIndex(std::string_view typeString) {
  if (typeString == ChatType::CHAT_WHISPER) return ChatClient::TYPE_PRIVATE;
  if (typeString == ChatType::CHAT_ALLIANCE) return ChatClient::TYPE_ALLIANCE;
  if (typeString == ChatType::CHAT_OFFICER) return ChatClient::TYPE_ALLIANCEOFFICER;
  return ChatClient::TYPE_GLOBAL;
}

std::string ChatMenu::getChatTypeString(int typeIndex) {
  switch (typeIndex) {
    case ChatClient::TYPE_ALLIANCE:
      return std::string(ChatType::CHAT_ALLIANCE);
    case ChatClient::TYPE_PRIVATE:
      return std::string(ChatType::CHAT_WHISPER);
    case ChatClient::TYPE_ALLIANCEOFFICER:
      return std::string(ChatType::CHAT_OFFICER);
    default:
      return std::string(ChatType::CHAT_GLOBLE);
  }
}

// The row has chatId 0, which GeneratePrivateList takes as no id yet and so leaves the
// conversation's newest id alone.
Hash ChatMenu::buildChatItem(int typeID, const std::string& sendMessage, const std::string& whisperTo) {
  Hash row{{"chatId", 0},
           {"username", ChatSelf::name()},
           {"userid", Datas::Instance().tvuid()},
           {"time", ChatSelf::timeNow()},
           {"message", sendMessage},
           {"title", ChatSelf::officerType()},
           {"type", getChatTypeString(typeID)}};
  if (typeID == ChatClient::TYPE_PRIVATE) {
    row.set("to", whisperTo);
    // The partner's id is looked up by name when the socket is in use; otherwise the field is set
    // to 1.
    row.set("toUserID", Datas::bChatSocket ? SocketConnect::getInstance().GetUserIDbyName(whisperTo) : 1);
    row.set("privateuserName", whisperTo);
  }
  ChatSelf::putGloryBadges(row);
  return row;
}

}  // namespace vellgard
