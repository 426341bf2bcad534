#include "engine/panes/PaneCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/panes/PaneHeights.h"
#include "engine/panes/PaneLayout.h"
#include "engine/panes/PaneScrollView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"

namespace engine {
using namespace paneheights;

namespace {

/// How far a finger may slip, as a share of the screen's height, before a press becomes a drag.
constexpr float dragThreshold = 0.012f;

Rect intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.position(), b.position());
  return toRect({min, glm::max(min, glm::min(a.position() + a.size(), b.position() + b.size()))});
}

Vec2 hostMoved{0};

}  // namespace

VG_DESCRIBE(PaneKeepToEdges) {}
VG_DESCRIBE(PaneStaysWhole) {}
VG_DESCRIBE(PaneKeepsShape) {}
VG_DESCRIBE(PaneCamera) { VG_FIELDS(manualHeight, aspect, keepsShape, viewport, automatic, guiDepth); }

PaneHostMoved::PaneHostMoved(Vec2 pixels) : outer_(std::exchange(hostMoved, pixels)) {}
PaneHostMoved::~PaneHostMoved() { hostMoved = outer_; }
Vec2 PaneHostMoved::current() { return hostMoved; }

void PaneCamera::OnGuiPass() {
  if (automatic) draw();
}

void PaneCamera::draw() {
  if (Gui::isRepaint()) return paint();
  // A menu around that learns what its boxes ask of their heights, before it paints, learns those of the widgets.
  if (Gui::measuring()) {
    const GuiScope scope;
    const GuiMatrixScope matrix;
    layOut();
  }
  const Vec2 pixel = Gui::event().pixel;
  const GuiEventType type = Gui::eventType();
  if (!usesTouch) {
    // A new touch ends the press that began before the input was switched off.
    if (held_ && type == GuiEventType::MouseDown) release(std::nullopt);
    return;
  }
  if (type == GuiEventType::Layout && Input::wheel() != 0) turnWheel(pixel);
  if (type == GuiEventType::MouseDown) press(pixel);
  if (!held_) return;
  if (type == GuiEventType::MouseDrag) drag(pixel);
  if (type == GuiEventType::MouseUp) release(pixel);
  if (type == GuiEventType::MouseDown || type == GuiEventType::MouseUp) Gui::useEvent();
}

// A release that never reached the camera, because its menu was covered meanwhile, still ends the press; one that
// is held for the camera reaches it later.
void PaneCamera::Update() {
  if (held_ && !Input::pointerHeld() && !Input::pointerReleased() && !Gui::releaseHeld()) release(std::nullopt);
}

// What a widget that fades to nothing holds is not drawn, but its widgets still watch what they show.
void PaneCamera::passOverHidden(Node& node) {
  for (Node* child : node.children()) {
    if (!child->active()) continue;
    if (auto* widget = child->get<PaneWidget>(); widget && widget->enabled()) widget->passedOver();
    passOverHidden(*child);
  }
}

