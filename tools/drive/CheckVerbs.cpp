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
