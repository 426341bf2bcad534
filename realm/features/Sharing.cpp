// Sharing the game: a ruler who connects his social account gets a gift once, and every friend he invites for the
// first time brings gems, up to a daily limit. The rewards come in the answer and are booked here.
#include "realm/Feature.h"

namespace realm {
namespace {

// Serves share.php, where the action picks between connecting an account and inviting friends.
// Both pay through reward, which books what it grants and returns the same amounts as the answer.
// The player's "sharing" record remembers what has been rewarded: the account, the friends
// invited, and the gems given on the current day.
constexpr Amount kConnectGems = 30;
constexpr std::pair<int, Amount> kConnectGift{3, 1};
constexpr Amount kGemsPerFriend = 5, kDailyFriendGems = 50;
constexpr std::size_t kLongestId = 64;
constexpr Time kDay = 24 * 3600;
constexpr int kAlreadyConnected = 1640;

// The items are booked first and moved into the answer last, as the loop needs them intact.
Json reward(Player& player, Amount gems, Json items) {
  if (gems > 0) player.addGems(gems);
  for (const auto& [key, count] : items.items()) player.addItems(idOf(key), count.get<Amount>());
  return {{"gems", gems}, {"items", std::move(items)}};
}

Json connect(Call& call) {
  Player& player = call.player();
  Json& sharing = player.own("sharing");
  const std::string& account = call.form.text("fbid");
  require(!account.empty() && account.size() <= kLongestId, "no social account was named", Refusal::Malformed);
  // Naming the stored account again gives an empty reward instead of an error, so a repeated
  // request succeeds without a second gift.
  if (!at(sharing, "account").is_null()) {
    require(sharing["account"] == account, "another social account is connected already", kAlreadyConnected);
    return reward(player, 0, Json::object());
  }
  sharing["account"] = account;
  return reward(player, kConnectGems, {{keyOf("item_", kConnectGift.first), kConnectGift.second}});
}

Json invite(Call& call) {
  const std::string& type = call.form.text("type");
  require(type == "fb" || type == "email" || type == "sms", "no such way to share", Refusal::Malformed);
  const std::vector<std::string_view> ids = split(call.form.text("inviteIds"), ',');
  require(call.form.number("invites") == int(ids.size()), "the count differs from the friends named",
          Refusal::Malformed);
  Player& player = call.player();
  Json& sharing = player.own("sharing");
  Json& invited = sharing["invited"];
  if (!invited.is_object()) invited = Json::object();
  // Rounded down to midnight UTC: 200,000 becomes 172,800. A different day resets the count below.
  const Time today = call.now() - call.now() % kDay;
  if (integer(sharing, "day") != today) {
    sharing["day"] = today;
    sharing["gemsToday"] = 0;
  }
  Amount gems = 0;
  for (const std::string_view id : ids) {
    require(!id.empty() && id.size() <= kLongestId, "a friend's id is empty or too long", Refusal::Malformed);
    const std::string key = type + ":" + std::string(id);
    // An id is stored as soon as it is met, so naming it twice in one request counts once.
    if (invited.contains(key)) continue;
    invited[key] = call.now();
    // With 45 gems given today, three new friends bring 5, 0 and 0. Those past the limit are
    // recorded too, and so bring nothing on a later day.
    const Amount room = kDailyFriendGems - integer(sharing, "gemsToday") - gems;
    gems += std::min(kGemsPerFriend, std::max<Amount>(room, 0));
  }
  sharing["gemsToday"] = integer(sharing, "gemsToday") + gems;
  return reward(player, gems, Json::object());
}

Json share(Call& call) {
  const std::string& action = call.form.text("action");
  if (action == "login") return connect(call);
  if (action == "invite") return invite(call);
  throw Refusal::malformed("no such share action: " + action);
}

const Feature sharing("sharing", [](Feature& feature) { feature.endpoint("share.php", share); });

}  // namespace
}  // namespace realm
