#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/Geometry.h"
#include "engine/gui/HeightFold.h"
#include "engine/gui/Style.h"
#include "engine/render/Affine.h"

namespace engine {

enum class GuiEventType : std::uint8_t { Layout, MouseDown, MouseDrag, MouseUp, KeyDown, Repaint, Used };

/// What one pass over the GUI is about.
struct GuiEvent {
  GuiEventType type = GuiEventType::Layout;
  Vec2 pixel{};            ///< The pointer, in pixels, y down.
  std::string text{};      ///< What a key typed.
  bool backspace = false;  ///< The key was Backspace.
};

/// The immediate-mode GUI. Every frame, each `OnGuiPass` runs once for layout, once per input event and once to
/// repaint. Only the repaint pass paints, so every call here is safe in any pass. The first control to want an event
/// uses it up; the last one drawn is on top. Coordinates are y down, from the innermost group, under the matrix.
class Gui {
 public:
  /// The widget that a control belongs to, normally `this`. A press is remembered by it, not by call order.
  using Id = const void*;

  static const GuiEvent& event();
  /// `Used` once a control has taken the event.
  static GuiEventType eventType();
  /// The type the pass began with, used or not.
  static GuiEventType rawEventType();
  static bool isRepaint();
  static void useEvent();
  /// The pointer in the current coordinates.
  static Vec2 pointer();
  /// Whether the pointer is in `rect` and not clipped away by a group.
  static bool pointerIn(const Rect& rect);

