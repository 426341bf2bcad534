#include "ui/widgets/ImageNumber.h"

namespace vellgard {
namespace {

bool isBetween(char character, char first, char last) { return character >= first && character <= last; }

/// The frame and size of a small character, standing at the origin; nothing for one that has no frame.
std::optional<Tile> smallCharacter(char character) {
  const auto sized = [](std::string name, int width, int height) {
    Tile tile(std::move(name));
    tile.rect = {0, 0, width, height};
    return tile;
  };
  if (isBetween(character, 'a', 'z'))
    return sized(fmt::format("p_{}2", character), 11, character == 'l' || character == 't' ? 18 : 13);
  if (isBetween(character, '0', '9')) return sized(fmt::format("p_{}", character), 9, 16);
  if (isBetween(character, 'A', 'Z')) return sized(fmt::format("P_{}", character), 14, 18);
  if (character == ' ') return sized({}, 10, 0);
  return std::nullopt;
}

/// Letters drawn as pictures keep their shape as one line, about its left end at its middle, as a line of text does:
/// on a screen wider than the design's each on its own would stand narrower in the middle of its cell, apart from
/// its neighbours.
GuiKeepsShape keptAsALine(float middle) { return GuiKeepsShape(Rect{-1, middle - 1, 2, 2}); }

}  // namespace

VG_DESCRIBE(ImageNumber) { VG_FIELDS(offset, numWidth, numHeigth); }
VG_DESCRIBE(TileCharacs) {}

void ImageNumber::reachAbove(float height) {
  rect.y -= height - above;
  rect.height += height - above;
  above = height;
}

void ImageNumber::Init(int num) {
  Clear();
  reachAbove(0);
  for (const char character : std::to_string(num)) {
    const Rect cell(float(Characters.size()) * offset, 0, numWidth, numHeigth);
    Characters.emplace_back(cell, Picture::load(fmt::format("g{}", character)));
  }
  // As wide as it is drawn, its letters as narrow as text's.
  rect.width = width = float(Characters.size()) * numWidth * Gui::letterWidth();
}

void ImageNumber::Init(std::string_view str) {
  constexpr float kWidthOfI = 14, kAdvanceOfI = 16, kSpaceShare = 0.4f;
  // The accented E is drawn in a taller cell, its accent above the line of the other letters.
  constexpr std::string_view kEAcute = "\xC3\xA9";
  constexpr float kAccentShare = 10.f / 40;
  Clear();
  // The box would cut off the accent above its top, so it reaches up over it.
  reachAbove(str.find(kEAcute) == std::string_view::npos ? 0 : kAccentShare * numHeigth);
  float x = 0;
  for (std::size_t at = 0; at < str.size(); ++at) {
    const char character = str[at];
    if (str.substr(at).starts_with(kEAcute)) {
      static const Picture accented = Picture::load("Textures/UI/Characters/e_acute");
      Characters.emplace_back(Rect(x, 0, numWidth, numHeigth + above), accented);
      x += offset;
      ++at;
      continue;
    }
    if (isBetween(character, 'a', 'z'))
      Characters.emplace_back(Rect(x, above, character == 'i' ? kWidthOfI : numWidth, numHeigth),
                              ImageNumberHelper::imageNumberTexs()[character - 'a']);
    if (character == 'i')
      x += kAdvanceOfI;
    else
      x += character == ' ' ? kSpaceShare * offset : offset;
  }
  width = x * Gui::letterWidth();
}

void ImageNumber::Draw() {
  if (!visible || !IsPaint()) return;
  const WidgetGroup group(*this);
  const GuiKeepsShape line = keptAsALine(above + numHeigth / 2);
  for (const auto& [cell, picture] : Characters) Gui::picture(cell, picture);
}

const std::vector<Picture>& ImageNumberHelper::imageNumberTexs() {
  static const auto pictures = [] {
    std::vector<Picture> loaded;
    for (char letter = 'a'; letter <= 'z'; ++letter)
      loaded.push_back(Picture::load(fmt::format("Textures/UI/Characters/{}", letter)));
    for (int digit = 0; digit <= 9; ++digit)
      loaded.push_back(Picture::load(fmt::format("Textures/UI/Characters/p{}", digit)));
    return loaded;
  }();
  return pictures;
}

void TileCharacs::Init(std::string_view str) {
  constexpr float kBaseLine = 18;
  if (str.empty()) return;
  Clear();
  for (const char character : str) {
    auto tile = smallCharacter(character);
    if (!tile) continue;
    tile->rect.x = tiles.empty() ? 0 : tiles.back().rect.xMax();
    tile->rect.y = kBaseLine - tile->rect.height;
    tiles.push_back(std::move(*tile));
  }
}

void TileCharacs::Draw() {
  if (!visible || !IsPaint()) return;
  const WidgetGroup group(*this);
  constexpr float kMiddle = 9;
  const GuiKeepsShape line = keptAsALine(kMiddle);
  for (const Tile& tile : tiles) tile.Draw();
}

}  // namespace vellgard
