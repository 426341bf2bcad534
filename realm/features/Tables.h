#pragma once

#include <string>

#include "realm/Json.h"

/// What an operator can do to the game data tables. Tables are named by their file in the content: "building_1".
namespace realm {

class World;

/// Offers the table under a higher version, and, if asked, with a digest that its content does not have.
void raiseTable(World& world, const std::string& file, bool wrongDigest);
/// Changes one value under the "data" of a JSON table, in this realm only and for good.
void editTable(World& world, const std::string& file, const std::string& path, Json value);
/// Puts the saved edits into effect.
void applyTableEdits(World& world);

}  // namespace realm
