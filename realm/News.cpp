#include "realm/News.h"

#include <string_view>

namespace realm {
namespace {

/// A device that has not asked for a day is asleep: it is sent the whole seed when it wakes on a new day.
constexpr Time kDeviceForgotten = 24 * 3600;

/// News that mark a part of the seed as changed: the refresh carries that part as it stands then.
constexpr const char* kWholeParts[] = {"wilderness", "playerSettings", "push", "cities"};
/// News of what a device keeps apart from the seed (its cache of mail and reports): a seed does not tell them, so they
/// wait through one for the next refresh.
constexpr const char* kBesideSeed[] = {"mailFlags"};

/// How deep each kind of news holds its records, which a later one replaces whole: a march's update under its city, a
/// knight under his, another ruler's record.
/// A knight's news carry him as he stands when they are told: a later change that the device told made itself wins over
/// an earlier one made elsewhere.
void tellKnightsAsTheyStand(Player& player, Json& told) {
  const auto news = told.find("knights");
  if (news == told.end() || !news->is_object()) return;
  for (auto& [cityKey, knights] : news->items()) {
    if (!knights.is_object()) continue;
    for (auto& [knightKey, knight] : knights.items())
      if (const Json& now = at(player.seed(), "knights." + cityKey + "." + knightKey); now.is_object()) knight = now;
  }
}

/// News of the ruler's own record carry it as it stands when they are told, in the words of the refresh: a rename, a
/// truce or a rank given since they were written is not undone by them.
void tellRecordAsItStands(Player& player, Json& told) {
  const auto news = told.find("player");
  if (news == told.end()) return;
  const Json& profile = player.seed()["player"];
  *news = {{"warStatus", at(profile, "warStatus")},
           {"displayName", at(profile, "name")},
           {"beginproExpireUnixTime", at(profile, "beginnerProtectionExpireUnixTime")},
           {"truceExpireUnixTime", at(profile, "truceExpireUnixTime")},
           {"allianceId", at(profile, "allianceId")},
           {"officerType", at(profile, "officerType")}};
}

/// A city's new name is told as the city is named when the news are told; a city abandoned meanwhile is left out.
void tellCityNamesAsTheyStand(Player& player, Json& told) {
  const auto news = told.find("cityNames");
  if (news == told.end() || !news->is_object()) return;
  Json names = Json::object();
  for (const City city : player.cities())
    if (news->contains(city.key())) names[city.key()] = city.name();
  *news = std::move(names);
}

/// A city founded elsewhere comes with what the seed holds of it, table by table, as it stands when the news are told;
/// a city left meanwhile is left out.
void tellCityPartsAsTheyStand(Player& player, Json& told) {
  const auto news = told.find("cityParts");
  if (news == told.end() || !news->is_object()) return;
  Json parts = Json::object();
  for (const City city : player.cities()) {
    if (!news->contains(city.key())) continue;
    parts[city.key()] = Json::object();
    for (const auto& [table, held] : player.seed().items())
      if (held.is_object() && held.contains(city.key())) parts[city.key()][table] = held.at(city.key());
  }
  *news = std::move(parts);
}

int recordDepth(std::string_view kind) {
  if (kind == "updateMarch" || kind == "knights" || kind == "mailFlags") return 3;
  if (kind == "players" || kind == "player" || kind == "outgoing_marches" || kind == "cityNames" || kind == "cityParts")
    return 2;
  return 1;
}

void mergeAt(Json& into, const Json& later, int depth) {
  if (depth <= 0 || !later.is_object() || !into.is_object()) {
    into = later;
    return;
  }
  for (const auto& [key, value] : later.items()) mergeAt(into[key], value, depth - 1);
}

Json& devices(Player& player) {
  Json& known = player.own("newsOf");
  if (!known.is_object()) known = Json::object();
  return known;
}

/// Hands what waits for all devices to each of them but `device`, and forgets the devices that have gone quiet.
Json share(Player& player, const std::string& device) {
  Json fresh = std::exchange(player.news(), {});
  Json& known = devices(player);
  for (auto entry = known.begin(); entry != known.end();) {
    if (entry.key() != device && integer(entry.value(), "seen") + kDeviceForgotten < player.now()) {
      entry = known.erase(entry);
      continue;
    }
    if (entry.key() != device && fresh.is_object()) mergeNews(entry.value()["news"], fresh);
    ++entry;
  }
  return fresh;
}

}  // namespace

void mergeNews(Json& into, const Json& later) {
  if (!later.is_object()) return;
  if (!into.is_object()) into = Json::object();
  for (const auto& [kind, value] : later.items()) {
    if (kind != "updateInventory") {
      mergeAt(into[kind], value, recordDepth(kind) - 1);
      continue;
    }
    for (const auto& [item, count] : value.items()) add(into[kind][item], integer(count));
  }
}

bool keepsNewsOf(Player& player, const std::string& device) { return devices(player).contains(device); }

bool hasYetToHear(Player& player, const std::string& device, const std::string& kind) {
  const Json& known = devices(player);
  const auto entry = known.find(device);
  return entry != known.end() && at(*entry, "news").contains(kind);
}

Json takeNews(Player& player, const std::string& device) {
  const Json fresh = share(player, device);
  Json& mine = devices(player)[device];
  Json told = std::exchange(mine["news"], Json::object());
  mine["seen"] = player.now();
  if (!told.is_object()) told = Json::object();
  mergeNews(told, fresh);
  for (const char* part : kWholeParts)
    if (told.contains(part)) told[part] = player.seed()[part];
  tellKnightsAsTheyStand(player, told);
  tellRecordAsItStands(player, told);
  tellCityNamesAsTheyStand(player, told);
  tellCityPartsAsTheyStand(player, told);
  return told;
}

void noteSeedTaken(Player& player, const std::string& device) {
  share(player, device);
  Json waiting = Json::object();
  if (const Json& known = devices(player); known.contains(device))
    for (const char* kind : kBesideSeed)
      if (const Json& news = at(known.at(device), "news"); news.is_object() && news.contains(kind))
        waiting[kind] = news.at(kind);
  devices(player)[device] = {{"news", waiting}, {"seen", player.now()}};
  player.own("seedDevice") = device;
}

void keepForOthers(Player& player, const std::string& device, const Json& part) {
  for (auto& [key, entry] : devices(player).items())
    if (key != device) mergeNews(entry["news"], part);
}

Json untoldNews(Player& player, const std::string& device) {
  const Json& known = devices(player);
  const auto entry = known.find(device);
  Json untold = entry == known.end() ? Json::object() : at(*entry, "news");
  if (!untold.is_object()) untold = Json::object();
  mergeNews(untold, player.news());
  return untold;
}

Json untoldNews(Player& player) { return untoldNews(player, text(player.owned("seedDevice"))); }

Json itemsKnownTo(Player& player, const std::string& device) {
  Json items = at(player.seed(), "items");
  if (!items.is_object()) items = Json::object();
  // The news is held for the loop: a range over a part of a passing value would outlive it.
  const Json untold = untoldNews(player, device);
  for (const auto& [id, count] : at(untold, "updateInventory").items()) {
    const std::string key = keyOf("i", std::stoll(id));
    if (add(items[key], -integer(count)) <= 0) items.erase(key);
  }
  return items;
}

}  // namespace realm
