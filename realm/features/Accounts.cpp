// The publisher's accounts: an e-mail and a password bound to a player, signing in with them on another device, and a
// new password sent by mail. Passwords, reset codes and tokens are kept only as salted, stretched digests.
#include <fmt/format.h>

#include "realm/Feature.h"
#include "realm/Speech.h"
#include "realm/features/GameCenter.h"
#include "realm/features/Mail.h"
#include "realm/features/Passwords.h"
#include "realm/features/Worlds.h"
#include "realm/server/Crypto.h"

namespace realm {
namespace {

// The refusals that the client knows as account problems.
constexpr int kIncomplete = 1600, kEmailTaken = 1601, kAlreadyBound = 1602, kUnknownEmail = 1603, kWrongPassword = 1604,
              kWeakPassword = 1605, kBadEmail = 1606, kSessionOver = 1607;

constexpr std::size_t kShortestPassword = 6, kLongestPassword = 20, kLongestEmail = 80;
constexpr Time kTokenLife = 30 * 24 * 3600;
constexpr Time kCodeLife = 24 * 3600;
constexpr std::size_t kTokensKept = 8;
constexpr Amount kFirstAccountId = 700000;
constexpr Amount kCreationGems = 50;

Json& accounts(World& world) { return world.shared("makerAccounts"); }
Json& emails(World& world) { return world.shared("makerEmails"); }

using passwords::digestOf;
using passwords::freshSecret;
using passwords::hexOf;
using passwords::isEmail;
using passwords::matches;
using passwords::normalEmail;
using passwords::pepper;

std::string tokenDigest(World& world, const std::string& token) { return crypto::hmacSha256Hex(pepper(world), token); }

Json* accountOfEmail(World& world, const std::string& email) {
  const Json& index = emails(world);
  const auto found = index.find(email);
  if (found == index.end()) return nullptr;
  return &accounts(world)[std::to_string(found->get<Amount>())];
}

/// A new token for this device; the account keeps only its digest.
std::string issueToken(World& world, Json& account) {
  const std::string token = hexOf(freshSecret(world, "token")).substr(0, 40);
  Json& tokens = account["tokens"];
  if (!tokens.is_array()) tokens = Json::array();
  tokens.push_back({{"hash", tokenDigest(world, token)}, {"expires", world.now() + kTokenLife}});
  while (tokens.size() > kTokensKept) tokens.erase(tokens.begin());
  return token;
}

Json identity(World& world, Json& account, const std::string& device) {
  const int playerId = static_cast<int>(integer(account, "player"));
  Player& player = world.player(playerId);
  const std::string naid = keyOf("realm-", playerId);
  return {{"naid", naid},
          {"torvane_id", account["id"]},
          {"access_token", issueToken(world, account)},
          {"clientData",
           {{"naid", naid},
            {"mobileid", device},
            {"gcuid", gameCenter::boundPlayer(player).first},
            {"gcunick", gameCenter::boundPlayer(player).second}}}};
}

const std::string& credentials(const Call& call, const char* field) {
  require(call.form.has(field) && !call.form.text(field).empty(), "an e-mail and a password are needed", kIncomplete);
  return call.form.text(field);
}

/// Binds the sender's player to a new account.
Json signUpAccount(Call& call) {
  World& world = call.world;
  const std::string email = normalEmail(credentials(call, "email"));
  const std::string& password = credentials(call, "password");
  require(email.size() <= kLongestEmail && isEmail(email), "that is no e-mail address", kBadEmail);
  // Counted in characters, as the rule's text tells the player.
  require(letters(password) >= kShortestPassword && letters(password) <= kLongestPassword,
          "the password breaks the rule", kWeakPassword);
  require(accountOfEmail(world, email) == nullptr, "that e-mail has an account already", kEmailTaken);
  // The account's requests name no world: it binds the character that the device plays now.
  Form playing = call.form;
  playing.world = lastWorldOf(world, call.form.textOr("mobileid"), call.form.world);
  Player& player = Call{world, playing}.player();
  require(at(player.own("account"), "id").is_null(), "this player has an account already", kAlreadyBound);

  const Amount id = kFirstAccountId + world.nextId("makerAccount");
  Json& account = accounts(world)[std::to_string(id)];
  account = {{"id", id}, {"player", player.id()}, {"password", digestOf(world, password)}, {"created", call.now()}};
  emails(world)[email] = id;
  player.own("account") = {{"id", id}, {"email", email}};
  player.addGems(kCreationGems);

  Json answer = identity(world, account, call.form.textOr("mobileid"));
  answer["rewards"] = {{"gems", kCreationGems}, {"items", Json::object()}, {"chests", Json::object()}};
  return answer;
}

/// A sysbox mail that held a reset code says so no more once the code is spent or replaced.
void forgetCodeMail(Player& player, const Json& code) {
  Json& sysbox = player.own("mail")["sysbox"];
  if (!sysbox.is_array() || !code.is_object()) return;
  for (Json& mail : sysbox)
    if (mail.value("messageId", Amount{0}) == integer(code, "mail")) {
      const std::string spent = "This code has been used or replaced, and no longer opens the account.";
      mail["message"] = spent;
      mail["boxContent"]["messageBody"] = spent;
    }
}

/// Signs the sending device in as the account's player, with the password or a mailed code, which then replaces it.
Json logIn(Call& call) {
  World& world = call.world;
  const std::string email = normalEmail(credentials(call, "email"));
  const std::string& password = credentials(call, "password");
  Json* account = accountOfEmail(world, email);
  require(account != nullptr, "the e-mail or the password is wrong", kWrongPassword);
  Player& player = world.player(static_cast<int>(integer(*account, "player")));
  if (!matches(world, (*account)["password"], password)) {
    Json& code = (*account)["resetCode"];
    require(integer(code, "expires") > call.now() && matches(world, code, password),
            "the e-mail or the password is wrong", kWrongPassword);
    // The mailed code is the new password, and every device must sign in again with it.
    (*account)["password"] = digestOf(world, password);
    (*account)["tokens"] = Json::array();
    forgetCodeMail(player, code);
    account->erase("resetCode");
  }
  const std::string device = call.form.textOr("mobileid");
  require(!device.empty(), "a device id is needed", Refusal::Malformed);
  const int lastWorld = carryCharacters(world, player.id(), device);

  Json answer = identity(world, *account, device);
  answer["lastServerId"] = lastWorld;
  answer["tvuid"] = player.id();
  answer["clientData"]["email"] = email;
  return answer;
}

/// Mails a code to the account's player, which signs in once in place of the password.
Json retrieve(Call& call) {
  World& world = call.world;
  const std::string email = normalEmail(credentials(call, "email"));
  Json* account = accountOfEmail(world, email);
  require(account != nullptr, "no account has this e-mail", kUnknownEmail);
  Player& player = world.player(static_cast<int>(integer(*account, "player")));
  forgetCodeMail(player, (*account)["resetCode"]);

  const std::string code = hexOf(freshSecret(world, "code")).substr(0, 10);
  mail::sendSystemMail(
      player, "A new password",
      fmt::format(fmt::runtime(spoken(player,
                                      "A new password was asked for the account {}. Sign in with this code as your "
                                      "password within a day: {}\nIt then becomes your password. If you did not ask "
                                      "for it, ignore this mail: your password stays as it is.")),
                  email, code));
  Json digest = digestOf(world, code);
  digest["expires"] = call.now() + kCodeLife;
  digest["mail"] = player.own("mail")["sysbox"].back()["messageId"];
  (*account)["resetCode"] = std::move(digest);
  return {};
}

Json accountAction(Call& call) {
  const std::string& act = call.form.text("act");
  if (act == "signup") return signUpAccount(call);
  if (act == "login") return logIn(call);
  if (act == "retrieve") return retrieve(call);
  throw Refusal::malformed("no such account action: " + act);
}

/// A device that speaks for an account must hold one of its live tokens, and play its player in one of the worlds:
/// the account's characters in the other worlds are the device's too.
void admitAccount(const Call& call, Player&) {
  const Form& form = call.form;
  if (!form.has("torvane_id") || form.textOr("torvane_id", "0") == "0") return;
  const Json& account = at(accounts(call.world), form.text("torvane_id"));
  const std::string digest = tokenDigest(call.world, form.textOr("access_token"));
  bool live = false;
  if (account.is_object() &&
      playsPlayer(call.world, form.textOr("mobileid"), static_cast<int>(integer(account, "player"))))
    for (const Json& token : account.value("tokens", Json::array()))
      live = live ||
             (integer(token, "expires") > call.now() && crypto::sameDigest(token["hash"].get<std::string>(), digest));
  require(live, "the account's session is over", kSessionOver);
}

const Feature makerAccounts("accounts", [](Feature& feature) {
  feature.endpoint("torvaneId.php", accountAction);
  feature.admit = admitAccount;
  // Phones whose store asks for it offer to delete the account, through the support page that explains how.
  feature.newPlayer = [](Player& player) {
    player.seed()["logoffSwitch"] = 1;
    player.seed()["logoffSupportUrl"] = "https://help.vellgard.game/delete-account";
  };
});

}  // namespace
}  // namespace realm
