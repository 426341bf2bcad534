/*
 * Turns the server's answers into typed records and posts the game's five requests to one
 * endpoint. Each request sends a form whose action field names the move; the answer is checked or
 * parsed, and the result goes to the caller's callback. A refused answer ends silently for four of
 * the requests, while a flip reports back even then, with `suc` false. The requester is registered
 * under its type name during static initialisation, so a caller can have one made through `Create`
 * without naming the class.
 */
#include "minigames/cardflip/CardFlipGameDataClass.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "items/MyItems.h"
#include "net/http/ActionForm.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard::DataClasses::CardFlipGame {
namespace {

using Data = CardFlipGameDataClass;

// Takes the text only as a whole 32-bit decimal number: "12" gives 12 and "-1" gives -1, while "",
// "12a", " 5", "+5" and a number out of range give nothing.
std::optional<std::int32_t> decimal(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

/// Every key of the object as a number, followed by the value under it; keys in the table's order, or sorted. A key
/// that is no number fails the whole answer, which the request layer then reports.
PairList pairsOf(const Hash& object, bool sorted) {
  PairList pairs;
  if (!object) return pairs;
  // The text of each key stays beside its number because the value is looked up by that text: "07"
  // sorts as 7 but is still read under "07".
  std::vector<std::pair<std::int32_t, std::string>> keys;
  for (const std::string& key : object.keys()) {
    const auto number = decimal(key);
    if (!number) throw std::invalid_argument(fmt::format("card game: \"{}\" is no position or symbol", key));
    keys.emplace_back(*number, key);
  }
  // Sorts by number, not by text, so {"12": 4, "3": 7} yields 3, 7, 12, 4.
  if (sorted) std::ranges::stable_sort(keys, {}, &std::pair<std::int32_t, std::string>::first);
  for (const auto& [number, key] : keys) {
    pairs.push_back(number);
    pairs.push_back(object.child(key).toInt());
  }
  return pairs;
}

// An empty answer counts as refused, so the parsers test for both with one call before they read a
// field.
bool ok(const Hash& answer) { return answer && answer.child("ok").toBool(); }

}  // namespace

const std::map<int, Data::Point3>& Data::HERO_POS() {
  static const std::map<int, Point3> table{
      {2, {-40, 28, 0}}, {3, {-24, 0, 0}}, {4, {0, -10, 0}}, {5, {-72, 26, 0}}, {6, {-24, 0, 0}}};
  return table;
}

const std::map<int, Data::Size2>& Data::HERO_TEX_SIZE() {
  static const std::map<int, Size2> table{
      {2, {316, 640}}, {3, {360, 676}}, {4, {314, 738}}, {5, {440, 650}}, {6, {360, 676}}};
  return table;
}

std::optional<Data::CardGameInit> Data::ParseGameInit(const Hash& answer) {
  if (!ok(answer)) return std::nullopt;
  CardGameInit init;
  init.leftTurnNum = answer.child("leftTurnNum").toInt();
  init.leftFreeTurn = answer.child("leftFreeTurn").toInt();
  init.turnResumeTime = answer.child("turnResumeTime").toLong();
  init.isInGame = answer.child("isInGame").toBool();
  init.lastGameUnMatch = pairsOf(answer.child("lastGameUnMatch"), false);
  init.matchedCards = pairsOf(answer.child("matchedSym"), false);
  init.totalMatchNum = pairsOf(answer.child("totalSymNum"), false);
  // Sorted because the order of the keys decides the order of the symbols in `allSymbols`.
  const PairList symbols = pairsOf(answer.child("itemIdList"), true);
  init.firstFlipPos = answer.child("firstFlipPos").toInt();
  init.firstFlipSym = answer.child("firstSymbol").toInt();
  init.gameId = answer.child("gameId").toInt();
  init.sageTowerSwitch = answer.child("sageTowerSwitch").toInt();
  init.maxFreeTurn = answer.child("maxTurnRecover").toInt();
  init.turnRefillInterval = answer.child("turnRefillInterval").toInt();
  init.buyTurnTimeLimit = answer.child("buyTurnNumLimit").toInt();
  init.turnNumBuyOnce = answer.child("turnNumBuyOnce").toInt();
  init.buyTurnPrice = answer.child("buyTurnPrice").toInt();
  init.heroType = answer.child("hero").toInt();
  init.gameTitleKey = answer.child("titleKey").toText();
  init.gameDescKey = answer.child("descKey").toText();
  // Keeps just the values, which sit at the odd indexes: the pairs 1, 40, 2, 50 leave 40, 50.
  for (std::size_t i = 1; i < symbols.size(); i += 2) init.allSymbols.push_back(symbols[i]);
  // The server sends the purchases left, the record holds those made: a limit of 5 with 2 left
  // gives 3. The limit must have been read by now.
  init.boughtTurnTime = init.buyTurnTimeLimit - answer.child("leftBuyTurnTime").toInt();
  return init;
}

// Has a record for every answer: `suc` is false for a refused one, so the caller must test it
// before the other fields.
Data::CardFlipRet Data::ParseFlip(const Hash& answer) {
  CardFlipRet flip;
  if (!ok(answer)) return flip;
  flip.suc = true;
  // With this flag set the symbol and the match are not read and keep their defaults, so
  // `needSyncData` has to be tested before them.
  if (answer.has("needSyncData") && answer.child("needSyncData").toBool()) {
    flip.needSyncData = true;
    return flip;
  }
  flip.symbol = answer.child("symbol").toInt();
  flip.isMatched = answer.child("isMatched").toBool();
  flip.turnResumeTime = answer.child("turnResumeTime").toLong();
  // Without a first card in the answer `firstPos` stays `NON_INIT_POS`, which is no position on
  // the board.
  if (answer.has("firstIndex")) {
    flip.firstPos = answer.child("firstIndex").toInt();
    flip.firstSym = answer.child("firstSymbol").toInt();
  }
  return flip;
}

std::optional<Data::BuyTurnNumRet> Data::ParseBuyTurns(const Hash& answer) {
  if (!ok(answer)) return std::nullopt;
  BuyTurnNumRet bought;
  bought.curFreeTurn = answer.child("curFreeTurns").toInt();
  // `curTurns` counts free and paid turns together: 7 in all with 5 free leaves 2 paid.
  bought.curPayTurn = answer.child("curTurns").toInt() - bought.curFreeTurn;
  bought.curStarsilver = answer.child("curStarsilver").toInt();
  return bought;
}

std::optional<Data::ClaimSymbolsRet> Data::ParseClaim(const Hash& answer) {
  if (!ok(answer)) return std::nullopt;
  return ClaimSymbolsRet{pairsOf(answer.child("symbolNum"), false), pairsOf(answer.child("totalSymbolNum"), false),
                         pairsOf(answer.child("unflipCards"), true)};
}

}  // namespace vellgard::DataClasses::CardFlipGame

