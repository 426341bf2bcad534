// Mail between players, the realm's own notices, and the reports in which marches end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "realm/Player.h"

namespace realm::mail {

/// The state of a report whose march turned back unfought, the place it went for having changed on the way: above
/// 100, the client tells it as a return and not as a battle.
inline constexpr int kTurnedBack = 101;

/// An alliance's invitation, from the officer who sends it, which the addressee accepts or refuses from his inbox.
/// False, and nothing sent, when the addressee blocks the sender.
bool sendInvitation(Player& from, Player& to, const std::string& subject, const std::string& body);

/// A notice from the realm itself, which lands in the player's system box; with a `destination`, the mail ends in a
/// link to that screen ("url:" and an address for a web page), which reads `linkText`.
void sendSystemMail(Player& player, const std::string& subject, const std::string& body,
                    const std::string& destination = {}, const std::string& linkText = {});

/// A letter between players, held to the lengths of the compose screen. False, and nothing sent, when the addressee
/// blocks the sender.
bool sendLetter(Player& from, Player& to, const std::string& subject, const std::string& body);

/// Files a report with both parties: `entry` names them with side0PlayerId and side1PlayerId (0 for no player), and
/// gets its marchReportId and reportUnixTime here. Returns the report's id.
Amount fileReport(World& world, Json entry);
/// Like `fileReport`, but filed with `reader` alone, who is one of the parties it names: for a battle that each of
/// several players on one side reads from his own troops.
Amount fileReportFor(Player& reader, Json entry);
/// One report, under one id, filed with each of several readers on one side: each copy names its reader under
/// `readerKey` (side0PlayerId or side1PlayerId), so that each reads it from his own side. Returns the report's id.
Amount fileReportForEach(World& world, const std::vector<Player*>& readers, Json entry, const char* readerKey);
/// Like the above, and `tailor` then fits each reader's copy to him, as to the troops that he lost of his own.
Amount fileReportForEach(World& world, const std::vector<Player*>& readers, Json entry, const char* readerKey,
                         const std::function<void(Player&, Json&)>& tailor);

/// The head of a report on a blow against a boss that is fought from the striker's own city: the striker's city on
/// side 1, the boss on side 0 with no player behind it, and the might it names. `fileReport` takes it once its
/// `boxContent` is added.
Json bossBlowEntry(City city, int marchType, int marchTypeState, Amount might);

/// Adds the names of a report's players, their cities and alliances to a list's answer, in the tables
/// "arPlayerNames", "arCityNames" and "arAllianceNames".
void nameParties(World& world, Json& answer, const Json& entry);

/// The report of that id in the player's own list, or null.
const Json* findReport(Player& player, Amount reportId);

}  // namespace realm::mail
