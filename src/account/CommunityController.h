// The links to the game's communities that the realm sends with the ruler's state, and when their buttons glow.
#pragma once

#include <optional>
#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class CommunityController {
 public:
  /// One community's entry: its link, its words and the time of its activity.
  struct CommunityState {
    std::string configId, urlType, linkUrl, description, status;
    std::int64_t startTime = 0, endTime = 0;

    static CommunityState read(const Hash& entry);
  };

  static constexpr char kDiscordKey[] = "community_state_discord";
  static constexpr char kFacebookKey[] = "community_state_facebook";

  /// The "community" node of the seed or of a refresh; an empty one forgets all.
  static void Update(const Hash& data);

  static bool IsHaveActivity() { return bool(communityData); }
  static const std::optional<CommunityState>& DiscordState() { return discordState; }
  static const std::optional<CommunityState>& FacebookState() { return facebookState; }
  static const std::string& DescriptionText() { return descriptionText; }

  /// An activity that is on, not over, and that began after the player last followed its link. One that is
  /// announced for later glows already.
  static bool Glows(const std::optional<CommunityState>& state, const char* lastClickKey);
  static bool DiscordGlows() { return Glows(discordState, kDiscordKey); }
  static bool FacebookGlows() { return Glows(facebookState, kFacebookKey); }
  /// The player followed that community's link now.
  static void RememberClick(const char* lastClickKey);

 private:
  static inline Hash communityData;
  static inline std::optional<CommunityState> discordState, facebookState;
  static inline std::string descriptionText;
};

/// Asks the realm for the page of one kind of help and opens it in the browser; an answer without one opens nothing.
void openHelpPage(int kind);

}  // namespace vellgard
