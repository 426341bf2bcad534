// What a journey looks at, and how it sets itself up.
#include <cmath>
#include <functional>
#include <limits>

#include "engine/runtime/Scene.h"
#include "tools/drive/Journey.h"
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

/// What one look at the screen found: whether the thing is there at all, and whether it is as it should be.
struct Look {
  bool found = false;
  bool right = false;
};

/// For a verb written `VERB NAME first|second`: looks again for a few seconds until `look`, told whether the step
/// chose `first`, finds the thing and finds it right. When it never came, fails saying `what` is not on screen; when it
/// came but stayed wrong, fails with `wrong()`, which may speak of what the last look saw.
void awaitChoice(Driver& driver, const Step& step, std::string_view first, std::string_view second,
                 const std::string& what, const std::function<Look(bool choseFirst)>& look,
                 const std::function<std::string()>& wrong) {
  const bool choseFirst = step.word(1) == first;
  if (!choseFirst && step.word(1) != second)
    throw UsageFailure(fmt::format("{} ends in {} or {}", step.verb(), first, second));
  Look last;
  if (driver.runUntil(
          [&] {
            last = look(choseFirst);
            return last.found && last.right;
          },
          kSecondsToGo * 5))
    return;
  if (!last.found) throw Failure(fmt::format("{} is not on screen", what));
  throw Failure(wrong());
}

}  // namespace

VG_VERB(see, "see TARGET...: each is on screen, or comes within a few seconds") {
  forEachTarget(step, [&](const Target& target) { target.await(driver); });
}

