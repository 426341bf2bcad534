/*
 * Holds the announced wheel as a seed node, parses it on first use, and turns the answer of a roll
 * into changes of the wheel, the player's items and the seed. `UpdateBySeed` stores the node, and
 * `Data` parses it when there is no parse yet. A roll goes out through `LoomNet` and comes back
 * through `ApplyRoll`, while a failed one leaves the parse in doubt until `ReparseIfInDoubt` sees
 * a different node or a later roll is answered. In local mode a built-in wheel with a fixed
 * sequence takes the server's place.
 */
#include "minigames/wheel/WheelGameDataProvider.h"

#include <fmt/format.h>

#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "core/Text.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"

namespace vellgard {
namespace {

constexpr std::int64_t kDay = 86400, kHour = 3600, kMinute = 60;

int integerOf(const Hash& node, std::string_view key) { return node.child(key).toInt(); }

/// Sets the field only when the node has the key.
void readIfPresent(const Hash& node, std::string_view key, int& field) {
  // A missing key leaves the default of `WheelGameData` standing.
  if (node.has(key)) field = integerOf(node, key);
}

std::string colouredTime(const std::string& text, std::int64_t seconds) {
  return seconds < kDay ? fmt::format("<color=\"red\">{}</color>", text)
                        : fmt::format("<color=#ddf22bff>{}</color>", text);
}

}  // namespace

void WheelGameDataProvider::UpdateBySeed(const Hash& wheelgame) {
  if (isLocalMode) return makeLocalWheel();
  if (wheelgame && wheelgame.has("wheelGameId")) {
    hasWheelGame_ = true;
    endTime_ = wheelgame.child("endtime").toLong();
    // Only the node is replaced: a parse already in `data_` stays, with the holes and counts that
    // play has changed since.
    seedNode_ = wheelgame;
    return;
  }
  Clear();
}

void WheelGameDataProvider::Clear() {
  hasWheelGame_ = false;
  endTime_ = 0;
  data_.reset();
  seedNode_ = {};
}

// Both `Clear` and a new parse destroy the object behind this pointer, so fetch it again after
// either instead of keeping it.
WheelGameData* WheelGameDataProvider::Data() {
  if (!data_ && seedNode_) ParseWheelGameData(seedNode_);
  return data_.get();
}

void WheelGameDataProvider::ParseWheelGameData(const Hash& node) {
  // Built apart and moved into `data_` at the end, so a field that the node does not give starts
  // from its default, `keyCount` and `keyStartSlot` included, instead of keeping the previous
  // wheel's value.
  auto wheel = std::make_unique<WheelGameData>();
  wheel->wheelGameId = node.child("wheelGameId").toText();
  wheel->endTime = node.child("endtime").toLong();
  wheel->costGems = integerOf(node, "gems");
  wheel->costTokens = integerOf(node, "tokens");
  wheel->keyId = integerOf(node, "keyid");
  wheel->tokenId = integerOf(node, "tokenitem");
  readIfPresent(node, "hero", wheel->heroType);
  readIfPresent(node, "wheelType", wheel->wheelType);
  if (node.has("showTokens")) wheel->showTokens = node.child("showTokens").toBool();
  for (const auto& [key, field] : {std::pair{"spinTimes", &wheel->spinTimes},
                                   {"rewardProgress", &wheel->rewardProgress},
                                   {"rewardSpinConfig", &wheel->rewardSpinConfig},
                                   {"rewardLimit", &wheel->rewardLimit},
                                   {"rewardLeftClaimTime", &wheel->rewardLeftClaimTime},
                                   {"bonusRewardItemId", &wheel->bonusRewardItemId},
                                   {"multiLuckyDrawLimit", &wheel->multiLuckyDrawLimit}})
    readIfPresent(node, key, *field);

  const Hash segment = node.child("segment");
  for (const std::string& key : segment.keys()) {
    // A key is one letter and the slot's number: "s0" to "s7".
    const auto slot = key.size() > 1 ? Text::parseInteger(std::string_view(key).substr(1)) : std::nullopt;
    // "s3" gives slot 3; a lone letter or a tail that is no number is passed over.
    if (!slot) continue;
    const Hash prize = segment.child(key);
    const int type = integerOf(prize, "type"), item = integerOf(prize, "itemId");
    // The node's numbers are cast straight to `PrizeType`, so the enum's values must keep matching
    // them.
    if (type == WheelGamePrize::Key)
      wheel->AddKey(int(*slot), item);
    else
      wheel->AddChest(int(*slot), item, WheelGamePrize::PrizeType(type), MyItems::GetItemTileName(item));
  }
  const int jackpot = integerOf(node, "prizeinbox");
  wheel->UpdateJackpot(jackpot, MyItems::GetItemTileName(jackpot));
  wheel->isActive = false;
  wheel->ReadKeyHoles(node.child("keyslot"));
  data_ = std::move(wheel);
}

std::int64_t WheelGameDataProvider::TimeLeft() const {
  // `endTime_` is set without a parse, so the time left is known before `Data` is first called; an
  // ended wheel gives 0, not a negative number.
  return std::max<std::int64_t>(0, endTime_ - GameMain::unixtime());
}

std::string WheelGameDataProvider::TimeLeftStr(bool useColor) const { return TimeLeftStr(TimeLeft(), useColor); }

// Plain text keeps at most two units, while coloured text goes down to seconds below a day and to
// minutes from a day on: 3725 seconds give "1h2m" plain and "1h 2m 5s" in red.
std::string WheelGameDataProvider::TimeLeftStr(std::int64_t seconds, bool useColor) {
  seconds = std::max<std::int64_t>(0, seconds);
  // Each remainder strips the larger units before the division: 93784 seconds are 1 day, 2 hours,
  // 3 minutes and 4 seconds.
  const std::int64_t days = seconds / kDay, hours = seconds % kDay / kHour, minutes = seconds % kHour / kMinute,
                     secs = seconds % kMinute;
  if (!useColor) {
    if (days > 0) return fmt::format("{}{}h", Global::DaysShort(days), hours);
    if (hours > 0) return fmt::format("{}h{}m", hours, minutes);
    return minutes > 0 ? fmt::format("{}m{}s", minutes, secs) : fmt::format("{}s", secs);
  }
  std::string text;
  if (days > 0)
    text = fmt::format("{} {}h {}m", Global::DaysShort(days), hours, minutes);
  else if (hours > 0)
    text = fmt::format("{}h {}m {}s", hours, minutes, secs);
  else if (minutes > 0)
    text = fmt::format("{}m {}s", minutes, secs);
  else
    text = fmt::format("{}s", secs);
  return colouredTime(text, seconds);
}

void WheelGameDataProvider::RollAndRetrieveRollingResult(std::int64_t spinNumber, RollOk callback,
                                                         RollError errorCallback) {
  // The local roll answers before this method returns; the realm's answer comes later through
  // `applied` or `failed`.
  if (isLocalMode) return callback(rollLocally());
  // Without a wheel nothing is sent and neither callback runs.
  if (!hasWheelGame_ || !Data()) return;
  const auto applied = guard([this, spinNumber, callback](const Hash& answer) {
    inDoubt_ = false;
    const WheelGameRollingResult result = ApplyRoll(answer, spinNumber);
    if (callback) callback(result);
  });
  // A lost answer may hide a roll that the realm has played, spins spent and prizes given: the seed is asked at once,
  // and the wheel is read from it again when the screen next opens.
  const auto failed = guard([this, errorCallback](const std::string& message, const std::string& code) {
    inDoubt_ = true;
    // Remembered before the seed is asked for, so that the node it brings can be told from this
    // one.
    doubtedNode_ = seedNode_;
    UpdateSeed::instance().update_seed_ajax(false);
    if (errorCallback) errorCallback(message, code);
  });
  LoomNet::RetrieveWheelGameMultiReward(Data()->wheelGameId, spinNumber, applied, hearingLostAnswers(failed));
}

bool WheelGameDataProvider::ReparseIfInDoubt() {
  if (!inDoubt_ || !seedNode_) return false;
  ParseWheelGameData(seedNode_);
  // Parsing the same node again still returns true but settles nothing, so the doubt stays and the
  // next call parses once more.
  if (!(seedNode_ == doubtedNode_)) {
    inDoubt_ = false;
    doubtedNode_ = {};
  }
  return true;
}

WheelGameRollingResult WheelGameDataProvider::ApplyRoll(const Hash& answer, std::int64_t spinNumber) {
  // Callers must make sure that `Data` is not null.
  WheelGameData& wheel = *Data();
  const int slot = answer.child("slot").toInt(), keyNumber = answer.child("keynumber").toInt();
  wheel.spinTimes = answer.child("spinTime").toInt();
  wheel.rewardProgress = answer.child("rewardProgress").toInt();
  const WheelGamePrize* prize = wheel.GetPrizeBySlot(slot);
  // The holes fill as the keys fly in; the seed keeps the realm's count for the next opening.
  if (answer.has("keyslot")) PredictInSeed("keyslot", answer.child("keyslot"));
  PredictInSeed("spinTimes", answer.child("spinTime"));
  PredictInSeed("rewardProgress", answer.child("rewardProgress"));
  for (const Hash& row : answer.child("reward").items()) {
    const int id = integerOf(row, "itemid"), count = integerOf(row, "count");
    // A key row sets `keyCount` and is not added to the player's items.
    if (id == wheel.keyId)
      wheel.keyCount = count;
    else
      MyItems::instance().AddItem(id, count);
  }
  for (const Hash& row : answer.child("prize").items())
    MyItems::instance().AddItem(integerOf(row, "prizeid"), integerOf(row, "count"));
  // No hole has been opened above, so this is the count before the roll's own keys: with holes 0
  // and 1 filled it is 2, the next index when they fill in order.
  wheel.keyStartSlot = wheel.GetOpenedKeyHoleCount();

  // `keynumber` counts from 1: 3 becomes hole 2, and 0 becomes -1, the default of a result without
  // a hole. A slot without a prize counts as no key.
  WheelGameRollingResult result{.wheelSlot = slot,
                                .isKey = prize && prize->prizeType == WheelGamePrize::Key,
                                .isOpenChest = wheel.CanOpenChest(),
                                .keyHoleSlot = keyNumber - 1,
                                .reward = answer.child("reward"),
                                .prize = answer.child("prize"),
                                .spinAmount = engine::saturate<int>(spinNumber)};
  wheel.isActive = false;
  return result;
}

void WheelGameDataProvider::PredictInSeed(std::string_view key, const Hash& value) {
  if (!value) return;
  const Hash seedWheel = GameMain::getSeed().child("wheelgame");
  // Both the global seed and the kept node are written, so that a later parse of `seedNode_` does
  // not bring back the counts from before the roll.
  for (const Hash& node : {seedWheel, seedNode_})
    if (node) node.set(key, value);
  // A refresh asked for before would give the spins back, or take the keys out of their holes.
  UpdateSeed::instance().noteChangedHere("wheelgame");
}

// Works on the parse already in `data_` and does not start one. A yes also turns `showTokens` on,
// so this is more than a query.
bool WheelGameDataProvider::CanActivateWheelByToken() {
  WheelGameData* wheel = data_.get();
  if (!wheel) return false;
  // A token price of 0 is met even by an empty stock, so such a wheel is paid with tokens.
  if (MyItems::instance().countForItem(wheel->tokenId) < wheel->costTokens) return false;
  wheel->showTokens = true;
  return true;
}

// The number does not tell its currency: it is in tokens when `CanActivateWheelByToken` says yes
// and in gems otherwise. Without a parsed wheel it is 0.
int WheelGameDataProvider::GetCost() {
  WheelGameData* wheel = data_.get();
  if (!wheel) return 0;
  return CanActivateWheelByToken() ? wheel->costTokens : wheel->costGems;
}

void WheelGameDataProvider::ActivateWheelGame(std::function<void()> callback) {
  if (isLocalMode) {
    if (data_) data_->isActive = false;
    if (callback) callback();
    return;
  }
  if (!hasWheelGame_ || !data_) return;
  const auto applied = guard([this, callback](const Hash& answer) {
    // The wheel may have been cleared while the request was under way.
    if (!data_) return;
    if (CanActivateWheelByToken())
      MyItems::instance().subtractItem(data_->tokenId, data_->costTokens);
    else
      Payment::instance().SubtractGems(data_->costGems);
    data_->isActive = false;
    // The answer brings a new token price, so the payment has to be taken before this line
    // overwrites the old one.
    data_->costTokens = answer.child("tokens").toInt();
    data_->showTokens = answer.child("showTokens").toBool();
    if (callback) callback();
  });
  LoomNet::ActivateWheelGame(data_->wheelGameId, CanActivateWheelByToken(), GetCost(), applied);
}

void WheelGameDataProvider::makeLocalWheel() {
  // In local mode `UpdateBySeed` comes here each time; an existing wheel is kept so that its
  // filled holes survive.
  if (data_) return;
  // Below a day, so the coloured time of the local wheel is red from the start.
  constexpr std::int64_t kLocalLength = 23 * kHour;
  constexpr int kLocalKey = 80000, kLocalChest = 60301;
  endTime_ = GameMain::unixtime() + kLocalLength;
  data_ = std::make_unique<WheelGameData>();
  data_->endTime = endTime_;
  data_->costGems = 5;
  data_->costTokens = 1;
  data_->tokenId = 600;
  data_->heroType = 4;
  // Keys take the even slots and chests the odd ones, which must stay so: `rollLocally` sets
  // `isKey` by turns and does not look at the prizes.
  for (const int slot : {0, 2, 4, 6}) data_->AddKey(slot, kLocalKey);
  data_->AddChest(1, kLocalChest, WheelGamePrize::Bronze, "wg_bronze");
  data_->AddChest(3, kLocalChest, WheelGamePrize::Silver, "wg_silver");
  data_->AddChest(5, kLocalChest, WheelGamePrize::Gold, "wg_gold");
  data_->AddChest(7, kLocalChest, WheelGamePrize::Platinum, "wg_platinum");
  data_->UpdateJackpot(kLocalChest, "wg_gold");
}

namespace {

/// The local wheel's place in its fixed sequence, kept across soft restarts.
struct LocalPlace {
  int currentWheelSlot = 0;
  int currentKeyHoleSlot = 0;
  bool isKey = true;
};

LocalPlace& localPlace() {
  // Being static, the place outlives the provider and its `Clear`; `ForgetLocalWheel` is what
  // starts it over.
  static LocalPlace place;
  return place;
}

}  // namespace

void WheelGameDataProvider::ForgetLocalWheel() { localPlace() = {}; }

// Walks the slots in order, key and chest by turns: roll 1 stops on slot 0 and fills hole 0, roll
// 2 on slot 1 is a chest, roll 3 on slot 2 fills hole 1, and roll 9 is back on slot 0 and fills
// hole 4, the last.
WheelGameRollingResult WheelGameDataProvider::rollLocally() {
  LocalPlace& place = localPlace();
  // Taken before the place moves on, so it tells of this roll and not the next.
  const WheelGameRollingResult result{.wheelSlot = place.currentWheelSlot,
                                      .isKey = place.isKey,
                                      .isOpenChest = place.currentKeyHoleSlot == WheelGameData::kKeyHoleCount - 1,
                                      .keyHoleSlot = place.currentKeyHoleSlot};
  if (data_) data_->isActive = false;
  // Holes past the fifth are not the wheel's: the count runs on, but nothing is stored for them.
  if (place.isKey) {
    if (data_ && place.currentKeyHoleSlot < WheelGameData::kKeyHoleCount)
      data_->OpenKeyHole(place.currentKeyHoleSlot, true);
    ++place.currentKeyHoleSlot;
  }
  // Eight is even, so the wrap from slot 7 to 0 falls on a key's turn again.
  place.currentWheelSlot = (place.currentWheelSlot + 1) % 8;
  place.isKey = !place.isKey;
  return result;
}

}  // namespace vellgard
