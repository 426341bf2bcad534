// Where a guide over the menus points. The tutorials lay out their frames, arrows, hands and touch areas on the design
// screen under the plain matrix, while the menus they point into move their boxes on a tall phone (each menu's map of
// heights), slide in and out, and host panes that move with them.
#pragma once

#include <optional>

#include "core/Engine.h"

namespace vellgard {

class NuvexMenu;
class Widget;

namespace guideplace {

/// The menu in front, which a guide laid out on the design screen points into; none outside a game.
const NuvexMenu* menuInFront();
/// Where `design`, a place of the design screen in its units, is drawn now by `menu`, in the same units under the plain
/// matrix: `design` itself where the menu moves nothing, or without a menu.
Rect drawnIn(const NuvexMenu* menu, const Rect& design);
/// The other way: where `menu` lays out, on the design screen, what stands at `drawn` under the plain matrix, such as
/// a guide's own panel that a list of the menu must end above.
Rect designIn(const NuvexMenu* menu, const Rect& drawn);
/// Where the finger meets, on the design screen, what stands at `drawn` under the plain matrix: as the menu that was
/// painted last among those that move their boxes on a tall phone lays it out. `drawn` where none does.
Rect designOf(const Rect& drawn);
/// Where the widget stood when it was last drawn, in the same units, after the map of heights of its menu, the
/// menu's slide and the pane that holds it; none before its first drawing since it was asked to note its place
/// (`Widget::SetNeedScreenRect`).
std::optional<Rect> ofWidget(const Widget& widget);

}  // namespace guideplace
}  // namespace vellgard
