// The state of a GUI pass, and painting under it. The controls are in GuiControls.cpp.
#include "engine/gui/Gui.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/gui/Captions.h"
#include "engine/gui/ContentLayout.h"
#include "engine/gui/GuiClicks.h"
#include "engine/gui/GuiFold.h"
#include "engine/gui/TextMarks.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr double kCaretBlinkSeconds = 0.5;
/// The largest icon, badge or medallion, in design units, that keeps its shape on a screen of another shape; what is
/// larger is art or a panel, which fills its stretched box.
constexpr float kLargestIcon = 240;

/// Where the screen that folds moves the pixels of what is drawn in a box, and how much it stretches its height there.
struct Lift {
  Affine pixels;
  float slope = 1;
};

/// What each component's drawing starts afresh with.
struct ClientState {
  Mat4 matrix{1};
  Vec2 stretch{1, 1};
  Vec2 shapeSqueeze{1, 1};  ///< Follows from the stretch.
  /// Where what keeps its shape puts a point of the design screen, before the matrix: as the groups' origins place
  /// it where nothing keeps its shape.
  Affine kept;
  Color color;
  Effect effect = Effect::None;
  bool enabled = true;
  int depth = 0;
  std::vector<Vec2> outerOrigins;
  Vec2 origin{};
  Affine toPixels;  ///< The matrix and the origin together.
  /// The screen that shares its height out, if any, around what is drawn.
  const GuiShareHeight::Active* fold = nullptr;
  /// The same screen while its map moves anything, else none: where nothing folds, drawing and hitting ask only this.
  const GuiShareHeight::Active* folding = nullptr;
  /// From the current coordinates to those of the screen that shares its height out, made when first asked for after
  /// the matrix or the origin moves; and the lift last asked for, which a control's drawing asks for again and again.
  std::optional<Affine> toFold;
  std::optional<std::pair<Rect, Lift>> lastLift;
};

GuiEvent currentEvent;
bool eventUsed = false;
Gui::Id pressedControl = nullptr;
bool releaseHoldAsked = false;
std::optional<GuiEvent> heldRelease;
std::string currentTooltip;
ClientState client;
/// Whether a component is being drawn, under a matrix of its own.
bool inClient = false;
/// How text is squeezed where nothing is drawn, as the menus draw it; and how a scope measures text, if one does.
Vec2 idleSqueeze{1, 1};
std::optional<Vec2> measuringSqueeze;
/// Whether a screen is being laid out to learn what its boxes ask of their heights, before it is painted.
bool walkingPass = false;

/// Passes that do not paint still clip, in a list that nobody shows.
DrawList& unseenList() {
  static DrawList list;
  return list;
}

/// The map that applies `b` first and then `a`.
Affine after(const Affine& a, const Affine& b) {
  return {a.xAxis * b.xAxis.x + a.yAxis * b.xAxis.y, a.xAxis * b.yAxis.x + a.yAxis * b.yAxis.y, a(b.origin)};
}

/// A new place or map for what is drawn: what was made from the old one is made again when next asked for.
void moved() {
  client.toFold.reset();
  client.lastLift.reset();
}

/// From the current coordinates to those of the screen that shares its height out.
const Affine& toFold() {
  if (!client.toFold) client.toFold = after(client.fold->toFold, client.toPixels);
  return *client.toFold;
}

/// Where the screen that folds moves the pixels of what is drawn in `rect`, in the current coordinates: the map of
/// heights taken as one straight piece over its span, so that both its edges go where the map puts them.
const Lift& liftFor(const Rect& rect) {
  if (client.lastLift && client.lastLift->first == rect) return client.lastLift->second;
  const GuiShareHeight::Active& fold = *client.folding;
  // A page whose own map moves nothing is lifted in the coordinates of the screen around it whose map does.
  const Rect box = (client.folding == client.fold ? toFold() : after(fold.toFold, client.toPixels)).bounds(rect);
  const HeightFold::Span span = fold.fold->span(box.y, box.yMax());
  // The squash, which moves heights alone, put straight onto the way into the screen's coordinates.
  const Affine& in = fold.toFold;
  const float shift = span.top - box.y * span.slope;
  const Affine squashed{{in.xAxis.x, in.xAxis.y * span.slope},
                        {in.yAxis.x, in.yAxis.y * span.slope},
                        {in.origin.x, shift + in.origin.y * span.slope}};
  return client.lastLift.emplace(rect, Lift{after(fold.base, squashed), span.slope}).second;
}

