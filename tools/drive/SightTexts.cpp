#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <ranges>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Grounds.h"
#include "engine/render/Polygon.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"
#include "tools/drive/Sight.h"

namespace drive {
namespace {

using namespace engine;

constexpr Vec2 kDesignSize{640, 960};
/// Shares of the light that must get through for a thing to be seen at all, and to be seen clearly.
constexpr float kHiddenBelow = 0.1f;
constexpr float kDimmedBelow = 0.7f;

/// Where along a nine-sliced picture, from 0 to 1, a point of its rectangle falls.
float throughSlices(float share, float length, float natural, float before, float after) {
  const float at = share * length;
  if (at < before) return at / natural;
  if (at > length - after) return 1 - (length - at) / natural;
  return (before + (at - before) / std::max(length - before - after, 1.f) * (natural - before - after)) / natural;
}

/// The opacity of each texel of the textures looked through so far. The driver keeps them, not the textures: one that
/// the game keeps for the run, such as a large sheet, would otherwise hold its plane for good, megabytes that a
/// weighing of the heap would count as the game's.
struct Plane {
  std::weak_ptr<const Texture> texture;
  std::vector<std::uint8_t> alpha;
};
std::map<const Texture*, Plane>& planes() {
  static std::map<const Texture*, Plane> kept;
  return kept;
}

float alphaOf(const std::shared_ptr<Texture>& texture, Vec2 uv) {
  auto found = planes().find(texture.get());
  // A texture freed since, whose place another now takes, is read anew.
  if (found == planes().end() || found->second.texture.lock() != texture) {
    std::erase_if(planes(), [](const auto& entry) { return entry.second.texture.expired(); });
    found = planes().insert_or_assign(texture.get(), Plane{texture, texture->alphaPlane()}).first;
  }
  const int column = std::clamp(saturate<int>(uv.x * texture->width()), 0, texture->width() - 1);
  const int row = std::clamp(saturate<int>(uv.y * texture->height()), 0, texture->height() - 1);
  return static_cast<float>(found->second.alpha[std::size_t(row) * texture->width() + column]) / 255;
}

float opacityAt(const DrawList::Command& command, Vec2 pixel) {
  const auto* shape = std::get_if<DrawList::PictureShape>(&command.shape);
  if (!shape || shape->paint.effect == Effect::Additive) return 0;
  const auto& [picture, rect, paint] = *shape;
  Vec2 share = (command.transform.inverse()(pixel) - rect.position()) / rect.size();
  if (!Rect(0, 0, 1, 1).contains(share) || !DrawList::current().clips()[command.clip].contains(pixel)) return 0;
  const float alpha = std::min(paint.color.a, 1.f);
  if (!picture.texture()) return alpha;

  const Insets border = paint.border.value_or(picture.border());
  share = {throughSlices(share.x, std::abs(rect.width), picture.width(), border.left, border.right),
           throughSlices(share.y, std::abs(rect.height), picture.height(), border.top, border.bottom)};
  const Vec2 uv = picture.uv().position() + (paint.part.position() + share * paint.part.size()) * picture.uv().size();
  return alpha * alphaOf(picture.texture(), uv);
}

struct Exposure {
  Rect place;
  float light;
};

/// How much of what a command draws in `drawn`, in pixels, is left by its clip, and how well its middle shows through
/// what follows.
Exposure exposureIn(std::size_t index, const Rect& drawn) {
  const DrawList& list = DrawList::current();
  const DrawList::Command& command = list.commands()[index];
  const Rect pixels = polygon::intersection(list.clips()[command.clip].box, drawn);
  float light = pixels.width > 0 && pixels.height > 0 ? 1 : 0;
  for (std::size_t above = index + 1; above < list.commands().size() && light >= kHiddenBelow; ++above)
    light *= 1 - opacityAt(list.commands()[above], pixels.center());
  const Vec2 scale = kDesignSize / Screen::size();
  return {{pixels.x * scale.x, pixels.y * scale.y, pixels.width * scale.x, pixels.height * scale.y}, light};
}

/// The same of a command's rectangle.
Exposure exposureOf(std::size_t index, const Rect& rect) {
  return exposureIn(index, DrawList::current().commands()[index].transform.bounds(rect));
}

/// The same of a text's letters, where they are drawn.
Exposure exposureOf(std::size_t index, const DrawList::TextShape& shape) {
  return exposureIn(index, shape.drawnBounds(DrawList::current().commands()[index].transform));
}

/// The number of commands up to the last picture that fills most of the screen and hides what lies in its middle. A
/// frame that a tall pop-up draws over its own body, such as the march's, is as large but clear inside.
std::size_t commandsCovered() {
  constexpr float kMostOfScreen = 0.9f;
  const auto& commands = DrawList::current().commands();
  for (std::size_t count = commands.size(); count > 0; --count) {
    const auto* shape = std::get_if<DrawList::PictureShape>(&commands[count - 1].shape);
    if (!shape || shape->paint.color.a < kHiddenBelow) continue;
    const Rect bounds = commands[count - 1].transform.bounds(shape->rect);
    const Vec2 share = bounds.size() / Screen::size();
    if (share.x > kMostOfScreen && share.y > kMostOfScreen &&
        opacityAt(commands[count - 1], bounds.center()) >= kHiddenBelow)
      return count;
  }
  return 0;
}

bool isDigit(std::string_view text, std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; }

/// Whether a number goes on from the digit at `at`, in the given direction.
bool numberGoesOn(std::string_view text, std::size_t at, int direction) {
  const std::size_t next = at + direction;
  if (!isDigit(text, at) || next >= text.size()) return false;
  return isDigit(text, next) || ((text[next] == ',' || text[next] == '.') && isDigit(text, next + direction));
}

/// A space that keeps two words on one line reads, and is written in a journey, as a space.
std::string withPlainSpaces(std::string_view text) {
  std::string plain(text);
  for (std::size_t at = plain.find("\u00a0"); at != plain.npos; at = plain.find("\u00a0", at))
    plain.replace(at, 2, " ");
  return plain;
}

/// Whether a letter stands just before `at`, or at it: an ASCII one, or one of the accented Latin letters that
/// UTF-8 begins with 0xC3, as French writes them.
bool letterBefore(std::string_view text, std::size_t at) {
  if (at == 0) return false;
  const auto c = static_cast<unsigned char>(text[at - 1]);
  return std::isalpha(c) || (c >= 0x80 && c < 0xC0 && at >= 2 && static_cast<unsigned char>(text[at - 2]) == 0xC3);
}
bool letterAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return false;
  const auto c = static_cast<unsigned char>(text[at]);
  return std::isalpha(c) || c == 0xC3;
}

bool contains(std::string_view shown, std::string_view part, bool wholeWords = false) {
  if (part.empty()) return true;
  std::string plain;
  if (shown.find("\u00a0") != shown.npos) plain = withPlainSpaces(shown);
  const std::string_view text = plain.empty() ? shown : std::string_view(plain);
  const bool fromLetter = letterAt(part, 0), toLetter = letterBefore(part, part.size());
  for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) {
    if (numberGoesOn(text, at, -1) || numberGoesOn(text, at + part.size() - 1, 1)) continue;
    if (wholeWords && ((fromLetter && letterBefore(text, at)) || (toLetter && letterAt(text, at + part.size()))))
      continue;
    return true;
  }
  return false;
}

