// The verbs of the soak: random play, spoiled answers, and purchases that must outlast a kill.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/device/Files.h"
#include "engine/input/Input.h"
#include "engine/runtime/Random.h"
#include "net/http/LoomNet.h"
#include "tools/drive/RealmHost.h"
#include "tools/drive/Roamer.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Spoiling.h"
#include "tools/drive/Target.h"

namespace drive {

using namespace vellgard;
using engine::Input;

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
  // Every request's dice, folded: two runs of one spoiled game draw the same dice for the same requests, whether or not
  // a difference happened to meet a die that spoils, and a trail of them shows where they did not.
  const auto draws = std::make_shared<DiceTrail>();
  if (spoiled)
    console.setMischief(spoilOneInTen(seed, driver.options().serverUrl, [draws](unsigned dice) { draws->add(dice); }));
  const auto tellTheDice = [&] {
    // The mischief is heard under the console's lock, which this takes too: what it folded is all there.
    console.setMischief({});
    if (spoiled) fmt::print("trail {:016x} of the dice of {} requests\n", draws->trail(), draws->count());
    std::fflush(stdout);
  };
  driver.setLenient(spoiled);
  driver.setHurried(true);
  try {
    Roamer(driver, seed, spoiled).play(int(step.number(0)));
  } catch (...) {
    tellTheDice();
    throw;
  }
  driver.setHurried(false);
  tellTheDice();
  console.releaseHeld();
}

VG_VERB(emptied,
        "emptied ENDPOINT [FIELD=VALUE...] PATH [[]|{}]: the next such request is applied, and the array or object at "
        "the dotted path of its answer arrives empty, as `[]` unless `{}` is asked for") {
  std::size_t last = step.size() - 1;
  const bool asArray = step.size() < 3 || step.word(last) != "{}";
  if (step.size() >= 3 && (step.word(last) == "{}" || step.word(last) == "[]")) --last;
  if (last < 1 || step.word(last).find('=') != std::string::npos) throw UsageFailure("expected a dotted PATH");
  realm::Request pattern{step.word(0)};
  for (std::size_t index = 1; index < last; ++index) {
    const std::string& pair = step.word(index);
    const auto equals = pair.find('=');
    if (equals == std::string::npos) throw UsageFailure("expected FIELD=VALUE, not " + pair);
    pattern.fields[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  const realm::Interference plan{.edit = [path = step.word(last), asArray](const std::string& text) {
    // A path that meets nothing would leave the answer whole, and the journey would pass without what it plays.
    if (auto emptied = emptiedAt(text, path, asArray)) return *std::move(emptied);
    throw std::runtime_error(fmt::format("the answer holds no array or object at {} to empty", path));
  }};
  // Before the first start there is no realm yet: the plan waits for it, and meets the start's own requests.
  RealmHost::instance().whenOpen([=](realm::Console& console) { console.interfere(pattern, plan); });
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