VG_VERB(absent,
        "absent TARGET...: none is on screen, or it goes within a second; \"TEXT\" in front only looks in front of "
        "the shade behind a dialog") {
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
  const auto brightness = [](const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  const std::string& text = step.word(0);
  float seen = -1;
  awaitChoice(
      driver, step, "dark", "light", fmt::format("\"{}\"", text),
      [&](bool dark) -> Look {
        const auto texts = visibleTexts(text);
        if (texts.empty()) return {};
        // A whole text beats a part of one, and then the one in front wins.
        const auto whole =
            std::find_if(texts.rbegin(), texts.rend(), [&](const SeenText& t) { return t.text == text; });
        seen = brightness(whole != texts.rend() ? whole->ink : texts.back().ink);
        return {true, dark ? seen < kDarkBelow : seen > kLightAbove};
      },
      [&] {
        return fmt::format("\"{}\" is written with a brightness of {:.2f}, not in {} ink", text, seen, step.word(1));
      });
}

VG_VERB(clear,
        "clear \"TEXT\"...: each text that is or contains TEXT is on screen and stands clear: no picture shows behind "
        "part of it, nor hides any of its letters") {
  for (std::size_t i = 0; i < step.size(); ++i) {
    const std::string& text = step.word(i);
    std::vector<std::string> crossing, over;
    bool shown = false;
    if (driver.runUntil(
            [&] {
              shown = !visibleTexts(text).empty();
              crossing = picturesUnder(text);
              over = picturesOver(text);
              return shown && crossing.empty() && over.empty();
            },
            kSecondsToGo * 5))
      continue;
    if (!shown) throw Failure(fmt::format("\"{}\" is not on screen", text));
    const auto named = [](std::vector<std::string> pictures) {
      std::ranges::sort(pictures);
      pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
      std::string names;
      for (const std::string& name : pictures) names += (names.empty() ? "" : ", ") + name;
      return names;
    };
    if (!crossing.empty())
      throw Failure(fmt::format("\"{}\" is written across the picture of {}", text, named(crossing)));
    throw Failure(fmt::format("\"{}\" is partly hidden under the picture of {}", text, named(over)));
  }
}

namespace {

/// A whole text beats a part of one, and then the one in front wins.
const SeenText& chosen(const std::vector<SeenText>& texts, const std::string& text) {
  const auto whole = std::find_if(texts.rbegin(), texts.rend(), [&](const SeenText& t) { return t.text == text; });
  return whole != texts.rend() ? *whole : texts.back();
}

/// Waits until the text that is or contains TEXT is on screen and `stands` holds for it; true if it came to, false if
/// it showed but never stood so, and a failure if it never showed.
template <class Stands>
bool textStands(Driver& driver, const std::string& text, Stands stands) {
  bool shown = false;
  const bool right = driver.runUntil(
      [&] {
        const auto texts = visibleTexts(text);
        shown = !texts.empty();
        return shown && stands(chosen(texts, text));
      },
      kSecondsToGo * 5);
  if (!right && !shown) throw Failure(fmt::format("\"{}\" is not on screen", text));
  return right;
}

}  // namespace

VG_VERB(centred,
        "centred \"TEXT\" [X]: the letters of the text that is or contains TEXT stand in the middle of the screen, or "
        "of the column at X, as a title does over its pop-up") {
  constexpr float kOffAtMost = 6;
  const std::string& text = step.word(0);
  const float middle = step.size() > 1 ? float(step.number(1)) : 320.f;
  float seen = 0;
  if (textStands(driver, text, [&](const SeenText& t) {
        seen = t.place.center().x;
        return std::abs(seen - middle) <= kOffAtMost;
      }))
    return;
  throw Failure(fmt::format("\"{}\" stands with its middle at {:.0f}, not at {:.0f}", text, seen, middle));
}

namespace {

constexpr float kStretchedBeyond = 0.01f;

/// Waits until each of the stretches that `measure` finds is none; fails with `what` and the worst of them, worded
/// after "stands 1.44 times as tall as", or with `what` alone where nothing is found.
void allKeepShape(Driver& driver, const std::function<std::vector<float>()>& measure, const std::string& what,
                  std::string_view against) {
  std::vector<float> seen;
  const bool right = driver.runUntil(
      [&] {
        // A showing that has gone by the end, as a screen that closes by itself, is reported by how it was last seen.
        if (std::vector<float> now = measure(); !now.empty() || seen.empty()) seen = std::move(now);
        return !seen.empty() && std::ranges::all_of(seen, [](float s) { return std::abs(s - 1) <= kStretchedBeyond; });
      },
      kSecondsToGo * 5);
  if (right) return;
  if (seen.empty()) throw Failure(fmt::format("{} is not on screen", what));
  throw Failure(fmt::format("{} stands {:.2f} times as tall as {}", what,
                            *std::ranges::max_element(seen, {}, [](float s) { return std::abs(s - 1); }), against));
}

}  // namespace

VG_VERB(shapely,
        "shapely \"TEXT\", shapely picture NAME, shapely widget PATH: the letters of the text that is or contains "
        "TEXT, every showing of the picture, or every widget that the path reaches, keep their shape, as tall for "
        "their width as their font or art draws them or as they are laid out, however the screen stretches the menu "
        "that they are in; shapely widget PATH always, also in every frame drawn from then on where it shows") {
  if (step.word(0) == "picture" || step.word(0) == "widget") {
    if (step.size() < 2)
      throw UsageFailure(fmt::format("shapely {} {}", step.word(0), step.word(0) == "picture" ? "NAME" : "PATH"));
    const std::string& name = step.word(1);
    if (step.word(0) == "widget") {
      allKeepShape(
          driver, [&] { return widgetStretches(name); }, name, "laid out");
      if (step.size() > 2 && step.word(2) == "always") watchShapeOf(name);
      return;
    }
    return allKeepShape(
        driver, [&] { return pictureStretches(name); }, "picture " + name, "its own shape");
  }
  const std::string& text = step.word(0);
  float seen = 1;
  if (textStands(driver, text, [&](const SeenText& t) {
        seen = t.stretch;
        return std::abs(seen - 1) <= kStretchedBeyond;
      }))
    return;
  throw Failure(fmt::format("the letters of \"{}\" stand {:.2f} times as tall as their own shape", text, seen));
}

namespace {

/// A screen's edge cuts whatever passes it: only rounding is forgiven there.
constexpr float kEdgeSlack = 0.5f, kDesignWidth = 640, kDesignHeight = 960;

bool within(const engine::Rect& part, const engine::Rect& whole) {
  return part.x >= whole.x - kInsideSlack && part.y >= whole.y - kInsideSlack &&
         part.xMax() <= whole.xMax() + kInsideSlack && part.yMax() <= whole.yMax() + kInsideSlack;
}

std::string runsOut(const std::string& inner, const engine::Rect& part, const std::string& outer,
                    const engine::Rect& whole) {
  return fmt::format("{} at [{:.0f}, {:.0f}, {:.0f}, {:.0f}] runs out of {} at [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", inner,
                     part.x, part.y, part.width, part.height, outer, whole.x, whole.y, whole.width, whole.height);
}

/// The widgets that a journey wants inside others in every frame drawn, a frame that flashes one elsewhere included,
/// from the step that asks until the game quits.
class Containments : public Extension {
 public:
  struct Watch {
    std::string inner, outer;
  };
  static inline std::vector<Watch> watches;

  // The frame before has been drawn: where it drew each widget.
  void beforeFrame(Driver& driver) override {
    for (const Watch& watch : watches) {
      const auto part = findWidget(watch.inner), whole = findWidget(watch.outer);
      if (part && whole && !within(*part, *whole))
        driver.report(runsOut(watch.inner, *part, watch.outer, *whole) + " in a frame drawn");
    }
  }
  void shutDown() override { watches.clear(); }
};
VG_EXTENSION(Containments);

}  // namespace

VG_VERB(
    inside,
    "inside PATH PATH [always]: the first widget, such as a button, is drawn wholly within the second, such as its "
    "card, or with screen for the second, none of it laid out past an edge of the screen; with by N, at least N "
    "units in "
    "from each of its sides (or the screen's), units as seen, whichever way the screen stretches; with always, also in "
    "every frame drawn from then on until the game quits where both are on screen, not "
    "only once things rest") {
  const std::string &inner = step.word(0), &outer = step.word(1);
  const bool always = step.size() > 2 && step.word(2) == "always";
  const bool margin = step.size() == 4 && step.word(2) == "by";
  if (step.size() > 2 && !always && !margin)
    throw UsageFailure("inside ends in always or by N, or after its two widgets");
  if (margin) {
    // As far in from each side of the second as its neighbours stand, such as a caption from its card's edge.
    // Counted in units as seen: on a screen that stretches the design one way, such as a tall phone's upright, a
    // margin along that way spans fewer of its units, as a card that keeps its shape does.
    const engine::Vec2 unit = toPixels(engine::Vec2(1));
    const engine::Vec2 by = std::stof(step.word(3)) * std::min(unit.x, unit.y) / unit;
    std::optional<engine::Rect> part, whole;
    const bool right = driver.runUntil(
        [&] {
          // The screen's edges, as a widget laid out: a margin from them is kept whatever they cut off.
          part = outer == "screen" ? findWidgetLaidOut(inner) : findWidget(inner);
          whole =
              outer == "screen" ? std::optional(engine::Rect{0, 0, kDesignWidth, kDesignHeight}) : findWidget(outer);
          return part && whole && part->x >= whole->x + by.x && part->y >= whole->y + by.y &&
                 part->xMax() <= whole->xMax() - by.x && part->yMax() <= whole->yMax() - by.y;
        },
        kSecondsToGo * 5);
    if (!part || !whole) throw Failure(fmt::format("{} is not on screen", part ? outer : inner));
    if (!right) throw Failure(runsOut(inner, *part, outer, *whole) + fmt::format(", {} units in", step.word(3)));
    return;
  }
  if (outer == "screen") {
    if (always) throw UsageFailure("inside PATH screen takes no always");
    // What the edges cut off is not drawn, so the widget is weighed as laid out; past an edge is past it.
    const engine::Rect screen{0, 0, kDesignWidth, kDesignHeight};
    std::optional<engine::Rect> part;
    const bool onScreen = driver.runUntil(
        [&] {
          part = findWidgetLaidOut(inner);
          return part && part->x >= -kEdgeSlack && part->y >= -kEdgeSlack &&
                 part->xMax() <= screen.xMax() + kEdgeSlack && part->yMax() <= screen.yMax() + kEdgeSlack;
        },
        kSecondsToGo * 5);
    if (!part) throw Failure(fmt::format("{} is not on screen", inner));
    if (!onScreen) throw Failure(runsOut(inner, *part, "the screen", screen));
    return;
  }
  std::optional<engine::Rect> part, whole;
  const bool right = driver.runUntil(
      [&] {
        part = findWidget(inner);
        whole = findWidget(outer);
        return part && whole && within(*part, *whole);
      },
      kSecondsToGo * 5);
  if (!right) {
    if (!part || !whole) throw Failure(fmt::format("{} is not on screen", part ? outer : inner));
    throw Failure(runsOut(inner, *part, outer, *whole));
  }
  if (always) Containments::watches.push_back({inner, outer});
}

VG_VERB(drawn,
        "drawn NAME faint|solid: the picture of that name shows, and wherever it does it is drawn faint, at most "
        "half opaque, as an arrow that leads nowhere; or solid, almost fully opaque") {
  constexpr float kFaintAtMost = 0.5f, kSolidFrom = 0.9f;
  const std::string& name = step.word(0);
  std::vector<float> seen;
  awaitChoice(
      driver, step, "faint", "solid", "picture " + name,
      [&](bool faint) -> Look {
        seen = pictureOpacities(name);
        return {!seen.empty(), std::all_of(seen.begin(), seen.end(), [&](float opacity) {
                  return faint ? opacity <= kFaintAtMost : opacity >= kSolidFrom;
                })};
      },
      [&] {
        std::string figures;
        for (const float opacity : seen) figures += fmt::format(" {:.2f}", opacity);
        return fmt::format("picture {} is drawn with an opacity of{}, not {}", name, figures, step.word(1));
      });
}

VG_VERB(sharp,
        "sharp picture NAME: the picture shows, and wherever it does it is drawn no larger than its source, a texel "
        "or more to each unit of the screen's design") {
  constexpr float kLargestSpan = 1.02f;
  if (step.word(0) != "picture" || step.size() < 2) throw UsageFailure("sharp picture NAME");
  const std::string& name = step.word(1);
  std::vector<float> seen;
  const bool right = driver.runUntil(
      [&] {
        seen = pictureMagnifications(name);
        return !seen.empty() && std::ranges::all_of(seen, [](float span) { return span <= kLargestSpan; });
      },
      kSecondsToGo);
  if (right) return;
  if (seen.empty()) throw Failure(fmt::format("picture {} is not on screen", name));
  throw Failure(fmt::format("picture {} is drawn {:.2f} times as large as its source", name, std::ranges::max(seen)));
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

VG_VERB(alike,
        "alike \"TEXT\" \"TEXT\"...: the texts that are or contain these are on screen, their letters all of one "
        "size, as the captions of a row of tabs or a bar of buttons; of several, the one nearest the row of the "
        "first") {
  constexpr float kSlack = 0.25f;
  std::string sizes;
  const bool same = driver.runUntil(
      [&] {
        sizes.clear();
        float least = 0, most = 0, row = 0;
        for (std::size_t i = 0; i < step.size(); ++i) {
          const auto seen = visibleTexts(step.word(i));
          if (seen.empty()) {
            sizes = fmt::format("\"{}\" is not on screen", step.word(i));
            return false;
          }
          // Of several, the one nearest the row of the first text: a tab's caption may also head a column.
          const SeenText& text =
              i == 0 ? chosen(seen, step.word(i)) : *std::ranges::min_element(seen, {}, [&](const SeenText& t) {
                return std::abs(t.place.center().y - row);
              });
          if (i == 0) row = text.place.center().y;
          const float size = text.size;
          least = i == 0 ? size : std::min(least, size);
          most = i == 0 ? size : std::max(most, size);
          sizes += fmt::format("{}\"{}\" at {:.1f}", i == 0 ? "" : ", ", step.word(i), size);
        }
        return most - least <= kSlack;
      },
      kSecondsToGo * 5);
  if (!same) throw Failure(fmt::format("not of one size: {}", sizes));
}

}  // namespace drive
