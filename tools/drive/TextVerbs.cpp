// What a journey checks of how a text shows: all of it, on one line, and lit.
#include <algorithm>
#include <functional>

#include "tools/drive/Journey.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

constexpr double kSecondsToGo = 1;

/// For each text of the step, looks again for `seconds` until the texts on screen that are or contain it pass `hold`;
/// when they never do, fails saying that the text is not on screen, or, when it is, that it is `otherwise`.
void awaitEachText(Driver& driver, const Step& step, double seconds,
                   const std::function<bool(const std::vector<SeenText>&)>& hold, std::string_view otherwise) {
  for (std::size_t i = 0; i < step.size(); ++i) {
    const std::string& text = step.word(i);
    std::vector<SeenText> seen;
    if (driver.runUntil(
            [&] {
              seen = visibleTexts(text);
              return hold(seen);
            },
            seconds))
      continue;
    throw Failure(fmt::format("\"{}\" is {}", text, seen.empty() ? "not on screen" : otherwise));
  }
}

}  // namespace

VG_VERB(whole,
        "whole \"TEXT\"...: each text that is or contains TEXT is on screen with all its letters, its end given up to "
        "no ellipsis") {
  awaitEachText(
      driver, step, kSecondsToGo * 5,
      [](const std::vector<SeenText>& seen) {
        return !seen.empty() && std::none_of(seen.begin(), seen.end(), [](const SeenText& t) { return t.cut; });
      },
      "cut short to fit its box");
}

VG_VERB(oneline,
        "oneline \"TEXT\"...: each text that is or contains TEXT is drawn on one line, none of its words broken onto "
        "a second, as a caption beside its figure") {
  // A second line makes a text's place taller than one line of its letters with the gap between lines.
  constexpr float kOneLineAtMost = 1.6f;
  awaitEachText(
      driver, step, kSecondsToGo * 5,
      [](const std::vector<SeenText>& seen) {
        return !seen.empty() && std::none_of(seen.begin(), seen.end(), [](const SeenText& t) {
          return t.size > 0 && t.place.height > t.size * kOneLineAtMost;
        });
      },
      "broken onto more lines than one");
}

VG_VERB(lit,
        "lit \"TEXT\"...: for each TEXT, a text that is or contains it shows with nothing translucent over it, as what "
        "a tutorial points at through its shade") {
  awaitEachText(
      driver, step, kSecondsToGo,
      [](const std::vector<SeenText>& seen) {
        return std::any_of(seen.begin(), seen.end(), [](const SeenText& text) { return !text.dimmed; });
      },
      "dimmed");
}

}  // namespace drive
