// The memory game: sixteen cards hiding six symbols in pairs, laid out here, turned two to a turn, free turns that
// come back after an hour, turns bought with gems, and a claim that gives one symbol for each pair turned up.
#include "realm/features/Items.h"

namespace realm {
namespace {

// Positions run from 1 to kCards. kNone marks that no first card is held, and in a request that no
// second card is named.
constexpr int kCards = 16, kNone = -1, kGameId = 3;
constexpr int kSymbols[] = {6081, 6082, 6083, 6084, 6085, 6086};
constexpr Amount kMostFreeTurns = 8, kTurnsPerPurchase = 4, kPurchasesPerGame = 3, kPurchasePrice = 20;
// After the three days of play one more day remains in which the game can still be looked at and
// claimed.
constexpr Time kRefill = 3600, kPlayFor = 3 * 86400, kClearAfter = 86400;

// Holds the server's own state, including the board that the client must not see; the seed's
// memoryGame holds only the times.
Json& gameOf(Player& player) { return player.own("memoryGame"); }
Time endOf(Player& player) { return integer(player.seed(), "memoryGame.endTime"); }
bool playable(Player& player) { return player.now() < endOf(player); }
bool open(Player& player) { return player.now() < integer(player.seed(), "memoryGame.clearTime"); }

/// Free turns come back all at once when their hour has passed, while the game may be played.
void refill(Player& player) {
  // Sets the free turns to 8 instead of adding to them, so 3 left over also become 8. Bought turns
  // are kept apart and are not touched.
  Json& game = gameOf(player);
  if (integer(game, "free") < kMostFreeTurns && player.now() >= integer(game, "resume") && playable(player))
    game["free"] = kMostFreeTurns;
}

void spendTurn(Player& player) {
  Json& game = gameOf(player);
  if (integer(game, "free") >= 1) {
    // The hour starts with the first turn taken from a full set. A turn at 10000 sets resume to
    // 13600, and another at 11000 leaves it there, so steady play does not put off the refill.
    if (integer(game, "free") == kMostFreeTurns || integer(game, "resume") <= player.now())
      game["resume"] = player.now() + kRefill;
    add(game["free"], -1);
  } else {
    require(integer(game, "paid") >= 1, "no turn is left");
    add(game["paid"], -1);
  }
}

// Each action begins here, so that it sees turns already refilled. It admits the extra day after
// play has ended; actions that need a running event check playable themselves.
Json& requireGame(Call& call) {
  Player& player = call.player();
  require(open(player), "the memory game is over", 3506);
  refill(player);
  return gameOf(player);
}

// Positions count from 1 while the arrays count from 0. Callers must not pass kNone.
int symbolAt(const Json& game, int pos) { return int(integer(game["board"][pos - 1])); }
bool faceUp(const Json& game, int pos) { return game["up"][pos - 1].get<bool>(); }

// Built by hand because a map with integer keys would otherwise turn into an array of pairs
// instead of an object.
Json pairs(const std::map<int, Amount>& table) {
  Json object = Json::object();
  for (const auto& [key, value] : table) object[std::to_string(key)] = value;
  return object;
}

Json gameInfo(Call& call) {
  Json& game = requireGame(call);
  const bool inGame = game.value("inGame", false);
  std::map<int, Amount> matched, symbols, totals;
  // Unequal cards are turned back down, so each card that is up belongs to a pair, except the held
  // first card. That one is reported apart as firstFlipPos.
  if (inGame)
    for (int pos = 1; pos <= kCards; ++pos)
      if (faceUp(game, pos) && pos != integer(game, "first")) matched[pos] = symbolAt(game, pos);
  for (int order = 0; order < int(std::size(kSymbols)); ++order) symbols[order + 1] = kSymbols[order];
  for (const int symbol : kSymbols) totals[symbol] = integer(game, keyOf("total.", symbol));
  const int first = inGame ? int(integer(game, "first")) : kNone;
  return {{"leftTurnNum", integer(game, "free") + integer(game, "paid")},
          {"leftFreeTurn", integer(game, "free")},
          {"turnResumeTime", integer(game, "resume")},
          {"isInGame", inGame},
          {"lastGameUnMatch", game.value("lastUnmatched", Json::object())},
          {"matchedSym", pairs(matched)},
          {"firstFlipPos", first},
          {"firstSymbol", first == kNone ? 0 : symbolAt(game, first)},
          {"totalSymNum", pairs(totals)},
          {"gameId", kGameId},
          {"sageTowerSwitch", 0},
          {"maxTurnRecover", kMostFreeTurns},
          {"turnRefillInterval", kRefill},
          {"buyTurnNumLimit", kPurchasesPerGame},
          {"leftBuyTurnTime", kPurchasesPerGame - integer(game, "bought")},
          {"turnNumBuyOnce", kTurnsPerPurchase},
          {"buyTurnPrice", kPurchasePrice},
          {"itemIdList", pairs(symbols)},
          {"hero", 4},
          {"titleKey", "MemoryGame.Title"},
          {"descKey", "MemoryGame.Desc"}};
}

/// Eight pairs: each symbol once, two of them twice, shuffled by the realm's dice.
Json deal(Player& player) {
  std::vector<int> cards;
  for (const int symbol : kSymbols) cards.insert(cards.end(), {symbol, symbol});
  // Eight pairs less six symbols leaves two extra pairs. The draws are independent, so one symbol
  // may win both and lie on six cards.
  for (int extra = 0; extra < kCards / 2 - int(std::size(kSymbols)); ++extra) {
    const int symbol = kSymbols[player.world().random(0, Amount(std::size(kSymbols)) - 1)];
    cards.insert(cards.end(), {symbol, symbol});
  }
  // Swaps each place, from the last down, with a random one at or below it, itself included, which
  // makes every order equally likely given even dice.
  for (int i = kCards - 1; i > 0; --i) std::swap(cards[i], cards[player.world().random(0, i)]);
  return cards;
}

Json newGame(Call& call) {
  Player& player = call.player();
  Json& game = requireGame(call);
  require(playable(player), "the memory game is no longer played", 3506);
  require(!game.value("inGame", false), "a game is already running");
  game["board"] = deal(player);
  game["up"] = Json(std::vector<bool>(kCards, false));
  game["first"] = kNone;
  // Only the purchases start again with a game; free and bought turns left from the last one carry
  // over.
  game["bought"] = 0;
  game["inGame"] = true;
  return Json::object();
}

// A turn takes two calls. The first names one card, shows it and holds it; the second names both,
// compares them and pays the turn. Nothing changes when the answer is needSyncData.
Json openCard(Call& call) {
  Player& player = call.player();
  Json& game = requireGame(call);
  require(playable(player), "the memory game is no longer played", 3506);
  require(game.value("inGame", false), "no game is running");
  const int firstIndex = call.form.number("firstIndex", 1, kCards);
  const int secondIndex = call.form.number("secondIndex", kNone, kCards);
  // The range has to start at -1 to admit kNone, which lets 0 through as well.
  require(secondIndex != 0, "no such card", Refusal::Malformed);
  const int held = int(integer(game, "first"));
  // A first card that differs from the one held here means the client has lost track: it reloads the game.
  const int card = secondIndex == kNone ? firstIndex : secondIndex;
  // The held card is excepted so that a repeated first call reaches the branch below.
  if (faceUp(game, card) && card != held) return {{"needSyncData", true}};
  if (secondIndex == kNone) {
    // The same first card asked for again, as after a lost answer, gets its symbol once more
    // without any change.
    if (held == firstIndex)
      return {{"symbol", symbolAt(game, held)},
              {"isMatched", false},
              {"firstIndex", held},
              {"firstSymbol", symbolAt(game, held)},
              {"turnResumeTime", integer(game, "resume")}};
    if (held != kNone) return {{"needSyncData", true}};
    // The turn is paid only with the second card, but must be there now, or a player without turns
    // could look at a card.
    require(integer(game, "free") + integer(game, "paid") >= 1, "no turn is left");
    game["first"] = firstIndex;
    game["up"][firstIndex - 1] = true;
    return {{"symbol", symbolAt(game, firstIndex)},
            {"isMatched", false},
            {"firstIndex", kNone},
            {"turnResumeTime", integer(game, "resume")}};
  }
  // With no card held, held is -1 and can never equal firstIndex, so a second call without a first
  // also ends here. A card paired with itself would always match and is turned away too.
  if (held != firstIndex || secondIndex == firstIndex) return {{"needSyncData", true}};
  const bool matched = symbolAt(game, firstIndex) == symbolAt(game, secondIndex);
  // Comes before the cards change, so that a refusal for want of turns leaves the board as it was.
  spendTurn(player);
  game["first"] = kNone;
  // The first call had already turned this card up, so a mismatch must turn it down again.
  game["up"][firstIndex - 1] = matched;
  game["up"][secondIndex - 1] = matched;
  return {{"symbol", symbolAt(game, secondIndex)},
          {"isMatched", matched},
          {"firstIndex", firstIndex},
          {"firstSymbol", symbolAt(game, firstIndex)},
          {"turnResumeTime", integer(game, "resume")}};
}

Json buyTurns(Call& call) {
  Player& player = call.player();
  Json& game = requireGame(call);
  require(playable(player), "the memory game is no longer played", 3506);
  require(game.value("inGame", false), "no game is running");
  // Turns are sold only when none are left, and requireGame has refilled just before, so nobody
  // pays while free turns are due.
  require(integer(game, "free") + integer(game, "paid") < 1, "turns are still left");
  require(integer(game, "bought") < kPurchasesPerGame, "no more turns can be bought in this game");
  player.spendGems(kPurchasePrice);
  add(game["bought"], 1);
  add(game["paid"], kTurnsPerPurchase);
  return {{"curFreeTurns", integer(game, "free")},
          {"curTurns", integer(game, "free") + integer(game, "paid")},
          {"curStarsilver", player.gems()}};
}

// Ends the game at any point, complete or not, and needs no playable event, so pairs found before
// the end can be collected in the extra day.
Json claim(Call& call) {
  Player& player = call.player();
  Json& game = requireGame(call);
  require(game.value("inGame", false), "no game is running");
  std::map<int, Amount> upCount, granted, totals;
  std::map<int, Amount> hidden;
  const int held = int(integer(game, "first"));
  for (int pos = 1; pos <= kCards; ++pos) {
    // A lone held card is up without a partner. It counts as hidden, which keeps the number of
    // cards up for each symbol even.
    if (faceUp(game, pos) && pos != held)
      ++upCount[symbolAt(game, pos)];
    else
      hidden[pos] = symbolAt(game, pos);
  }
  for (const auto& [symbol, cards] : upCount) {
    // Four cards up of one symbol are two pairs and give two pieces.
    granted[symbol] = cards / 2;
    player.addItems(symbol, cards / 2);
    add(game["total"][std::to_string(symbol)], cards / 2);
  }
  // Read after the loop above, so that the totals include what was just granted.
  for (const int symbol : kSymbols) totals[symbol] = integer(game, keyOf("total.", symbol));
  // Closes the game, so a second claim is refused and the pairs are paid once.
  game["inGame"] = false;
  game["first"] = kNone;
  // Kept for gameInfo, which shows the last game's unfound cards until the next claim replaces
  // them.
  game["lastUnmatched"] = pairs(hidden);
  return {{"symbolNum", pairs(granted)}, {"totalSymbolNum", pairs(totals)}, {"unflipCards", pairs(hidden)}};
}

Json memoryGame(Call& call) {
  const std::string& action = call.form.text("action");
  if (action == "getGameInfo") return gameInfo(call);
  if (action == "buyOneGame") return newGame(call);
  if (action == "openCard") return openCard(call);
  if (action == "buyOneTurn") return buyTurns(call);
  if (action == "getReward") return claim(call);
  throw Refusal(Refusal::Malformed, "unknown memory game action");
}

const Feature cardFlip("cardFlip", [](Feature& feature) {
  feature.endpoint("memoryGame.php", memoryGame);
  feature.after = {"basics"};
  // The client keeps the game's times from every refresh, and without them its button leaves the HUD.
  feature.repeated = {"memoryGame"};
  feature.newPlayer = [](Player& player) {
    // The time runs from the player's own start, so each player has a separate three days.
    const Time end = player.now() + kPlayFor;
    player.seed()["memoryGame"] = {{"endTime", end}, {"clearTime", end + kClearAfter}};
    Json& game = gameOf(player);
    // Replaces the whole object, so it must come before the totals below are written. A resume of
    // 0 does no harm while the turns are full, as the first one spent sets it.
    game = {{"free", kMostFreeTurns}, {"paid", 0}, {"resume", 0}, {"bought", 0}, {"inGame", false}, {"first", kNone}};
    // Those who have played before own some of the symbols already.
    for (const int symbol : kSymbols) {
      const Amount owned = player.byScenario(0, 1, 4);
      if (owned == 0) continue;
      player.addItems(symbol, owned);
      // The total is raised along with the items, so that symbols owned from the start count in
      // totalSymNum.
      game["total"][std::to_string(symbol)] = owned;
    }
  };
  feature.agree = [](Player&, Agreement& agreement) {
    for (const int symbol : kSymbols) agreement.same(keyOf("items.i", symbol));
  };
});

}  // namespace
}  // namespace realm
