// Predicts where the words of a wrapped text will stand, so that a screen can lay something over one of them, and
// shortens texts to a width. Positions in a text are byte offsets.
#pragma once

#include <string>
#include <vector>

#include "engine/gui/Style.h"

namespace vellgard {

class GUIWordWrapHelper {
 public:
  struct StrPieceInfo {
    std::string text;
    /// From the top left of the text.
    engine::Vec2 renderPos{};
    /// Counted from 1.
    int renderRow = 0;
    /// The first and the last byte.
    int startPos = 0, endPos = 0;
  };
  using Pieces = std::vector<StrPieceInfo>;

  /// Every word. A line height of 0 stands for the style's own.
  static Pieces GetStrRenderPieces(const engine::Style& guiStyle, float lineHeight, float labelWidth,
                                   std::string_view text);
  /// Every match of the pattern inside a word.
  static Pieces GetStrPieceRenderRect(const engine::Style& guiStyle, float labelWidth, std::string_view text,
                                      const std::string& regexPattern);
  /// Sets every match apart with spaces, so that it is a word of its own.
  static std::string MakeSureMatchStrInOneLine(const std::string& text, const std::string& regexPattern);
  /// The content if it fits on one line, else as much of it as does with "..." after it; `ending` follows either.
  static std::string TrimStringWithinWidth(const engine::Style& guiStyle, std::string_view content, float wrapWidth,
                                           std::string_view ending = {});
};

}  // namespace vellgard