void PaneCamera::collect(Node& node, Shown outer, std::optional<Mat4> placed, bool toEdges, const Spread* spread) {
  // `outer.toPixels` maps the node as the view would lie on a viewport of its own shape.
  Mat4 designed = outer.toPixels;
  // A pop-up on a panel of its own stays whole in the middle, as pop-ups do: its heading and buttons keep to its frame.
  // Known on a screen of any shape, as a page under a head keeps its foot to the bottom while a pop-up's follows its
  // list.
  toEdges = node.get<PaneKeepToEdges>() || (toEdges && !(node.get<PanePanel>() && laysOutAlone(node)));
  std::optional<Spread> page;
  if (auto* widget = node.get<PaneWidget>(); widget && widget->enabled()) {
    widget->passedOver();
    Mat4 asLaidOut = designed;
    if (!outer.kept && squeeze_ != Vec2(1) && node.get<PaneKeepsShape>()) {
      // About the widget's middle, so that it and what it holds shrink together where they stand, to the shape that
      // they are drawn in, which a tall screen's menu may have squeezed already.
      const Vec3 middle((widget->extent().min + widget->extent().max) / 2.f, 0);
      const float lift = outer.rows.lift > 0 ? outer.rows.lift : liftOf(widget->extent(), designed);
      const Vec2 squeeze = Gui::squeezeOf(unit_ * outer.shape * Vec2(1, lift));
      outer.shape *= squeeze;
      designed = glm::translate(glm::scale(glm::translate(designed, middle), Vec3(squeeze, 1)), -middle);
      outer.kept = true;
    }
    if (widget->takesHeight) designed = showMoreRows(*widget, designed, outer, asLaidOut);
    const auto* panel = dynamic_cast<PanePanel*>(widget);
    outer.moved = Mat4(1);
    // A pop-up on a panel of its own that stays whole is laid out by itself over a page left where it was laid out,
    // so that a list in it that grows to its rows still ends its frame under them.
    if (placed && *placed == Mat4(1) && panel && node.get<PaneStaysWhole>()) placed.reset();
    if (placed) {
      outer.moved = *placed;
      // A shade or backdrop over the whole view of a page that stays whole covers the whole screen, as it would on
      // its own: on a wide screen the sides beyond the page would show the screen behind bright.
      if (const Extent pixels = widget->extent().transformed(designed);
          *placed == Mat4(1) && keepsShape && fit_.extra.x > 0 && node.children().empty() &&
          pixels.min.y <= fit_.view.min.y + 1 && pixels.max.y >= fit_.view.max.y - 1 && fit_.spans(pixels))
        outer.moved = fit_.stretch;
    } else if (keepsShape && (fit_.extra != Vec2(0) || spread || node.get<PaneStaysWhole>())) {
      const Extent pixels = widget->extent().transformed(designed);
      if (spread && laysOutAlone(node)) spread = nullptr;
      // A pop-up, with no head to keep under, stands as one that does not stay whole while it shows no list, as a
      // page of it without one does, and an empty list of it that grows to its rows keeps its room.
      if (!spread && node.get<PaneStaysWhole>() && (page = spreadOf(node, designed)) && !toEdges) {
        const auto* list = dynamic_cast<const PaneScrollView*>(page->list);
        if (list && list->growsToRows && !std::isfinite(page->grows)) page->grows = 0;
      }
      const bool listless = page && !toEdges && !page->list;
      if (spread) {
        placed = placeOnSpread(*widget, designed, *spread, outer.moved);
      } else if (node.get<PaneStaysWhole>() && !listless) {
        // Where no height is left over, only a list that grows to its rows, fewer than it was laid out for, changes
        // the page: it ends under them with its frame, on a screen of any shape.
        if (page && (fit_.extra.y > 0 || std::isfinite(page->grows))) {
          page->keepsTop = !toEdges;
          spread = &*page;
        } else
          placed = Mat4(1);
      } else if (fit_.extra != Vec2(0)) {
        outer.moved = fit_.spans(pixels) ? fit_.stretch : *(placed = fit_.place(pixels, toEdges));
      }
    }
    outer.toPixels = outer.moved * designed;
    // Only a box that keeps or takes height tells the menu around of it, and only the rows of a list that takes height
    // are moved as its window is: the other widgets, as the thousands of rows of a board, make neither.
    if (widget->keepsHeight > 0 || widget->takesHeight)
      outer.band = toRect(laidOut(*widget).transformed(outer.moved * asLaidOut));
    if (const Shown::Rows& rows = outer.rows; rows.lift > 0)
      outer.lifted = widget->takesHeight ? RowLift{}
                                         : liftAsRows(toRect(widget->extent().transformed(outer.toPixels)), rows.top,
                                                      rows.drawnTop, rows.lift);
    outer.widget = widget;
    outer.alpha *= widget->tint.a;
    outer.depth = panel ? std::numeric_limits<int>::min() : widget->depth;
    outer.pixels = toRect(widget->extent().transformed(outer.toPixels));
    if (panel) outer.panelDepth = panel->depth;
    if (outer.alpha <= 0) return passOverHidden(node);
    if (outer.pixels.overlaps(outer.clip)) shown_.push_back(outer);
    if (panel && panel->clips) outer.clip = intersection(outer.clip, outer.pixels);
  }
  for (Node* child : node.children()) {
    outer.toPixels = designed * child->localMatrix();
    if (child->active()) collect(*child, outer, placed, toEdges, spread);
  }
}

