/*
 * Checks how things on screen are laid out, by comparing their rectangles, in which y grows
 * downwards. Each verb parses its words first and throws `UsageFailure` when they don't fit; then
 * it measures again and again for up to five seconds and returns as soon as the layout is right.
 * `above` and `leftof` compare two widgets through `wrongGap`, while `ends` and `apart` gather
 * lists of rectangles and wait by themselves. The measuring lambdas write to variables outside
 * them, so that after a timeout the `Failure` can quote the last measurement.
 */
#include <functional>
#include <limits>

#include "tools/drive/Sight.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

// How widgets and texts stand beside one another: above, left of, at the foot of, or apart from each other.

namespace drive {
namespace {

// The waits below multiply this by 5, which makes 5 seconds each.
constexpr double kSecondsToGo = 1;

/// Where two widgets stood when the gap between them, as `gap` measures it, failed to come right.
struct Apart {
  engine::Rect first, second;
  // In layout units, and negative where the two overlap along the measured axis.
  float gap;
};

/// Waits a few seconds for both widgets to stand on screen with `right` true of the gap between them; then nothing,
/// and otherwise where they stood last, for the step to tell how the gap is wrong. Either one missing fails the step.
std::optional<Apart> wrongGap(Driver& driver, const Target& one, const Target& other,
                              float (*gap)(const engine::Rect&, const engine::Rect&),
                              const std::function<bool(float)>& right) {
  std::optional<engine::Rect> first, second;
  const bool came = driver.runUntil(
      [&] {
        // Both are looked up anew on each try, so a widget that moves or vanishes meanwhile is
        // judged by where it is now.
        first = one.place();
        second = other.place();
        // `gap` dereferences both places, so it may run only after both were found.
        return first && second && right(gap(*first, *second));
      },
      kSecondsToGo * 5);
  if (came) return std::nullopt;
  // With both missing, the first is the one named.
  if (!first || !second) throw Failure(fmt::format("{} is not on screen", first ? other.name() : one.name()));
  return Apart{*first, *second, gap(*first, *second)};
}

}  // namespace

VG_VERB(above,
        "above PATH PATH [within N | by N]: the first widget, such as a list, ends above the top of the second, such "
        "as the bar under it; with within, by at most N units, so that no band of unused space parts them; with by, "
        "by at least N units, so that the two do not touch, as a badge under a row's figures; either path may choose "
        "among the rows that it reaches, as PATH near \"TEXT\" does") {
  std::size_t next = 0;
  // Each `Target` moves `next` past the words it takes, so `upper` must be built before `lower`,
  // and `next` then stands at the optional ending.
  const Target upper(step, next);
  const Target lower(step, next);
  const bool bounded = next + 2 == step.size() && (step.word(next) == "within" || step.word(next) == "by");
  if (next != step.size() && !bounded) throw UsageFailure("above takes two widgets, and may end in within N or by N");
  const bool apart = bounded && step.word(next) == "by";
  // The accepted gap runs from `least` to `most`: "within 6" takes -kInsideSlack to 6, "by 6"
  // takes 6 and more, and no ending takes -kInsideSlack and more.
  const float most = bounded && !apart ? std::stof(step.word(next + 1)) : std::numeric_limits<float>::infinity();
  // Laid out a few units into the second counts as above it, unless the two are to stand apart.
  const float least = apart ? std::stof(step.word(next + 1)) : -kInsideSlack;
  // An upper widget that ends at 100 over a lower one that starts at 104 has a gap of 4; one that
  // starts at 97 gives -3.
  const auto wrong = wrongGap(
      driver, upper, lower, [](const engine::Rect& top, const engine::Rect& bottom) { return bottom.y - top.yMax(); },
      [&](float gap) { return gap >= least && gap <= most; });
  if (!wrong) return;
  const auto& [top, bottom, gap] = *wrong;
  // A gap that failed though it reaches `least` must exceed `most`, which is finite only with
  // "within".
  if (gap >= least)
    throw Failure(fmt::format("{} ends at {:.0f}, {:.0f} above the top of {} at {:.0f}", upper.name(), top.yMax(), gap,
                              lower.name(), bottom.y));
  if (apart)
    throw Failure(fmt::format("{} ends at {:.0f}, {:.0f} units above the top of {} at {:.0f}, not {} or more",
                              upper.name(), top.yMax(), gap, lower.name(), bottom.y, least));
  // What remains is a gap under `least` without "by": the first widget reaches into the second by
  // more than the slack.
  throw Failure(fmt::format("{} ends at {:.0f}, below the top of {} at {:.0f}", upper.name(), top.yMax(), lower.name(),
                            bottom.y));
}

VG_VERB(leftof,
        "leftof PATH PATH by N: the first widget, such as a bar, ends at least N units to the left of the second, such "
        "as the button beside it, so that the two do not touch; either path may choose among the rows that it "
        "reaches, as PATH near \"TEXT\" does") {
  std::size_t next = 0;
  const Target left(step, next);
  const Target right(step, next);
  if (next + 2 != step.size() || step.word(next) != "by") throw UsageFailure("leftof takes two widgets and by N");
  const float least = std::stof(step.word(next + 1));
  // The same measure as in `above`, but along x: a left edge at 210 beside a right edge at 200
  // leaves 10.
  const auto wrong = wrongGap(
      driver, left, right,
      [](const engine::Rect& first, const engine::Rect& second) { return second.x - first.xMax(); },
      [&](float gap) { return gap >= least; });
  if (!wrong) return;
  throw Failure(fmt::format("{} ends at {:.0f}, {:.0f} units left of {} at {:.0f}, not {} or more", left.name(),
                            wrong->first.xMax(), wrong->gap, right.name(), wrong->second.x, least));
}

VG_VERB(ends,
        "ends PATH PATH|\"TEXT\"... within N: the first widget, such as a frame, ends at most N units below the end of "
        "the lowest of the others, such as the last of the lines that it holds, or of the lowest that a path reaches, "
        "such as a list's rows, or the last line of a text, as a card's picture and its words, either of which may "
        "reach lower, so that no empty band lies at its foot") {
  // The size is tested first, as `step.size() - 2` would wrap around for fewer than two words.
  if (step.size() < 4 || step.word(step.size() - 2) != "within")
    throw UsageFailure("ends takes a widget, one or more widgets or texts, and within N");
  const std::string& outer = step.word(0);
  const float most = std::stof(step.word(step.size() - 1));
  std::optional<engine::Rect> frame, last;
  std::string missing, lowest;
  const bool right = driver.runUntil(
      [&] {
        frame = findWidget(outer);
        // Without this reset, a row that was lowest in an earlier try would still count after it
        // had gone.
        last.reset();
        missing.clear();
        // Stops before the two closing words: in "ends frame a b within 8", of five words, `i`
        // takes 1 and 2.
        for (std::size_t i = 1; i + 2 < step.size(); ++i) {
          std::vector<engine::Rect> reached;
          if (step.quoted(i))
            for (const SeenText& text : visibleTexts(step.word(i))) reached.push_back(text.place);
          else
            reached = findWidgets(step.word(i));
          // One name that reaches nothing fails the whole try, even if the others were found.
          if (reached.empty()) missing = step.quoted(i) ? fmt::format("\"{}\"", step.word(i)) : step.word(i);
          for (const engine::Rect& place : reached)
            if (!last || place.yMax() > last->yMax())
              std::tie(last, lowest) =
                  std::pair(place, step.quoted(i) ? fmt::format("\"{}\"", step.word(i)) : step.word(i));
        }
        // An empty `missing` also means that `last` is set, so it must be tested before `last` is
        // read. With the lowest end at 100 and "within 8", the frame may end anywhere from 100 -
        // kInsideSlack to 108.
        return frame && missing.empty() && frame->yMax() >= last->yMax() - kInsideSlack &&
               frame->yMax() - last->yMax() <= most;
      },
      kSecondsToGo * 5);
  if (right) return;
  if (!frame || !missing.empty()) throw Failure(fmt::format("{} is not on screen", frame ? missing : outer));
  // The difference is negative when the frame ends above the lowest content.
  throw Failure(fmt::format("{} ends at {:.0f}, {:.0f} below the end of {} at {:.0f}", outer, frame->yMax(),
                            frame->yMax() - last->yMax(), lowest, last->yMax()));
}

VG_VERB(apart,
        "apart \"TEXT\" PATH|\"TEXT\" [by N]: the letters of the text that is or contains TEXT keep off every "
        "widget that the path reaches, such as the buttons drawn over a list's rows, or off the letters of the second "
        "text, such as a figure beside its caption; with by, at least N units off each, so that they do not run up to "
        "its edge") {
  const std::string &text = step.word(0), &path = step.word(1);
  if (step.size() != 2 && (step.size() != 4 || step.word(2) != "by"))
    throw UsageFailure("apart takes a text and a widget or a second text, and may end in by N");
  const float margin = step.size() == 4 ? std::stof(step.word(3)) : 0;
  const bool besideText = step.quoted(1);
  std::vector<SeenText> seen;
  std::vector<engine::Rect> widgets;
  std::optional<std::pair<engine::Rect, engine::Rect>> crossed;
  const bool right = driver.runUntil(
      [&] {
        seen = visibleTexts(text);
        widgets.clear();
        if (besideText)
          for (const SeenText& other : visibleTexts(path)) widgets.push_back(other.place);
        else
          widgets = findWidgets(path);
        // Cleared on each try, so that an overlap seen before things settled does not fail a later
        // one.
        crossed.reset();
        // A negative inset enlarges the widget: with a margin of 4, one that spans 100 to 150 is
        // tested as 96 to 154. The pair kept for the message holds the widget's own rectangle,
        // without the margin.
        for (const engine::Rect& widget : widgets)
          for (const SeenText& letters : seen)
            if (letters.place.overlaps(widget.inset(-margin))) crossed = {letters.place, widget};
        // Empty lists cross nothing, so both must hold something or an absent text or widget would
        // pass.
        return !seen.empty() && !widgets.empty() && !crossed;
      },
      kSecondsToGo * 5);
  if (right) return;
  if (seen.empty()) throw Failure(fmt::format("\"{}\" is not on screen", text));
  if (widgets.empty())
    throw Failure(besideText ? fmt::format("\"{}\" is not on screen", path) : fmt::format("{} is not on screen", path));
  // Set for certain here, as both lists hold something and the try still failed.
  const auto& [letters, drawn] = *crossed;
  throw Failure(fmt::format("\"{}\" at [{:.0f}, {:.0f}, {:.0f}, {:.0f}] runs {} {} at [{:.0f}, {:.0f}, {:.0f}, {:.0f}]",
                            text, letters.x, letters.y, letters.width, letters.height,
                            margin > 0 ? fmt::format("within {} units of", margin) : "onto", path, drawn.x, drawn.y,
                            drawn.width, drawn.height));
}

}  // namespace drive