namespace vellgard::Controllers::CardFlipGame {
namespace {

// A static inside a function is built on first use, so a registration that runs during static
// initialisation finds the table ready, whatever the order of the source files.
std::map<std::string, ICardFlipGameNetRequest::Factory>& factories() {
  static std::map<std::string, ICardFlipGameNetRequest::Factory> table;
  return table;
}

}  // namespace

// A second registration under the same name replaces the first.
void ICardFlipGameNetRequest::Register(const std::string& typeName, Factory factory) {
  factories()[typeName] = std::move(factory);
}

// Gives null for a name nobody registered; the caller owns what it gets.
std::unique_ptr<ICardFlipGameNetRequest> ICardFlipGameNetRequest::Create(const std::string& typeName) {
  const auto found = factories().find(typeName);
  return found == factories().end() ? nullptr : found->second();
}

}  // namespace vellgard::Controllers::CardFlipGame

namespace vellgard {
namespace {

// The value is of no use in itself; its initialiser does the registering before anyone can ask for
// the requester by name.
[[maybe_unused]] const bool registered = [] {
  Controllers::CardFlipGame::ICardFlipGameNetRequest::Register(
      "CardFlipGameNetReqImpl", [] { return std::make_unique<CardFlipGameNetReqImpl>(); });
  return true;
}();

ActionForm action(std::string_view name) {
  ActionForm form;
  form.add("action", std::string(name));
  return form;
}

}  // namespace

// The handler holds its own copy of the callback, because the answer comes after this method has
// returned.
void CardFlipGameNetReqImpl::ReqGameInit(std::function<void(const Data::CardGameInit&)> callback) {
  action("getGameInfo").post(kEndpoint, [callback](const Hash& answer) {
    if (const auto init = Data::ParseGameInit(answer); init && callback) callback(*init);
  });
}

void CardFlipGameNetReqImpl::ReqFlipCard(int firstFlipPos, int secondFlipPos,
                                         std::function<void(const Data::CardFlipRet&)> callback) {
  action("openCard")
      .add("firstIndex", firstFlipPos)
      .add("secondIndex", secondFlipPos)
      .post(
          kEndpoint,
          [callback](const Hash& answer) {
            // Runs for a refused answer too, so the caller can close the turn it has begun.
            if (callback) callback(Data::ParseFlip(answer));
          },
          // A turn that fails in any way says so and covers its cards again; the realm's board comes with the next
          // turn.
          hearingLostAnswers([callback](const std::string&, const std::string& code) {
            ErrorMgr::instance().PushError("", LoomNet::localError(code));
            if (callback) callback(Data::CardFlipRet{});
          }),
          true);
}

// The callback only ever hears true; a refusal does not reach it.
void CardFlipGameNetReqImpl::ReqOpenNewGame(std::function<void(bool)> callback) {
  action("buyOneGame").post(kEndpoint, [callback](const Hash& answer) {
    if (answer && answer.child("ok").toBool() && callback) callback(true);
  });
}

void CardFlipGameNetReqImpl::ReqBuyTurns(std::function<void(const Data::BuyTurnNumRet&)> callback) {
  action("buyOneTurn").post(kEndpoint, [callback](const Hash& answer) {
    if (const auto bought = Data::ParseBuyTurns(answer); bought && callback) callback(*bought);
  });
}

void CardFlipGameNetReqImpl::ReqClaimSymbols(std::function<void(const Data::ClaimSymbolsRet&)> callback) {
  action("getReward").post(kEndpoint, [callback](const Hash& answer) {
    const auto claimed = Data::ParseClaim(answer);
    // A refused claim adds no items and calls nobody.
    if (!claimed) return;
    // The items are the player's before anyone hears of the claim.
    for (std::size_t i = 0; i + 1 < claimed->matchSymbolNums.size(); i += 2)
      MyItems::instance().AddItem(claimed->matchSymbolNums[i], claimed->matchSymbolNums[i + 1]);
    if (callback) callback(*claimed);
  });
}

}  // namespace vellgard
