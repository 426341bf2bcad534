// What the ladder war offers the other features of the realm.
#pragma once

#include <optional>

#include "realm/Feature.h"

namespace realm {

/// The prize of a season's rung, when `eventId` names a ladder-war season; nothing for any other event.
std::optional<Json> claimLadderWarPrize(Call& call, int eventId);

}  // namespace realm
