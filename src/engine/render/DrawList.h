#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/MovedPicture.h"
#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/render/Region.h"

namespace engine {

class TextLayout;

/// The framebuffer that a custom pass finds bound, with a full viewport. It has a depth buffer, and GL's usual
/// orientation: clip-space y = 1 is the top of the screen.
struct Surface {
  unsigned framebuffer = 0;
  int width = 0;
  int height = 0;
  /// The pixels to draw, counted from the bottom left as GL does; what lies outside them must stay as it is. Empty
  /// stands for all of them.
  Rect redrawn{};
  /// Gives the framebuffer a depth buffer, where it has none yet, and binds it.
  std::function<void()> addDepth{};
};

/// Raw GL at its place in a frame, such as what a camera sees.
class CustomPass {
 public:
  virtual ~CustomPass() = default;
  /// May leave any GL state behind. A pass that tells its changes draws only on the screen, inside
  /// `surface.redrawn`, so that what covers it hides all it does.
  virtual void render(const Surface& surface) const = 0;
  virtual bool tellsChanges() const { return false; }
  /// Where this pass may draw otherwise than `before`, the pass at its place in the frame before, in pixels from the
  /// top left; nothing when that cannot be told.
  virtual std::optional<Region> changedSince(const CustomPass& before) const { return std::nullopt; }
  /// Tells the textures that it draws from that they are still on the screen, for a frame shown again undrawn.
  virtual void markShown() const {}
  /// Whether it may ask for a depth buffer under the screen it draws on (`Surface::addDepth`).
  virtual bool mayNeedDepth() const { return true; }
  /// Whether it sets every pixel of the screen that it is asked to draw, whatever lay there before, as a camera that
  /// clears all of it does: then nothing needs clearing under it.
  virtual bool overwritesScreen() const { return false; }
};

/// Everything one frame shows, back to front. Recording is cheap and needs no GL: triangles are made only when a
/// frame differs from the one before. Coordinates pass through the current transform into pixels, y down.
class DrawList {
 public:
  struct PictureShape {
    Picture picture;  ///< Empty for a plain fill.
    Rect rect;
    Paint paint;
    bool operator==(const PictureShape&) const = default;
  };
  struct TextShape {
    std::shared_ptr<const TextLayout> layout;
    Vec2 origin;
    TextPaint paint;
    /// Shrinks the letters along the screen's axes, each line towards its anchor, after the transform: so text keeps
    /// its shape under a transform that stretches one way more than the other.
    Vec2 squeeze{1, 1};
    /// Where a point laid out with the glyph numbered `glyph`, in the units of `transform` (the layout's own place
    /// plus `origin`), is drawn in pixels: squeezed with the letters of that glyph's line, along it only as far as the
    /// layout's narrower letters do not already hold.
    Vec2 drawnAt(const Affine& transform, Vec2 point, std::size_t glyph) const;
    /// Around its lines as they are drawn under `transform`, in pixels.
    Rect drawnBounds(const Affine& transform) const;
    bool operator==(const TextShape&) const = default;
  };
  struct MeshShape {
    Picture picture;
    std::vector<Vertex> vertices;
    Effect effect;
    bool operator==(const MeshShape&) const = default;
  };
  struct CustomShape {
    std::uint64_t signature;
    std::shared_ptr<const CustomPass> pass;
    bool operator==(const CustomShape& other) const { return signature == other.signature; }
  };
  /// A convex region in pixels: `box`, narrowed by `outline` once a turned rectangle has had a part in it.
  struct Clip {
    Rect box;
    std::vector<Vec2> outline;
    bool contains(Vec2 pixel) const;
    bool operator==(const Clip&) const = default;
  };
  struct Command {
    Affine transform;
    std::uint32_t clip;
    std::variant<PictureShape, TextShape, MeshShape, CustomShape> shape;
    bool operator==(const Command&) const = default;
  };
  /// Where a widget is, for tools that tap or list widgets.
  struct Mark {
    const void* widget;  ///< None for a row, card or the like that holds others.
    Rect pixels;
    /// Where the widget lies in the units of the screen that laid it out, such as a menu's design screen, and how
    /// that screen turns its units into pixels.
    Rect laidOut;
    Affine screenToPixels;
  };
  /// Something that takes touches, for tools that play at random.
  struct Control {
    Rect pixels;
    std::size_t commandsBefore;
  };

