// Captions of controls that stand side by side in a row and read at one size: when one of them must shrink to fit its
// control, the others of its row shrink with it. Both widget kits draw their rows of tabs and bars of buttons through
// here, and the names down a column of a list's rows.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/gui/Style.h"

namespace engine {

/// What makes controls one row: who holds them, the band that their kit says they share (the same height at the same
/// place, or the same size), and the letters of their style. Captions in other letters keep their own size.
struct TextRow {
  const void* holder = nullptr;
  Vec2 band;
  /// A column of a list rather than a row of controls: the cells at one place across each row of the list, of one
  /// width, whose names read at one size down the list (`band` is their place and width).
  bool column = false;

  bool operator==(const TextRow&) const = default;

  /// The cells `width` wide at `x` in each row of `list`.
  static TextRow columnOf(const void* list, float x, float width) { return {list, {x, width}, true}; }
};

/// A row together with the letters its captions share: what rows, and whatever a kit keeps for each of them, are
/// found by.
struct TextRowKey {
  TextRow row;
  float size = 0;
  Weight weight{};
  bool italic = false;

  bool operator==(const TextRowKey&) const = default;

  static TextRowKey of(const TextRow& row, const Style& style) {
    return {row, style.text.size, style.text.weight, style.text.italic};
  }
};

struct TextRowKeyHash {
  std::size_t operator()(const TextRowKey& key) const;
};

class TextRows {
 public:
  /// Notes that `member` of `row` draws its caption in this frame, in `room` (inside the padding), and gives the size
  /// that the captions of its row are drawn at: the smallest that any of them shrinks to, and no smaller than the
  /// style's least. A row's members are those drawn in its last frame and in this one. A caption is laid out only when
  /// it is new to the row or its text, letters, picture or room changed; in any other frame this lays out nothing.
  static float fit(const TextRow& row, const void* member, const Style& style, const Content& content, Vec2 room);
  /// Lays out again a member of the row, noted by `fit` before, whose caption alone changed since, between the frames
  /// that note the row's members: its membership and the other members stay as they were, so that a kit that keeps
  /// the row's size need not note them all again. Gives the size of the row, or nothing when the row is not kept
  /// (nobody has noted it, or not for long) and must be noted whole again; a member that the row does not hold leaves
  /// the row's size as it stands.
  static std::optional<float> refit(const TextRow& row, const void* member, const Style& style, const Content& content,
                                    Vec2 room);
  /// The size that the row's captions are drawn at now, as the last `fit` gave it; the style's own when the row has
  /// none of these letters.
  static float size(const TextRow& row, const Style& style);
  /// Ends a frame in which a kit has noted every member of the row: those that it did not note leave the row now,
  /// rather than at the next frame that notes one, and this gives the size that the rest are drawn at.
  static float settle(const TextRow& row, const Style& style);
  /// Whether a caption of these letters has been noted in the row in this frame: a kit that knows every member of a
  /// row, as tabs under one parent, notes them all with the first that it draws.
  static bool notedThisFrame(const TextRow& row, const Style& style);
  /// The style to draw a member with: `style`, with the size of its row when that is smaller.
  static Style shrunk(const Style& style, float rowSize);

  /// How many captions the rows have laid out since the start, for tests and counters.
  static std::uint64_t layoutsMade();
  /// How many rows are kept; rows that nobody draws for a while are forgotten.
  static std::size_t rowCount();
};

}  // namespace engine
