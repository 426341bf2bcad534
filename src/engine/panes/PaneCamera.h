// Draws the retained widgets below its node, and hands them the touches.
#pragma once

#include "engine/panes/PaneHeights.h"
#include "engine/panes/PaneWidget.h"

namespace engine {

/// Below it, on a camera that keeps its shape on a taller screen, a widget within the top or bottom quarter of the view
/// keeps to that edge, with all that it holds, as a screen's head and its bottom row do. Pop-ups go without it, so
/// that they stay whole.
class PaneKeepToEdges : public Component {
  VG_CLASS(PaneKeepToEdges, Component)
};

/// On a widget that spans the view: it stays whole rather than growing to fill a taller screen, so that a title or a
/// button near its top or bottom stays on the card it belongs to rather than keeping to that edge. A page that holds an
/// upright scrolling list gives the list the height left over: what stands above the list, or within its height,
/// keeps to the top, what stands below it to the bottom, and the list, with each widget that frames it, grows by the
/// height between. A page
/// without one starts under the head with all that it holds, as a menu does, but for its foot, what lies wholly in its
/// bottom quarter below all the rest, which keeps to the bottom; one that is itself a card over the view stays
/// centred, whole. A pop-up on a
/// panel of its own over the page, or a page within it that stays whole too, is laid out by itself.
class PaneStaysWhole : public Component {
  VG_CLASS(PaneStaysWhole, Component)
};

/// On a widget: on a viewport of another shape than the view's, under a camera that stretches, the widget and all that
/// it holds are drawn at the narrower scale about its middle, as a small picture is. An icon and what lies over it,
/// such as its stars or a badge at its corner, stay together.
class PaneKeepsShape : public Component {
  VG_CLASS(PaneKeepsShape, Component)
};

/// Within its scope, a menu that hosts pane cameras stands `pixels` away from where it rests, as while it slides in or
/// out: the cameras that it draws move with it, their widgets, the heights that they tell it and the touches that they
/// take, so that a pane slides with its menu and keeps its boxes where the menu's map of heights holds them.
class PaneHostMoved {
 public:
  explicit PaneHostMoved(Vec2 pixels);
  PaneHostMoved(const PaneHostMoved&) = delete;
  PaneHostMoved& operator=(const PaneHostMoved&) = delete;
  ~PaneHostMoved();
  /// How far the menu being drawn stands from where it rests, in pixels; none outside such a scope.
  static Vec2 current();

 private:
  Vec2 outer_;
};

class PaneCamera : public Component {
  VG_CLASS(PaneCamera, Component)

  /// The view is `manualHeight` units high and `aspect` times as wide, stretched over the viewport.
  float manualHeight = paneScreenSize.y;
  float aspect = paneScreenSize.x / paneScreenSize.y;
  /// On a viewport of another shape than the view's, draws with one scale for both axes instead of stretching: what
  /// spans the view grows to fill the viewport, and the rest stays centred.
  bool keepsShape = false;
  /// A share of the screen, from its bottom left.
  Rect viewport{0, 0, 1, 1};
  bool usesTouch = true;
  /// Takes part in the GUI passes by itself, at `guiDepth`, rather than being drawn by a menu.
  bool automatic = false;

  /// Call it in every GUI pass: it paints in the repaint pass, and takes a touch that meets one of its widgets.
  void draw();

  void OnGuiPass() override;
  void Update() override;

  /// The units that the viewport shows: the view's own size, or with `keepsShape` more on its long side.
  Vec2 shownSize() const;
  /// The camera that draws `node`: the nearest one at or above it.
  static PaneCamera* of(const Node& node);
  /// How the letters of `node` are squeezed as its camera draws them, so that its text is measured as wide as it is
  /// drawn (`GuiMeasuring`): as the menus draw theirs where no camera draws it.
  static Vec2 textSqueezeOf(const Node& node);
  /// Whether its last paint drew anything otherwise than the view's own mapping would: on a screen of another shape,
  /// or with a list that ends under its rows.
  bool reshapes() const { return fit_.extra != Vec2(0) || !grown_.empty(); }
  /// Whether it has painted in this frame: what it last painted is on the screen, unless a menu above hides it.
  bool paintedThisFrame() const;
  /// Around the widgets at or below `node`, as they were last painted; empty when none was.
  std::optional<Rect> shownPixels(const Node& node) const;
  /// Where its last paint shows a point of the screen, given in the units of a screen of the view's size from the top
  /// left (640 by 960 for a view of the whole screen): moved as the widget in front there was moved, taps first, and
  /// stretched as what spans the view where there is none. On a screen of the view's own shape, where it is stretched.
  Vec2 pixelOf(Vec2 point) const;
  /// Whether its last paint drew that widget.
  bool painted(const void* widget) const;
  /// Where `pixels` lie in the space of `space`, a node below the camera, had it been drawn with no moves.
  Extent inSpace(const Rect& pixels, const Node& space) const;

