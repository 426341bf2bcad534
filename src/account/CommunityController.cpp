/*
 * Holds the realm's latest community data in static state and works out from it whether each
 * community's button should glow. Update turns the data into one optional entry per community;
 * Glows weighs such an entry against the game clock and the last click, which RememberClick keeps
 * in the preferences.
 */
#include "account/CommunityController.h"

#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"

namespace vellgard {

namespace preferences = engine::preferences;

CommunityController::CommunityState CommunityController::CommunityState::read(const Hash& entry) {
  const auto text = [&](const char* key) { return entry.child(key).toText(); };
  return {text("configId"),
          text("urlType"),
          text("linkUrl"),
          text("description"),
          text("status"),
          entry.child("startTime").toLong(),
          entry.child("endTime").toLong()};
}

void CommunityController::Update(const Hash& data) {
  if (!data) {
    communityData = {};
    discordState.reset();
    facebookState.reset();
    descriptionText.clear();
    return;
  }
  communityData = data;
  if (const Hash discord = data.child("discord")) discordState = CommunityState::read(discord);
  if (const Hash facebook = data.child("facebook")) facebookState = CommunityState::read(facebook);
  // Only one description is shown, so Discord's words win when both communities sent an entry.
  if (discordState)
    descriptionText = discordState->description;
  else if (facebookState)
    descriptionText = facebookState->description;
}

bool CommunityController::Glows(const std::optional<CommunityState>& state, const char* lastClickKey) {
  // With a start of 1000 and an end of 2000, a player who never clicked sees the glow at 1500,
  // since the last click reads as 0. A click at 1500 puts it out, because 1500 is not below 1000.
  // A click at 500, before the start, does not.
  if (!state || state->status != "1" || GameMain::unixtime() >= state->endTime) return false;
  const std::int64_t last = Global::INT64(Value(preferences::getString(lastClickKey, "0")));
  return last < state->startTime && last < state->endTime;
}

void CommunityController::RememberClick(const char* lastClickKey) {
  preferences::setString(lastClickKey, std::to_string(GameMain::unixtime()));
}

void openHelpPage(int kind) {
  LoomNet::GetHelp(kind, [](const Hash& answer) {
    if (const Hash url = answer.child("url")) URLManager::OpenURL(url.toText());
  });
}

}  // namespace vellgard