void PaneCamera::layOut() {
  const Vec2 screen = Screen::size();
  const Vec2 middle = screen * Vec2(viewport.center().x, 1 - viewport.center().y);
  const Vec2 area = screen * viewport.size(), design(manualHeight * aspect, manualHeight);
  Vec2 unit = area / design;
  fit_ = {};
  if (keepsShape && unit.x != unit.y) {
    unit = Vec2(std::min(unit.x, unit.y));
    fit_.extra = (area - design * unit) / 2.f;
    const Vec2 grown = area / (design * unit);
    fit_.stretch = glm::translate(Mat4(1), Vec3(middle, 0)) * glm::scale(Mat4(1), Vec3(grown, 1)) *
                   glm::translate(Mat4(1), Vec3(-middle, 0));
  }
  fit_.view = {middle - design * unit / 2.f, middle + design * unit / 2.f};
  const Mat4 view = view_ = glm::scale(glm::translate(Mat4(1), Vec3(middle, 0)), Vec3(unit * Vec2(1, -1), 1));

  // A row built in this frame's touch, after the updates, is placed before it is drawn or can be tapped.
  PaneLayout::settleDue(node());
  // The widgets' matrices are the camera's own, whatever the menu that hosts it has set: text and icons keep their
  // shape under them as under a menu's.
  Gui::setStretchedMatrix(unit);
  squeeze_ = Gui::shapeSqueeze();
  unit_ = unit;
  std::erase_if(grown_, [](const Ref<PaneWidget>& widget) { return !widget; });
  const auto collectAll = [&] {
    shown_.clear();
    grownNow_.clear();
    collect(node(), {.alpha = 1, .toPixels = view, .clip = {0, 0, screen.x, screen.y}}, std::nullopt, false, nullptr);
  };
  collectAll();
  // A page whose list has gone, as when a siege ends and its troops give way to a line, stays whole: the card that
  // framed the list takes its own height again, and is placed anew, rather than covering the rows above it.
  const auto stale = std::erase_if(grown_, [&](const Ref<PaneWidget>& widget) {
    if (widget && std::find(grownNow_.begin(), grownNow_.end(), widget.get()) != grownNow_.end()) return false;
    if (widget) widget->setGrowth(0);
    return true;
  });
  if (stale > 0) collectAll();
  std::stable_sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) {
    return std::pair(a.panelDepth, a.depth) < std::pair(b.panelDepth, b.depth);
  });

  // What keeps its height, or takes the height that others leave, tells the menu around, which shares it out.
  {
    const GuiMatrixScope scope;
    inPixels();
    for (const Shown& item : shown_) {
      if (item.widget->keepsHeight > 0) Gui::keepHeight(item.band, item.widget->keepsHeight);
      if (item.widget->takesHeight) Gui::takeHeight(item.band);
    }
  }
}

void PaneCamera::paint() {
  const GuiScope scope;
  layOut();
  paintedFrame_ = clock::frameCount();
  const Color outerColor = Gui::color();
  DrawList& list = DrawList::current();
  for (const Shown& item : shown_) {
    const Extent box = item.widget->extent();
    const Rect rect{box.min.x, -box.max.y, box.size().x, box.size().y};
    const Rect clip = drawnPixels(item.clip);
    list.setTransform(Affine{});
    list.pushClip(clip);
    // Its letters and pictures keep their shape at the scale it is drawn at: what keeps its shape as a whole is drawn
    // at the narrower one already, and is not squeezed again.
    const bool lifted = item.rows.lift > 0;
    Gui::setStretchedMatrix(unit_ * item.shape * Vec2(1, lifted ? item.lifted.scale : 1));
    // Moved only as the menu slides or as a list's window moves its rows.
    Mat4 toPixels = item.toPixels;
    if (const Vec2 moved = PaneHostMoved::current(); moved != Vec2(0)) {
      const Mat4 by = glm::translate(Mat4(1), Vec3(moved, 0));
      toPixels = (lifted ? by * item.lifted.matrix() : by) * toPixels;
    } else if (lifted) {
      toPixels = item.lifted.matrix() * toPixels;
    }
    Gui::setMatrix(glm::translate(glm::scale(toPixels, Vec3(1, -1, 1)), Vec3(-Gui::groupOrigin(), 0)));
    Gui::setColor(outerColor * item.widget->tint.withAlpha(item.alpha));
    item.widget->paint(rect);
    Gui::mark(item.widget.get(), item.widget->drawnIn(rect));
    if (item.widget->takesTouches()) list.markControl(rect);
    list.popClip();
  }
  // What the camera now shows where the last click came, as the menus' controls tell theirs: the one in front last.
  if (Gui::watchedClick())
    for (const Shown& item : shown_)
      if (item.widget && item.widget->isRunning() && item.widget->takesTouches())
        Gui::noteTouchableAtClick(item.widget.get(), intersection(item.pixels, item.clip));
}

