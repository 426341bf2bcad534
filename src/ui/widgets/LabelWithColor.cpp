/*
 * Copies a jewel scheme's colours and frame names into the layer record inherited from `Label`,
 * then paints the layers over a back frame. `Draw` looks nothing up: `InitColor` or `showJewel`
 * must have filled the record before. A placeholder name wins over the layers until a jewel is
 * chosen again. `m_showRect` is worked out when the content is set, so give the label its place
 * first.
 */
#include "ui/widgets/LabelWithColor.h"

#include "gamedata/assets/TextureMgr.h"
#include "gear_views/JewelIconSchemeList.h"

namespace vellgard {

VG_DESCRIBE(LabelWithColor) { VG_FIELDS(schemeList); }

void LabelWithColor::Init(int iType) {
  Label::Init();
  useTile = true;
  auto& textures = TextureMgr::instance();
  tile.setSpt(iType == 1 ? textures.JewelSpt() : textures.JewelSptSmall());
  placeholder_.reset();
}

void LabelWithColor::showPlaceholder(std::string name) {
  placeholder_ = std::move(name);
  m_showRect = rect;
}

// The pointer is taken out of `list` before the move empties it into the holder. With an empty
// `list` there are no schemes, and `InitColor` then just removes the placeholder and leaves the
// layers as they were.
void LabelWithColor::UseSchemes(engine::templates::Held list) {
  schemeList = list ? list->get<JewelIconSchemeList>() : nullptr;
  schemesHeld_ = std::move(list);
}

void LabelWithColor::InitColor(int jewelCategory, int level) {
  placeholder_.reset();
  if (schemeList) showJewel(schemeList->GetSchema(jewelCategory, level));
}

void LabelWithColor::showJewel(const JewelIconScheme& scheme) {
  placeholder_.reset();
  changedColor.frontColor = scheme.frontColor;
  changedColor.middleColor = scheme.middleColor;
  changedColor.backColor = scheme.backColor;
  changedColor.frontTexName = scheme.iconNameFront();
  changedColor.middleTexName = scheme.iconNameMiddle();
  changedColor.backTexName = scheme.iconNameBack();
  changedColor.texScale = scheme.scale;
  changedColor.hasRune = scheme.hasRune();
  changedColor.runeName = scheme.iconNameRune();
  changedColor.hasElite = scheme.hasElite();
  changedColor.eliteName = scheme.iconNameElite();
  m_showRect = scaledRect();
}

void LabelWithColor::InitColorAddZoom(int jewelCategory, int level) {
  constexpr int kFirstBulkyCategory = 6;
  constexpr float kZoom = 0.8f;
  InitColor(jewelCategory, level);
  if (!schemeList || jewelCategory < kFirstBulkyCategory) return;
  const bool startsTier = level < 4 || (level >= 10 && level <= 12) || (level >= 19 && level <= 21);
  // For a label 100 wide at x 0 and a scale of 0.6, the rectangle is 48 wide and begins at 26.7
  // for the levels listed above, at 36.4 for others.
  const Vec2 corner = rect.position() + rect.size() * (1 - changedColor.texScale) / (startsTier ? 1.5f : 1.1f);
  const Vec2 size = rect.size() * changedColor.texScale * kZoom;
  m_showRect = {corner.x, corner.y, size.x, size.y};
}

void LabelWithColor::Draw() {
  if (!visible || !useTile || !tile.hasSprite() || !IsPaint()) return;
  Gui::mark(this, rect);
  if (placeholder_) return drawLayer(*placeholder_, rect);
  drawLayer(jewelBackName, rect);
  drawColorLayers();
  if (changedColor.hasRune) drawLayer(changedColor.runeName, m_showRect);
  if (changedColor.hasElite) drawLayer(changedColor.eliteName, m_showRect);
}

}  // namespace vellgard
