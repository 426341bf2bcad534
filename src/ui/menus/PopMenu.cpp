/*
 * Fits a framed sheet to its content and closes it by its button or by a tap outside. The methods
 * that shorten it note in `laid_` where each widget stood before they first moved it and measure
 * from there, so repeated fillings do not add up. `Init` puts those places back, and `resize`
 * refits the frame, the close button and the paper after each change of height.
 */
#include "ui/menus/PopMenu.h"

#include <algorithm>

#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

constexpr Rect kWholeScreen{0, 0, UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT};
constexpr float kCloseSize = 80;
constexpr float kCloseMargin = 8;
constexpr float kMaskAlpha = 0.5f;
/// Keeps the parchment's square corners behind the frame's round ones.
constexpr float kPaperInset = 7;

}  // namespace

VG_DESCRIBE(PopMenu) { VG_FIELDS(backLabel, frameLabel, mask, OutRectClose); }

void PopMenu::Init() {
  // An entry without a widget stands for the pop-up's own rectangle. This comes first because the
  // close button, the paper and the frame below are sized from `rect`. The entries are kept, so
  // the place first noted goes on serving later pushes.
  for (const Laid& one : laid_) (one.widget ? one.widget->rect : rect) = one.rect;
  Super::Init();
  if (btnClose) {
    btnClose->rect = {rect.width - kCloseSize - kCloseMargin, 0, kCloseSize, kCloseSize};
    // Undoes what `OnPop` did, or a pop-up that is pushed again could not be closed by its button.
    btnClose->SetDisabled(false);
    btnClose->OnClick = [] { MenuMgr::Instance().PopMenu(); };
  }
  if (!frameLabel.mystyle.normal.background)
    frameLabel.mystyle.normal.background = Picture::load("Textures/UI/decoration/popup1_transparent");
  if (!mask.mystyle.normal.background)
    mask.mystyle.normal.background = Picture::load("Textures/UI/background/square_black");
  mask.rect = kWholeScreen;
  bgStartY = 0;
  bgMiddleBodyPic.setName(bodyPicture);
  bgMiddleBodyPic.rect = {0, 0, rect.width, bgMiddleBodyPic.picture().height()};
  resetLayout();
}

void PopMenu::resetLayout() {
  backRect = frameLabel.rect = {0, 0, rect.width, rect.height};
  // An exact fit gets one strip more: 400 over a picture of 200 gives 3, and 500 gives 3 as well.
  repeatTimes = std::floor(rect.height / std::max(bgMiddleBodyPic.rect.height, 1.0f) + 1);
}

void PopMenu::resize(float width, float height) {
  if (width > 0) rect.width = width;
  rect.height = height;
  // Needs the new size, so it follows both assignments.
  center();
  if (btnClose) btnClose->rect.x = rect.width - btnClose->rect.width - kCloseMargin;
  resetLayout();
}

Rect PopMenu::laidOut(UIObject* widget) {
  // A widget's first call notes its present rectangle, so it must come before anything changes
  // that rectangle. The list holds plain pointers, so the widgets must live as long as the pop-up
  // uses it.
  for (const Laid& one : laid_)
    if (one.widget == widget) return one.rect;
  laid_.push_back({widget, widget ? widget->rect : rect});
  return laid_.back().rect;
}

void PopMenu::endUnderRows(ScrollList& list, int rows, UIObject* inset, std::initializer_list<UIObject*> below) {
  const float shorter = menus::shortenToRows(list, laidOut(&list).height, rows);
  endShorterBy(shorter, list.rect.yMax(), inset, below);
}

void PopMenu::endUnderRows(ScrollView& view, UIObject* inset, std::initializer_list<UIObject*> below) {
  const float laidHeight = laidOut(&view).height;
  const float content = view.contentLength();
  // An empty view keeps its place, as a list of no rows keeps one.
  view.rect.height = content > 0 ? std::min(laidHeight, content) : laidHeight;
  // Runs after the height is set, so that the view is laid out at its new size.
  view.AutoLayout();
  endShorterBy(laidHeight - view.rect.height, view.rect.yMax(), inset, below);
}

