// The partner's accounts: a login service of its own, which a ruler may register with or bind to, for a bonus once.
// The game's identity stays as it is; the ruler's seed only learns which partner account he holds. Passwords are kept
// as salted, stretched digests.
#include "realm/Feature.h"
#include "realm/features/Passwords.h"

namespace realm {
namespace {

using passwords::isEmail;
using passwords::normalEmail;

// The refusals of the partner's service.
constexpr int kIncomplete = 1630, kBadEmail = 1631, kWeakPassword = 1632, kPasswordsDiffer = 1633, kEmailTaken = 1634,
              kUnknownAccount = 1635, kAlreadyHolds = 1636, kBadCountry = 1637;

constexpr std::size_t kShortestPassword = 8, kLongestPassword = 20, kLongestEmail = 80, kLongestName = 40;
constexpr Amount kFirstPartnerId = 5'100'000;
/// The bonus: items and how many of each. The client shows the same list.
constexpr std::pair<int, Amount> kBonus[] = {{3, 1}, {2, 2}};

Json& directory(World& world) { return world.shared("partnerAccounts"); }

/// An e-mail holds dots, so it is looked up as one key, never as a path.
const Json* accountOf(World& world, const std::string& email) {
  const Json& accounts = directory(world);
  if (!accounts.is_object()) return nullptr;
  const auto found = accounts.find(email);
  return found == accounts.end() ? nullptr : &*found;
}

const std::string& required(const Call& call, const char* field) {
  require(call.form.has(field) && !call.form.text(field).empty(), "a field of the form is empty", kIncomplete);
  return call.form.text(field);
}

/// Binds the account to the sender, grants the bonus and answers with what the seed keeps.
Json bindTo(Call& call, const Json& account) {
  Player& player = call.player();
  require(at(player.seed(), "zorvik_account.zorvikid").is_null(), "this ruler holds a partner account already",
          kAlreadyHolds);
  player.seed()["zorvik_account"] = {{"zorvikid", account["id"]}};
  Json items = Json::object();
  for (const auto& [item, count] : kBonus) {
    player.addItems(item, count);
    items[std::to_string(item)] = count;
  }
  return {{"zorvik_account", player.seed()["zorvik_account"]},
          {"rewards", {{"gems", 0}, {"items", items}, {"chests", Json::object()}}}};
}

Json logIn(Call& call) {
  const std::string email = normalEmail(required(call, "email"));
  const std::string& password = required(call, "password");
  const Json* account = accountOf(call.world, email);
  require(account != nullptr && passwords::matches(call.world, (*account)["password"], password),
          "no partner account has that e-mail and password", kUnknownAccount);
  return bindTo(call, *account);
}

Json registerAccount(Call& call) {
  World& world = call.world;
  const std::string& firstName = required(call, "firstName");
  const std::string& lastName = required(call, "lastName");
  const std::string& country = required(call, "countryCode");
  const std::string email = normalEmail(required(call, "email"));
  const std::string& password = required(call, "password");
  require(letters(firstName) <= kLongestName && letters(lastName) <= kLongestName, "a name is too long", kIncomplete);
  require(country.size() == 2 && std::isupper(static_cast<unsigned char>(country[0])) &&
              std::isupper(static_cast<unsigned char>(country[1])),
          "no such country", kBadCountry);
  require(email.size() <= kLongestEmail && isEmail(email), "that is no e-mail address", kBadEmail);
  require(letters(password) >= kShortestPassword && letters(password) <= kLongestPassword,
          "the password breaks the rule", kWeakPassword);
  require(password == call.form.textOr("passwordRepeat"), "the passwords differ", kPasswordsDiffer);
  require(accountOf(world, email) == nullptr, "that e-mail has a partner account already", kEmailTaken);
  require(at(call.player().seed(), "zorvik_account.zorvikid").is_null(), "this ruler holds a partner account already",
          kAlreadyHolds);

  Json& account = directory(world)[email];
  account = {{"id", keyOf("", kFirstPartnerId + world.nextId("partnerAccount"))},
             {"password", passwords::digestOf(world, password)},
             {"firstName", firstName},
             {"lastName", lastName},
             {"country", country},
             {"created", call.now()}};
  return bindTo(call, account);
}

Json partnerAction(Call& call) {
  if (call.form.textOr("type") == "login") return logIn(call);
  return registerAccount(call);
}

const Feature partnerAccounts("partnerAccounts",
                              [](Feature& feature) { feature.endpoint("zorvikid.php", partnerAction); });

}  // namespace
}  // namespace realm
