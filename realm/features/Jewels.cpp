// Jewels in the sockets of arms: opening a socket, setting a jewel, taking one or all out, and combining jewels.
#include <array>
#include <string>

#include "realm/Feature.h"
#include "realm/features/Gear.h"

namespace realm {
namespace {

// Sockets are numbered from 1 in requests and prices but from 0 in a stored row, so socket n is at
// index n - 1.
constexpr int kSockets = 6;
// These marks stand in a row where a jewel's id would, so neither value may ever be the id of a
// jewel.
constexpr Amount kEmpty = 20'000'000, kLocked = 0;
// Tokens that pay for work on sockets: the drill opens sockets 1 to 4, the circular drill 5 and 6,
// and runes pay for taking jewels out.
constexpr int kDrill = 4900, kCircularDrill = 4800, kRune = 4901;
// The two last sockets take only these kinds, and the first four every other kind.
constexpr int kCritRateSocket = 5, kCritSocket = 6, kCritRateKind = 7, kCritKind = 6;
// The effect kinds that battles count: attack and life, in ten-thousandths.
constexpr Amount kAttackKind = 1, kLifeKind = 2;

using Row = std::array<Amount, kSockets>;

// `combine` is how many of this jewel make one of the next level; `runes` and `gems` are the two
// prices of taking it out.
struct Jewel {
  int id = 0, kind = 0, level = 0;
  Amount combine = 0, runes = 0, gems = 0;
};

/// The jewel table and the socket prices, as the client reads them.
struct Rules {
  explicit Rules(World& world)
      : jewels(world.content().table("jgds")), unlock(world.content().table("gearSysUnlock")) {}

  // Gives nothing for an id without a row. unmosaic and unmosaicAll count on this to pass over
  // kEmpty and kLocked.
  std::optional<Jewel> jewel(Amount id) const {
    const Json& row = at(jewels, std::to_string(id));
    if (!row.is_object()) return std::nullopt;
    return Jewel{int(integer(row, "itemId")), int(integer(row, "typeId")), int(integer(row, "level")),
                 integer(row, "combine_cnt"), integer(row, "rune_cnt"),    integer(row, "remove_gem")};
  }
  // Searches the whole table and takes the first match. The row is then fetched again by its
  // "itemId", so that must also be its key.
  std::optional<Jewel> ofLevel(int kind, int level) const {
    for (const auto& [key, row] : jewels.items())
      if (integer(row, "typeId") == kind && integer(row, "level") == level) return jewel(integer(row, "itemId"));
    return std::nullopt;
  }
  /// Entry `slot` (1 to 6) of a list "a-b-c-d-e-f"; 0 when the table has no such list.
  Amount price(const char* list, int slot) const {
    // `slot` must be within 1 to 6, as it indexes the list unchecked. From "0-0-5-10-20-40", slot
    // 4 gives 10.
    const Json& text = at(unlock, list);
    if (!text.is_string()) return 0;
    std::vector<Amount> values;
    std::string part;
    for (const char c : text.get<std::string>() + '-')
      if (c == '-') {
        // An empty entry still takes its place in the list, as -1, so that later prices do not
        // shift; the return turns it into 0. In "0-0-5--20-40", slot 4 is free and slot 5 still
        // costs 20.
        values.push_back(part.empty() ? -1 : std::atoll(part.c_str()));
        part.clear();
      } else {
        require(c >= '0' && c <= '9', "the socket prices are unreadable", Refusal::Broken);
        part += c;
      }
    if (values.size() != kSockets) return 0;
    return std::max<Amount>(values[std::size_t(slot - 1)], 0);
  }
  /// The highest level that combining may make of a kind; 0 for no limit.
  Amount maxLevel(int kind) const {
    for (const auto& [key, entry] : at(unlock, "embedmaxlevel").items())
      if (integer(entry, "reqTarget") == kind) return integer(entry, "value");
    return 0;
  }

