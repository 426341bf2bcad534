#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// A text with its tags taken out and turned into spans. What is not a tag stays as it was written.
struct Markup {
  struct Look {
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    float size = 0;  ///< 0 for the format's own.
    bool operator==(const Look&) const = default;
  };
  struct Span {
    std::size_t begin;
    std::size_t end;
    Look look;
  };

  /// With `readTags` off the text is one span. Either way, bytes that are not UTF-8 become U+FFFD.
  static Markup parse(std::string_view source, bool readTags = true);
  /// A text that people wrote, such as a name or a chat line, to be set into a text that is read with its tags: it
  /// shows as it was written, with any tags in it as plain characters, and nothing in it changes the look of what
  /// follows.
  static std::string escape(std::string_view written);

  std::string text;
  std::vector<Span> spans;
};

/// "rrggbb" or "rrggbbaa".
std::optional<Color> parseHexColor(std::string_view digits);

}  // namespace engine
