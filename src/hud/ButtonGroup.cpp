/*
 * Lays out a strip of buttons with captions and slides it between two x positions, one folded and
 * one open. Buttons go in after `Init(dir)`, which empties both lists, and `AutoAlignBtn` then
 * derives the width that both positions depend on. The arrows only set the state; `Update` does
 * the moving, and `Draw` picks what shows from the same state.
 */
#include "hud/ButtonGroup.h"

#include "core/Engine.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr float kPitch = 85;
constexpr float kFoldedWidth = 125;
constexpr float kOpenOverhang = 30;
constexpr float kStepPerFrame = 10;
constexpr float kStripInset = 52, kStripShortfall = 40;

struct Measures {
  float buttonX;
  Vec2 caption;
  float margins;
  float rightArrowX;
};
constexpr Measures kOpeningLeft{40, {55, 55}, 80, 40};
constexpr Measures kOpeningRight{65, {70, 64}, 100, 24};

// An empty entry still takes up its pitch, so buttons and captions with the same index stay in
// line.
void lineUp(const ComposedUIObj::Children& widgets, Vec2 position) {
  for (const auto& widget : widgets) {
    if (widget) {
      widget->setXY(position.x, position.y);
      widget->SetVisible(true);
    }
    position.x += kPitch;
  }
}

}  // namespace

VG_DESCRIBE(ButtonGroup) { VG_FIELDS(backGroud, leftBtn, rightBtn); }

void ButtonGroup::Init(MoveDirect dir) {
  Init();
  moveDir = dir;
  moveState = MoveState::Fold_Normal;
  Clear();
  if (!isHorizontal()) return;
  openArrow().OnClick = guard([this] { Expand(); });
  openArrow().SetVisible(true);
  (opensLeft() ? rightBtn : leftBtn)->OnClick = guard([this] { Fold(); });
}

// A group opening right fills from the front, so the button added first ends up rightmost, the end
// that stays on screen when folded.
void ButtonGroup::add(Children& list, Ref<UIObject> widget) const {
  list.insert(opensLeft() || moveDir == MoveDirect::Up ? list.end() : list.begin(), std::move(widget));
}

void ButtonGroup::Clear() {
  objList.clear();
  labelList.clear();
}

// With three buttons opening right the width is 255 + 100 = 355, so x is 125 - 355 = -230 and the
// last 125 units show.
float ButtonGroup::foldedX() const {
  return opensLeft() ? UIConstants::SCREEN_WIDTH - kFoldedWidth : kFoldedWidth - rect.width;
}

float ButtonGroup::openX() const { return opensLeft() ? UIConstants::SCREEN_WIDTH - rect.width : -kOpenOverhang; }

void ButtonGroup::AutoAlignBtn() {
  if (!isHorizontal()) return;
  const Measures& measures = opensLeft() ? kOpeningLeft : kOpeningRight;
  lineUp(objList, {measures.buttonX, 0});
  lineUp(labelList, measures.caption);

  const float length = kPitch * float(btnNum());
  // The width must be set before `foldedX()`, which reads it for a group opening right.
  rect.width = length + measures.margins;
  rect.x = foldedX();
  rightBtn->rect.x = length + measures.rightArrowX;
  // A negative width mirrors the strip.
  backGroud->rect.x = opensLeft() ? kStripInset : rect.width - kStripInset;
  backGroud->rect.width = (opensLeft() ? 1.f : -1.f) * (rect.width - kStripShortfall);
}

void ButtonGroup::Expand() {
  moveState = MoveState::Expand;
  openArrow().SetVisible(false);
}

void ButtonGroup::Update() {
  const bool opening = moveState == MoveState::Expand;
  if (!isHorizontal() || (!opening && moveState != MoveState::Fold)) return;
  const float stop = opening ? openX() : foldedX();
  // The last step, of 10 or less, lands exactly on the stop, so the strip never overshoots: a way
  // of 200 takes 20 updates.
  if (std::abs(stop - rect.x) > kStepPerFrame) {
    rect.x += std::copysign(kStepPerFrame, stop - rect.x);
    return;
  }
  rect.x = stop;
  moveState = opening ? MoveState::Expand_Normal : MoveState::Fold_Normal;
  // `Expand` hid this arrow; it returns only once the strip is fully folded.
  if (!opening) openArrow().SetVisible(true);
}

void ButtonGroup::drawShown(const Children& list) const {
  if (list.empty()) return;
  if (isFolded()) return drawAll(opensLeft() ? list.front() : list.back());
  // Drawing also handles touches, and a button's handler may change the list, so the loop walks a
  // copy.
  for (const auto& widget : Children(list)) drawAll(widget);
}

void ButtonGroup::Draw() {
  if (!visible || objList.empty()) return;
  const WidgetGroup group(*this);
  const bool canOpen = btnNum() > 1;
  if (canOpen) {
    const GuiScope restore;
    Gui::setColor(Color::black());
    backGroud->Draw();
  }
  // The arrows are drawn over the edge of the button beside them; a touch there is theirs, so they see it first.
  const bool arrowsFirst = canOpen && !Gui::isRepaint();
  if (arrowsFirst) drawAll(leftBtn, rightBtn);
  drawShown(objList);
  drawShown(labelList);
  if (canOpen && !arrowsFirst) drawAll(leftBtn, rightBtn);
}

}  // namespace vellgard
