// Names and pictures of knights. A name is the text of a name id; each city has its own set.
#pragma once

#include <string>

namespace vellgard {

class GeneralHelper {
 public:
  /// Empty for an empty name. Without a race, in the words of the player's.
  static std::string getKnightShowName(const std::string& name, int cityOrder, int raceId = 0);
  static std::string getGeneralTextureName(const std::string& generalName, int cityOrder);
  /// Whether every city has this knight from its founding.
  static bool CheckIsFreeKnight(const std::string& knightName);
};

}  // namespace vellgard
