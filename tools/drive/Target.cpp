#include "tools/drive/Target.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "engine/gui/Gui.h"
#include "tools/drive/Sight.h"
#include "ui/menus/MenuMgr.h"

namespace drive {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr double kSecondsToShow = 5;
constexpr double kSecondsToRest = 2;
/// How much longer a screen that is still writing a text out, letter by letter, is given, a second at a time, to show
/// what comes with the text's end: a long line, or one in a language longer than English, takes more than the wait.
constexpr double kSecondsToWriteOut = 30;

/// Whether a text of the screen grew since `before`, as one that is being written out does; `before` is then now.
bool writingOut(std::vector<std::string>& before) {
  std::vector<std::string> now = drawnTexts();
  const bool grew = std::ranges::any_of(now, [&](const std::string& text) {
    return std::ranges::any_of(before, [&](const std::string& earlier) {
      return !earlier.empty() && earlier.size() < text.size() && text.starts_with(earlier);
    });
  });
  before = std::move(now);
  return grew;
}

/// Keeps only the texts that pass, if any does.
void prefer(std::vector<SeenText>& texts, const std::function<bool(const SeenText&)>& passes) {
  if (std::any_of(texts.begin(), texts.end(), passes)) std::erase_if(texts, std::not_fn(passes));
}

std::vector<SeenText> bestMatches(const std::string& text, bool inFront = false) {
  std::vector<SeenText> texts = visibleTexts(text);
  if (inFront) std::erase_if(texts, [](const SeenText& seen) { return seen.dimmed; });
  prefer(texts, [](const SeenText& seen) { return !seen.dimmed; });
  prefer(texts, [&](const SeenText& seen) { return seen.whole; });
  return texts;
}

std::map<std::string, Vec2>& notedPlaces() {
  static std::map<std::string, Vec2> places;
  return places;
}

/// The place that a name such as "seen53,29" tells, as seen on the screen; nothing for any other name. Random play
/// names so the places that it touches where no point of the design screen lands, and a step cut from its game then
/// replays without the step before it that would have noted the place.
std::optional<Vec2> placeNamed(std::string_view name) {
  constexpr std::string_view kSeen = "seen";
  if (!name.starts_with(kSeen)) return std::nullopt;
  const char* const end = name.data() + name.size();
  int x = 0, y = 0;
  const auto [comma, xError] = std::from_chars(name.data() + kSeen.size(), end, x);
  if (xError != std::errc() || comma == end || *comma != ',') return std::nullopt;
  const auto [last, yError] = std::from_chars(comma + 1, end, y);
  if (yError != std::errc() || last != end) return std::nullopt;
  return Vec2(x, y);
}

/// "45%" as 0.45; nothing for a word that is not a share.
std::optional<float> readShare(std::string_view word) {
  if (!word.ends_with('%')) return std::nullopt;
  float percent = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size() - 1, percent);
  if (error != std::errc() || end != word.data() + word.size() - 1 || percent < 0 || percent > 100) return std::nullopt;
  return percent / 100;
}

std::size_t readOrdinal(std::string_view word) {
  std::size_t number = 0;
  const std::string_view suffix(std::from_chars(word.begin(), word.end(), number).ptr, word.end());
  return suffix == "st" || suffix == "nd" || suffix == "rd" || suffix == "th" ? number : 0;
}

/// Distance down the screen counts for more, so that a row's own button is nearer than the next row's.
float distanceInRows(const Rect& a, const Rect& b) {
  const Vec2 gap = glm::abs(a.center() - b.center());
  return gap.x + 3 * gap.y;
}

/// The area of the smallest drawn widget, such as a row or a card, that holds the middles of both; infinite if none.
float sharedHolder(const std::vector<Rect>& drawn, const Rect& a, const Rect& b) {
  float smallest = std::numeric_limits<float>::infinity();
  for (const Rect& holder : drawn)
    if (holder.contains(a.center()) && holder.contains(b.center()))
      smallest = std::min(smallest, holder.width * holder.height);
  return smallest;
}

}  // namespace

Target::Target(const Step& step, std::size_t& next) : kind_(Kind::Path), name_(step.word(next)) {
  if (step.isNumber(next)) {
    kind_ = Kind::Point;
    point_ = {step.number(next), step.number(next + 1)};
    ++next;
  } else if (step.quoted(next)) {
    kind_ = Kind::Text;
  } else if (name_ == "picture") {
    kind_ = Kind::Picture;
    name_ = step.word(++next);
  } else if (name_ == "noted") {
    kind_ = Kind::Noted;
    name_ = step.word(++next);
    if (const auto noted = notedPlaces().find(name_); noted != notedPlaces().end())
      point_ = noted->second;
    else if (const auto seen = placeNamed(name_))
      point_ = *seen;
    else
      throw UsageFailure(fmt::format("no step noted a place as '{}'", name_));
    ++next;
    return;
  }
  if (++next >= step.size() || step.quoted(next)) return;
  if (step.word(next) == "near") {
    near_ = step.word(next + 1);
    next += 2;
  } else if (step.word(next) == "under") {
    under_ = step.word(next + 1);
    next += 2;
  } else if ((ordinal_ = readOrdinal(step.word(next)))) {
    ++next;
  }
  if (next + 1 < step.size() && !step.quoted(next) && step.word(next) == "in" && step.word(next + 1) == "front") {
    if (kind_ != Kind::Text) throw UsageFailure("only a text is looked for in front");
    inFront_ = true;
    next += 2;
  }
  if (next < step.size() && !step.quoted(next) && step.word(next) == "low") {
    low_ = true;
    ++next;
  } else if (next < step.size() && !step.quoted(next) && step.word(next) == "at") {
    if (kind_ == Kind::Point) throw UsageFailure("a point has no place to take a share of");
    const std::optional<float> across = next + 1 < step.size() ? readShare(step.word(next + 1)) : std::nullopt;
    const std::optional<float> down = next + 2 < step.size() ? readShare(step.word(next + 2)) : std::nullopt;
    if (!across || !down) throw UsageFailure("'at' takes two shares, across and down, such as 'at 45% 75%'");
    share_ = Vec2(*across, *down);
    next += 3;
  }
}

