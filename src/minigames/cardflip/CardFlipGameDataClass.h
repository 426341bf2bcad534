// The card-flip memory game's records: what the server says of the board, of a turned card, of bought turns and of a
// claim, with the game's constants, and the requests that fetch them.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/HashObject.h"

namespace vellgard::Controllers::CardFlipGame {
class CardFlipGameController;
}

namespace vellgard::DataClasses::CardFlipGame {

/// Keys and values one after the other: element 2k is a key, 2k + 1 its value.
using PairList = std::vector<std::int32_t>;

struct Rgb {
  int r, g, b;
};

class CardFlipGameDataClass {
 public:
  static constexpr int NON_INIT_POS = -2;
  static constexpr int INVALID_POS = -1;
  static constexpr int BOARD_NUM = 16;
  static constexpr const char* ICON_OTA_NAME = "Atlas_MemGame_Icons";

  static bool IsPosValid(int pos) { return pos >= 1 && pos <= BOARD_NUM; }

  /// Indexed by a symbol's order minus one.
  static constexpr Rgb CARD_BG_COLOR[6] = {{255, 164, 158}, {199, 255, 208}, {150, 190, 246},
                                           {255, 235, 4},   {255, 255, 255}, {255, 0, 255}};
  static constexpr Rgb MATCH_FLY_COLOR[6] = {{255, 137, 137}, {255, 242, 137}, {137, 147, 255},
                                             {255, 235, 4},   {255, 255, 255}, {255, 0, 255}};
  struct Point3 {
    float x, y, z;
  };
  struct Size2 {
    int width, height;
  };
  /// Where each hero's picture stands beside the board, and its size in pixels.
  static const std::map<int, Point3>& HERO_POS();
  static const std::map<int, Size2>& HERO_TEX_SIZE();

  enum class SageTowerSwitch : std::int32_t { none = 0, sageTower = 1, reedMereTower = 2 };

  struct CardGameInit {
    std::int32_t leftTurnNum = 0, leftFreeTurn = 0;
    std::int64_t turnResumeTime = 0;
    std::int32_t boughtTurnTime = 0;
    bool isInGame = false;
    PairList lastGameUnMatch, matchedCards;
    std::int32_t firstFlipPos = INVALID_POS, firstFlipSym = 0;
    PairList totalMatchNum;
    std::int32_t gameId = 0, sageTowerSwitch = 0, maxFreeTurn = 0, turnRefillInterval = 0, buyTurnTimeLimit = 0,
                 turnNumBuyOnce = 0, buyTurnPrice = 0;
    std::vector<std::int32_t> allSymbols;
    std::int32_t heroType = 1;
    std::string gameTitleKey, gameDescKey;
  };

  struct CardFlipRet {
    bool suc = false;
    std::int32_t symbol = 0;
    bool isMatched = false;
    std::int64_t turnResumeTime = 0;
    std::int32_t firstPos = NON_INIT_POS, firstSym = 0;
    bool needSyncData = false;
  };

  struct BuyTurnNumRet {
    std::int32_t curPayTurn = 0, curFreeTurn = 0, curStarsilver = 0;
  };

  struct ClaimSymbolsRet {
    PairList matchSymbolNums, totalMatchNums, unflipCards;
  };

  struct PaneInitData {
    std::any data;
    Controllers::CardFlipGame::CardFlipGameController* controller = nullptr;
  };

  struct SymDetailPaneData {
    std::int32_t symbol = 0, symOrder = 0, ownNum = 0;
  };

  // Readers of the answers. An empty result means a refused answer: no callback runs. A key that should be a number
  // and is not throws `std::invalid_argument`, for the request layer to report.
  static std::optional<CardGameInit> ParseGameInit(const Hash& answer);
  static CardFlipRet ParseFlip(const Hash& answer);
  static std::optional<BuyTurnNumRet> ParseBuyTurns(const Hash& answer);
  static std::optional<ClaimSymbolsRet> ParseClaim(const Hash& answer);
};

}  // namespace vellgard::DataClasses::CardFlipGame

namespace vellgard::Controllers::CardFlipGame {

using Data = DataClasses::CardFlipGame::CardFlipGameDataClass;

/// The game's five requests. Each callback runs at most once, on the main thread; an empty one is never called.
class ICardFlipGameNetRequest {
 public:
  virtual ~ICardFlipGameNetRequest() = default;
  virtual void ReqGameInit(std::function<void(const Data::CardGameInit&)> callback) = 0;
  virtual void ReqFlipCard(int firstFlipPos, int secondFlipPos,
                           std::function<void(const Data::CardFlipRet&)> callback) = 0;
  virtual void ReqOpenNewGame(std::function<void(bool)> callback) = 0;
  virtual void ReqBuyTurns(std::function<void(const Data::BuyTurnNumRet&)> callback) = 0;
  virtual void ReqClaimSymbols(std::function<void(const Data::ClaimSymbolsRet&)> callback) = 0;

  using Factory = std::function<std::unique_ptr<ICardFlipGameNetRequest>()>;
  /// Requesters are made by their type name, so the controller need not know which one it talks to.
  static void Register(const std::string& typeName, Factory factory);
  static std::unique_ptr<ICardFlipGameNetRequest> Create(const std::string& typeName);
};

}  // namespace vellgard::Controllers::CardFlipGame

namespace vellgard {

/// Posts the game's requests to the server.
class CardFlipGameNetReqImpl : public Controllers::CardFlipGame::ICardFlipGameNetRequest {
 public:
  using Data = DataClasses::CardFlipGame::CardFlipGameDataClass;
  static constexpr const char* kEndpoint = "memoryGame.php";

  void ReqGameInit(std::function<void(const Data::CardGameInit&)> callback) override;
  void ReqFlipCard(int firstFlipPos, int secondFlipPos,
                   std::function<void(const Data::CardFlipRet&)> callback) override;
  void ReqOpenNewGame(std::function<void(bool)> callback) override;
  void ReqBuyTurns(std::function<void(const Data::BuyTurnNumRet&)> callback) override;
  void ReqClaimSymbols(std::function<void(const Data::ClaimSymbolsRet&)> callback) override;
};

}  // namespace vellgard