Affine toPixelsFor(const Rect& rect) {
  return client.folding ? after(liftFor(rect).pixels, client.toPixels) : client.toPixels;
}

/// How small whole pictures and letters shrink to keep their shape in `rect`.
Vec2 squeezeIn(const Rect& rect) {
  const float slope = client.folding ? liftFor(rect).slope : 1;
  return slope == 1 ? client.shapeSqueeze : Gui::squeezeOf(client.stretch * Vec2(1, slope));
}

DrawList& canvas() {
  DrawList& list = Gui::isRepaint() ? DrawList::current() : unseenList();
  list.setTransform(client.toPixels);
  return list;
}

DrawList& canvas(const Rect& rect) {
  if (!client.folding) return canvas();
  DrawList& list = Gui::isRepaint() ? DrawList::current() : unseenList();
  list.setTransform(toPixelsFor(rect));
  return list;
}

void setStretch(Vec2 stretch) {
  client.stretch = stretch;
  client.shapeSqueeze = Gui::squeezeOf(stretch);
}

void updateTransform() {
  client.toPixels = Affine::from(client.matrix).translated(client.origin);
  moved();
}

/// Whether what is drawn about `box` would keep its shape: only an icon or a card, under a stretched matrix.
bool keepsShapeAbout(const Rect& box) {
  return squeezeIn(box) != Vec2(1, 1) && std::abs(box.width) <= kLargestIcon && std::abs(box.height) <= kLargestIcon;
}

Paint tinted(Paint paint) {
  paint.color = paint.color * client.color;
  if (paint.effect == Effect::None) paint.effect = client.effect;
  return paint;
}

/// Whether the matrix keeps a line of text along the screen's width, as upright or mirrored text runs: there the
/// squeeze of its width narrows the letters along their lines.
bool linesAlongWidth() {
  constexpr float kUpright = 1e-4f;
  const Vec2 along(client.matrix[0][0], client.matrix[0][1]);
  return std::abs(along.y) <= kUpright * std::abs(along.x);
}

/// Where a picture is drawn in `rect` under a stretched matrix. An icon, a badge or a round button, which is drawn
/// whole in its own shape and small, keeps that shape: it stands in the middle of its box at the narrower scale, as
/// the letters do. Frames and bars, which slice or stretch, and the large pictures behind a screen fill their box.
Rect keptInShape(const Rect& rect, const Picture& picture, const Paint& paint) {
  constexpr float kOwnShape = 0.12f;
  const Vec2 squeeze = squeezeIn(rect);
  if (squeeze == Vec2(1, 1) || !picture) return rect;
  const Vec2 size = glm::abs(rect.size()), natural = picture.size();
  if (size.x > kLargestIcon || size.y > kLargestIcon || natural.x <= 0 || natural.y <= 0 || size.x * size.y <= 0)
    return rect;
  if (paint.part != Rect{0, 0, 1, 1} || (paint.border ? *paint.border : picture.border()) != Insets{}) return rect;
  if (std::abs(std::log((size.x / size.y) / (natural.x / natural.y))) > kOwnShape) return rect;
  const Vec2 kept = rect.size() * squeeze;
  const Vec2 corner = rect.center() - kept / 2.f;
  return {corner.x, corner.y, kept.x, kept.y};
}

void drawBackground(const Rect& rect, const Style& style, const StyleState& look) {
  if (look.fill) Gui::fill(style.overflow.grow(rect), *look.fill);
  if (look.background)
    Gui::picture(style.overflow.grow(rect), look.background,
                 {.color = look.tint.value_or(Color::white()), .border = style.border});
}

void drawContent(const Rect& room, const Content& content, const Style& style, ControlState state) {
  ContentLayout layout = ContentLayout::arrange(style, content, room);
  if (content.image) Gui::picture(layout.image, content.image);
  if (!layout.text) return;

  TextPaint paint = style.textPaint(state);
  paint.tint = client.color;
  constexpr float kChosenOpacity = 0.25f;
  if (content.selected)
    textmarks::fillChosen(*layout.text, style.text.align, layout.textOrigin, paint.color.withAlpha(kChosenOpacity));
  if (content.caret && std::fmod(clock::realtime(), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds)
    Gui::fill(textmarks::caret(*layout.text).moved(layout.textOrigin), paint.color);
  canvas(room).text(std::move(layout.text), layout.textOrigin, paint, squeezeIn(room));
}

}  // namespace