void Target::note(const std::string& name, Vec2 place) { notedPlaces()[name] = place; }

std::vector<Rect> Target::candidates() const {
  std::vector<Rect> places;
  switch (kind_) {
    case Kind::Point: {
      const Vec2 point = onScreen(point_);
      return {Rect(point.x, point.y, 0, 0)};
    }
    case Kind::Noted:
      return {Rect(point_.x, point_.y, 0, 0)};
    case Kind::Picture:
      return visiblePictures(name_);
    case Kind::Path:
      return findWidgets(name_);
    case Kind::Text:
      for (const SeenText& seen : bestMatches(name_, inFront_)) places.push_back(seen.place);
      break;
  }
  return places;
}

std::optional<Vec2> Target::find() const {
  const std::optional<Rect> place = findPlace();
  if (place && share_) return Vec2(place->x + share_->x * place->width, place->y + share_->y * place->height);
  if (!place || !low_) return place ? std::optional(place->center()) : std::nullopt;
  // A few units as seen, whichever way the screen stretches the design: the narrower scale of the two counts.
  constexpr float kAboveEdge = 3;
  const Vec2 unit = toPixels(Vec2(1));
  return Vec2(place->center().x, place->yMax() - kAboveEdge * std::min(unit.x, unit.y) / unit.y);
}

std::optional<Rect> Target::findPlace() const {
  std::vector<Rect> places = candidates();
  if (places.empty() || ordinal_ > places.size()) return std::nullopt;
  if (ordinal_ > 0) {
    const auto readingOrder = [](const Rect& r) { return std::pair(std::round(r.center().y), r.x); };
    std::sort(places.begin(), places.end(), [&](auto& a, auto& b) { return readingOrder(a) < readingOrder(b); });
    return places[ordinal_ - 1];
  }
  if (!under_.empty()) {
    // A column's cell: below the heading, and across some of its width. The nearest one down wins.
    const std::vector<SeenText> headings = bestMatches(under_);
    if (headings.empty()) return std::nullopt;
    const Rect heading = headings.back().place;
    std::erase_if(places, [&](const Rect& place) {
      return place.center().y <= heading.y + heading.height || place.x >= heading.x + heading.width ||
             heading.x >= place.x + place.width;
    });
    if (places.empty()) return std::nullopt;
    return *std::min_element(places.begin(), places.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
  }
  // A text in front is drawn last; of the widgets a path reaches, the first found is the one it always meant.
  if (near_.empty()) return kind_ == Kind::Path ? places.front() : places.back();
  const std::vector<SeenText> anchors = bestMatches(near_);
  if (anchors.empty()) return std::nullopt;
  // The candidate in the anchor's own row or card comes first, and then the nearest.
  const Rect anchor = anchors.back().place;
  const std::vector<Rect> drawn = drawnPlaces();
  const auto rank = [&](const Rect& place) {
    return std::pair(sharedHolder(drawn, place, anchor), distanceInRows(place, anchor));
  };
  const auto nearer = [&](const Rect& a, const Rect& b) { return rank(a) < rank(b); };
  return *std::min_element(places.begin(), places.end(), nearer);
}

bool Target::dimmed() const {
  if (kind_ != Kind::Text) return false;
  const std::vector<SeenText> texts = bestMatches(name_, inFront_);
  return !texts.empty() && texts.back().dimmed;
}

Vec2 Target::await(Driver& driver) const {
  const auto found = [this] { return find().has_value(); };
  if (driver.runUntil(found, kSecondsToShow)) return *find();
  std::vector<std::string> texts = drawnTexts();
  for (double spent = 0; spent < kSecondsToWriteOut; ++spent)
    if (driver.runUntil(found, 1))
      return *find();
    else if (!writingOut(texts))
      break;
  std::string message = fmt::format("\"{}\" is not on screen", name_);
  if (!near_.empty()) message += fmt::format(" near \"{}\"", near_);
  if (!under_.empty()) message += fmt::format(" under \"{}\"", under_);
  if (ordinal_ > 0) message += fmt::format(" {} times", ordinal_);
  if (inFront_) message += " in front";
  if (kind_ == Kind::Path) {
    message += "; these widgets are:";
    for (const SeenWidget& widget : visibleWidgets()) message += " " + widget.path;
  }
  throw Failure(message);
}

Vec2 Target::awaitReachable(Driver& driver) const {
  // A player's tap on a screen that has just come up, or in the place that he has just tapped, waits, as his finger
  // would, for the moment in which a touch is taken for the second tap of a double tap.
  const auto tapsLand = [](Vec2 point) {
    return (!vellgard::MenuMgr::exists() || !vellgard::MenuMgr::Instance().GuardsTapThrough()) &&
           !engine::Gui::guardsPressAt(toPixels(point));
  };
  std::optional<Vec2> last = await(driver);
  if (kind_ == Kind::Point || kind_ == Kind::Noted) {
    const Vec2 point = *last;
    if (!tapsLand(point)) driver.runUntil([&] { return tapsLand(point); }, kSecondsToRest);
    return point;
  }
  driver.frame();
  const auto atRest = [&] {
    const std::optional<Vec2> before = std::exchange(last, find());
    return before == last && !dimmed() && (!last || tapsLand(*last));
  };
  driver.runUntil(atRest, kSecondsToRest);
  return await(driver);
}

}  // namespace drive
