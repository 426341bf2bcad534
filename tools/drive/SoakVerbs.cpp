// Random play, for finding what no written journey thought of. The same seed plays the same game.
#include <fstream>
#include <random>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/device/Files.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/runtime/Random.h"
#include "realm/Json.h"
#include "tools/drive/RealmHost.h"
#include "tools/drive/Sight.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace drive {
namespace {

using namespace vellgard;
using engine::Input;
using realm::Interference;
using realm::Json;

constexpr Vec2 kScreen{640, 960};
constexpr int kStepsBetweenWaysHome = 150;
constexpr int kStepsBetweenReleases = 7;
constexpr int kLongestWayHome = 60;
constexpr std::size_t kStepsRemembered = 25;

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}
  std::size_t below(std::size_t count) { return engine_() % count; }
  bool oneIn(std::size_t count) { return below(count) == 0; }
  template <class List>
  auto& among(List& list) {
    return list[below(std::size(list))];
  }

 private:
  std::mt19937 engine_;
};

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

std::function<Interference()> spoilOneInTen(unsigned seed) {
  return [dice = Dice(seed)]() mutable -> Interference {
    if (!dice.oneIn(10)) return {};
    const Dice own(unsigned(dice.below(1'000'000)));
    const Interference ways[] = {
        {Interference::Drop},
        {Interference::Delay},
        {.edit = [own](const std::string& text) { return text.substr(0, Dice(own).below(text.size() + 1)); }},
        {.edit = [own](const std::string& text) { return damage(text, own); }},
        {.edit = [own](const std::string& text) { return damage(damage(text, own), own); }},
    };
    return dice.among(ways);
  };
}

class Roamer {
 public:
  Roamer(Driver& driver, unsigned seed, bool spoiled) : driver_(driver), dice_(seed), spoiled_(spoiled) {}

  void play(int steps) {
    try {
      for (step_ = 1; step_ <= steps; ++step_) {
        act();
        if (step_ % kStepsBetweenReleases == 0) RealmHost::instance().console().releaseHeld();
        if (step_ % kStepsBetweenWaysHome == 0 && !spoiled_) findWayHome();
      }
    } catch (const Failure& failure) {
      throw Failure(
          fmt::format("{}\n  at step {}, after:\n    {}", failure.what(), step_, fmt::join(latest_, "\n    ")));
    }
  }

 private:
  static bool isHome() {
    return GameMain::exists() && GameMain::instance().initOver && !Datas::ShowLoading && MenuMgr::exists() &&
           MenuMgr::Instance().getStackNum() == 1 && !MenuMgr::Instance().netBlock() &&
           !(ErrorMgr::exists() && ErrorMgr::instance().IsShowError());
  }

  /// From any screen, the back key or a dialog's own buttons must lead to the city or the map.
  void findWayHome() {
    for (int tries = 1; !isHome(); ++tries) {
      if (tries > kLongestWayHome) throw Failure("stuck: there is no way back from this screen");
      run(tries % 4 == 0 ? "tap " + somethingWritten() : tries % 4 == 3 ? "wait 3s" : "back");
    }
  }

  void act() {
    static const char* const texts[] = {
        "0",   "1",    "7",          "25",       "120",     "800", "-5", "99999999999999999999999",
        "Ash", "a b'", "Northwatch", "<b>[00FF", "城堡 🏰", " "};
    static const char* const waits[] = {"2s", "5s", "40s", "6m", "1h"};
    if (engine::Keyboard::visible() && !dice_.oneIn(5)) return run(fmt::format("type \"{}\"", dice_.among(texts)));

    const std::size_t roll = dice_.below(1000);
    if (roll < 430) return tap(someWidget());
    if (roll < 620) return tap(somethingWritten());
    if (roll < 790) return tap(somewhere());
    if (roll < 890) return run(fmt::format("{} {} {}", dice_.oneIn(2) ? "drag" : "flick", somewhere(), somewhere()));
    if (roll < 975) return run("back");
    if (roll < 985) return run(dice_.oneIn(2) ? "pinch 1.4" : "pinch 0.7");
    run(fmt::format("{} {}", roll < 998 ? "wait" : "pause", dice_.among(waits)));
  }

  /// One tap in four does not wait for its effect, so that the next one falls into a transition or a request.
  void tap(const std::string& point) { run((dice_.oneIn(4) ? "poke " : "tap ") + point); }

  static std::string spell(Vec2 point) {
    point = glm::clamp(point, Vec2(1), kScreen - 1.f);
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
  }

  std::string somewhere() { return spell({dice_.below(std::size_t(kScreen.x)), dice_.below(std::size_t(kScreen.y))}); }

  std::string somethingWritten() {
    auto texts = visibleTexts();
    std::erase_if(texts, [](const SeenText& text) { return text.dimmed; });
    return texts.empty() ? somewhere() : spell(dice_.among(texts).place.center());
  }

  std::string someWidget() {
    auto widgets = visibleWidgets();
    std::erase_if(widgets, [](const SeenWidget& widget) { return widget.type.find("Label") != std::string::npos; });
    return widgets.empty() ? somewhere() : spell(dice_.among(widgets).place.center());
  }

  void run(const std::string& line) {
    const auto top = MenuMgr::exists() ? MenuMgr::Instance().Top() : nullptr;
    latest_.push_back(fmt::format("{:<28} # {}", line, top ? top->node().name : "no menu"));
    if (latest_.size() > kStepsRemembered) latest_.pop_front();
    engine::log::info("roam {}: {}", step_, latest_.back());
    driver_.run(line);
    if (!spoiled_ && !visibleTexts(Datas::getArString("Error.Fatal_Error")).empty())
      throw Failure("a fatal error shows");
  }

  Driver& driver_;
  Dice dice_;
  bool spoiled_;
  int step_ = 0;
  std::deque<std::string> latest_;
};

}  // namespace

VG_VERB(poke, "poke X Y: a tap that does not wait for what it sets off") {
  const Vec2 pixel = toPixels({step.number(0), step.number(1)});
  Input::postFingerDown(0, pixel);
  Input::postFingerUp(0, pixel);
  while (Input::pending()) driver.frame();
}

VG_VERB(roam,
        "roam STEPS SEED [spoiled]: random play; `spoiled` loses, delays or damages one answer in ten meanwhile") {
  const auto seed = unsigned(step.number(1));
  const bool spoiled = step.size() > 2;
  realm::Console& console = RealmHost::instance().console();
  engine::random::source().seed(seed);
  if (spoiled) console.setMischief(spoilOneInTen(seed));
  driver.setLenient(spoiled);
  Roamer(driver, seed, spoiled).play(int(step.number(0)));
  console.setMischief({});
  console.releaseHeld();
}

VG_VERB(tally, "tally FILE PATH: the number at PATH of the client's seed is at least the one noted in FILE; notes it") {
  const std::int64_t now = GameMain::getSeed().at(step.word(1)).toLong();
  const std::int64_t noted = Value(engine::files::read(step.word(0)).value_or("0")).toInt64();
  if (now < noted) throw Failure(fmt::format("{} was confirmed, but only {} is left", noted, now));
  engine::files::writeAtomically(step.word(0), std::to_string(now));
}

}  // namespace drive