  DrawList();
  /// The list of the frame being drawn.
  static DrawList& current();

  /// Empties the list for a screen of this many pixels.
  void reset(Vec2 screenSize);

  const Affine& transform() const { return transform_; }
  void setTransform(const Affine& transform) { transform_ = transform; }
  void setTransform(const Mat4& matrix) { transform_ = Affine::from(matrix); }

  /// Narrows drawing to a rectangle under the current transform, however that turns or mirrors it.
  void pushClip(const Rect& rect);
  void popClip();
  const Clip& clip() const { return clips_[openClips_.back()]; }

  /// Nine-sliced when the picture has a border. A negative width or height mirrors it.
  void picture(const Picture& picture, const Rect& rect, const Paint& paint = {});
  void fill(const Rect& rect, Color color);
  /// Three vertices to a triangle; an empty picture gives plain colour.
  void triangles(const Picture& picture, std::span<const Vertex> vertices, Effect effect = Effect::None);
  /// `origin` is the top left of the box that the text was laid out in. `squeeze` is the shape's.
  void text(std::shared_ptr<const TextLayout> layout, Vec2 origin, const TextPaint& paint, Vec2 squeeze = {1, 1});
  /// Raw GL at this place in the order, as a camera needs. `signature` must change whenever the result would.
  /// `render` runs at the end of the frame or never, must own what it reads, and may leave any GL state behind.
  void custom(std::uint64_t signature, std::function<void(const Surface&)> render);
  /// The same for a pass that can tell what it changed, so that the rest of a frame need not be drawn again.
  void custom(std::uint64_t signature, std::shared_ptr<const CustomPass> pass);

  /// Records what `draw` adds as if it had been drawn before the command at `place`, under the current transform and
  /// clips of that time: none of its own, as at the start of a frame.
  void insertAt(std::size_t place, const std::function<void()>& draw);
  /// Whether a command from `place` on paints every pixel of the screen opaquely, hiding all that comes before it.
  bool coveredFrom(std::size_t place) const;

  /// Notes where a widget lies, so that a journey can tap it by its field path. Free unless marks are kept.
  /// `screenToPixels`, where given, is how the screen that lays out the widget maps its units, and `origin` where
  /// the rectangle's own units begin in them.
  void mark(const void* widget, const Rect& rect, std::optional<Affine> screenToPixels = std::nullopt,
            Vec2 origin = Vec2(0));
  void markControl(const Rect& rect);
  /// Forgets the controls marked after the first `count`: what drew them was shown, but takes no touches. Those whose
  /// middle lies in `kept`, a lit hole in what covers them, stay.
  void dropControlsAfter(std::size_t count, const std::optional<Rect>& kept = std::nullopt);
  static void keepMarks(bool keep);

  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<Clip>& clips() const { return clips_; }
  const std::vector<Mark>& marks() const { return marks_; }
  const std::vector<Control>& controls() const { return controls_; }
  /// Draws the same pixels: the same commands, each within the same clip.
  bool showsSameAs(const DrawList& other) const;
  /// The same picture without what an opaque cover of the whole screen hides, such as the city under a menu. It
  /// keeps the clips, but no marks or controls.
  DrawList withoutHidden() const;
  /// The pixels, in whole upright rectangles, outside which this list looks as `before` does; nothing when that
  /// cannot be told, as with a custom pass that may draw anywhere.
  std::optional<Region> changedSince(const DrawList& before) const;
  /// Every pixel that a command may touch, or nothing for a custom pass.
  std::optional<Rect> reach(const Command& command) const;

 private:
  bool clippedAway(const Rect& rect) const;
  /// Whether the command paints every pixel of the screen opaquely.
  bool coversScreen(const Command& command) const;
  /// The same for two commands that draw the same, and almost surely different otherwise.
  std::uint64_t keyOf(const Command& command) const;
  /// Where an upright picture lies and how it maps the screen onto its texture, where it knows its plain parts.
  std::optional<PlacedPicture> placed(const Command& command) const;
  /// Adds what the pictures that only moved since `before` change, and takes them out of the difference.
  void addMoves(const DrawList& before, FrameDifference& difference, Region& damage) const;

  Affine transform_;
  std::vector<Command> commands_;
  std::vector<Clip> clips_;
  std::vector<std::uint32_t> openClips_;
  std::vector<Mark> marks_;
  std::vector<Control> controls_;
};

}  // namespace engine