/// The colour in which most letters of the part are drawn, or of the whole text where the part is not found as it
/// stands; markup's colours as the game draws them.
Color mostInk(const DrawList::TextShape& shape, std::string_view part, std::optional<Color> ground) {
  const std::string& plain = shape.layout->plainText;
  const std::size_t from = part.empty() ? plain.npos : plain.find(part);
  const auto inPart = [&](std::uint32_t cluster) {
    return from == plain.npos || (cluster >= from && cluster < from + part.size());
  };
  std::vector<std::pair<Color, std::size_t>> counts;
  for (const TextLayout::Glyph& glyph : shape.layout->glyphs) {
    if (!inPart(glyph.cluster)) continue;
    const Color drawn = glyph.color ? markupInk(*glyph.color, shape.paint.color, ground) : shape.paint.color;
    const auto known = std::ranges::find(counts, drawn, &std::pair<Color, std::size_t>::first);
    if (known == counts.end())
      counts.emplace_back(drawn, 1);
    else
      ++known->second;
  }
  const auto most = std::ranges::max_element(counts, {}, &std::pair<Color, std::size_t>::second);
  return most == counts.end() ? shape.paint.color : most->first;
}

}  // namespace

std::vector<std::string> picturesUnder(std::string_view part) {
  std::vector<std::string> crossing;
  const auto& commands = DrawList::current().commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const auto* text = std::get_if<DrawList::TextShape>(&commands[i].shape);
    if (!text || !contains(text->layout->plainText, part)) continue;
    const Rect bounds = text->drawnBounds(commands[i].transform);
    // Down from the letters: a picture that is as opaque under all of them as under their middle is a ground, and lets
    // through what it does not hide; one whose edge runs through them is in their way while any of it can be seen.
    constexpr float kEven = 0.5f;
    float light = 1;
    for (std::size_t below = i; below-- > 0 && light >= kHiddenBelow;) {
      const auto* shape = std::get_if<DrawList::PictureShape>(&commands[below].shape);
      if (!shape) continue;
      float least = 1, most = 0;
      for (const float x : {0.1f, 0.5f, 0.9f})
        for (const float y : {0.2f, 0.5f, 0.8f}) {
          const float opacity = opacityAt(commands[below], {bounds.x + x * bounds.width, bounds.y + y * bounds.height});
          least = std::min(least, opacity);
          most = std::max(most, opacity);
        }
      if (most - least < kEven)
        light *= 1 - opacityAt(commands[below], bounds.center());
      else
        crossing.push_back(shape->picture ? shape->picture.name() : "a plain fill");
    }
  }
  return crossing;
}

