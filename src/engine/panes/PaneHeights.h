// How the pane camera's widgets follow a menu around them that shares its height out on a tall screen: the boxes that
// keep their height, and the list that takes what they leave and shows more of its rows.
#pragma once

#include "engine/gui/Gui.h"
#include "engine/panes/PaneWidget.h"

namespace engine::paneheights {

Rect toRect(const Extent& box);
/// The widget's box as its template lays it out, without the height that a spread page or a list's rows gave it.
Extent laidOut(const PaneWidget& widget);
/// From here on the GUI's coordinates are the pixels that the camera's own boxes are reckoned in: the screen's, moved
/// as the menu that hosts the camera stands away from where it rests (`PaneHostMoved`).
void inPixels();
/// Where the menu around, which may share its height out on a tall screen, draws what lies in `pixels`.
Rect drawnPixels(const Rect& pixels);
/// Where the menu around takes a pixel's height back to, before it moved it.
float unfoldedHeight(float y);
/// Where the menu around takes a pixel back to, before it moved it, as it shares its height out or slides.
Vec2 unfolded(Vec2 drawn);
/// How much the menu around stretches the height of a node's box `box` that `matrix` takes to pixels.
float liftOf(const Extent& box, const Mat4& matrix);
/// How a row of a list moves before it is drawn: a height `y` in pixels goes to `y * scale + shift`.
struct RowLift {
  float shift = 0, scale = 1;
  Mat4 matrix() const;
};
/// Moves a row of a list, at `pixels`, so that the menu around, which moves a box by the map over its own span, draws
/// it where the list's window takes it: from `top` in pixels as laid out to `drawnTop` as drawn, its height stretched
/// by `lift`. Nothing moves a row wholly within the window.
RowLift liftAsRows(const Rect& pixels, float top, float drawnTop, float lift);

}  // namespace engine::paneheights
