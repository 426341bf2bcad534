// The timed offers of the HUD and the store. The seed's "activity" holds them: "t1" the beginner's chest that a first
// purchase earns, "t3" the universal offer (a reward chest, a choice of mystery chests, free boxes or chooser's
// chests) and "t4" the list of chest offers. "blueLight" counts the gems bought toward the next of eleven chests, and
// "chatSalesChrome" holds the sale notices of the HUD. Chests on offer are claimed for gems, each within its limit.
#include "realm/features/Offers.h"

#include "realm/Speech.h"
#include "realm/features/Campaign.h"

#include <algorithm>
#include <array>

namespace realm::offers {
namespace {

constexpr int kNoSuchBox = 9601, kBoxSoldOut = 9602, kOfferClosed = 9603;
enum Kind { RewardChest = 1, Mystery = 2, Freebie = 3, ChoosersChest = 4 };
constexpr int kSupplyChest = 10005, kBuildersChest = 10006, kWarChest = 10007, kTrove = 20001, kChooser = 25001;
constexpr int kPaid = 2;

struct Step {
  Amount gems;
  int chest;
};

/// The blue-light steps: the gems that each needs, and its chest. Level 11 is the last, and stays.
constexpr std::array<Step, 12> kSteps = {{{300, kSupplyChest},
                                          {600, kSupplyChest},
                                          {1000, kBuildersChest},
                                          {1500, kBuildersChest},
                                          {2200, kWarChest},
                                          {3000, kWarChest},
                                          {4000, kTrove},
                                          {5000, kTrove},
                                          {6500, kWarChest},
                                          {8000, kTrove},
                                          {10000, kTrove},
                                          {12000, kTrove}}};
constexpr int kLastStep = static_cast<int>(kSteps.size()) - 1;

Json line(int item, int count) { return {{"itemId", item}, {"qty", count}}; }

Json arrayOf(std::initializer_list<Json> entries) {
  Json list = Json::object();
  int index = 0;
  for (const Json& entry : entries) list[keyOf("a", index++)] = entry;
  return list;
}

/// What the chests on offer hold, as their detail panes list it: certain lines and chance lines.
Json contentOf(int chest) {
  switch (chest) {
    case kTrove:
      return {{"must", arrayOf({line(3, 2), line(1015, 1), line(1025, 1)})},
              {"maybe", arrayOf({line(5, 1), line(2102, 1), line(363, 1), line(912, 1)})}};
    case kChooser:
      return {{"must", arrayOf({line(3, 4), line(261, 3), line(271, 3), line(1015, 4), line(1025, 4), line(1045, 4)})}};
    case kBuildersChest:
      return {{"must", arrayOf({line(2, 4), line(3, 3), line(4, 1), line(1025, 1), line(1035, 1)})}};
    case kWarChest:
      return {{"must", arrayOf({line(261, 1), line(271, 1), line(2011, 1), line(50202, 2)})}};
    default:
      return {{"must", arrayOf({line(1015, 1), line(1025, 1), line(1035, 1), line(1045, 1)})}};
  }
}

/// A box of chests on sale: its price in gems and how many may still be bought.
Json box(int chest, Amount price, int limit) {
  return {{"chestId", chest}, {"price", price}, {"limit", limit}, {"boxBg", ""}, {"chestContain", contentOf(chest)}};
}

Json beginnerOffer(Time now) {
  return {{"isRunning", 1},
          {"isTop", 0},
          {"type", 1},
          {"startTime", now},
          {"endTime", now + 3 * kDay},
          {"offer",
           {{"offerId", "-1"},
            {"offerName", "NewOffer.Banner"},
            {"stringId", ""},
            {"rewardChestID", kWarChest},
            {"chestWorth", "1200"},
            {"buyDirect", 0},
            {"pricePoint", 240},
            {"pricePointType", 2},
            {"isOnce", 1}}}};
}

Json universalOffer(Kind kind, Time now) {
  Json offer = {{"offerId", std::to_string(100 * kind + 1)},
                {"offerName", "NewOffer.Banner"},
                {"stringId", std::to_string(kind)},
                {"bg", ""},
                {"boxBg", ""},
                {"leftBottom", ""},
                {"rightBottom", ""}};
  if (kind == RewardChest) {
    offer.update({{"pricePoint", 375},
                  {"pricePointType", 1},
                  {"buyDirect", 1},
                  {"chestWorth", "2500"},
                  {"rewardChestID", kTrove},
                  {"isOnce", 1},
                  {"chestContain",
                   {{"must", arrayOf({line(3, 2), line(1015, 1), line(1025, 1)})},
                    {"maybe", arrayOf({line(5, 1), line(2102, 1), line(363, 1), line(912, 1)})}}}});
  } else if (kind == Freebie) {
    offer["box"] = arrayOf({box(kSupplyChest, 0, 1), box(kBuildersChest, 30, 1), box(kWarChest, 60, 1)});
  }
  // The slot's own number is its notice kind, as the beginner's chest in "t1" is of kind 1.
  return {{"isRunning", 1}, {"isTop", 0}, {"isPop", 0}, {"type", 3}, {"offerType", kind}, {"endTime", now + 2 * kDay},
          {"offer", offer}};
}

/// The chest offers of the list panes, of the kind that the universal offer names: mystery chests, or chooser's
/// chests beside a mystery chest.
Json chestOffers(Kind kind, Time now) {
  if (kind == ChoosersChest) {
    const Json choosers = {
        {"offerId", "401"}, {"eventId", "401"}, {"offerName", "NewOffer.Banner"},
        {"stringId", "4"},  {"bg", ""},         {"box", arrayOf({box(kChooser, 200, 2), box(kTrove, 150, 1)})}};
    return arrayOf({{{"offer", choosers}, {"offerType", ChoosersChest}, {"endTime", now + 5 * kDay}}});
  }
  const Json wanderer = {{"offerId", "201"},
                         {"offerName", "NewOffer.Banner"},
                         {"stringId", "2"},
                         {"bg", ""},
                         {"box", arrayOf({box(kTrove, 120, 3), box(kBuildersChest, 50, 5)})}};
  const Json warrior = {{"offerId", "202"},
                        {"offerName", "NewOffer.Banner"},
                        {"stringId", "5"},
                        {"bg", ""},
                        {"box", arrayOf({box(kWarChest, 90, 2), box(kSupplyChest, 30, 10)})}};
  return arrayOf({{{"offer", wanderer}, {"offerType", Mystery}, {"endTime", now + 4 * kDay}},
                  {{"offer", warrior}, {"offerType", Mystery}, {"endTime", now + 20 * kHour}}});
}

/// Kept in English, and spoken in the reader's language on their way out: a player's seed is made before his game
/// names its language, and he may change it.
Json saleNotices(Time now) {
  return arrayOf({{{"saleId", 1},
                   {"title", "Sale"},
                   {"detail", "More gems in every package until the weekend."},
                   {"imgFile", "sale_gems"},
                   {"destination", "getGems"},
                   {"sort", 1},
                   {"worldId", ""},
                   {"rollSeconds", 8},
                   {"endTime", now + 2 * kDay},
                   {"urgent", 0}},
                  {{"saleId", 2},
                   {"title", "Harvest Raid"},
                   {"detail", "Raiders are at the granaries. Drive them off before the frost."},
                   {"imgFile", "sale_fair"},
                   {"destination", "TimePeriod"},
                   {"sort", 2},
                   {"worldId", ""},
                   {"rollSeconds", 8},
                   {"endTime", campaign::periodWindow(now).end},
                   {"urgent", 0}}});
}

Json blueLightOf(int level, Amount cur) {
  return {{"cur", cur}, {"max", kSteps[level].gems}, {"level", level}, {"chestId", kSteps[level].chest}};
}

/// The universal offer of a new ruler: by scenario, or the kind that the practice realm's setting "universalOffer"
/// names, so that a journey can meet each kind.
Kind universalKindOf(Player& player) {
  const Json& settings = player.world().shared("settings");
  const Json& chosen =
      settings.is_object() && settings.contains("universalOffer") ? settings["universalOffer"] : Json();
  if (chosen.is_number_integer() && chosen >= RewardChest && chosen <= ChoosersChest) return Kind(chosen.get<int>());
  return player.byScenario(Freebie, RewardChest, RewardChest);
}

void newPlayer(Player& player) {
  const Time now = player.now();
  Json& activity = player.seed()["activity"];
  activity["payingStatus"] = player.byScenario(1, 1, kPaid);
  activity["t1"] = beginnerOffer(now);
  // The beginner's chest is a gift for a first purchase: a ruler who has bought before is past it.
  if (activity["payingStatus"] == kPaid) activity["t1"]["isRunning"] = 0;
  const Kind universal = universalKindOf(player);
  activity["t3"] = universalOffer(universal, now);
  activity["t4"] = chestOffers(universal == ChoosersChest ? ChoosersChest : Mystery, now);
  player.seed()["blueLight"] = blueLightOf(player.byScenario(0, 2, 6), player.byScenario(0, 250, 1200));
  player.seed()["chatSalesChrome"] = saleNotices(now);
}

/// The notices of a seed or a refresh in the player's language.
void speakNotices(Player& player, Json& answer) {
  if (!answer.contains("chatSalesChrome")) return;
  for (auto& entry : answer["chatSalesChrome"].items()) {
    Json& notice = entry.value();
    for (const char* field : {"title", "detail"})
      if (notice.is_object() && notice.contains(field) && notice[field].is_string())
        notice[field] = spoken(player, notice[field].get<std::string>());
  }
}

bool running(const Json& slot, Time now) { return integer(slot, "isRunning") == 1 && integer(slot, "endTime") > now; }

/// The box of `chest` in the offer `offerId` of the universal slot or of the chest list.
Json* findBox(Player& player, const std::string& offerId, int chest) {
  Json& activity = player.seed()["activity"];
  // Looked at without [], which would write an empty slot, "offer" or "box" where there is none: the claim's answer
  // would hand the device a null slot in place of an offer that had ended.
  std::vector<Json*> offers;
  if (const auto universal = activity.find("t3"); universal != activity.end() && universal->is_object())
    offers.push_back(&*universal);
  if (const auto list = activity.find("t4"); list != activity.end() && list->is_object())
    for (auto& entry : list->items()) offers.push_back(&entry.value());
  for (Json* slot : offers) {
    // An offer that has stopped sells nothing more, whatever a device still shows of it.
    if (slot->contains("isRunning") && integer(*slot, "isRunning") != 1) continue;
    const auto offer = slot->find("offer");
    if (offer == slot->end() || text(at(*offer, "offerId")) != offerId) continue;
    const auto boxes = offer->find("box");
    if (boxes == offer->end() || !boxes->is_object()) continue;
    require(integer(*slot, "endTime") > player.now(), "the offer has ended", kOfferClosed);
    for (auto& entry : boxes->items())
      if (integer(entry.value(), "chestId") == chest) return &entry.value();
  }
  return nullptr;
}

Json claim(Call& call) {
  Player& player = call.player();
  const int chest = call.form.number("chestId");
  Json* box = findBox(player, call.form.text("offerId"), chest);
  require(box != nullptr, "no such chest on offer", kNoSuchBox);
  require(integer(*box, "limit") > 0, "that chest is sold out", kBoxSoldOut);
  player.spendGems(integer(*box, "price"));
  add((*box)["limit"], -1);
  player.addItems(chest, 1);
  Json& activity = player.seed()["activity"];
  // Free boxes are an offer of their own: once the last is opened, the offer is over.
  if (const auto universal = activity.find("t3");
      universal != activity.end() && universal->is_object() && integer(*universal, "offerType") == Freebie) {
    const Json& boxes = at(*universal, "offer.box");
    if (std::none_of(boxes.begin(), boxes.end(), [](const Json& left) { return integer(left, "limit") > 0; }))
      activity.erase(universal);
  }
  Json answer = {{"activity", Json::object()}};
  for (const char* slot : {"t3", "t4"})
    if (activity.contains(slot)) answer["activity"][slot] = activity[slot];
  return answer;
}

Json close(Call& call) {
  Json& activity = call.player().seed()["activity"];
  const Json& slot = at(activity, "t3");
  require(integer(slot, "offerType") == Freebie && text(at(slot, "offer.offerId")) == call.form.text("offerId"),
          "no such free offer", kNoSuchBox);
  activity.erase("t3");
  return Json::object();
}

Json blueLightSteps(Call& call) {
  const Json& stored = at(call.player().seed(), "blueLight");
  const int level = static_cast<int>(integer(stored, "level"));
  Json steps = Json::object();
  for (int lv = 0; lv <= kLastStep; ++lv) {
    const Amount needed = kSteps[lv].gems;
    const Amount gathered = lv < level ? needed : lv == level ? integer(stored, "cur") : 0;
    steps[keyOf("a", lv)] = {
        {"lv", lv}, {"max", needed}, {"chestId", kSteps[lv].chest}, {"claimed", lv < level}, {"cur", gathered}};
  }
  return {{"blueLightSetting", steps}};
}

/// Whether a package of `gems` meets an offer's price point: exactly, or at least.
bool meets(const Json& offer, Amount gems) {
  const Amount point = integer(offer, "pricePoint");
  return integer(offer, "pricePointType") == 1 ? gems == point : gems >= point;
}

void rewardOffers(Player& player, Amount gems, Json& answer) {
  Json& activity = player.seed()["activity"];
  const bool firstPaid = integer(activity, "payingStatus") != kPaid;
  Json rewards = Json::object();
  for (const char* name : {"t1", "t3"}) {
    if (!activity.contains(name)) continue;
    Json& slot = activity[name];
    if (!slot.is_object() || !running(slot, player.now())) continue;
    const Json& offer = slot["offer"];
    const bool chestForPrice = name == std::string("t1") || integer(slot, "offerType") == RewardChest;
    if (!chestForPrice || !offer.contains("pricePoint") || !meets(offer, gems)) continue;
    const int chest = static_cast<int>(integer(offer, "rewardChestID"));
    player.addItems(chest, 1);
    rewards[keyOf("a", rewards.size())] = {{"itemId", chest},
                                           {"count", 1},
                                           {"offerId", std::atoi(text(at(offer, "offerId")).c_str())},
                                           {"isOnce", integer(offer, "isOnce")}};
    if (integer(offer, "isOnce") == 1) slot["isRunning"] = 0;
  }
  // The first purchase that earns a newcomer's chest ends both of his offers, as the game ends them when it hears of
  // the chest.
  if (firstPaid && !rewards.empty())
    for (const char* name : {"t3", "t1"})
      if (activity.contains(name) && integer(activity[name], "isRunning") == 1) activity[name]["isRunning"] = 0;
  activity["payingStatus"] = kPaid;
  answer["rewards"] = rewards;
}

void advanceBlueLight(Player& player, Amount gems, Json& answer) {
  Json& stored = player.seed()["blueLight"];
  int level = static_cast<int>(std::clamp<Amount>(integer(stored, "level"), 0, kLastStep));
  Amount cur = integer(stored, "cur") + gems;
  Json reward = Json::object();
  while (level < kLastStep && cur >= kSteps[level].gems) {
    cur -= kSteps[level].gems;
    player.addItems(kSteps[level].chest, 1);
    ++level;
    // A chest is named by the level that it brings, as the levels' pages number them.
    reward[std::to_string(level)] = Json::array({kSteps[level - 1].chest, 1});
  }
  if (level == kLastStep) cur = std::min(cur, kSteps[level].gems);
  stored = blueLightOf(level, cur);
  answer["blueLight"] = stored;
  answer["blueLight"]["reward"] = reward;
}

/// The buy events of the store as they stand for everyone: the chest that a package of the price point also earns, a
/// purchase or so many per ruler.
Json eventsOnOffer(Time now) {
  return arrayOf({{{"endTime", now + 6 * kDay},
                   {"event",
                    {{"eventId", "501"},
                     {"eventName", "Buyevent.Title_offer"},
                     {"rewardChestID", kWarChest},
                     {"limit", 2},
                     {"pricePoint", 665},
                     {"chestType", "arChest"},
                     {"chestWorth", "1200"},
                     {"chestContain", {{"must", arrayOf({line(261, 1), line(271, 1), line(2011, 1)})}}}}}}});
}

}  // namespace

Json buyEvents(Player& player) {
  const Json& bought = player.own("buyEvents");
  Json listed = Json::object();
  const Json events = eventsOnOffer(player.now());
  for (const auto& entry : events.items()) {
    Json shown = entry.value();
    Json& event = shown["event"];
    const Amount left = integer(event, "limit") - integer(bought, text(at(event, "eventId")));
    if (left <= 0) continue;
    event["limit"] = left;
    listed[keyOf("a", listed.size())] = std::move(shown);
  }
  return listed;
}

void purchased(Player& player, Amount gems, Json& answer) {
  rewardOffers(player, gems, answer);
  advanceBlueLight(player, gems, answer);
  Json chests = Json::object();
  Json& bought = player.own("buyEvents");
  const Json events = eventsOnOffer(player.now());
  for (const auto& entry : events.items()) {
    const Json& event = entry.value()["event"];
    const std::string id = text(at(event, "eventId"));
    if (integer(event, "pricePoint") != gems || integer(bought, id) >= integer(event, "limit")) continue;
    add(bought[id], 1);
    const int chest = static_cast<int>(integer(event, "rewardChestID"));
    player.addItems(chest, 1);
    chests[keyOf("a", chests.size())] = {{"chestId", chest}, {"count", 1}};
  }
  answer["buyEvent"] = chests;
}

namespace {

const Feature offerFeature("offers", [](Feature& feature) {
  feature.endpoint("claimOffer.php", claim);
  feature.endpoint("closeOffer.php", close);
  feature.endpoint("showBlueLight.php", blueLightSteps);
  feature.newPlayer = newPlayer;
  feature.seed = speakNotices;
  feature.refresh = speakNotices;
  // The client takes a refresh without the notices or the blue light for their end, and the offers from it.
  feature.repeated = {"chatSalesChrome", "blueLight", "activity"};
});

}  // namespace
}  // namespace realm::offers
