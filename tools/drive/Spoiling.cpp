#include "tools/drive/Spoiling.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "core/Text.h"
#include "realm/Json.h"
#include "tools/drive/Dice.h"

namespace drive {
namespace {

using realm::Interference;
using realm::Json;

/// The fields in which the game tells of the machine that it runs on, and the signature over all of a form's fields.
const std::set<std::string, std::less<>> kUnsteady{"gameKey", "processorCount", "systemMemorySize"};
/// How an answer names the port of a socket of the realm: each run of the realm takes free ones.
constexpr std::string_view kPort = "\"port\":";

/// Removes what follows each `marker` up to the next of the `stops`. With `fieldName`, only a marker that begins a name
/// counts, so that "gameKey=" is not found inside "xgameKey=".
std::string withoutValues(std::string text, std::string_view marker, std::string_view stops, bool fieldName) {
  for (std::size_t at = text.find(marker); at != text.npos; at = text.find(marker, at)) {
    const std::size_t start = at + marker.size();
    const bool inName = at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
    if (!fieldName || !inName) text.erase(start, std::min(text.find_first_of(stops, start), text.size()) - start);
    at = start;
  }
  return text;
}

/// Removes one field, somewhere in the answer, or gives it another type.
std::string damage(const std::string& text, Dice dice) {
  Json answer = Json::parse(text, nullptr, false);
  if (!answer.is_object() || answer.empty()) return text;
  const Json strangers[] = {nullptr, "text", -1, 1e300, true, Json::array({1}), Json{{"a", 1}}};
  for (Json* parent = &answer;;) {
    const auto field = std::next(parent->begin(), std::ptrdiff_t(dice.below(parent->size())));
    if (field->is_structured() && !field->empty() && !dice.oneIn(4)) {
      parent = &*field;
      continue;
    }
    if (dice.oneIn(2))
      parent->erase(field);
    else
      *field = dice.among(strangers);
    return answer.dump(-1, ' ', true);
  }
}

/// Empties one array or object, somewhere in the answer, or makes it the other empty kind: the realm writes an empty
/// record as `[]`, so a game that waits for an object meets that as well as `{}`. Each level down is chosen among the
/// containers there, and the way goes deeper at even odds while the one chosen holds containers of its own.
std::string emptied(const std::string& text, Dice dice) {
  Json answer = Json::parse(text, nullptr, false);
  const auto containers = [](Json& parent) {
    std::vector<Json*> found;
    for (Json& value : parent)
      if (value.is_structured()) found.push_back(&value);
    return found;
  };
  if (!answer.is_structured()) return text;
  std::vector<Json*> level = containers(answer);
  if (level.empty()) return text;
  Json* chosen = dice.among(level);
  while (!(level = containers(*chosen)).empty() && dice.oneIn(2)) chosen = dice.among(level);
  const bool sameKind = dice.oneIn(2);
  *chosen = chosen->is_array() == sameKind ? Json::array() : Json::object();
  return answer.dump(-1, ' ', true);
}

/// Folds text into a number, as FNV-1a does.
unsigned folded(unsigned sum, std::string_view text) {
  constexpr unsigned kPrime = 16777619;
  for (const char letter : text) sum = (sum ^ static_cast<unsigned char>(letter)) * kPrime;
  return sum;
}

}  // namespace

std::optional<std::string> emptiedAt(const std::string& text, std::string_view path, bool asArray) {
  Json answer = Json::parse(text, nullptr, false);
  Json* at = &answer;
  for (const std::string& key : vellgard::Text::split(path, '.')) {
    if (at->is_object() && at->contains(key))
      at = &(*at)[key];
    else if (const auto index = vellgard::Text::parseInteger(key);
             at->is_array() && index && *index >= 0 && std::size_t(*index) < at->size())
      at = &(*at)[std::size_t(*index)];
    else
      return std::nullopt;
  }
  if (!at->is_structured()) return std::nullopt;
  *at = asArray ? Json::array() : Json::object();
  return answer.dump(-1, ' ', true);
}

std::string steadyText(std::string_view text, std::string_view origin) {
  std::string steady = withoutValues(vellgard::Text::replaceAll(text, origin, "realm"), kPort, ",}", false);
  // A quoted form is one of name=value pairs, each ended by "&", or by the end of its line in a saved report.
  for (const std::string& field : kUnsteady) steady = withoutValues(std::move(steady), field + "=", "&\n", true);
  return steady;
}

realm::Console::Mischief spoilOneInTen(unsigned seed, const std::string& realmUrl,
                                       std::function<void(unsigned)> drawn) {
  const std::string origin = realmUrl.substr(0, realmUrl.find('/', realmUrl.find("//") + 2));
  return [=, asked = std::map<unsigned, unsigned>()](const realm::Request& request) mutable -> Interference {
    unsigned salt = folded(seed, request.endpoint);
    for (const auto& [field, value] : request.fields)
      if (!kUnsteady.contains(field)) salt = folded(folded(salt, field), steadyText(value, origin));
    const unsigned diceSeed = salt + asked[salt]++;
    if (drawn) drawn(diceSeed);
    Dice dice(diceSeed);
    if (!dice.oneIn(10)) return {};
    const Dice own(unsigned(dice.below(1'000'000)));
    const Interference ways[] = {
        {Interference::Drop},
        {Interference::Delay},
        {Interference::Twice},
        {.edit = [own](const std::string& text) { return text.substr(0, Dice(own).below(text.size() + 1)); }},
        {.edit = [own](const std::string& text) { return damage(text, own); }},
        {.edit = [own](const std::string& text) { return damage(damage(text, own), own); }},
        {.edit = [own](const std::string& text) { return emptied(text, own); }},
        {.edit = [own](const std::string& text) { return emptied(damage(text, own), own); }},
    };
    return dice.among(ways);
  };
}

void DiceTrail::add(unsigned dice) {
  // Each seed is scattered over all 64 bits and added, as addition does not care about order; a seed drawn twice
  // adds twice, where a bare exclusive or would cancel it.
  std::uint64_t scattered = dice + 0x9e3779b97f4a7c15;
  scattered = (scattered ^ (scattered >> 30)) * 0xbf58476d1ce4e5b9;
  scattered = (scattered ^ (scattered >> 27)) * 0x94d049bb133111eb;
  trail_ += scattered ^ (scattered >> 31);
  ++count_;
}

}  // namespace drive
