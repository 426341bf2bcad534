// Whom a player has turned away, for the features that deliver what others send: chat asks `ignores`, mail `blocks`.
#pragma once

#include <string>

#include "realm/Player.h"

namespace realm {

/// The player ignores that one in chat.
bool ignores(Player& player, int otherId);
/// The player takes no mail from that sender.
bool blocks(Player& player, int senderId);
/// Mail's action "blockUser" ends here.
void blockSender(Player& player, int senderId, const std::string& name);
/// Whether others may invite the player into their alliance.
bool takesInvitations(Player& player);

}  // namespace realm