void PopMenu::endUnderText(Label& text, std::initializer_list<UIObject*> below) {
  const Rect laid = laidOut(&text);
  // Rounded up so that a fraction of a unit does not cut the last line; a text longer than the box
  // keeps the laid-out height.
  text.rect.height = std::min(laid.height, std::ceil(text.GetTxtHeight(text.txt)));
  endShorterBy(laid.height - text.rect.height, text.rect.yMax(), nullptr, below);
}

void PopMenu::endShorterBy(float shorter, float listEnd, UIObject* inset, std::initializer_list<UIObject*> below) {
  // For a list laid out 400 high and now 250, `shorter` is 150, and a button laid out at 520 goes
  // to 370. A second call with the same rows gives 370 again, as it starts from 520.
  const float laidHeight = laidOut(nullptr).height;
  float end = listEnd;
  if (inset) {
    inset->rect.height = laidOut(inset).height - shorter;
    end = std::max(end, inset->rect.yMax());
  }
  // All of them move, as one that is hidden may show later with the rest; only those that show now end the frame.
  for (UIObject* widget : below) {
    if (!widget) continue;
    widget->rect.y = laidOut(widget).y - shorter;
    if (widget->visible) end = std::max(end, widget->rect.yMax());
  }
  resize(0, menus::heightUnderContent(end, laidHeight));
}

void PopMenu::endCardUnder(UIObject& card, float contentEnd, std::initializer_list<UIObject*> below) {
  // A card laid out to end at 500 with content ending at 320 loses 180. Content that ends lower
  // than the card gives 0, so the card never grows.
  endShorterBy(std::max(0.0f, laidOut(&card).yMax() - contentEnd), contentEnd, &card, below);
}

void PopMenu::endUnderLowest(const UIObject& first, std::initializer_list<const UIObject*> others) {
  // `first` counts even when it is hidden; the others count only while they show.
  const UIObject* lowest = &first;
  for (const UIObject* other : others)
    if (other && other->visible && other->rect.yMax() > lowest->rect.yMax()) lowest = other;
  endUnder(*lowest);
}

void PopMenu::endUnder(const UIObject& last) {
  resize(0, menus::heightUnderContent(last.rect.yMax(), laidOut(nullptr).height));
}

void PopMenu::OnPush(const Value&) { PlayModalOpen(); }

// So that a second tap during the closing zoom does not pop the menu beneath.
void PopMenu::OnPop() {
  if (btnClose) btnClose->SetDisabled(true);
}

void PopMenu::Draw() {
  if (!handlesEvent()) return;
  // `OnPush` here does not call the base's, which would set the notch flag, so it is worked out at
  // each draw.
  CheckIphoneXAdapter();
  Super::Draw();
  // A disabled button stops the outside tap too, so a pop-up that is closing ignores both ways.
  const bool closesOutside = OutRectClose && btnClose && btnClose->visible && !btnClose->GetDisabled();
  // Where the pop-up is drawn, however a tall screen shares it out.
  if (closesOutside && Gui::clicked(btnClose.get(), kWholeScreen) && !bodyPixels().contains(Gui::event().pixel))
    btnClose->Click({});
}

void PopMenu::DrawMask() {
  const GuiScope restore;
  // The dimming fades with the menu: at half opacity the mask has an alpha of 0.25.
  Gui::setColor(Color::black().withAlpha(kMaskAlpha * GetColor().a));
  mask.Draw();
}

void PopMenu::DrawBackground() {
  const GuiGroup sheet(backRect.inset(kPaperInset));
  DrawMiddleBg(backRect.width);
}

void PopMenu::drawBody() {
  Super::drawBody();
  frameLabel.Draw();
  DrawCoverFrame();
  // Drawn last to lie over the frame, which is why `isFramePart` keeps it out of the widget pass.
  if (btnClose && !OutRectClose) btnClose->Draw();
}

bool PopMenu::isFramePart(const UIObject& widget) const { return &widget == btnClose || Super::isFramePart(widget); }

}  // namespace vellgard
