/*
 * Trims a text to the widget's width and copies place and look from another widget.
 */
#include "ui/widgets/SimpleUIObj.h"

#include "ui/widgets/GUIWordWrapHelper.h"

namespace vellgard {

VG_DESCRIBE(SimpleUIObj) { describeText(description); }

void SimpleUIObj::SetTextClip(std::string_view clipable, std::string_view endString) {
  // The trimming measures with `mystyle`, which needs the font first.
  applyFont();
  txt = GUIWordWrapHelper::TrimStringWithinWidth(mystyle, clipable, rect.width, endString);
}

void SimpleUIObj::Copy(const SimpleUIObj& source) {
  rect = source.rect;
  copyLook(source);
}

}  // namespace vellgard
