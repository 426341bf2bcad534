// The retained toolkit's names, as every pane uses them.
#pragma once

#include <optional>
#include <utility>

#include "core/Engine.h"
#include "engine/gui/Codecs.h"
#include "engine/panes/PaneControls.h"

namespace vellgard {

using engine::Actions;
using engine::PaneBar;
using engine::PaneButton;
using engine::PaneImage;
using engine::PaneInput;
using engine::PaneLabel;
using engine::PanePanel;
using engine::PaneSlider;
using engine::PaneToggle;
using engine::PaneWidget;

/// Template key `size`: gives a component's node a plain rectangle, which its children are then placed in.
void readPaneSize(Component& owner, const engine::Data& data);

/// Moves a node below a parent, at its origin and at scale one.
void placeUnder(Node& node, Node* parent);

/// Moves `follower` along its line so that its text goes on from where the text of the left-aligned `caption` and
/// `gap` end, as the two would be written together. Both lie in one parent's space. With `keepRightEdge` the follower
/// narrows or widens instead of moving its right edge, so that it stops short of what stands beside it.
void placeAfterText(const PaneLabel& caption, PaneLabel& follower, std::string_view gap, bool keepRightEdge = false);

/// Lets a dialog's frame span from `top` down to `bottom`, in its parent's space (y up), as a pop-up takes the height
/// of what it shows; the frame's own children, such as its heading and close button, keep their places from its top.
void spanFrame(PaneWidget& frame, float top, float bottom);

/// Fits a dialog's frame around the widgets on or below `content`, a node beside it: its top `headRoom` above the
/// highest of them, for the heading that the frame carries, and its bottom `footRoom` below the lowest. A content
/// without widgets leaves the frame as it is.
void fitFrameAround(PaneWidget& frame, Node& content, float headRoom, float footRoom);

/// A dialog's frame that closes in around what one of its states shows (`fitFrameAround`) and stands again where its
/// template put it for the others.
class FittedFrame {
 public:
  void fitAround(PaneWidget& frame, Node& content, float headRoom, float footRoom);
  /// Keeps the frame's top, with the heading and close button on it, and ends it `footRoom` under the content.
  void endUnder(PaneWidget& frame, Node& content, float footRoom);
  void restore(PaneWidget& frame) const;

 private:
  void keep(PaneWidget& frame);

  /// The frame's top and bottom as laid out, in its parent's space, once it has been fitted.
  std::optional<std::pair<float, float>> laidOut;
};

}  // namespace vellgard