void guifold::share(const GuiShareHeight::Active* screen, const GuiShareHeight::Active* folding) {
  client.fold = screen;
  client.folding = folding;
  moved();
}

const GuiShareHeight::Active* guifold::sharing() { return client.fold; }
const GuiShareHeight::Active* guifold::folding() { return client.folding; }

bool Gui::folding() { return client.folding; }

void guifold::walk(const std::function<void()>& layOut) {
  const GuiEvent painting = std::exchange(currentEvent, {GuiEventType::Layout, currentEvent.pixel});
  const bool used = std::exchange(eventUsed, true);
  walkingPass = true;
  layOut();
  walkingPass = false;
  currentEvent = painting;
  eventUsed = used;
}

bool guifold::walking() { return walkingPass; }
const Affine& guifold::toPixels() { return client.toPixels; }
const Affine& guifold::toShared() { return toFold(); }

const GuiEvent& Gui::event() { return currentEvent; }
GuiEventType Gui::eventType() { return eventUsed ? GuiEventType::Used : currentEvent.type; }
GuiEventType Gui::rawEventType() { return currentEvent.type; }
bool Gui::isRepaint() { return currentEvent.type == GuiEventType::Repaint; }
void Gui::useEvent() { eventUsed = !isRepaint() && currentEvent.type != GuiEventType::Layout; }
Vec2 Gui::pointer() { return fromScreen(currentEvent.pixel); }
bool Gui::pointerIn(const Rect& rect) {
  return rect.contains(pointer()) && canvas().clip().contains(currentEvent.pixel);
}

const Mat4& Gui::matrix() { return client.matrix; }

void Gui::setMatrix(const Mat4& matrix) {
  client.matrix = matrix;
  updateTransform();
}

void Gui::setStretchedMatrix(Vec2 scale) {
  setMatrix(glm::scale(Mat4(1), Vec3(scale, 1)));
  setStretch(scale);
  client.kept = {};
}

void Gui::stretchFurther(Vec2 factor) {
  setMatrix(glm::scale(client.matrix, Vec3(factor, 1)));
  setStretch(client.stretch * factor);
}

Vec2 Gui::stretch() { return client.stretch; }
Vec2 Gui::shapeSqueeze() { return inClient ? client.shapeSqueeze : idleSqueeze; }

Vec2 Gui::squeezeOf(Vec2 stretch) {
  // Screens of nearly the design's shape round to it, so that their letters are drawn exactly as laid out.
  constexpr float kSameShape = 1e-4f;
  const Vec2 size = glm::abs(stretch);
  const float smaller = std::min(size.x, size.y), larger = std::max(size.x, size.y);
  return smaller > 0 && larger - smaller > kSameShape * larger ? smaller / size : Vec2(1, 1);
}

void Gui::setDesignScreen(Vec2 size) { idleSqueeze = squeezeOf(Screen::size() / glm::max(size, Vec2(1))); }

float Gui::letterWidth() {
  if (measuringSqueeze) return measuringSqueeze->x;
  return !inClient || linesAlongWidth() ? shapeSqueeze().x : 1;
}

TextFormat Gui::textFormat(TextFormat format) {
  format.letterWidth = letterWidth();
  return format;
}

Vec2 Gui::drawnInText(Vec2 point, Vec2 anchor) {
  // In design units, which the squeeze maps to pixels in proportion unless the text is also turned.
  Vec2 squeeze = shapeSqueeze();
  squeeze.x /= letterWidth();
  return anchor + (point - anchor) * squeeze;
}

void Gui::keepShapeAbout(const Rect& box) {
  if (!engine::keepsShapeAbout(box)) return;
  const Vec2 squeeze = squeezeIn(box), middle = client.origin + box.center();
  const Vec3 centre(middle, 0);
  setMatrix(glm::translate(glm::scale(glm::translate(client.matrix, centre), Vec3(squeeze, 1)), -centre));
  client.kept = after(client.kept, {{squeeze.x, 0}, {0, squeeze.y}, middle - middle * squeeze});
  setStretch(client.stretch * squeeze);
}