Vec2 toPixels(Vec2 designPoint) { return designPoint * Screen::size() / kDesignSize; }

namespace {

/// How a text that the game drew answers to what a journey looks for.
struct Match {
  bool found = false;
  std::string_view part;  ///< Of the text's own words; empty where only its English has it.
  bool whole = false;
};

Match matchOf(const std::string& plain, std::string_view wanted, const std::vector<std::string>& forms) {
  // What a journey names in English is found anywhere, as a part of a word too; another language's form of it only as
  // whole words, so that the French "Aide" of "Help" is not found in "Aidez-moi".
  const auto form = std::ranges::find_if(
      forms, [&](const std::string& candidate) { return contains(plain, candidate, &candidate != forms.data()); });
  // Found only in what the text says in English, the part is all of it.
  const std::vector<std::string>& english = englishForms(plain);
  const bool inEnglish = form == forms.end() &&
                         std::ranges::any_of(english, [&](const std::string& said) { return contains(said, wanted); });
  if (form == forms.end() && !inEnglish) return {};
  return {true, inEnglish ? std::string_view() : std::string_view(*form),
          std::ranges::find(forms, plain) != forms.end() || std::ranges::find(english, wanted) != english.end()};
}

/// Points inside the first and the last letter of each of the text's lines, in pixels.
std::vector<Vec2> lineEnds(const DrawList::Command& command, const DrawList::TextShape& shape) {
  // A letter's body lies above its baseline, up to about a third of its size, and begins a little after its origin:
  // each end is looked at near the top of the body and just above the baseline, so that a picture that hides the lower
  // half of a line is found as well as one over the heads of its letters.
  constexpr float kInto = 0.25f;
  constexpr std::array kUp{0.35f, 0.1f};
  std::vector<Vec2> points;
  const auto& glyphs = shape.layout->glyphs;
  const auto blank = [&](const TextLayout::Glyph& glyph) {
    const std::string& plain = shape.layout->plainText;
    return glyph.cluster >= plain.size() || std::isspace(static_cast<unsigned char>(plain[glyph.cluster])) ||
           plain.compare(glyph.cluster, 2, "\u00a0") == 0;
  };
  for (std::size_t begin = 0; begin < glyphs.size();) {
    std::size_t end = begin + 1;
    while (end < glyphs.size() && glyphs[end].position.y == glyphs[begin].position.y) ++end;
    const auto line = std::span(glyphs).subspan(begin, end - begin);
    const auto first = std::ranges::find_if_not(line, blank);
    const auto last = std::ranges::find_if_not(line | std::views::reverse, blank);
    if (first != line.end())
      for (const TextLayout::Glyph* glyph : {&*first, &*last})
        for (const float up : kUp) {
          const Vec2 inside = shape.origin + glyph->position + Vec2{kInto, -up} * glyph->size;
          points.push_back(shape.drawnAt(command.transform, inside, std::size_t(glyph - glyphs.data())));
        }
    begin = end;
  }
  return points;
}

/// Whether a line of the text ends, drawn, so far short of its box that the first word of the next line, with the
/// blank before it, would have fitted on it. Lines that end at a line break are not looked at.
bool wrapsEarly(const DrawList::TextShape& shape) {
  const TextLayout& layout = *shape.layout;
  const auto& lines = layout.lines;
  if (lines.size() < 2 || layout.box.x >= TextLayout::kUnbounded) return false;
  // How much narrower than laid out the lines are drawn, along them.
  const float along = shape.squeeze.x / layout.letterWidth;
  // The layout's own measures hold a little slack.
  constexpr float kSlack = 1;
  const std::string& plain = layout.plainText;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::size_t first = lines[i].glyphsEnd, end = lines[i + 1].glyphsEnd;
    if (first >= end || first >= layout.glyphs.size()) continue;
    const TextLayout::Glyph& start = layout.glyphs[first];
    const std::size_t from = first > 0 ? layout.glyphs[first - 1].cluster : 0;
    if (plain.find('\n', from) < start.cluster) continue;
    // The first word runs to the glyph after the first blank, blank and all; a line of one word is all of it.
    float word = lines[i + 1].width + layout.size / 4;
    for (std::size_t g = first + 1; g < end; ++g)
      if (const std::uint32_t at = layout.glyphs[g].cluster; at > 0 && at <= plain.size() && plain[at - 1] == ' ') {
        word = layout.glyphs[g].position.x - start.position.x;
        break;
      }
    if ((lines[i].width + word) * along < layout.box.x - kSlack) return true;
  }
  return false;
}

}  // namespace