  /// Matrix, colour, effect and enabled are reset before each component's `OnGuiPass`.
  static const Mat4& matrix();
  /// Keeps what `setStretchedMatrix` set for text: build a new matrix on the current one.
  static void setMatrix(const Mat4& matrix);
  /// Sets the matrix to one that scales design units to pixels by `scale`, which may stretch one way more than the
  /// other, as on a screen of another shape than the design's. Text drawn under it, and under what is turned or
  /// scaled within it, keeps its shape: its letters stand at the smaller of the two scales, each line where its
  /// alignment holds it, so that it still fits its box. `scale` 1 by 1 is the plain matrix of pixels.
  static void setStretchedMatrix(Vec2 scale);
  /// Scales what follows by `factor` as a further part of fitting the design screen to this one, as a notched
  /// phone's menus are pressed between its bars: text and icons keep their shape under the whole stretch.
  static void stretchFurther(Vec2 factor);
  /// The stretch that the last two have set, 1 by 1 when neither has.
  static Vec2 stretch();
  /// How text and small whole pictures shrink, in pixels, along each axis of the screen under this matrix, so that
  /// they keep their shape.
  /// Outside the drawing of a component, as menus draw text: see `setDesignScreen`.
  static Vec2 shapeSqueeze();
  /// The squeeze that keeps shapes under a matrix that stretches by `stretch`.
  static Vec2 squeezeOf(Vec2 stretch);
  /// The size of the screen that menus are designed on, which their matrices stretch over the screen. Text that a
  /// menu's widgets measure while nothing is drawn, as they are filled, is measured as the menus draw it: with the
  /// squeeze of that stretch. Until this is called, it is measured as on a screen of the design's shape.
  static void setDesignScreen(Vec2 size);
  /// How wide letters are drawn here along their lines, as a share of their size's width: the squeeze of the
  /// screen's width where the lines run along it. Text is laid out and measured with it (`textFormat`), so that a
  /// text is as wide as it is drawn and a wrapped one fills its box.
  static float letterWidth();
  /// The format with which text is laid out and measured here. A style's measures and content use it.
  static TextFormat textFormat(TextFormat format);
  /// Where a point laid out with a text's line whose anchor is `anchor`, both in the current coordinates, is drawn: its
  /// layout already holds the narrower letters along the line, and across it the letters shrink towards the anchor.
  /// A place beside a text's letters, such as a caret or a link over some of them, is put there.
  static Vec2 drawnInText(Vec2 point, Vec2 anchor);
  /// Under a stretched matrix, what follows keeps its shape as one about the middle of `box`, in the current
  /// coordinates: an icon with its frame, its plate and what lies at its edges stands at the narrower scale, whole,
  /// where the box stands. Its letters and pictures are not squeezed again. Nothing changes where nothing stretches,
  /// nor for a box larger than an icon (240 units a side), which stretches as art does. `GuiKeepsShape` undoes it.
  static void keepShapeAbout(const Rect& box);
  /// Where `rect`, in the current coordinates, is drawn once what follows keeps its shape about `box`: `rect` where
  /// nothing would change. For what is placed or hit outside the scope that keeps it.
  static Rect keptAbout(const Rect& rect, const Rect& box);
  /// Where `rect`, in the current coordinates, lies on the design screen as it is drawn: moved by the groups and
  /// shrunk with what keeps its shape, before the matrix stretches it. Hit areas that are matched with the finger on
  /// the design screen are taken from it.
  static Rect designRect(const Rect& rect);
  /// On a screen taller than the design's, `rect`, in the current coordinates, keeps its height (`keeps` 1), or that
  /// share of it, within the screen around it that shares its height out (`GuiShareHeight`): the rest of that screen
  /// takes the height that it leaves, and all that is drawn, hit and pointed at follows. Named while painting or
  /// measuring, it holds from the painting that follows. Nothing changes outside such a screen.
  static void keepHeight(const Rect& rect, float keeps = 1);
  /// `rect` takes the height that the boxes which keep theirs leave, in place of the rest of the screen.
  static void takeHeight(const Rect& rect);
  /// Whether this pass learns what the boxes of a tall screen's menu ask of their heights, before it is painted: the
  /// layout pass that begins each frame, or the one that lays out a screen that a tap has changed before it paints,
  /// in which nothing is drawn, marked or touched. What draws its boxes otherwise than by the GUI, as the panes'
  /// camera, names them then too.
  static bool measuring();
  /// Where a pixel of the screen lies as the design screen of the last painted screen that shares its height out
  /// knows it: for what matches the finger with its widgets from pixels of its own. The pixel itself elsewhere.
  static Vec2 unfoldPixel(Vec2 pixel);
  /// Whether the screen around, which shares its height out, moves anything that is drawn or hit here: where it does
  /// not, the matrix and the groups alone take what is drawn to pixels and back.
  static bool folding();
  /// What follows is drawn `factor` times as tall down from `top`, in the current coordinates, as a part of fitting the
  /// design screen to this one: a list whose rows keep their height on a tall screen shows more of them. Text and
  /// small pictures keep their shape under it, and what is hit follows it (`designRect`).
  static void shrinkHeightFrom(float top, float factor);
  /// How text would keep its shape under the plain stretch of the design screen over this one (`setDesignScreen`),
  /// whatever is being drawn.
  static Vec2 designSqueeze();
  /// Turns (clockwise, in degrees) and scales what follows about a point in the current coordinates.
  static void transformAround(Vec2 pivot, float degrees, Vec2 scale = {1, 1});
  static Color color();
  static void setColor(Color color);
  static void setAlpha(float alpha);
  static Effect effect();
  static void setEffect(Effect effect);
  /// Disabled controls ignore input.
  static bool enabled();
  static void setEnabled(bool enabled);
  /// The depth of the component being drawn, from the next pass on. Lower is in front and gets input first.
  static int depth();
  static void setDepth(int depth);
  /// The tooltip of the control under the pointer, among those drawn so far in this pass.
  static const std::string& tooltip();
  static void setTooltip(std::string tooltip);

  /// Clips to `rect` and moves the origin to its corner, less `scroll`.
  static void beginGroup(const Rect& rect, Vec2 scroll = {});
  static void endGroup();
  /// The origin of the innermost group before the matrix applies, which is its place on the design screen.
  static Vec2 groupOrigin();
  /// To and from pixels, y down, through the groups and the matrix.
  static Vec2 toScreen(Vec2 point);
  static Rect toScreen(const Rect& rect);
  /// Where a picture drawn for `box` stands on this screen in the shape it was drawn in: as large as the box allows, on
  /// its foot and in its middle, where a screen of another shape than the design's would stretch it with the menu.
  static Rect standingIn(const Rect& box);
  static Vec2 fromScreen(Vec2 pixel);
  /// Whether any of `rect` is left by the groups' clipping.
  static bool isVisible(const Rect& rect);

