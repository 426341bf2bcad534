// The game's communities: a chat server and a community page, each with the activity it holds this week or this
// month. The ruler's state carries them at sign-in and with every refresh, so the help screen can show what is on.
#include "realm/Feature.h"
#include "realm/Speech.h"

namespace realm {
namespace {

constexpr Time kDay = 24 * 3600, kWeek = 7 * kDay, kMonth = 28 * kDay;

/// An activity that starts at each multiple of `period` and lasts `length`.
Json activity(Time now, const char* id, int urlType, const char* link, const std::string& description, Time period,
              Time length) {
  const Time start = now - now % period;
  return {{"configId", id},
          {"urlType", std::to_string(urlType)},
          {"linkUrl", link},
          {"description", description},
          {"status", now < start + length ? "1" : "0"},
          {"startTime", start},
          {"endTime", start + length}};
}

Json community(const Player& player, Time now) {
  return {{"discord", activity(now, "chat-week", 1, "https://community.vellgard.game/chat",
                               spoken(player,
                                      "Tournament week on the chat server: post your best battle report and the "
                                      "council picks three rulers for a chest of hourglasses."),
                               kWeek, 3 * kDay)},
          {"facebook", activity(now, "page-month", 2, "https://community.vellgard.game/page",
                                spoken(player,
                                       "This month's painting contest is open on the community page. Show us your "
                                       "city in its finest skin."),
                                kMonth, 14 * kDay)}};
}

const Feature communities("community", [](Feature& feature) {
  feature.seed = [](Player& player, Json& seed) { seed["community"] = community(player, player.world().now()); };
  feature.refresh = [](Player& player, Json& answer) { answer["community"] = community(player, player.world().now()); };
});

}  // namespace
}  // namespace realm
