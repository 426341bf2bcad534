// The state of a GUI pass, and painting under it. The controls are in GuiControls.cpp.
#include "engine/gui/Gui.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/gui/ContentLayout.h"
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

/// The click whose place the next painting watches, and what that painting shows there.
struct WatchedClick {
  Gui::Id clicked = nullptr;
  Vec2 pixel{};
  Gui::Id shown = nullptr;
  /// The controls ready for touches about it, with the pixels where each took them.
  std::vector<std::pair<Gui::Id, Rect>> near;
};
std::optional<WatchedClick> watched;
bool changedUnderFinger = false;

/// The last click: what it clicked, where, at what moment of frame time, and, once painted, the controls that the
/// painting after it showed about its place.
struct LastClick {
  Gui::Id clicked = nullptr;
  Vec2 pixel{};
  double at = 0;
  std::optional<std::vector<std::pair<Gui::Id, Rect>>> near;
};

float tapReach() { return Screen::size().x * multiTapReachOfWidth; }
std::optional<LastClick> lastClick;

/// Whether a finger that came down `waited` seconds ago at `pixel` came soon after the last click, and in its place.
bool nearLastClick(Vec2 pixel, double waited) {
  return lastClick && clock::unscaledTime() - lastClick->at - waited < Gui::tapGuardSeconds &&
         glm::distance(pixel, lastClick->pixel) < tapReach();
}

/// Passes that do not paint still clip, in a list that nobody shows.
DrawList& unseenList() {
  static DrawList list;
  return list;
}

DrawList& canvas() {
  DrawList& list = Gui::isRepaint() ? DrawList::current() : unseenList();
  list.setTransform(client.toPixels);
  return list;
}

void setStretch(Vec2 stretch) {
  client.stretch = stretch;
  client.shapeSqueeze = Gui::squeezeOf(stretch);
}

void updateTransform() { client.toPixels = Affine::from(client.matrix).translated(client.origin); }

/// Whether what is drawn about `box` would keep its shape: only an icon or a card, under a stretched matrix.
bool keepsShapeAbout(const Rect& box) {
  return client.shapeSqueeze != Vec2(1, 1) && std::abs(box.width) <= kLargestIcon &&
         std::abs(box.height) <= kLargestIcon;
}

/// The map that applies `b` first and then `a`.
Affine after(const Affine& a, const Affine& b) {
  return {a.xAxis * b.xAxis.x + a.yAxis * b.xAxis.y, a.xAxis * b.yAxis.x + a.yAxis * b.yAxis.y, a(b.origin)};
}

Paint tinted(Paint paint) {
  paint.color = paint.color * client.color;
  if (paint.effect == Effect::None) paint.effect = client.effect;
  return paint;
}

/// The caret stands with the letters of the last line, as the text's squeeze draws them.
Rect squeezedCaret(const TextLayout& text) {
  if (text.lines.empty()) return text.caret;
  const Vec2 anchor = text.lines.back().anchor, corner = Gui::drawnInText(text.caret.position(), anchor);
  const float height = Gui::drawnInText(text.caret.position() + Vec2(0, text.caret.height), anchor).y - corner.y;
  return {corner.x, corner.y, text.caret.width, height};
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
  const Vec2 squeeze = client.shapeSqueeze;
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
  if (content.caret && std::fmod(clock::realtime(), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds)
    Gui::fill(squeezedCaret(*layout.text).moved(layout.textOrigin), paint.color);
  canvas().text(std::move(layout.text), layout.textOrigin, paint, client.shapeSqueeze);
}

}  // namespace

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
  const Vec2 squeeze = client.shapeSqueeze, middle = client.origin + box.center();
  const Vec3 centre(middle, 0);
  setMatrix(glm::translate(glm::scale(glm::translate(client.matrix, centre), Vec3(squeeze, 1)), -centre));
  client.kept = after(client.kept, {{squeeze.x, 0}, {0, squeeze.y}, middle - middle * squeeze});
  setStretch(client.stretch * squeeze);
}

Rect Gui::keptAbout(const Rect& rect, const Rect& box) {
  if (!engine::keepsShapeAbout(box)) return rect;
  const Vec2 squeeze = client.shapeSqueeze, middle = box.center();
  const Vec2 corner = middle + (rect.position() - middle) * squeeze, size = rect.size() * squeeze;
  return {corner.x, corner.y, size.x, size.y};
}

Rect Gui::designRect(const Rect& rect) {
  if (client.kept == Affine{}) return rect.moved(client.origin);
  return client.kept.translated(client.origin).bounds(rect);
}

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

void Gui::holdRelease() {
  if (currentEvent.type == GuiEventType::MouseUp) releaseHoldAsked = true;
}

