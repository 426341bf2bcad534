// The base of the scene widgets that show a text in a style: labels, buttons, toggles and fields.
#pragma once

#include "ui/widgets/StyledText.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class SimpleUIObj : public UIObject, public StyledText {
  VG_CLASS(SimpleUIObj, UIObject)

  void Init() override { applyFont(); }
  void ClipText() { SetTextClip(txt); }
  /// Shows `clipable` and `endString` on one line, shortening the first with "..." if they are too wide.
  void SetTextClip(std::string_view clipable, std::string_view endString = {});
  /// The height that the text needs at the widget's width.
  float GetTxtHeight() { return GetTxtHeight(txt); }
  float GetTxtHeight(std::string_view text) { return heightAt(text, rect.width); }
  /// Takes over the rectangle, style and string key.
  void Copy(const SimpleUIObj& source);
};

}  // namespace vellgard
