#pragma once

#include <map>
#include <string>
#include <vector>

#include "realm/Json.h"
#include "realm/Player.h"
#include "realm/World.h"

namespace realm {

/// What a player asks to say on one channel (1 world, 2 alliance, 3 private, 5 officers).
struct ChatLine {
  int channel = 1;
  std::string text;
  std::string tag;
  std::string toName;     ///< Of a private line.
  bool fromGame = false;  ///< Written by the game for the player, who needs no title for it.
  /// Of a call to the alliance (channel 4): the named fields that its readers get besides its id, author and time.
  Json fields = nullptr;
};

/// Checks the line against the rules and stores it for every reader. Refuses what the rules refuse, and a private
/// line to a player who ignores its author; for a private line, returns the recipient's id as text, or the empty text
/// when nobody has the name.
Json addChatLine(World& world, Player& author, const ChatLine& line);

/// The ruler of that name, whatever the case its letters were typed in: no two rulers' names differ in case alone.
Player* playerNamed(World& world, const std::string& name);

/// A notice of the realm's on the world channel, such as a prize won: "name:item:key" of a text that the client has.
void addChatNotice(World& world, const std::string& text);

/// Who may hear a line of the author's alliance (2) or of its officers (5) as things stand: the members, or those of
/// them who hold an office.
std::vector<int> allianceReaders(World& world, Player& author, int channel);

/// What readers are told of a line's author, as the realm knows him: the pairs "race", "allianceID", "allianceName",
/// "title" and his glory badges of a relayed line.
std::map<std::string, std::string> authorPairs(Player& author);

}  // namespace realm