std::vector<SeenText> visibleTexts(std::string_view wanted) {
  std::vector<SeenText> seen;
  const std::vector<std::string> forms = spokenForms(wanted);
  const auto& commands = DrawList::current().commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const auto* shape = std::get_if<DrawList::TextShape>(&commands[i].shape);
    if (!shape) continue;
    const Match match = matchOf(shape->layout->plainText, wanted, forms);
    if (!match.found) continue;
    const auto [place, light] = exposureOf(i, *shape);
    const Affine& transform = commands[i].transform;
    const float across = glm::length(transform.xAxis * shape->squeeze);
    const float stretch = across > 0 ? glm::length(transform.yAxis * shape->squeeze) / across : 1;
    if (light * shape->paint.tint.a >= kHiddenBelow)
      seen.push_back({shape->layout->plainText, place, light < kDimmedBelow,
                      mostInk(*shape, match.part, Grounds::underLetters(DrawList::current(), i)) * shape->paint.tint,
                      match.whole, stretch, shape->layout->cut, shape->layout->size, wrapsEarly(*shape)});
  }
  return seen;
}

std::vector<std::vector<std::pair<float, float>>> piecesAcross(const std::vector<std::vector<std::string>>& pieces) {
  std::vector<std::vector<std::pair<float, float>>> found;
  const auto& commands = DrawList::current().commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const auto* shape = std::get_if<DrawList::TextShape>(&commands[i].shape);
    if (!shape || exposureOf(i, *shape).light * shape->paint.tint.a < kHiddenBelow) continue;
    const TextLayout& layout = *shape->layout;
    std::vector<std::pair<float, float>> spans;
    for (std::size_t from = 0; const std::vector<std::string>& forms : pieces) {
      // The piece as the game's language says it, where it stands first after the piece before.
      std::size_t at = std::string::npos, size = 0;
      for (const std::string& form : forms)
        if (const std::size_t found = form.empty() ? std::string::npos : layout.plainText.find(form, from); found < at)
          std::tie(at, size) = std::pair(found, form.size());
      if (at == std::string::npos) break;
      std::pair<float, float> span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
      for (const TextLayout::Glyph& glyph : layout.glyphs)
        if (glyph.cluster >= at && glyph.cluster < at + size)
          span = {std::min(span.first, glyph.position.x), std::max(span.second, glyph.position.x)};
      spans.push_back(span);
      from = at + size;
    }
    if (spans.size() == pieces.size()) found.push_back(std::move(spans));
  }
  return found;
}