  /// Stretched, or nine-sliced if it has a border. A negative width or height mirrors it.
  static void picture(const Rect& rect, const Picture& picture, const Paint& paint = {});
  /// Where `picture` draws it in `rect`: the box, or within it where a small picture keeps its shape.
  static Rect pictureDrawnIn(const Rect& rect, const Picture& picture, const Paint& paint = {});
  /// As large as fits without changing its proportions, centred.
  static void pictureFitted(const Rect& rect, const Picture& picture, const Paint& paint = {});
  static void fill(const Rect& rect, Color color);
  static void triangles(const Picture& picture, std::span<const Vertex> vertices);
  static void label(const Rect& rect, const Content& content, const Style& style);
  static void draw(const Rect& rect, const Content& content, const Style& style, ControlState state);
  /// Lets journeys find a widget by its field path. Controls do this themselves.
  static void mark(Id id, const Rect& rect);
  /// The same for something that only holds other widgets, such as a row or a card.
  static void markHolder(const Rect& rect) { mark(nullptr, rect); }

  /// Input alone: takes a press in `rect`, and is true when that press is released there.
  static bool clicked(Id id, const Rect& rect);
  static bool button(Id id, const Rect& rect, const Content& content, const Style& style);
  /// Returns the new state.
  static bool toggle(Id id, const Rect& rect, bool on, const Content& content, const Style& style);

  /// The control that holds the press. Any release lets go of it, unless the release is held.
  static Id pressed();
  static void setPressed(Id id);
  /// On a release that nothing used: the layer that holds the press cannot take input just now, so the release and
  /// the press it ends are kept, to be offered again in the next frame. A new press forgets them.
  static void holdRelease();
  /// Whether a release was held in the last frame.
  static bool releaseHeld();
  /// For the frame loop: the release held in the last frame, if any, which is forgotten unless it is held again.
  static std::optional<GuiEvent> takeHeldRelease();

  /// A click changes what lies under the finger when the painting after it shows another control there, ready for
  /// touches, or none: a menu's content switched by its own button, as Play brings up the boxes under it. A finger
  /// that comes down there a moment later is the second tap of a double tap on what changed it, not a tap on what
  /// came up. Controls note their clicks themselves; a layer with controls of its own (the panes) notes its clicks,
  /// and while painting, what it shows at the watched place.
  static void noteClick(Id id);
  /// The pixel of the click whose place the painting watches, if any.
  static std::optional<Vec2> watchedClick();
  /// While painting: a control ready for touches takes them in these pixels, over what was painted before. Controls
  /// and layers note each of theirs that `watchedClick` gives a place to.
  static void noteTouchableAtClick(Id id, const Rect& pixels);
  /// Whether a click has changed what lies under the finger since this was last asked.
  static bool takeChangeUnderFinger();
  /// How soon after a click, or after the screen that it changed has come to rest, a finger that comes down in the
  /// same place is the second tap of a double tap.
  static constexpr double tapGuardSeconds = 0.25;
  /// Whether the finger that comes down now, pressing `id`, is the second tap of a double tap whose first clicked
  /// another control in this place, and `id` came there after the painting that followed the click: whatever brought
  /// it under the finger since, be it a page that slides in over the one tapped, the press reaches nothing.
  static bool tapsThrough(Id id);
  /// Whether a finger that came down at this pixel now would still be taken for the second tap of the last click.
  static bool guardsPressAt(Vec2 pixel);
  /// As if no click had come yet.
  static void forgetClicks();

  /// For the frame loop and tests: one pass, in which `draw` calls `runClient` for each component.
  static void runPass(const GuiEvent& event, const std::function<void()>& draw);
  /// Runs one component's drawing from a clean state, closes what it left open, and returns the depth it set.
  static int runClient(int depth, const std::function<void()>& draw);
};

/// A group that ends with its scope.
class GuiGroup {
 public:
  explicit GuiGroup(const Rect& rect, Vec2 scroll = {}) { Gui::beginGroup(rect, scroll); }
  GuiGroup(const GuiGroup&) = delete;
  GuiGroup& operator=(const GuiGroup&) = delete;
  ~GuiGroup() { Gui::endGroup(); }
};

/// What a screen's boxes said of their heights as it was last painted, which a screen keeps between its frames.
class GuiHeights {
 public:
  /// As for a screen shown afresh, whose boxes may ask otherwise than when it was last shown: its next painting lays
  /// them out first.
  void forget() { stale_ = true; }
  /// Where the screen, as it was last painted, draws what a screen of the design's shape shows at `pixels`: for a guide
  /// laid out on the design screen that points at its boxes from outside its drawing. `pixels` where its map moves
  /// nothing.
  Rect drawnPixels(const Rect& pixels) const;
  /// The other way: where a screen of the design's shape shows what this one draws at `pixels`.
  Rect designPixels(const Rect& pixels) const;

