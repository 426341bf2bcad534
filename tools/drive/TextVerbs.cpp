// What a journey checks of how a text shows: all of it, on one line, filling its box, lit, at its size, and what
// follows it.
#include <algorithm>
#include <functional>
#include <limits>
#include <regex>

#include "app/Datas.h"
#include "core/Text.h"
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

/// For each text of the step, waits until it shows and none of its showings has `fault`, which is then named.
void awaitEachTextWithout(Driver& driver, const Step& step, const std::function<bool(const SeenText&)>& fault,
                          std::string_view faultName) {
  awaitEachText(
      driver, step, kSecondsToGo * 5,
      [&](const std::vector<SeenText>& seen) { return !seen.empty() && std::none_of(seen.begin(), seen.end(), fault); },
      faultName);
}

/// Where a picture stands in the line of a text just after its last letter.
bool pictureFollows(const SeenText& words, const engine::Rect& picture) {
  constexpr float kGapAtMost = 16;
  const float gap = picture.x - words.place.xMax(), middle = words.place.center().y;
  return gap >= 0 && gap <= kGapAtMost && middle >= picture.y && middle <= picture.yMax();
}

/// Where a text stands in the line of another just after its last letter: as a word after the one before it, with a
/// blank between them at most, neither running into the other.
bool textFollows(const SeenText& before, const SeenText& after) {
  constexpr float kBlanksAtMost = 0.45f, kOverlapAtMost = 0.1f;
  const float gap = after.place.x - before.place.xMax(), middle = after.place.center().y;
  const float size = std::max(before.size, after.size);
  return gap >= -kOverlapAtMost * size && gap <= kBlanksAtMost * size && middle >= before.place.y &&
         middle <= before.place.yMax();
}

void followsPicture(Driver& driver, const std::string& name, const std::string& text) {
  std::string seen;
  const bool right = driver.runUntil(
      [&] {
        const auto texts = visibleTexts(text);
        const auto pictures = visiblePictures(name);
        if (texts.empty()) seen = fmt::format("is not seen, for \"{}\" is not on screen", text);
        if (pictures.empty()) seen = "is not on screen";
        if (texts.empty() || pictures.empty()) return false;
        for (const SeenText& words : texts)
          for (const engine::Rect& picture : pictures) {
            if (pictureFollows(words, picture)) return true;
            seen = fmt::format("stands at [{:.0f}, {:.0f}], and the text ends at [{:.0f}, {:.0f}]", picture.x,
                               picture.y, words.place.xMax(), words.place.center().y);
          }
        return false;
      },
      kSecondsToGo * 5);
  if (!right) throw Failure(fmt::format("picture {} {}", name, seen));
}

void followsText(Driver& driver, const std::string& text, const std::string& leader) {
  std::string seen;
  const bool right = driver.runUntil(
      [&] {
        const auto texts = visibleTexts(text), leaders = visibleTexts(leader);
        for (const auto& [list, name] : {std::pair(&texts, &text), std::pair(&leaders, &leader)})
          if (list->empty()) seen = fmt::format("is not seen, for \"{}\" is not on screen", *name);
        if (texts.empty() || leaders.empty()) return false;
        // Told of the pair that comes nearest.
        float nearest = std::numeric_limits<float>::max();
        for (const SeenText& before : leaders)
          for (const SeenText& after : texts) {
            if (textFollows(before, after)) return true;
            const engine::Vec2 end(before.place.xMax(), before.place.center().y);
            const engine::Vec2 start(after.place.x, after.place.center().y);
            if (const float apart = glm::length(start - end); apart < nearest) {
              nearest = apart;
              seen = fmt::format("begins at [{:.0f}, {:.0f}], and \"{}\" ends at [{:.0f}, {:.0f}]", start.x, start.y,
                                 before.text, end.x, end.y);
            }
          }
        return false;
      },
      kSecondsToGo * 5);
  if (!right) throw Failure(fmt::format("\"{}\" {}", text, seen));
}

}  // namespace

VG_VERB(follows,
        "follows picture NAME \"TEXT\", follows \"TEXT\" \"LEADER\": the picture, or the text that is or contains "
        "TEXT, stands in the line of the text that is or contains TEXT, or LEADER, just after its last letter, as a "
        "badge after its caption or a name after the words that lead to it") {
  if (step.size() == 3 && step.word(0) == "picture") return followsPicture(driver, step.word(1), step.word(2));
  if (step.size() != 2) throw UsageFailure("follows picture NAME \"TEXT\", or follows \"TEXT\" \"LEADER\"");
  followsText(driver, step.word(0), step.word(1));
}