std::vector<std::string> picturesOver(std::string_view wanted) {
  std::vector<std::string> covering;
  const std::vector<std::string> forms = spokenForms(wanted);
  const auto& commands = DrawList::current().commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const auto* shape = std::get_if<DrawList::TextShape>(&commands[i].shape);
    if (!shape || !matchOf(shape->layout->plainText, wanted, forms).found) continue;
    // Only a text that shows at all: one that a screen covers whole is not looked at.
    if (exposureOf(i, *shape).light * shape->paint.tint.a < kHiddenBelow) continue;
    for (const Vec2 point : lineEnds(commands[i], *shape)) {
      float light = 1;
      std::size_t densest = 0;
      float densestOpacity = 0;
      for (std::size_t above = i + 1; above < commands.size() && light >= kHiddenBelow; ++above) {
        const float opacity = opacityAt(commands[above], point);
        light *= 1 - opacity;
        if (opacity > densestOpacity) std::tie(densest, densestOpacity) = std::pair(above, opacity);
      }
      if (light >= kHiddenBelow) continue;
      const auto& picture = std::get<DrawList::PictureShape>(commands[densest].shape).picture;
      covering.push_back(picture ? picture.name() : "a plain fill");
    }
  }
  return covering;
}

namespace {

/// Whether a picture whose middle is hidden still shows along its edges, as a backdrop does around the portrait that
/// stands on it: a point a little inside the middle of any side lets enough light through.
bool showsAtRim(std::size_t index, const Rect& rect) {
  constexpr float kInside = 0.05f;
  const DrawList& list = DrawList::current();
  const DrawList::Command& command = list.commands()[index];
  const Rect drawn = polygon::intersection(list.clips()[command.clip].box, command.transform.bounds(rect));
  if (drawn.width <= 0 || drawn.height <= 0) return false;
  const Vec2 middle = drawn.center(), inset = drawn.size() * (0.5f - kInside);
  for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
    const Vec2 point = middle + side * inset;
    float light = 1;
    for (std::size_t above = index + 1; above < list.commands().size() && light >= kHiddenBelow; ++above)
      light *= 1 - opacityAt(list.commands()[above], point);
    if (light >= kHiddenBelow) return true;
  }
  return false;
}

