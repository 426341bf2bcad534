/*
 * Draws a label as a tile, a picture or text, over coloured layers if it has them. `Draw` sets up
 * rotation, kept shape and opacity, draws the layers and leaves the rest to `drawContent`, which
 * picks one kind of content. The shadow and mirrored labels reuse `drawContent` with their own
 * colour or transform, while the tip and the number label draw by themselves. Layers and content
 * share the member `tile`, and drawing either changes it.
 */
#include "ui/widgets/Label.h"

#include <algorithm>

#include "core/Text.h"
#include "gamedata/assets/TextureMgr.h"

namespace vellgard {
namespace {

const std::array<Picture, 10>& numberImgs() {
  static const auto digits = [] {
    std::array<Picture, 10> loaded;
    for (std::size_t digit = 0; digit < loaded.size(); ++digit)
      loaded[digit] = Picture::load(fmt::format("Textures/UI/icon/{}", digit));
    return loaded;
  }();
  return digits;
}

/// From shares measured from the bottom left to shares measured from the top left.
Rect fromBottom(const Rect& part) { return {part.x, 1 - part.yMax(), part.width, part.height}; }

}  // namespace

VG_DESCRIBE(Label) {
  VG_FIELDS(useTile, Mat, Col, maxChar, rotation, sourceRect, cover);
  description.field("frame", &Label::tile);
  // `frame` only fills the tile; `tile` also makes the label show it.
  description.key("tile", [](Label& label, const engine::Data& data, engine::Loader& loader) {
    engine::Codec<Tile>::read(label.tile, data, loader);
    label.useTile = true;
  });
}
VG_DESCRIBE(ShadowLabel) {}
VG_DESCRIBE(ReverseLabel) {}
VG_DESCRIBE(Tip) {}
VG_DESCRIBE(NumberLabel) {}

void Label::Init() {
  SimpleUIObj::Init();
  changedColor = {};
}

void Label::Draw() {
  if (!visible) return;
  NoteHeight();
  if (!IsPaint()) return;
  const auto keptAbout = keptBox();
  std::optional<GuiScope> restore;
  if (alphaEnable || rotateAngle != 0 || keptAbout) restore.emplace();
  applyRotationAndScaling();
  if (keptAbout) Gui::keepShapeAbout(*keptAbout);
  applyAlpha();
  if (m_bLabelWithColor) {
    m_showRect = scaledRect();
    drawLayer(changedColor.backName, rect);
    drawColorLayers();
  }
  prot_calcScreenRect();
  drawContent();
}

void Label::drawContent() {
  applyFont();
  // A UTF-8 text never has more UTF-16 units than bytes, so a short one is let through without
  // counting. The cut is written back to `txt` and stays.
  if (std::ssize(txt) > maxChar && Text::length(txt) > maxChar) txt = Text::substring(txt, 0, maxChar);
  Gui::mark(this, rect);
  if (useTile && tile.hasSprite()) {
    // An empty label first, for the style's own background; the tile is then fitted inside the
    // padding, and `txt` is not drawn.
    Gui::label(rect, {}, mystyle);
    tile.rect = mystyle.padding.shrink(rect);
    if (Mat) return tile.Draw(tile.rect, *Mat, Col);
    return tile.Draw();
  }
  if (Mat) return DrawTexReal(rect, Background(), *Mat, Col);
  if (cover && image && txt.empty() && image.width() > 0 && image.height() > 0 && rect.width > 0 && rect.height > 0) {
    // The middle of the picture, cut to the label's proportions.
    return Gui::picture(rect, image, {.part = engine::coveringPart(rect.size(), image.size())});
  }
  drawLabelText(this, rect, {txt, image, tips}, mystyle);
}

// Scales about the centre: a 100 by 40 box at (0, 0) with a `texScale` of 0.8 gives 80 by 32 at
// (10, 4).
Rect Label::scaledRect() const {
  const Vec2 size = rect.size() * changedColor.texScale;
  const Vec2 corner = rect.center() - size / 2.f;
  return {corner.x, corner.y, size.x, size.y};
}

void Label::drawLayer(const std::string& frameName, const Rect& area, Color color) {
  tile.JewelName = frameName;
  tile.DrawJewel(area, color);
}

void Label::drawColorLayers() {
  drawLayer(changedColor.backTexName, m_showRect, changedColor.backColor);
  drawLayer(changedColor.middleTexName, m_showRect, changedColor.middleColor);
  drawLayer(changedColor.frontTexName, m_showRect, changedColor.frontColor);
}

void Label::SetTileName(std::string name) {
  tile.setName(std::move(name));
  useTile = true;
}

// Keeps the right edge where it is. With that edge at 300 and a caption at 10 that is 50 wide, the
// label starts at 68 and is 232 wide; a caption reaching past the edge leaves a width of 0, not a
// negative one.
void Label::FollowText(Label& caption) {
  // About a space of the caption's letters apart.
  constexpr float kGap = 8;
  const float right = rect.x + rect.width;
  rect.x = std::min(caption.rect.x + caption.GetWidth() + kGap, right);
  rect.width = right - rect.x;
}

void Label::SetRectWHFromTile() {
  if (!useTile || !tile.picture()) return;
  rect.width = tile.picture().width();
  rect.height = tile.picture().height();
}

void Label::SetColorableLabel(ColorStruct layers) {
  changedColor = std::move(layers);
  // Only the colour layers show: a picture that a list's row showed for another item must not stay over them.
  tile.setName({});
  tile.setSpt(changedColor.spt);
  useTile = alphaEnable = m_bLabelWithColor = true;
}

void Label::setBackground(const std::string& picPath, TextureType textureType) {
  SetBackground(TextureMgr::instance().LoadTexture(picPath, textureType));
}

void Label::setBackground(const std::string& picPath, const std::string& texturePath) {
  SetBackground(TextureMgr::instance().LoadTexture(picPath, texturePath));
}

// `textureRect` is in pixels from the bottom of the picture. In one 100 high, a part at 10 that is
// 30 high ends at 40 and so starts 60 from the top. Returns -1 if nothing was drawn.
int Label::DrawTex(const Rect& des, const Picture& texture, const Rect& textureRect) {
  if (!visible || !IsPaint() || !texture || textureRect == EMPTY_RECT) return -1;
  const GuiScope restore;
  applyAlpha();
  const Rect source(textureRect.x, texture.height() - textureRect.yMax(), textureRect.width, textureRect.height);
  DrawTextureClipped(texture, source, des);
  return 1;
}

void Label::DrawTex(const Rect& des, const Picture& texture, engine::Effect mat, Color color) {
  const GuiScope restore;
  applyAlpha();
  DrawTexReal(des, texture, mat, color);
}

void Label::DrawTexReal(const Rect& des, const Picture& texture, engine::Effect mat, Color color) {
  if (visible && texture) Gui::picture(des, texture, {.color = unitColor(color), .effect = mat});
}

// Here `textureRect` is in shares of the picture, from the bottom. The tile's picture is
// preferred, yet `texture` must be given all the same.
int Label::Draw(const Rect& des, const Picture& texture, const Rect& textureRect) {
  if (!visible || !IsPaint() || !texture || textureRect == EMPTY_RECT) return -1;
  const GuiScope restore;
  applyAlpha();
  Gui::picture(des, tile.picture() ? tile.picture() : texture, {.part = fromBottom(textureRect)});
  return 0;
}

void ShadowLabel::Draw() {
  constexpr float kOpacity = 0.54f;
  if (!visible || !IsPaint()) return;
  prot_calcScreenRect();
  const GuiScope restore;
  // Multiplied by the opacity in force, so that a shadow fades with its surroundings: at 0.5 it is
  // drawn at 0.27.
  Gui::setColor(Color::black().withAlpha(kOpacity * Gui::color().a));
  drawContent();
}

void ReverseLabel::Draw() {
  if (!visible || !IsPaint()) return;
  const GuiScope restore;
  applyAlpha();
  Gui::transformAround(rect.center(), 0, {-1, 1});
  drawContent();
}

void Tip::Draw() {
  if (Gui::tooltip().empty()) return;
  Gui::label(rect, Gui::tooltip(), mystyle);
  // Cleared once drawn, so a tip stays only while something keeps setting it.
  Gui::setTooltip({});
}

void NumberLabel::Init() { numberImgs(); }

void NumberLabel::Draw() {
  if (visible && IsPaint()) drawText();
}

// Other characters leave a gap one cell wide: in "1,5" the 5 starts 37 from the label's left edge.
void NumberLabel::drawText() const {
  constexpr float kDigitSize = 16, kInset = 5;
  Rect cell(rect.x + kInset, rect.y + kInset, kDigitSize, kDigitSize);
  for (const char character : txt) {
    if (character >= '0' && character <= '9') Gui::picture(cell, numberImgs()[character - '0']);
    cell.x += kDigitSize;
  }
}

}  // namespace vellgard