Rect Gui::keptAbout(const Rect& rect, const Rect& box) {
  if (!engine::keepsShapeAbout(box)) return rect;
  const Vec2 squeeze = squeezeIn(box), middle = box.center();
  const Vec2 corner = middle + (rect.position() - middle) * squeeze, size = rect.size() * squeeze;
  return {corner.x, corner.y, size.x, size.y};
}

Rect Gui::designRect(const Rect& rect) {
  if (client.kept == Affine{}) return rect.moved(client.origin);
  return client.kept.translated(client.origin).bounds(rect);
}

void Gui::shrinkHeightFrom(float top, float factor) {
  const Vec3 pivot(client.origin.x, client.origin.y + top, 0);
  setMatrix(glm::translate(glm::scale(glm::translate(client.matrix, pivot), Vec3(1, factor, 1)), -pivot));
  client.kept = after(client.kept, {{1, 0}, {0, factor}, {0, pivot.y - pivot.y * factor}});
  setStretch(client.stretch * Vec2(1, factor));
}

Vec2 Gui::designSqueeze() { return idleSqueeze; }

void Gui::transformAround(Vec2 pivot, float degrees, Vec2 scale) {
  const Vec3 centre(client.origin + pivot, 0);
  const Mat4 turned = glm::rotate(glm::translate(client.matrix, centre), glm::radians(degrees), Vec3(0, 0, 1));
  setMatrix(glm::translate(glm::scale(turned, Vec3(scale, 1)), -centre));
}

Color Gui::color() { return client.color; }
void Gui::setColor(Color color) { client.color = color; }
void Gui::setAlpha(float alpha) { client.color.a = alpha; }
Effect Gui::effect() { return client.effect; }
void Gui::setEffect(Effect effect) { client.effect = effect; }
bool Gui::enabled() { return client.enabled; }
void Gui::setEnabled(bool enabled) { client.enabled = enabled; }
int Gui::depth() { return client.depth; }
void Gui::setDepth(int depth) { client.depth = depth; }
const std::string& Gui::tooltip() { return currentTooltip; }
void Gui::setTooltip(std::string tooltip) { currentTooltip = std::move(tooltip); }
Gui::Id Gui::pressed() { return pressedControl; }
void Gui::setPressed(Id id) { pressedControl = id; }

void Gui::holdRelease() { releaseHoldAsked |= currentEvent.type == GuiEventType::MouseUp; }

bool Gui::releaseHeld() { return heldRelease.has_value(); }
std::optional<GuiEvent> Gui::takeHeldRelease() { return std::exchange(heldRelease, std::nullopt); }

void Gui::beginGroup(const Rect& rect, Vec2 scroll) {
  canvas(rect).pushClip({rect.x, rect.y, std::max(rect.width, 0.f), std::max(rect.height, 0.f)});
  client.outerOrigins.push_back(client.origin);
  client.origin += rect.position() - scroll;
  updateTransform();
}

void Gui::endGroup() {
  if (client.outerOrigins.empty()) return;
  canvas().popClip();
  client.origin = client.outerOrigins.back();
  client.outerOrigins.pop_back();
  updateTransform();
}

Vec2 Gui::groupOrigin() { return client.origin; }
Vec2 Gui::toScreen(Vec2 point) { return toPixelsFor({point.x, point.y, 0, 0})(point); }
Rect Gui::toScreen(const Rect& rect) { return toPixelsFor(rect).bounds(rect); }

Vec2 Gui::fromScreen(Vec2 pixel) {
  if (client.folding) pixel = client.folding->unfoldPixel(pixel);
  return client.toPixels.inverse()(pixel);
}

bool Gui::isVisible(const Rect& rect) { return canvas().clip().box.overlaps(toScreen(rect)); }

void Gui::picture(const Rect& rect, const Picture& picture, const Paint& paint) {
  if (!isRepaint()) return;
  const Rect drawn = keptInShape(rect, picture, paint);
  canvas(rect).picture(picture, drawn, tinted(paint));
  captions::draw(drawn, picture, paint);
}

Rect Gui::pictureDrawnIn(const Rect& rect, const Picture& picture, const Paint& paint) {
  return keptInShape(rect, picture, paint);
}

void Gui::pictureFitted(const Rect& rect, const Picture& picture, const Paint& paint) {
  const Vec2 natural = glm::max(picture.size(), Vec2(1));
  const Vec2 size = natural * std::min(rect.width / natural.x, rect.height / natural.y);
  const Vec2 corner = rect.center() - size / 2.f;
  Gui::picture({corner.x, corner.y, size.x, size.y}, picture, paint);
}