/// Calls `seen` with each drawing of the picture that shows, and where it shows.
void forEachShowing(std::string_view name,
                    const std::function<void(const DrawList::Command&, const DrawList::PictureShape&, Rect)>& seen) {
  const Picture wanted = Picture::find(name);
  const auto& commands = DrawList::current().commands();
  for (std::size_t i = 0; wanted && i < commands.size(); ++i) {
    const auto* shape = std::get_if<DrawList::PictureShape>(&commands[i].shape);
    if (!shape || shape->picture.texture() != wanted.texture() || shape->picture.uv() != wanted.uv()) continue;
    if (const auto [place, light] = exposureOf(i, shape->rect); light >= kHiddenBelow || showsAtRim(i, shape->rect))
      seen(commands[i], *shape, place);
  }
}

}  // namespace

std::vector<Rect> visiblePictures(std::string_view name) {
  std::vector<Rect> places;
  forEachShowing(name,
                 [&](const DrawList::Command&, const DrawList::PictureShape&, Rect place) { places.push_back(place); });
  return places;
}

std::vector<float> pictureOpacities(std::string_view name) {
  std::vector<float> opacities;
  forEachShowing(name, [&](const DrawList::Command&, const DrawList::PictureShape& shape, Rect) {
    opacities.push_back(std::min(shape.paint.color.a, 1.f));
  });
  return opacities;
}

std::vector<float> pictureStretches(std::string_view name) {
  std::vector<float> stretches;
  forEachShowing(name, [&](const DrawList::Command& command, const DrawList::PictureShape& shape, Rect) {
    const Vec2 drawn =
        glm::abs(Vec2(glm::length(command.transform.xAxis), glm::length(command.transform.yAxis)) * shape.rect.size());
    // A picture cut to a part of it keeps the shape of that part.
    const Vec2 own = shape.picture.size() * shape.paint.part.size();
    stretches.push_back(drawn.x > 0 && own.y > 0 ? (drawn.y / drawn.x) / (own.y / own.x) : 1);
  });
  return stretches;
}

std::vector<float> pictureMagnifications(std::string_view name) {
  std::vector<float> magnifications;
  forEachShowing(name, [&](const DrawList::Command& command, const DrawList::PictureShape& shape, Rect) {
    const auto& texture = shape.picture.texture();
    if (!texture) return;
    const Vec2 texels = glm::abs(shape.picture.uv().size() * shape.paint.part.size() *
                                 Vec2(float(texture->width()), float(texture->height())));
    const Vec2 drawn = command.transform.bounds(shape.rect).size() * (kDesignSize / Screen::size());
    magnifications.push_back(texels.x > 0 && texels.y > 0 ? std::max(drawn.x / texels.x, drawn.y / texels.y) : 1);
  });
  return magnifications;
}

std::vector<Vec2> visibleControls() {
  const std::size_t covered = commandsCovered();
  std::vector<Vec2> points;
  for (const auto& [pixels, commandsBefore] : DrawList::current().controls())
    if (commandsBefore >= covered) points.push_back(pixels.center() * kDesignSize / Screen::size());
  return points;
}

std::vector<Vec2> frontTexts() {
  std::vector<Vec2> points;
  for (const auto& command : std::span(DrawList::current().commands()).subspan(commandsCovered()))
    if (const auto* shape = std::get_if<DrawList::TextShape>(&command.shape))
      points.push_back(command.transform(shape->layout->bounds.center() + shape->origin) * kDesignSize /
                       Screen::size());
  return points;
}

std::vector<std::string> drawnTexts() {
  std::vector<std::string> texts;
  for (const auto& command : DrawList::current().commands())
    if (const auto* shape = std::get_if<DrawList::TextShape>(&command.shape)) texts.push_back(shape->layout->plainText);
  return texts;
}

std::string describeScreen() {
  std::string lines;
  for (const SeenText& seen : visibleTexts()) {
    std::string text = seen.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    const Vec2 centre = seen.place.center();
    lines += fmt::format("    {:3.0f} {:3.0f}  \"{}\"{}\n", centre.x, centre.y, text, seen.dimmed ? " (dimmed)" : "");
  }
  return lines.empty() ? "  no text is on screen\n" : "  on screen:\n" + lines;
}

void forgetOpacities() { planes().clear(); }

}  // namespace drive
