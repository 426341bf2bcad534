// The base of modal pop-ups: a framed sheet of parchment over a dimmed screen, with a close button. Push one with the
// transition "trans_pop".
#pragma once

#include <initializer_list>

#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/SimpleLabel.h"

namespace vellgard {

class ScrollList;
class ScrollView;

class PopMenu : public NuvexMenu {
  VG_CLASS(PopMenu, NuvexMenu)

  /// Fits the frame and the close button to the rectangle. Derived classes call it first.
  void Init() override;
  /// Only plays the sound: unlike a full menu, a pop-up leaves `Active` alone.
  void OnPush(const Value& param) override;
  void OnPop() override;
  void Draw() override;

  /// Call after changing the size.
  void resetLayout();
  /// Resizes and centres. A width of 0 or less keeps the current one.
  void resize(float width, float height);
  /// Ends the frame a little under the `rows` of `list` when they are fewer than it was laid out to hold, shortening
  /// `inset`, the frame drawn about the list, with it and moving what stands `below`, such as a count and an OK
  /// button, up as much: no band of empty paper is kept for a longer list. Call it after each filling; the next push
  /// lays the pop-up out anew.
  void endUnderRows(ScrollList& list, int rows, UIObject* inset = nullptr, std::initializer_list<UIObject*> below = {});
  /// The same for a view of rows of any height, such as cards: it ends under all that it holds, once laid out.
  void endUnderRows(ScrollView& view, UIObject* inset = nullptr, std::initializer_list<UIObject*> below = {});
  /// Ends `text`'s box under the lines that its text takes when they are fewer than it was laid out to hold, moving
  /// what stands `below`, such as a rule, up as much, and ends the frame under them: a short text leaves no band of
  /// empty paper. Call it after each filling; the next push lays the pop-up out anew.
  void endUnderText(Label& text, std::initializer_list<UIObject*> below = {});
  /// Ends the frame a little under `last` when nothing that the pop-up was laid out to hold below it shows, such as a
  /// list that the caption above it says is empty. The next push lays the pop-up out anew.
  void endUnder(const UIObject& last);
  /// Ends the frame under the lowest of `first` and those of `others` that show, such as a card and the buttons that
  /// a viewer may or may not be given.
  void endUnderLowest(const UIObject& first, std::initializer_list<const UIObject*> others);
  /// Ends `card`, drawn about what it holds, at `contentEnd` when that is higher than where the card was laid out to
  /// end, moving what stands `below`, such as the buttons, up as much, and ends the frame under those of them that
  /// show: a card of a few lines keeps no band of empty card. Call it after each filling; the next push lays the pop-up
  /// out anew.
  void endCardUnder(UIObject& card, float contentEnd, std::initializer_list<UIObject*> below = {});

  Ref<Label> backLabel;
  SimpleLabel frameLabel, mask;
  Rect backRect;
  /// In place of a visible close button, a tap anywhere outside closes the pop-up.
  bool OutRectClose = false;

 protected:
  void DrawMask() override;
  void DrawBackground() override;
  /// Over the frame.
  virtual void DrawCoverFrame() {}
  void drawBody() override;
  bool isFramePart(const UIObject& widget) const override;

  /// A width of 0 stands for the pop-up's width less a margin of `x` on both sides.
  Rect withMargins(float x, float y, float width, float height) const {
    return {x, y, width == 0 ? rect.width - 2 * x : width, height};
  }

 private:
  /// Where a widget that `endUnderRows` moves, or the pop-up itself (no widget), was laid out.
  struct Laid {
    UIObject* widget;
    Rect rect;
  };
  Rect laidOut(UIObject* widget);
  /// Moves up by `shorter` what ends under a list, and the frame under it.
  void endShorterBy(float shorter, float listEnd, UIObject* inset, std::initializer_list<UIObject*> below);
  std::vector<Laid> laid_;
};

}  // namespace vellgard
