// The retained toolkit's names, as every pane uses them.
#pragma once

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

}  // namespace vellgard
