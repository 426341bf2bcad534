// The verbs of the soak: random play, spoiled answers, and purchases that must outlast a kill.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Text.h"
#include "engine/device/Files.h"
#include "engine/input/Input.h"
#include "engine/runtime/Random.h"
#include "net/http/LoomNet.h"
#include "realm/Json.h"
#include "tools/drive/RealmHost.h"
#include "tools/drive/Roamer.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Target.h"

namespace drive {
namespace {

using namespace vellgard;
using engine::Input;
using realm::Interference;
using realm::Json;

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

/// Folds text into a number, as FNV-1a does.
unsigned folded(unsigned sum, std::string_view text) {
  constexpr unsigned kPrime = 16777619;
  for (const char letter : text) sum = (sum ^ static_cast<unsigned char>(letter)) * kPrime;
  return sum;
}

/// Loses, delays, repeats, cuts short or damages one request in ten. Each request has dice of its own, drawn from what
/// it asks and how often the same was asked before, so that the order in which simultaneous requests arrive does not
/// matter, and a request sent again after its answer was lost meets other dice. What differs from run to run without
/// the game playing otherwise is left out: the realm's port in the links that a request gives, the signature that
/// covers them, and what the game tells of the machine that it runs on, so that a seed spoils alike on every machine.
realm::Console::Mischief spoilOneInTen(unsigned seed, const std::string& realmUrl) {
  static const std::set<std::string, std::less<>> unsteady{"gameKey", "processorCount", "systemMemorySize"};
  const std::string origin = realmUrl.substr(0, realmUrl.find('/', realmUrl.find("//") + 2));
  return [=, asked = std::map<unsigned, unsigned>()](const realm::Request& request) mutable -> Interference {
    unsigned salt = folded(seed, request.endpoint);
    for (const auto& [field, value] : request.fields)
      if (!unsteady.contains(field)) salt = folded(folded(salt, field), Text::replaceAll(value, origin, "realm"));
    Dice dice(salt + asked[salt]++);
    if (!dice.oneIn(10)) return {};
    const Dice own(unsigned(dice.below(1'000'000)));
    const Interference ways[] = {
        {Interference::Drop},
        {Interference::Delay},
        {Interference::Twice},
        {.edit = [own](const std::string& text) { return text.substr(0, Dice(own).below(text.size() + 1)); }},
        {.edit = [own](const std::string& text) { return damage(text, own); }},
        {.edit = [own](const std::string& text) { return damage(damage(text, own), own); }},
    };
    return dice.among(ways);
  };
}

}  // namespace

VG_VERB(poke, "poke TARGET: a tap that does not wait for what it sets off, on a target as `tap` names it") {
  std::size_t next = 0;
  const Vec2 point = Target(step, next).await(driver);
  if (next < step.size()) throw UsageFailure(fmt::format("'{}' is one argument too many", step.word(next)));
  const Vec2 pixel = toPixels(point);
  Input::postFingerDown(0, pixel);
  Input::postFingerUp(0, pixel);
  while (Input::pending()) driver.frame();
}

VG_VERB(
    roam,
    "roam STEPS SEED [spoiled]: random play; `spoiled` loses, delays, repeats or damages one answer in ten meanwhile, "
    "and cuts the sockets now and then") {
  const auto seed = unsigned(step.number(1));
  const bool spoiled = step.size() > 2;
  realm::Console& console = RealmHost::instance().console();
  // What a journey planted for a request of its own, and the answers that it held back, are not random play's.
  console.takePlans();
  console.releaseHeld();
  engine::random::source().seed(seed);
  if (spoiled) console.setMischief(spoilOneInTen(seed, driver.options().serverUrl));
  driver.setLenient(spoiled);
  driver.setHurried(true);
  Roamer(driver, seed, spoiled).play(int(step.number(0)));
  driver.setHurried(false);
  console.setMischief({});
  console.releaseHeld();
}

VG_VERB(dice, "dice SEED: the game's random numbers start again from this seed, so that a journey can know them") {
  engine::random::source().seed(unsigned(step.number(0)));
}

VG_VERB(hoard, "hoard ITEM TIMES FILE: owns as many as FILE notes, and buys more, noting each confirmed one at once") {
  const std::string file = step.word(2);
  std::int64_t owned = GameMain::getSeed().at("items.i" + step.word(0)).toLong();
  const std::int64_t noted = Value(engine::files::read(file).value_or("0")).toInt64();
  if (owned < noted) throw Failure(fmt::format("{} were confirmed, but only {} are left", noted, owned));
  for (int left = int(step.number(1)); left > 0; --left) {
    const auto confirmed = std::make_shared<bool>();
    Form form;
    form.add("iid", step.word(0));
    form.add("amount", "1");
    LoomNet::shortRequest("buyItem.php", std::move(form), [confirmed](const Hash&) { *confirmed = true; });
    driver.waitFor("the purchase", [&] { return *confirmed; });
    engine::files::writeAtomically(file, std::to_string(++owned));
  }
}

}  // namespace drive
