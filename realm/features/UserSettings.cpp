// Ignored and blocked players, the settings that change what others may send, other rulers' profiles and gift codes.
#include "realm/features/UserSettings.h"

#include <fmt/format.h>

#include "realm/Feature.h"
#include "realm/News.h"
#include "realm/Speech.h"
#include "realm/features/Alliances.h"
#include "realm/world/Tile.h"

namespace realm {

namespace {

constexpr int kInvitationSetting = 2;
constexpr Time kDay = 24 * 60 * 60;

enum GiftStatus { Correct = 0, Incorrect = 1, Used = 2, Expired = 3, Unable = 4 };
/// A promotion code refused: the player reads why, rather than that it cannot be done right now.
constexpr int kNoSuchPromotion = 1660, kPromotionUsed = 1661;

struct GiftCode {
  const char* code;
  /// Item id and count.
  std::initializer_list<std::pair<int, Amount>> items;
  /// Days from the realm's first day; 0 never ends.
  Time days;
  int level;
};

/// Each player may redeem each code once. The first day of the realm is that of the first player's seed.
constexpr GiftCode kCodes[] = {{"WELCOME", {{1, 5}, {2, 2}}, 0, 0},
                               {"HARVEST", {{3, 1}}, 0, 0},
                               {"FIRSTWINTER", {{1, 1}}, -1, 0},
                               {"VETERAN", {{941, 1}}, 0, 20}};

Json& ignoreTable(Player& player) { return player.seed()["ignoreList"]; }
Json& blockTable(Player& player) { return player.own("mailBlocks"); }

std::string userKey(int id) { return keyOf("u", id); }

Player& other(Call& call, std::string_view field) {
  const int id = call.form.number(field, 1);
  require(id != call.player().id(), "that is the player's own id", Refusal::Malformed);
  computerLords(call.world);  // The neighbours come to be on first need.
  return call.world.player(id);
}

Json listOf(const Json& table, const char* idKey, const char* storedKey) {
  Json list = Json::object();
  int index = 0;
  if (table.is_object())
    for (const auto& entry : table.items())
      list[keyOf("a", index++)] = {{idKey, entry.value().at(storedKey)},
                                   {"displayName", entry.value().at("displayName")}};
  return list;
}

Json ignore(Call& call) {
  Player& player = call.player();
  if (call.form.textOr("act") == "list")
    return {{"list", listOf(ignoreTable(player), "ignoredUserId", "ignoreUserId")}};
  const int set = call.form.number("set", 0, 1);
  if (set == 0) {
    const int id = call.form.number("ignoreId", 1);
    if (ignoreTable(player).is_object()) ignoreTable(player).erase(userKey(id));
    return {};
  }
  Player& target = other(call, "ignoreId");
  ignoreTable(player)[userKey(target.id())] = {{"ignoreUserId", target.id()}, {"displayName", target.name()}};
  return {};
}

Json emailBlock(Call& call) {
  Player& player = call.player();
  const std::string act = call.form.text("act");
  if (act == "list") return {{"list", listOf(blockTable(player), "blockedUserId", "blockedUserId")}};
  require(act == "delete", "no such action", Refusal::Malformed);
  if (blockTable(player).is_object()) blockTable(player).erase(userKey(call.form.number("targetId", 1)));
  return {};
}

Json changeSetting(Call& call) {
  require(call.form.number("settingid") == kInvitationSetting, "no such setting", Refusal::Malformed);
  call.player().seed()["playerSettings"]["s2"] = call.form.number("settingvalue", 0, 1);
  // The ruler's other devices hear it with their next refresh.
  keepForOthers(call.player(), call.form.textOr("mobileid"), {{"playerSettings", true}});
  return {};
}

bool runsGlory(const Json& seed) {
  const auto flag = seed.find("gloryFlag");
  return flag != seed.end() && !flag->is_null() && *flag != "";
}

Json generalInfo(Call& call) {
  computerLords(call.world);
  Player& target = call.world.player(call.form.number("uid", 1));
  const Json& profile = target.seed()["player"];
  const Amount allianceId = integer(profile, "allianceId");
  Json info{{"userId", target.id()},
            {"name", target.name()},
            {"race", target.race()},
            {"allianceId", allianceId},
            {"might", target.might()},
            {"title", target.level()},
            {"officerType", integer(profile, "officerType")},
            {"positionType", integer(profile, "officerType")},
            {"cities", target.cities().size()}};
  if (allianceId != 0) info["allianceName"] = allianceName(target.world(), static_cast<int>(allianceId));
  // His glory only where the world runs glory: the profile shows any glory it is sent.
  if (runsGlory(call.player().seed())) info["glory"] = integer(target.seed(), "gloryValue");
  // Where a march to him goes.
  if (!target.cities().empty()) {
    info["xCoord"] = target.capital().x();
    info["yCoord"] = target.capital().y();
  }
  return {{"userInfo", {{"a0", info}}}};
}

Time firstDay(World& world) {
  Json& start = world.shared("giftCodes")["start"];
  if (start.is_null()) start = world.now();
  return start;
}

Json redeem(Call& call) {
  Player& player = call.player();
  // A code copied from a message often brings a blank or a line's end with it; no code holds one.
  const std::string typed = trimmed(call.form.text("giftCode"));
  const GiftCode* code = nullptr;
  for (const GiftCode& each : kCodes)
    if (typed == each.code) code = &each;
  if (code == nullptr) return {{"status", Incorrect}};
  Json& used = player.own("giftCodes")[code->code];
  if (!used.is_null()) return {{"status", Used}};
  if (code->days != 0 && call.now() >= firstDay(call.world) + code->days * kDay) return {{"status", Expired}};
  if (player.level() < code->level) return {{"status", Unable}};
  used = call.now();
  Json items = Json::object();
  for (const auto& [item, count] : code->items) {
    player.addItems(item, count);
    items[keyOf("i", item)] = count;
  }
  return {{"status", Correct}, {"items", items}, {"updateSeed", player.updateSeed()}};
}

struct PromoCode {
  const char* code;
  int chestId;
  const char* title;
  const char* description;
  std::initializer_list<std::pair<int, Amount>> items;
  Amount price;
};

/// Each exchanged once per player for the chest that it names.
constexpr PromoCode kPromoCodes[] = {
    {"FOUNDERS", 942, "A founder's chest", "Sent to the first rulers of the realm.", {{1, 3}, {3, 1}}, 50}};

Json exchange(Call& call) {
  require(call.form.text("act") == "exchange", "no such action", Refusal::Malformed);
  const std::string& typed = call.form.text("code");
  const PromoCode* code = nullptr;
  for (const PromoCode& each : kPromoCodes)
    if (typed == each.code) code = &each;
  require(code != nullptr, "there is no such promotion code", kNoSuchPromotion);
  Json& used = call.player().own("promoCodes")[code->code];
  require(used.is_null(), "that promotion code has been exchanged already", kPromotionUsed);
  used = call.now();
  Json items = Json::object();
  for (const auto& [item, count] : code->items) {
    call.player().addItems(item, count);
    items[keyOf("i", item)] = count;
  }
  // The chest is told in the language the game asks in.
  const std::string language = call.form.textOr("lang", "en");
  return {{"chestId", code->chestId},
          {"title", spoken(language, code->title)},
          {"intr", spoken(language, code->description)},
          {"items", items},
          {"price", code->price}};
}

/// The pages of help, the forum and the rest that the client opens in the browser, by kind.
Json help(Call& call) {
  const int kind = call.form.number("type", 1, 5);
  return {{"url", fmt::format("https://help.vellgard.game/{}", kind)}};
}

const Feature userSettings("user settings", [](Feature& feature) {
  feature.endpoint("ignore.php", ignore);
  feature.endpoint("emailBlock.php", emailBlock);
  feature.endpoint("changeUserSettings.php", changeSetting);
  feature.endpoint("getUserGeneralInfo.php", generalInfo);
  feature.endpoint("giftCode.php", redeem);
  feature.endpoint("help.php", help);
  feature.endpoint("brennick.php", exchange);
  feature.newPlayer = [](Player& player) {
    player.seed()["playerSettings"]["s2"] = 0;
    player.seed()["giftCodeSwitch"] = 1;
    player.seed()["hasBrennick"] = 1;
    firstDay(player.world());
  };
  feature.agree = [](Player&, Agreement& agreement) { agreement.same("playerSettings"); };
});

}  // namespace

bool ignores(Player& player, int otherId) {
  const Json& table = ignoreTable(player);
  return table.is_object() && table.contains(userKey(otherId));
}

bool blocks(Player& player, int senderId) {
  const Json& table = blockTable(player);
  return table.is_object() && table.contains(userKey(senderId));
}

void blockSender(Player& player, int senderId, const std::string& name) {
  require(senderId != player.id(), "a player cannot block himself", Refusal::Malformed);
  blockTable(player)[userKey(senderId)] = {{"blockedUserId", senderId}, {"displayName", name}};
}

bool takesInvitations(Player& player) { return integer(player.seed(), "playerSettings.s2") == 0; }

}  // namespace realm
