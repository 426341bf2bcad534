// The text and style of a label, button or field, in either family of widgets.
#pragma once

#include "engine/gui/Codecs.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/Widget.h"

namespace vellgard {

class StyledText {
 public:
  std::string txt;
  /// Beside the text; without a text it fills the widget. `picture` in templates.
  Picture image;
  /// `style` in templates.
  Style mystyle = themeStyle("label");
  /// Overrides the style's text size.
  std::optional<FontType> font;
  /// The two halves of a string key, for the widgets that look their text up.
  std::string category, content;
  FontColor normalTxtColor = FontColor::BEGIN;
  FontColor onNormalTxtColor = FontColor::BEGIN;

  /// `BEGIN` goes back to the colour that the theme gives the style.
  void SetNormalTxtColor(FontColor color);
  void SetNormalTxtColor();
  void SetOnNormalTxtColor(FontColor color);
  void SetOnNormalTxtColor();
  void SetTextColor(Color color);
  void setBorder(int left, int top, int right, int bottom);
  const Picture& Background() const { return mystyle.normal.background; }
  void SetBackground(Picture picture) { mystyle.normal.background = std::move(picture); }
  /// The width of the text and picture on one line.
  float GetWidth();
  float GetWidth(std::string_view text);
  /// The width that the text takes in a box of that size, cut as its style cuts it.
  float GetWidthWithin(float width, float height);

 protected:
  void applyFont();
  void copyLook(const StyledText& source);
  float heightAt(std::string_view text, float width);

  template <class T>
  static void describeText(engine::ClassBuilder<T>& description) {
    using Self = StyledText;
    VG_FIELDS(txt, font, category, content);
    description.field("style", &Self::mystyle);
    description.field("picture", &Self::image);
    description.key("text", [](T& widget, const engine::Data& data) { widget.txt = templateText(data.text()); });
  }

 private:
  FontColor m_curNormalTxtColor = FontColor::END;
  FontColor m_curOnNormalTxtColor = FontColor::END;
};

/// Paints a style with its content. A picture with no text beside it takes all the room inside the padding.
void drawStyled(const Rect& rect, const engine::Content& content, const Style& style, engine::ControlState state = {});

/// While a list draws its rows, a label of a row whose text shrinks to fit on one line reads at one size with the
/// labels at its place in the other rows: a column of names shrinks as far as its longest needs, all together.
class ListColumns {
 public:
  explicit ListColumns(const void* list);
  ~ListColumns();
  ListColumns(const ListColumns&) = delete;
  ListColumns& operator=(const ListColumns&) = delete;

 private:
  const void* outer_;
};

/// Paints a label's text as `drawStyled` does, at the size of its column when a list is drawing it.
void drawLabelText(const void* label, const Rect& rect, const engine::Content& content, const Style& style);

}  // namespace vellgard
