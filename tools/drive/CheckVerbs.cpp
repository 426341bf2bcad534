// What a journey looks at, and how it sets itself up.
#include "engine/runtime/Scene.h"
#include "engine/window/App.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

constexpr double kSecondsToGo = 1;

void forEachTarget(const Step& step, const std::function<void(const Target&)>& visit) {
  std::size_t next = 0;
  do visit(Target(step, next));
  while (next < step.size());
}

}  // namespace

VG_VERB(see, "see TARGET...: each is on screen, or comes within a few seconds") {
  forEachTarget(step, [&](const Target& target) { target.await(driver); });
}

VG_VERB(absent, "absent TARGET...: none is on screen, or it goes within a second") {
  forEachTarget(step, [&](const Target& target) {
    if (!driver.runUntil([&] { return !target.find(); }, kSecondsToGo))
      throw Failure(fmt::format("\"{}\" is on screen", target.name()));
  });
}

VG_VERB(ink,
        "ink \"TEXT\" dark|light: the text in front that is or contains TEXT is written in dark ink, as on paper, or "
        "in light letters, as on wood") {
  // Paper's brightness is about 0.9 and wood's 0.2; ink for either keeps well away from its ground.
  constexpr float kDarkBelow = 0.45f, kLightAbove = 0.6f;
  const std::string& text = step.word(0);
  const bool dark = step.word(1) == "dark";
  if (!dark && step.word(1) != "light") throw Failure("ink is dark or light");
  const auto brightness = [](const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  float seen = -1;
  const bool right = driver.runUntil(
      [&] {
        const auto texts = visibleTexts(text);
        if (texts.empty()) return false;
        // A whole text beats a part of one, and then the one in front wins.
        const auto whole =
            std::find_if(texts.rbegin(), texts.rend(), [&](const SeenText& t) { return t.text == text; });
        seen = brightness(whole != texts.rend() ? whole->ink : texts.back().ink);
        return dark ? seen < kDarkBelow : seen > kLightAbove;
      },
      kSecondsToGo * 5);
  if (right) return;
  if (seen < 0) throw Failure(fmt::format("\"{}\" is not on screen", text));
  throw Failure(fmt::format("\"{}\" is written with a brightness of {:.2f}, not in {} ink", text, seen, step.word(1)));
}

VG_VERB(drawn,
        "drawn NAME faint|solid: the picture of that name shows, and wherever it does it is drawn faint, at most "
        "half opaque, as an arrow that leads nowhere; or solid, almost fully opaque") {
  constexpr float kFaintAtMost = 0.5f, kSolidFrom = 0.9f;
  const std::string& name = step.word(0);
  const bool faint = step.word(1) == "faint";
  if (!faint && step.word(1) != "solid") throw Failure("drawn faint or solid");
  std::vector<float> seen;
  const bool right = driver.runUntil(
      [&] {
        seen = pictureOpacities(name);
        return !seen.empty() && std::all_of(seen.begin(), seen.end(), [&](float opacity) {
          return faint ? opacity <= kFaintAtMost : opacity >= kSolidFrom;
        });
      },
      kSecondsToGo * 5);
  if (right) return;
  if (seen.empty()) throw Failure(fmt::format("picture {} is not on screen", name));
  std::string figures;
  for (const float opacity : seen) figures += fmt::format(" {:.2f}", opacity);
  throw Failure(fmt::format("picture {} is drawn with an opacity of{}, not {}", name, figures, step.word(1)));
}

VG_VERB(shot, "shot NAME: writes NAME.png") {
  const std::string& name = step.word(0);
  if (!driver.shotFolder().empty()) fmt::print("shot {}\n", driver.shoot(name).string());
}

VG_VERB(tree, "tree: prints the visible widgets and texts") {
  for (const auto& [path, type, place] : visibleWidgets())
    fmt::print("  {} ({}) [{:.0f}, {:.0f}, {:.0f}, {:.0f}]\n", path, type, place.x, place.y, place.width, place.height);
  fmt::print("{}", describeScreen());
}

VG_VERB(nodes, "nodes NAME COUNT: so many top nodes of the scene, the roots of loaded scene files, have that name") {
  driver.settle();
  const auto topNodes = engine::scene::topNodes();
  const auto found = std::ranges::count(topNodes, step.word(0), &engine::Node::name);
  if (double(found) != step.number(1))
    throw Failure(fmt::format("{} top nodes are named {}, not {}", found, step.word(0), step.word(1)));
}

VG_VERB(expect, "expect \"TEXT\": a fault or log line that contains it must come, and is no failure") {
  driver.expect(step.word(0));
}

VG_VERB(allow, "allow \"TEXT\": a fault that contains it is no failure") { driver.allow(step.word(0)); }

VG_VERB(option,
        "option size WxH | platform NAME | internal | server URL | browserless: before the game starts; the last "
        "leaves the desktop nothing to open links with") {
  if (driver.launched()) throw Failure("options come before start and launch");
  vellgard::ClientOptions& options = driver.options();
  const std::string& name = step.word(0);
  if (name == "size")
    options.setSize(step.word(1));
  else if (name == "platform")
    options.platform = step.word(1);
  else if (name == "server")
    options.serverUrl = step.word(1);
  else if (name == "internal")
    options.internal = true;
  else if (name == "browserless")
    driver.setBrowserless(true);
  else
    throw UsageFailure(fmt::format("unknown option '{}'", name));
}

VG_VERB(relaunch, "relaunch [STEP]: quits, starts again on the same data, and runs STEP (default: start)") {
  if (!driver.launched()) throw Failure("the game is not running");
  throw Relaunch();
}

VG_VERB(quits, "quits: the game has asked to be closed") {
  driver.waitFor("the game to quit", engine::App::quitRequested, 5);
}

}  // namespace drive