bool PaneCamera::paintedThisFrame() const { return paintedFrame_ == clock::frameCount(); }

Vec2 PaneCamera::shownSize() const {
  const Vec2 design(manualHeight * aspect, manualHeight), area = Screen::size() * viewport.size();
  const Vec2 unit = area / design;
  return keepsShape && unit.x != unit.y ? area / std::min(unit.x, unit.y) : design;
}

PaneCamera* PaneCamera::of(const Node& node) {
  for (const Node* above = &node; above; above = above->parent())
    if (auto* camera = above->get<PaneCamera>()) return camera;
  return nullptr;
}

Vec2 PaneCamera::textSqueezeOf(const Node& node) {
  const PaneCamera* camera = nullptr;
  for (const Node* above = &node; above && !camera; above = above->parent()) {
    // What keeps its shape is drawn at one scale both ways.
    if (above->get<PaneKeepsShape>()) return {1, 1};
    camera = above->get<PaneCamera>();
  }
  if (!camera) return Gui::shapeSqueeze();
  if (camera->keepsShape) return {1, 1};
  const Vec2 design(camera->manualHeight * camera->aspect, camera->manualHeight);
  return Gui::squeezeOf(Screen::size() * camera->viewport.size() / design);
}

std::optional<Rect> PaneCamera::shownPixels(const Node& node) const {
  std::optional<Extent> around;
  for (const Shown& item : shown_) {
    const Node* above = item.widget ? &item.widget->node() : nullptr;
    while (above && above != &node) above = above->parent();
    if (!above || item.widget->isContainer()) continue;
    const Extent box{item.pixels.position(), item.pixels.position() + item.pixels.size()};
    around = around ? Extent{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
  }
  if (!around) return std::nullopt;
  return toRect(*around);
}

Vec2 PaneCamera::pixelOf(Vec2 point) const {
  // The point as the view's own mapping would draw it: the middle of the viewport is the middle of the view.
  const Vec2 design(manualHeight * aspect, manualHeight);
  const Vec2 middle = paneScreenSize * Vec2(viewport.center().x, 1 - viewport.center().y);
  const Vec2 offset = (point - middle) * design / (paneScreenSize * viewport.size());
  const Vec2 designed = view_ * Vec4(offset.x, -offset.y, 0, 1);
  const auto holds = [&](const Shown& item) {
    if (!item.widget || !item.clip.contains(Vec2(item.moved * Vec4(designed, 0, 1)))) return false;
    const Extent box = item.widget->extent().transformed(glm::inverse(item.moved) * item.toPixels);
    return glm::all(glm::greaterThanEqual(designed, box.min)) && glm::all(glm::lessThanEqual(designed, box.max));
  };
  // A widget closed at the end of the last frame is still among those painted, and is passed over.
  const auto front = [&](bool touched) {
    return std::find_if(shown_.rbegin(), shown_.rend(),
                        [&](const Shown& item) { return holds(item) && (!touched || item.widget->takesTouches()); });
  };
  auto item = front(true);
  if (item == shown_.rend()) item = front(false);
  const Mat4& moved = item != shown_.rend() ? item->moved : fit_.stretch;
  return Vec2(moved * Vec4(designed, 0, 1));
}

bool PaneCamera::painted(const void* widget) const {
  return std::any_of(shown_.begin(), shown_.end(),
                     [&](const Shown& item) { return static_cast<const void*>(item.widget.get()) == widget; });
}

Extent PaneCamera::inSpace(const Rect& pixels, const Node& space) const {
  const Mat4 toPixels = view_ * glm::inverse(node().worldMatrix()) * space.worldMatrix();
  return Extent{pixels.position(), pixels.position() + pixels.size()}.transformed(glm::inverse(toPixels));
}

PaneWidget* PaneCamera::widgetAt(Vec2 drawn) const {
  // Where the widgets lie as laid out, before the menu around shares its height out or moves.
  const Vec2 pixel = unfolded(drawn);
  for (auto item = shown_.rbegin(); item != shown_.rend(); ++item)
    if (item->widget && item->widget->isRunning() && item->widget->takesTouches() && item->pixels.contains(pixel) &&
        item->clip.contains(pixel))
      return item->widget;
  return nullptr;
}

Vec2 PaneCamera::localPoint(const PaneWidget& widget, Vec2 drawn) const {
  const auto item = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.widget == &widget; });
  if (item == shown_.end()) return Vec2(0);
  // A list that takes height, and what it holds, follow the finger as the list's window is drawn, even where the
  // finger has left the window for a box that keeps its height.
  const Shown::Rows& rows = item->rows;
  const Vec2 pixel = unfolded(drawn);
  const float laidOut = rows.lift > 0 ? rows.top + (drawn.y - rows.drawnTop) / rows.lift : pixel.y;
  return Affine::from(item->toPixels).inverse()(Vec2(pixel.x, laidOut));
}