namespace {

/// The pieces of a text of the game in its language, with the words given in its blanks, as the text has them one
/// after another: "{0}'s rally" gives the name and then "'s rally", and its French the words and then the name.
std::vector<std::vector<std::string>> piecesOfText(std::string_view key, const std::vector<std::string>& blanks) {
  const std::string text = vellgard::Datas::getArString(key);
  if (text == key) throw UsageFailure(fmt::format("order key: the game has no text {}", key));
  static const std::regex blank(R"(\{(\d+)\})");
  std::vector<std::vector<std::string>> pieces;
  const auto words = [&](std::string_view between) {
    if (const std::string_view piece = vellgard::Text::trim(between); !piece.empty())
      pieces.push_back({std::string(piece)});
  };
  std::size_t from = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), blank); it != std::sregex_iterator(); ++it) {
    words(std::string_view(text).substr(from, std::size_t(it->position()) - from));
    const std::size_t which = std::stoul((*it)[1].str());
    if (which >= blanks.size()) throw UsageFailure(fmt::format("order key: {} has a blank {{{}}}", key, which));
    // An empty blank is left out, as a figure that each language writes in its own way.
    if (!blanks[which].empty()) pieces.push_back({blanks[which]});
    from = std::size_t(it->position() + it->length());
  }
  words(std::string_view(text).substr(from));
  return pieces;
}

}  // namespace

VG_VERB(order,
        "order \"TEXT\"..., order key KEY \"BLANK\"...: a text on screen holds these, one after another as they are "
        "written, each as the game's language says it, and a reader sees them from left to right in the same order, "
        "each letter of one left of every letter of the next: the name, the brackets and the words of a title in their "
        "places, whatever script the name is written in; with key, the words of that text of the game, in the order "
        "that its language puts them around what fills its blanks, an empty one left out") {
  std::vector<std::vector<std::string>> pieces;
  if (step.size() >= 2 && !step.quoted(0) && step.word(0) == "key") {
    std::vector<std::string> blanks;
    for (std::size_t i = 2; i < step.size(); ++i) blanks.push_back(step.word(i));
    pieces = piecesOfText(step.word(1), blanks);
  } else {
    for (std::size_t i = 0; i < step.size(); ++i) pieces.push_back(spokenForms(step.word(i)));
  }
  if (pieces.size() < 2) throw UsageFailure("order \"TEXT\" \"TEXT\"..., or order key KEY \"BLANK\"...");
  const auto named = [&](std::size_t i) { return pieces[i].front(); };
  std::string seen = "no text on screen holds them one after another";
  const bool right = driver.runUntil(
      [&] {
        for (const auto& spans : piecesAcross(pieces)) {
          std::size_t i = 1;
          while (i < spans.size() && spans[i - 1].second < spans[i].first) ++i;
          if (i == spans.size()) return true;
          seen = fmt::format("\"{}\" reaches {:.0f} across its text, and \"{}\" begins at {:.0f}", named(i - 1),
                             spans[i - 1].second, named(i), spans[i].first);
        }
        return false;
      },
      kSecondsToGo * 5);
  if (!right) throw Failure(seen);
}

VG_VERB(fills,
        "fills \"TEXT\"...: each text that is or contains TEXT and wraps puts on each line as many words as its box "
        "has room for, as drawn: no line ends short of its box by the next line's first word") {
  awaitEachTextWithout(
      driver, step, [](const SeenText& t) { return t.wrapsEarly; }, "wrapped short of its box");
}

VG_VERB(whole,
        "whole \"TEXT\"...: each text that is or contains TEXT is on screen with all its letters, its end given up to "
        "no ellipsis") {
  awaitEachTextWithout(
      driver, step, [](const SeenText& t) { return t.cut; }, "cut short to fit its box");
}

VG_VERB(oneline,
        "oneline \"TEXT\"...: each text that is or contains TEXT is drawn on one line, none of its words broken onto "
        "a second, as a caption beside its figure") {
  // A second line makes a text's place taller than one line of its letters with the gap between lines.
  constexpr float kOneLineAtMost = 1.6f;
  awaitEachTextWithout(
      driver, step, [](const SeenText& t) { return t.size > 0 && t.place.height > t.size * kOneLineAtMost; },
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

VG_VERB(sized,
        "sized \"TEXT\" N: the text that is or contains TEXT is drawn with letters of N units at least, not shrunk "
        "to fit its box far below the size that its neighbours read at") {
  constexpr float kSlack = 0.25f;
  if (step.size() != 2) throw UsageFailure("sized takes a text and a size");
  const std::string& text = step.word(0);
  const float least = std::stof(step.word(1));
  std::vector<SeenText> seen;
  const auto largeEnough = [&](const SeenText& t) { return t.size >= least - kSlack; };
  if (driver.runUntil(
          [&] {
            seen = visibleTexts(text);
            return std::ranges::any_of(seen, largeEnough);
          },
          kSecondsToGo))
    return;
  if (seen.empty()) throw Failure(fmt::format("\"{}\" is not on screen", text));
  throw Failure(fmt::format("\"{}\" is drawn at {:.1f}, below {}", text, seen.front().size, least));
}

}  // namespace drive