 private:
  /// A widget as it was last painted.
  struct Shown {
    Ref<PaneWidget> widget;
    int panelDepth, depth;
    float alpha;
    Mat4 toPixels;
    Rect pixels, clip;
    /// Its box as laid out, before it keeps its shape or a list shows more rows: what it keeps or takes of the height.
    /// Made only for a box that keeps or takes height.
    Rect band;
    /// The move that a tall screen made it take, before which it lay as the view's own mapping puts it.
    Mat4 moved{1};
    /// Drawn at the narrower scale, within a `PaneKeepsShape`.
    bool kept = false;
    /// How much narrower or shorter than at the view's scale it is drawn, as it keeps its shape or is a list's row,
    /// before the menu around moves it.
    Vec2 shape{1};
    /// Within an upright list that takes height, how the menu around moves the list's window, which its rows follow:
    /// its top in pixels as laid out and as drawn, and how much it stretches the height. A lift of 0 elsewhere.
    struct Rows {
      float top = 0, drawnTop = 0, lift = 0;
    } rows;
    /// What moves a row of such a list before it is drawn, so that the menu around, which moves each box by its own
    /// span, moves a row that reaches past the list's edge as it moves the list. Made only where `rows` has a lift:
    /// elsewhere nothing moves it.
    paneheights::RowLift lifted;
  };

  /// How the view lies on the viewport, in pixels, when it keeps its shape.
  struct Fit {
    /// The pixels left over on each side beyond the view, split evenly between its two edges.
    Vec2 extra{0};
    /// Stretches whatever spans the view over the whole viewport.
    Mat4 stretch{1};
    Extent view;

    bool spans(const Extent& pixels) const;
    /// Moves a widget, and all that it holds, toward the edge near which it stands.
    Mat4 place(const Extent& pixels, bool toEdges) const;
  };

  /// A page that stays whole, laid out over a tall screen around its list.
  struct Spread {
    /// None on a page without a list, which keeps under the head but for its foot.
    const PaneWidget* list;
    /// The list's top and bottom, in pixels, as the page would be drawn whole and centred; on a page without a list,
    /// no top, and where its foot begins: within the view's bottom quarter, below all the rest of the page.
    float top, bottom;
    /// The most pixels that the list may grow by: for a list that grows only to its rows, what they need beyond its
    /// height, less than nothing where they do not fill it.
    float grows = std::numeric_limits<float>::infinity();
    /// Where the lowest widget that frames such a list ends, as laid out: what stands below the list above that
    /// follows the list's foot.
    float framedTo = -std::numeric_limits<float>::infinity();
    /// A pop-up's page, with no head to keep under: its top stays where the pop-up stands whole while its list ends
    /// above the screen's foot, and all below the list follows the list's end.
    bool keepsTop = false;

    /// How far what stands above the list moves: to the top edge, under the head, as the list takes the height left
    /// over; on a pop-up, only by what its list needs beyond the room below it.
    float lift(float extra) const;
  };

  /// `placed` is the move that a widget above has made for itself and its children; `toEdges` whether one above keeps
  /// to the edges; `spread` the page that stays whole above, where it has a list to grow.
  void collect(Node& node, Shown outer, std::optional<Mat4> placed, bool toEdges, const Spread* spread);
  static void passOverHidden(Node& node);
  /// A pop-up over a page, on a panel of its own, or a page of its own within it: the page around it leaves it be.
  static bool laysOutAlone(const Node& node);
  /// The list that shows most of itself on `page`, whose widgets `designed` takes to pixels; on a page without one, no
  /// list, with its foot below it and the rest above; none on a card over the view.
  std::optional<Spread> spreadOf(Node& page, const Mat4& designed) const;
  /// Where `widget` of a spread page goes: up or down with its edge, or growing with the list. `own` is its own move;
  /// what it holds takes the move returned, or is placed piece by piece without one.
  std::optional<Mat4> placeOnSpread(PaneWidget& widget, const Mat4& designed, const Spread& spread, Mat4& own);
  /// The matrix of a list that takes height, `designed` before, drawn with more of its rows; in `shown`, how the menu
  /// around moves them and how much shorter they are drawn; and `asLaidOut`, the matrix that lays out its box, moved as
  /// growing moved its node.
  Mat4 showMoreRows(PaneWidget& widget, const Mat4& designed, Shown& shown, Mat4& asLaidOut);
  /// Places the widgets for this frame, and tells the menu around what they keep or take of its height.
  void layOut();
  void paint();
  /// The touches come in pixels as drawn, which a menu around may have moved on a tall screen.
  PaneWidget* widgetAt(Vec2 drawn) const;
  Vec2 localPoint(const PaneWidget& widget, Vec2 drawn) const;
  void press(Vec2 pixel);
  void drag(Vec2 pixel);
  void handOverDrag(Vec2 direction);
  void release(std::optional<Vec2> pixel);
  void turnWheel(Vec2 pixel) const;
  void setOver(bool over);

  std::vector<Shown> shown_;
  /// What spread pages have grown, to be given back their own height on a screen that leaves none over.
  std::vector<Ref<PaneWidget>> grown_;
  /// What the spread pages grew in this paint: the rest of `grown_` no longer frames a list that grows.
  std::vector<const PaneWidget*> grownNow_;
  std::int64_t paintedFrame_ = -1;
  Fit fit_;
  /// The view's own mapping, in the last paint.
  Mat4 view_{1};
  /// What a `PaneKeepsShape` scales by, in the last paint: 1 where the view is not stretched.
  Vec2 squeeze_{1};
  /// The pixels to a unit of the view, along each axis, in the last paint.
  Vec2 unit_{1};
  /// `dragger_` is the widget, at or above the pressed one, that gets the drag.
  Ref<PaneWidget> pressed_, dragger_, selected_;
  Vec2 pressPixel_{0}, lastPixel_{0};
  bool held_ = false, dragging_ = false, over_ = false;
};

}  // namespace engine