  const Json& jewels;
  const Json& unlock;
};

// Returns the stored row itself, so callers change the player's data through it. A row that is
// missing or of the wrong length is first replaced by a new one with socket 1 open and the rest
// locked.
Json& socketsOf(Player& player, Amount gearId) {
  // Comes before the subscript, which would otherwise create a row for an arm that is not the
  // player's.
  gear::armSlot(player, gearId);  // refuses another player's arm
  Json& row = player.own("jewels")[keyOf("g", gearId)];
  if (!row.is_array() || row.size() != kSockets)
    row = Json::array({kEmpty, kLocked, kLocked, kLocked, kLocked, kLocked});
  return row;
}

/// What a change to a worn arm's jewels does to its wearer, for the answer.
Json changed(Player& player, Amount gearId, Json answer) {
  // Call it after the row has been written, since the wearer is worked out anew from the jewels.
  // "knights" is left out when there is nothing to report.
  if (Json knights = gear::redressWearerOf(player, gearId); !knights.empty()) answer["knights"] = std::move(knights);
  answer["updateSeed"] = player.updateSeed();
  return answer;
}

// Keeps both ways: the crit sockets refuse common jewels, and the common sockets refuse crit
// jewels.
bool fits(int slot, int kind) {
  if (slot == kCritRateSocket) return kind == kCritRateKind;
  if (slot == kCritSocket) return kind == kCritKind;
  return kind != kCritKind && kind != kCritRateKind;
}

/// Pays gems when the client offers exactly the price, and else the tokens.
struct Payment {
  // What was really paid, for the answer; at least one of the two is 0.
  Amount tokens = 0, gems = 0;
};
Payment pay(Player& player, Amount offeredGems, Amount gemPrice, int token, Amount tokenPrice) {
  // An offer of 0 means payment in tokens. Where the gem price is 0, any offer in gems is refused,
  // as it cannot match.
  if (offeredGems > 0) {
    require(offeredGems == gemPrice, "the price in gems has changed");
    player.spendGems(gemPrice);
    return {0, gemPrice};
  }
  // A price of 0 tokens is free and leaves the bag untouched.
  if (tokenPrice > 0) player.takeItems(token, tokenPrice);
  return {tokenPrice, 0};
}

Json list(Call& call) {
  Player& player = call.player();
  Json data = Json::object();
  for (const Amount id : gear::armIds(player)) {
    // Listing also stores a first row for each arm that has none. The marks for empty and locked
    // go to the client as they are.
    const Json& row = socketsOf(player, id);
    Json& entry = data[std::to_string(id)];
    for (int slot = 1; slot <= kSockets; ++slot) entry[keyOf("slot", slot)] = row[std::size_t(slot - 1)];
  }
  return {{"data", data}};
}

Json mosaic(Call& call) {
  Player& player = call.player();
  gear::requireUnlocked(player, "embedRequire");
  const Rules rules(player.world());
  const Amount gearId = call.form.amount("gearId", 1);
  const int slot = call.form.number("slot", 1, kSockets);
  const auto jewel = rules.jewel(call.form.amount("itemId", 1));
  require(jewel.has_value(), "no such jewel", Refusal::Malformed);
  Json& row = socketsOf(player, gearId);
  // Refuses a locked socket and a filled one alike, so a jewel is never overwritten and lost.
  require(integer(row[std::size_t(slot - 1)]) == kEmpty, "that socket is not open and empty");
  require(fits(slot, jewel->kind), "that jewel does not fit that socket");
  // The jewel leaves the bag only after every check on the socket and its kind has passed.
  player.takeItems(jewel->id, 1);
  row[std::size_t(slot - 1)] = jewel->id;
  return changed(player, gearId, {{"data", {{"itemId", jewel->id}}}});
}

Json unmosaic(Call& call) {
  Player& player = call.player();
  const Rules rules(player.world());
  const Amount gearId = call.form.amount("gearId", 1);
  const int slot = call.form.number("slot", 1, kSockets);
  Json& row = socketsOf(player, gearId);
  // An empty or locked socket yields no jewel here, and is refused before anything is paid.
  const auto jewel = rules.jewel(integer(row[std::size_t(slot - 1)]));
  require(jewel.has_value(), "that socket holds no jewel");
  const Payment paid = pay(player, call.form.amountOr("gem", 0), jewel->gems, kRune, jewel->runes);
  // The socket becomes empty, not locked, so it need not be drilled again.
  row[std::size_t(slot - 1)] = kEmpty;
  player.addItems(jewel->id, 1);
  return changed(player, gearId,
                 {{"data", {{"itemId", jewel->id}, {"rune_consume", paid.tokens}, {"gem", paid.gems}}}});
}

Json unmosaicAll(Call& call) {
  Player& player = call.player();
  const Rules rules(player.world());
  const Amount gearId = call.form.amount("gearId", 1);
  Json& row = socketsOf(player, gearId);
  // The client prices the four common sockets, so only they are emptied; the crit sockets go one at a time.
  Json taken = Json::object();
  Amount runes = 0, gems = 0;
  for (int slot = 1; slot < kCritRateSocket; ++slot)
    if (const auto jewel = rules.jewel(integer(row[std::size_t(slot - 1)]))) {
      // Keys count the jewels found, not the sockets: jewels in sockets 1 and 3 become "a0" with
      // slot 1 and "a1" with slot 3.
      taken[keyOf("a", Amount(taken.size()))] = {{"itemId", jewel->id}, {"slot", slot}};
      runes += jewel->runes;
      gems += jewel->gems;
    }
  // One payment covers the sum, so jewels of 2 and 3 runes cost 5. With no jewels the sums are 0,
  // and a request without gems succeeds and changes nothing.
  const Payment paid = pay(player, call.form.amountOr("gem", 0), gems, kRune, runes);
  // A second pass, so that no jewel moves until the payment has gone through.
  for (const auto& [key, entry] : taken.items()) {
    row[std::size_t(integer(entry, "slot") - 1)] = kEmpty;
    player.addItems(int(integer(entry, "itemId")), 1);
  }
  return changed(player, gearId, {{"data", {{"jewel", taken}, {"rune_consume", paid.tokens}, {"gem", paid.gems}}}});
}

Json drill(Call& call) {
  Player& player = call.player();
  gear::requireUnlocked(player, "embedRequire");
  const Rules rules(player.world());
  const Amount gearId = call.form.amount("gearId", 1);
  const int slot = call.form.number("slot", 1, kSockets);
  Json& row = socketsOf(player, gearId);
  // A socket that holds a jewel is refused here as well, since anything but kLocked counts as
  // open.
  require(integer(row[std::size_t(slot - 1)]) == kLocked, "that socket is open already");
  const int token = slot >= kCritRateSocket ? kCircularDrill : kDrill;
  const Payment paid = pay(player, call.form.amountOr("gem", 0), rules.price("unlockslotgems", slot), token,
                           rules.price("unlockdrills", slot));
  row[std::size_t(slot - 1)] = kEmpty;
  // The answer does not go through changed(), because an empty socket adds nothing to the wearer.
  return {{"data", {{"drill_consume", paid.tokens}, {"gem", paid.gems}}}, {"updateSeed", player.updateSeed()}};
}

Json combine(Call& call) {
  Player& player = call.player();
  gear::requireUnlocked(player, "embedRequire");
  const Rules rules(player.world());
  const int kind = call.form.number("typeId", 1), level = call.form.number("lv", 1);
  const Amount count = call.form.amount("num", 1, 100'000);
  // Both levels must exist: the lower for its price, the higher as the result.
  const auto from = rules.ofLevel(kind, level), to = rules.ofLevel(kind, level + 1);
  require(from.has_value() && to.has_value(), "no higher level of that jewel");
  const Amount top = rules.maxLevel(kind);
  // With a limit of 5, level 4 may be combined into 5, but 5 into 6 is refused.
  require(top < 1 || level + 1 <= top, "that jewel is at its highest level");
  // `count` is the number of jewels made: 3 of them at 4 apiece use up 12 of the lower level.
  const Amount used = checkedProduct(from->combine, count);
  player.takeItems(from->id, used);
  player.addItems(to->id, count);
  return {{"data", {{"itemId", to->id}, {"num", count}, {"useItem", from->id}, {"useNum", used}}},
          {"updateSeed", player.updateSeed()}};
}

/// The sockets of the advanced scenarios' arms: the first two of each open, and a crit socket too in the empire.
/// Their jewels are in the bag, for the player to set.
void stock(Player& player) {
  if (player.scenario() == Scenario::Fresh) return;
  const bool empire = player.scenario() == Scenario::Empire;
  for (const Amount id : gear::armIds(player)) {
    Json& row = socketsOf(player, id);
    // Index 1 is socket 2; socket 1 is open already in the row that socketsOf creates. Index 4
    // below is socket 5, the one for crit rate.
    row[1] = kEmpty;
    if (empire) row[4] = kEmpty;
  }
}

const Feature jewels("jewels", [](Feature& feature) {
  feature.endpoint("gearJewel.php", "_ac", "list", list);
  feature.endpoint("gearJewel.php", "_ac", "mosaic", mosaic);
  feature.endpoint("gearJewel.php", "_ac", "unmosaic", unmosaic);
  feature.endpoint("gearJewel.php", "_ac", "unmosaicAll", unmosaicAll);
  feature.endpoint("gearJewel.php", "_ac", "drill", drill);
  feature.endpoint("gearJewel.php", "_ac", "combine", combine);
  // stock walks the player's arms, so these have to be there before it runs.
  feature.after = {"gear", "items"};
  feature.newPlayer = stock;
});

}  // namespace

namespace gear {

bool holdsJewel(Player& player, Amount uid) {
  // Read without socketsOf, so asking neither creates a row nor checks whose arm it is. An arm
  // without a row holds no jewel.
  const Json& row = at(player.own("jewels"), keyOf("g", uid));
  if (!row.is_array()) return false;
  return std::ranges::any_of(row, [](const Json& socket) {
    const Amount held = integer(socket);
    return held != kEmpty && held != kLocked;
  });
}

std::vector<Amount> jewelSockets(Player& player, Amount uid) {
  // The same start as in socketsOf, given here without storing it; the two must stay alike.
  std::vector<Amount> sockets{kEmpty, kLocked, kLocked, kLocked, kLocked, kLocked};
  const Json& row = at(player.own("jewels"), keyOf("g", uid));
  if (row.is_array() && row.size() == kSockets)
    for (std::size_t index = 0; index < sockets.size(); ++index) sockets[index] = integer(row[index]);
  return sockets;
}

// `slot` chooses the column "e1", "e2" and so on of each jewel's row, not a socket: all sockets of
// the arm are added up.
Amount jewelEffect(Player& player, Amount uid, int slot, int kind) {
  const Json& row = at(player.own("jewels"), keyOf("g", uid));
  if (!row.is_array()) return 0;
  const Json& jewels = player.world().content().table("jgds");
  Amount sum = 0;
  for (const Json& socket : row) {
    const Json& effect = at(at(jewels, std::to_string(integer(socket))), keyOf("e", slot));
    const std::string text = effect.is_string() ? effect.get<std::string>() : std::string();
    const auto split = text.find('_');
    // An effect reads "kind_amount". For kind 1, "1_250" adds 250, which is 2.5 percent; atoll
    // stops at the underscore, and text without one adds nothing.
    if (split != std::string::npos && std::atoll(text.c_str()) == kind) sum += std::atoll(text.c_str() + split + 1);
  }
  return sum;
}

// Attack comes first and life second, each from its own pass over the sockets.
std::pair<Amount, Amount> jewelAttackAndLife(Player& player, Amount uid, int slot) {
  return {jewelEffect(player, uid, slot, kAttackKind), jewelEffect(player, uid, slot, kLifeKind)};
}

}  // namespace gear
}  // namespace realm
