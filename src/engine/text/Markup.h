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

  /// A place where a mark of direction stood in the source: it steers the order of what it encloses, and takes no
  /// room in `text` nor shows.
  struct DirectionMark {
    std::size_t at;  ///< In `text`, before the character that followed the mark.
    char32_t mark;
  };

  /// With `readTags` off the text is one span. Either way, bytes that are not UTF-8 become U+FFFD, and the marks that
  /// isolate a stretch of the text from the direction of what is around it become `marks`, as control characters
  /// are left out.
  static Markup parse(std::string_view source, bool readTags = true);
  /// A text that people wrote, such as a name or a chat line, to be set into a text that is read with its tags: it
  /// shows as it was written, with any tags in it as plain characters, and nothing in it changes the look of what
  /// follows. It is isolated from the text around it as well: a Hebrew or Arabic name keeps its own direction within
  /// itself, and the figures and brackets beside it keep theirs, as the text was written to be read.
  static std::string escape(std::string_view written);
  /// As `escape`, but not isolated: for a piece of a longer text of one writer, whose direction runs on into the
  /// next piece, as a chat line's words do around the places that it links.
  static std::string literal(std::string_view written);
  /// The marks that close the isolates that a text cut short opened and left open, as `escape`'s around a name cut
  /// in the middle: what is set after them reads in the direction of the text around the name again.
  static std::string closing(std::string_view cut);

  std::string text;
  std::vector<Span> spans;
  std::vector<DirectionMark> marks;
};

/// "rrggbb" or "rrggbbaa".
std::optional<Color> parseHexColor(std::string_view digits);

}  // namespace engine