 private:
  friend class GuiShareHeight;
  template <class Map>
  Rect mapped(const Rect& pixels, const Map& map) const;
  std::vector<HeightBand> named_, gathering_;
  /// The map that the named boxes make, and the height and tallness of screen it was made for.
  HeightFold fold_;
  std::optional<Vec2> madeFor_;
  /// Whether the boxes may ask otherwise than at the last painting: a screen never painted, or tapped since.
  bool stale_ = true;
  /// Where the screen stood when its boxes last named their heights.
  Affine laidOutAt_;
};

/// Within its scope, a screen of `height` design units from the current origin shares its height out again on a
/// screen taller than the design's, as the boxes that keep their height ask (`Gui::keepHeight`). A screen that has not
/// been painted yet, or that a tap has changed or that has moved since, is laid out first by `layOut`, its own
/// drawing, in a pass that only learns what its boxes ask (`Gui::measuring`): so its first frame, and the first after
/// a tab is switched, is drawn and hit by what they ask now. Without `layOut`, what they name holds from the next
/// painting.
class GuiShareHeight {
 public:
  GuiShareHeight(GuiHeights& heights, float height, const std::function<void()>& layOut = {});
  GuiShareHeight(const GuiShareHeight&) = delete;
  GuiShareHeight& operator=(const GuiShareHeight&) = delete;
  ~GuiShareHeight();

  /// The map at work, between the pixels and the coordinates of the screen it shares out.
  struct Active {
    const HeightFold* fold = nullptr;
    Affine base, toFold;
    std::vector<HeightBand>* gathering = nullptr;
    /// Whether this pass learns what the boxes ask, on a tall screen: the layout pass that begins each frame.
    bool learns = false;

    Vec2 unfoldPixel(Vec2 pixel) const;
  };

 private:
  GuiHeights& heights_;
  Active active_;
  /// The screen around this one that shares its height out, and the one whose map folds what is drawn there.
  const Active *outer_, *outerFolding_;
};

/// Puts the matrix, and the squeeze that keeps shapes with it, back at the end of its scope.
class GuiMatrixScope {
 public:
  GuiMatrixScope();
  GuiMatrixScope(const GuiMatrixScope&) = delete;
  GuiMatrixScope& operator=(const GuiMatrixScope&) = delete;
  ~GuiMatrixScope();

 private:
  Mat4 matrix_ = Gui::matrix();
  Vec2 stretch_ = Gui::stretch();
  Affine kept_;
};

/// Within its scope text is measured and laid out as it is drawn under a squeeze of its own, as in a view that keeps
/// the design's shape whatever the menu around it does.
class GuiMeasuring {
 public:
  explicit GuiMeasuring(Vec2 squeeze);
  GuiMeasuring(const GuiMeasuring&) = delete;
  GuiMeasuring& operator=(const GuiMeasuring&) = delete;
  ~GuiMeasuring();

 private:
  std::optional<Vec2> outer_;
};

/// Puts the matrix (and the squeeze that keeps shapes), colour, effect and enabled flag back at the end of its scope.
class GuiScope {
 public:
  GuiScope() = default;
  GuiScope(const GuiScope&) = delete;
  GuiScope& operator=(const GuiScope&) = delete;
  ~GuiScope() {
    Gui::setColor(color_);
    Gui::setEffect(effect_);
    Gui::setEnabled(enabled_);
  }

 private:
  GuiMatrixScope matrix_;
  Color color_ = Gui::color();
  Effect effect_ = Gui::effect();
  bool enabled_ = Gui::enabled();
};

/// Keeps the shape of what is drawn in its scope about a box, as `Gui::keepShapeAbout` does, and puts the matrix back
/// at its end.
class GuiKeepsShape {
 public:
  explicit GuiKeepsShape(const Rect& box) { Gui::keepShapeAbout(box); }

 private:
  GuiMatrixScope matrix_;  ///< Made before the body above, so it holds the matrix from before.
};

}  // namespace engine