bool Gui::releaseHeld() { return heldRelease.has_value(); }
std::optional<GuiEvent> Gui::takeHeldRelease() { return std::exchange(heldRelease, std::nullopt); }

void Gui::beginGroup(const Rect& rect, Vec2 scroll) {
  canvas().pushClip({rect.x, rect.y, std::max(rect.width, 0.f), std::max(rect.height, 0.f)});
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
Vec2 Gui::toScreen(Vec2 point) { return client.toPixels(point); }
Rect Gui::toScreen(const Rect& rect) { return client.toPixels.bounds(rect); }
Vec2 Gui::fromScreen(Vec2 pixel) { return client.toPixels.inverse()(pixel); }
bool Gui::isVisible(const Rect& rect) { return canvas().clip().box.overlaps(toScreen(rect)); }

void Gui::picture(const Rect& rect, const Picture& picture, const Paint& paint) {
  if (isRepaint()) canvas().picture(picture, keptInShape(rect, picture, paint), tinted(paint));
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
  if (isRepaint()) canvas().fill(rect, color * client.color);
}

void Gui::triangles(const Picture& picture, std::span<const Vertex> vertices) {
  if (!isRepaint()) return;
  std::vector<Vertex> coloured(vertices.begin(), vertices.end());
  for (Vertex& vertex : coloured) vertex.color = vertex.color * client.color;
  canvas().triangles(picture, coloured, client.effect);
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
  canvas().pushClip(room.inset(-kCaretRoom));
  drawContent(room, content, style, state);
  canvas().popClip();
}

void Gui::mark(Id id, const Rect& rect) {
  if (!isRepaint() && currentEvent.type != GuiEventType::Layout) return;
  const DrawList& list = canvas();
  const Affine screen = Affine::from(client.matrix);
  if (isRepaint()) return DrawList::current().mark(id, rect, screen, client.origin);

  // Some controls are called only on the passes that do not paint.
  if (!list.clip().box.overlaps(toScreen(rect))) return;
  DrawList& frame = DrawList::current();
  frame.setTransform(client.toPixels);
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
  if (event.type == GuiEventType::Repaint && watched) {
    watched->shown = nullptr;
    watched->near.clear();
  }
  draw();
  if (event.type == GuiEventType::Repaint && watched) {
    changedUnderFinger = changedUnderFinger || watched->shown != watched->clicked;
    if (lastClick && lastClick->clicked == watched->clicked) lastClick->near = std::move(watched->near);
    watched.reset();
  }
  if (event.type == GuiEventType::MouseUp) {
    if (releaseHoldAsked && !eventUsed)
      heldRelease = event;
    else
      pressedControl = nullptr;
  }
  currentEvent = {GuiEventType::Layout, event.pixel};
  eventUsed = false;
}

void Gui::noteClick(Id id) {
  // A click in the painting pass itself (a tool's) has no painting after it in this frame; the next one watches.
  watched = WatchedClick{.clicked = id, .pixel = currentEvent.pixel};
  lastClick = LastClick{.clicked = id, .pixel = currentEvent.pixel, .at = clock::unscaledTime()};
}

bool Gui::tapsThrough(Id id) {
  // What stood under the finger when the click had been painted was there for the second tap to reach: the button
  // tapped again, or the row around it.
  const Vec2 pixel = currentEvent.pixel;
  if (!lastClick || lastClick->clicked == id || !lastClick->near ||
      std::ranges::any_of(*lastClick->near,
                          [&](const auto& seen) { return seen.first == id && seen.second.contains(pixel); }))
    return false;
  // A press that waited out a slow frame is judged by when it came, not by when the frame played it.
  return nearLastClick(pixel, std::max(0.0, clock::realtime() - Input::pointerPressedAt()));
}

bool Gui::guardsPressAt(Vec2 pixel) { return nearLastClick(pixel, 0); }

void Gui::forgetClicks() {
  watched.reset();
  lastClick.reset();
  changedUnderFinger = false;
}

std::optional<Vec2> Gui::watchedClick() {
  if (!watched) return std::nullopt;
  return watched->pixel;
}

void Gui::noteTouchableAtClick(Id id, const Rect& pixels) {
  if (!watched || !isRepaint()) return;
  if (pixels.contains(watched->pixel)) watched->shown = id;
  const Vec2 reach(tapReach());
  const Rect about(watched->pixel.x - reach.x, watched->pixel.y - reach.y, 2 * reach.x, 2 * reach.y);
  if (pixels.overlaps(about)) watched->near.emplace_back(id, pixels);
}

bool Gui::takeChangeUnderFinger() { return std::exchange(changedUnderFinger, false); }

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

GuiScope::~GuiScope() {
  Gui::setColor(color_);
  Gui::setEffect(effect_);
  Gui::setEnabled(enabled_);
}

}  // namespace engine