void Gui::fill(const Rect& rect, Color color) {
  if (isRepaint()) canvas(rect).fill(rect, color * client.color);
}

void Gui::triangles(const Picture& picture, std::span<const Vertex> vertices) {
  if (!isRepaint()) return;
  std::vector<Vertex> coloured(vertices.begin(), vertices.end());
  for (Vertex& vertex : coloured) vertex.color = vertex.color * client.color;
  if (!client.folding) return canvas().triangles(picture, coloured, client.effect);
  // Under a screen that folds, the triangles move as one box around them all.
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vertex& vertex : coloured) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  const Rect span = coloured.empty() ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  canvas(span).triangles(picture, coloured, client.effect);
}

void Gui::label(const Rect& rect, const Content& content, const Style& style) { draw(rect, content, style, {}); }

void Gui::draw(const Rect& rect, const Content& content, const Style& style, ControlState state) {
  if (!isRepaint()) return;
  if (!content.tooltip.empty() && pointerIn(rect)) currentTooltip = content.tooltip;
  if (state.active || state.on || state.disabled)
    drawBackground(rect, style, style.resolve(state));
  else
    drawBackground(rect, style, style.normal);

  const Rect room = style.padding.shrink(rect).moved(style.contentOffset + (state.active ? style.pressOffset : Vec2()));
  if (style.text.fit != Fit::Clip) return drawContent(room, content, style, state);
  constexpr float kCaretRoom = 4;
  canvas(room).pushClip(room.inset(-kCaretRoom));
  drawContent(room, content, style, state);
  canvas().popClip();
}

void Gui::mark(Id id, const Rect& rect) {
  if (walkingPass || (!isRepaint() && currentEvent.type != GuiEventType::Layout)) return;
  Affine pixels = client.toPixels, screen = Affine::from(client.matrix);
  if (client.folding) {
    const Affine& lift = liftFor(rect).pixels;
    pixels = after(lift, pixels);
    screen = after(lift, screen);
  }
  DrawList& frame = DrawList::current();
  if (isRepaint()) {
    frame.setTransform(pixels);
    return frame.mark(id, rect, screen, client.origin);
  }

  // Some controls are called only on the passes that do not paint.
  DrawList& unseen = unseenList();
  unseen.setTransform(pixels);
  if (!unseen.clip().box.overlaps(pixels.bounds(rect))) return;
  frame.setTransform(pixels);
  frame.mark(id, rect, screen, client.origin);
}

void Gui::runPass(const GuiEvent& event, const std::function<void()>& draw) {
  currentEvent = event;
  eventUsed = false;
  currentTooltip.clear();
  unseenList().reset(Screen::size());
  releaseHoldAsked = false;
  if (event.type == GuiEventType::MouseDown) {
    pressedControl = nullptr;
    heldRelease.reset();
  }
  if (event.type == GuiEventType::Repaint) guifold::beforePainting();
  if (event.type == GuiEventType::Repaint) guiclicks::beforePainting();
  draw();
  if (event.type == GuiEventType::Repaint) guiclicks::afterPainting();
  if (event.type == GuiEventType::Repaint) guifold::afterPainting();
  if (event.type == GuiEventType::MouseUp) {
    if (releaseHoldAsked && !eventUsed)
      heldRelease = event;
    else
      pressedControl = nullptr;
  }
  currentEvent = {GuiEventType::Layout, event.pixel};
  eventUsed = false;
}

int Gui::runClient(int depth, const std::function<void()>& draw) {
  struct CleanUp {
    ~CleanUp() {
      while (!client.outerOrigins.empty()) endGroup();
      client = {};
      inClient = false;
    }
  } cleanUp;
  client = {.depth = depth};
  inClient = true;
  draw();
  return client.depth;
}

GuiMatrixScope::~GuiMatrixScope() {
  Gui::setMatrix(matrix_);
  setStretch(stretch_);
  client.kept = kept_;
}

GuiMatrixScope::GuiMatrixScope() : kept_(client.kept) {}

GuiMeasuring::GuiMeasuring(Vec2 squeeze) : outer_(std::exchange(measuringSqueeze, squeeze)) {}
GuiMeasuring::~GuiMeasuring() { measuringSqueeze = outer_; }

}  // namespace engine
