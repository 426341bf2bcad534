/*
 * Draws rows, pictures and paper backgrounds. A row draws its parts inside a group at its own
 * rectangle, while both papers repeat one piece down theirs. Their `Init` gets the piece and then
 * has `rectReseted` count the repeats; drawing uses that stored count, so `rectReseted` must run
 * again after the height changes.
 */
#include "ui/widgets/SimpleWidgets.h"

#include "gamedata/assets/TextureMgr.h"

namespace vellgard {
namespace {

// A height of 100 over pieces of 40 comes to 3.475, so 3 pieces. A piece without height gives 0,
// which also avoids dividing by zero.
int piecesToCover(float height, float pieceHeight) {
  return pieceHeight > 0 ? engine::saturate<int>((height - 1) / pieceHeight + 1) : 0;
}

}  // namespace

VG_DESCRIBE(SimpleListItem) {
  VG_FIELDS(title, icon, btnSelect, category);
  description.field("description", &Self::description);
}
VG_DESCRIBE(SimpleTexture2D) { description.field("picture", &Self::texture); }
VG_DESCRIBE(SimpleBottomPaper) {}
VG_DESCRIBE(BottomPaper) {}

void SimpleListItem::Draw() {
  const GuiGroup group(rect);
  title.Draw();
  icon.Draw();
  description.Draw();
  if (btnSelect) btnSelect->Draw();
}

Shared<SimpleListItem> SimpleListItem::Instantiate() const {
  auto item = makeShared<SimpleListItem>();
  item->Copy(*this);
  return item;
}

// `category`, `handlerDelegate` and `ID` are not carried over, so an item from `Instantiate`
// starts without them.
void SimpleListItem::Copy(const SimpleListItem& source) {
  title.Copy(source.title);
  icon.Copy(source.icon);
  description.Copy(source.description);
  // A source without a button leaves this item's button, if it has one, as it was.
  if (!source.btnSelect) return;
  if (!btnSelect) btnSelect.emplace();
  btnSelect->Copy(*source.btnSelect);
}

void SimpleTexture2D::Draw() {
  if (!cover) return Gui::picture(rect, texture);
  // The middle of the picture, cut to the shape that the box takes on this screen.
  Gui::picture(rect, texture, {.part = engine::coveringPart(Gui::toScreen(rect).size(), texture.size())});
}

void SimpleTexture2D::SetTexturePath(const std::string& key) {
  texture = TextureMgr::instance().LoadTextureByKey(key, TextureType::FTE);
  // If nothing was loaded, the rectangle keeps its old size.
  if (texture) rect = {rect.x, rect.y, texture.width(), texture.height()};
}

void SimpleTexture2D::setWH(int w, int h) {
  if (w > 0) rect.width = float(w);
  if (h > 0) rect.height = float(h);
}

void SimpleBottomPaper::Init() {
  bgStartY = 0;
  bgMiddleBodyPic = Picture::load("Textures/UI/decoration/ui_paper_bottom");
  rectReseted();
}

void SimpleBottomPaper::rectReseted() { repeatTimes = piecesToCover(rect.height, bgMiddleBodyPic.height()); }

void SimpleBottomPaper::Draw() {
  const GuiGroup group(rect);
  DrawMiddleBg(rect.width);
}

void SimpleBottomPaper::DrawMiddleBg(float width) const {
  const float height = bgMiddleBodyPic.height();
  for (int piece = 0; piece < repeatTimes; ++piece)
    Gui::picture({0, float(bgStartY) + float(piece) * height, width, height}, bgMiddleBodyPic);
}

void BottomPaper::Init() {
  bgStartY = 0;
  bgMiddleBodyPic.setName("ui_paper_bottom");
  const Vec2 size = bgMiddleBodyPic.picture().size();
  // The tile's rectangle supplies the piece height to `rectReseted` and `DrawMiddleBg`, so it is
  // set before the count.
  bgMiddleBodyPic.rect = {0, 0, size.x, size.y};
  rectReseted();
}

void BottomPaper::rectReseted() { repeatTimes = piecesToCover(rect.height, bgMiddleBodyPic.rect.height); }

void BottomPaper::Draw() {
  const GuiGroup group(rect);
  DrawMiddleBg(rect.width);
}

void BottomPaper::DrawMiddleBg(float width) const {
  const float height = bgMiddleBodyPic.rect.height;
  for (int piece = 0; piece < repeatTimes; ++piece) {
    // The last of several pieces moves up by 1 to overlap its neighbour: three pieces of 40 start
    // at 0, 40 and 79.
    const float overlap = piece > 0 && piece == repeatTimes - 1 ? 1 : 0;
    bgMiddleBodyPic.Draw({0, float(bgStartY) + float(piece) * height - overlap, width, height});
  }
}

}  // namespace vellgard
