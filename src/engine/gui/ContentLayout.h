#pragma once

#include <memory>

#include "engine/gui/Style.h"

namespace engine {

class TextLayout;

/// Where a style puts the picture and the text of a control.
struct ContentLayout {
  static ContentLayout arrange(const Style& style, const Content& content, const Rect& room);

  Rect image;
  std::shared_ptr<const TextLayout> text;  ///< Null when there is none.
  Vec2 textOrigin;
};

}  // namespace engine