void PaneCamera::press(Vec2 pixel) {
  if (held_) release(std::nullopt);
  pressed_ = widgetAt(pixel);
  if (pressed_ && Gui::tapsThrough(pressed_.get())) {
    pressed_ = nullptr;
    Gui::useEvent();
    return;
  }
  if (const Ref<PaneWidget> before = std::exchange(selected_, pressed_); before != selected_) {
    for (PaneWidget* widget : {before.get(), selected_.get()}) {
      if (widget && widget->onSelect) widget->onSelect(widget == selected_);
      if (widget) widget->node().send("OnSelect", widget == selected_);
    }
  }
  if (!pressed_) return;

  held_ = true;
  pressPixel_ = lastPixel_ = pixel;
  dragger_ = nullptr;
  for (Node* above = &pressed_->node(); above && !dragger_; above = above->parent())
    if (auto* widget = above->get<PaneWidget>(); widget && widget->takesDrags()) dragger_ = widget;
  dragging_ = dragger_ && dragger_->isGliding();
  if (dragger_ && dragger_ != pressed_) dragger_->pressed(true, localPoint(*dragger_, pixel));
  pressed_->pressed(true, localPoint(*pressed_, pixel));
  pressed_->node().send("OnPress", true);
  setOver(!dragging_);
}

void PaneCamera::drag(Vec2 pixel) {
  if (!dragging_ && dragger_ && glm::distance(pixel, pressPixel_) > dragThreshold * Screen::size().y) {
    dragging_ = true;
    handOverDrag(pixel - pressPixel_);
  }
  setOver(!dragging_ && widgetAt(pixel) == pressed_);
  if (!dragging_ || !dragger_) return;
  const Vec2 point = localPoint(*dragger_, pixel);
  dragger_->dragged(point, point - localPoint(*dragger_, std::exchange(lastPixel_, pixel)));
}

// The drag goes to the nearest widget that moves the way it sets out, or else stays with the nearest that takes drags.
// Once the widget that it began on is gone, as with a pane closed under the finger, it stays where it is.
void PaneCamera::handOverDrag(Vec2 direction) {
  if (!pressed_) return;
  for (Node* above = &pressed_->node(); above; above = above->parent()) {
    auto* widget = above->get<PaneWidget>();
    if (!widget || !widget->takesDrags() || !widget->dragsAlong(direction)) continue;
    if (widget == dragger_) return;
    if (dragger_ != pressed_) dragger_->pressed(false, {});
    dragger_ = widget;
    if (dragger_ != pressed_) dragger_->pressed(true, localPoint(*dragger_, pressPixel_));
    return;
  }
}

void PaneCamera::release(std::optional<Vec2> pixel) {
  held_ = false;
  setOver(false);
  const Ref<PaneWidget> widget = std::exchange(pressed_, nullptr), dragger = std::exchange(dragger_, nullptr);
  if (dragger && dragger != widget) dragger->pressed(false, {});
  if (!widget) return;
  widget->pressed(false, {});
  widget->node().send("OnPress", false);
  if (!pixel || dragging_ || widgetAt(*pixel) != widget || !widget->isEnabled()) return;
  Gui::noteClick(widget.get());
  widget->node().send("OnClick");
  widget->clicked();
}

void PaneCamera::turnWheel(Vec2 pixel) const {
  const PaneWidget* pointed = widgetAt(pixel);
  // The wheel turns up and down: first to what moves so, then to whatever else has a use for it.
  for (const bool upAndDown : {true, false})
    for (Node* above = pointed ? &pointed->node() : nullptr; above; above = above->parent())
      if (auto* widget = above->get<PaneWidget>();
          widget && (!upAndDown || widget->dragsAlong({0, 1})) && widget->wheeled(Input::wheel()))
        return;
}

void PaneCamera::setOver(bool over) {
  if (std::exchange(over_, over) == over || !pressed_) return;
  pressed_->hovered(over);
  pressed_->node().send("OnHover", over);
}

}  // namespace engine
