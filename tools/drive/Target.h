#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "tools/drive/Driver.h"

namespace drive {

/// A place on the screen as a step names it: `"Text"`, `Menu.field`, `picture NAME` or `X Y`. A text, picture or path
/// that shows several times, as a field of every row, can be followed by `2nd`, in reading order, by
/// `near "Other text"`, or by `under "Heading"`: below that text and across part of its width, as a table's cell lies
/// in its column. After that, `in front` keeps only the texts that nothing translucent covers, such as the shade behind
/// a dialog, rather than the screen behind it; and `low` names the place just above the lower edge of what it finds,
/// as a finger that only just catches a button, a few units as seen on any screen; or `at 45% 75%` a place inside it,
/// by shares of its width and height from its top left, such as an empty spot of a row or a spot on a map. `noted NAME`
/// is the place that a `note` step found, where it stood then, however the screen has moved since.
class Target {
 public:
  /// Reads from the argument at `next`, and moves it past the target.
  Target(const Step& step, std::size_t& next);

  /// Its middle in the last frame, in design units.
  std::optional<engine::Vec2> find() const;
  /// Where it was drawn in the last frame, in design units.
  std::optional<engine::Rect> place() const { return findPlace(); }
  /// Gives it a few seconds to show, and fails if it does not.
  engine::Vec2 await(Driver& driver) const;
  /// The same, and then waits until it is in the clear and at rest.
  engine::Vec2 awaitReachable(Driver& driver) const;
  const std::string& name() const { return name_; }

  /// Keeps a place for `noted NAME` until the journey's process ends.
  static void note(const std::string& name, engine::Vec2 place);

 private:
  enum class Kind { Text, Picture, Path, Point, Noted };
  std::vector<engine::Rect> candidates() const;
  std::optional<engine::Rect> findPlace() const;
  bool dimmed() const;

  Kind kind_;
  std::string name_;
  engine::Vec2 point_{};
  std::size_t ordinal_ = 0;  ///< 0 for the one in front.
  std::string near_, under_;
  bool inFront_ = false, low_ = false;
  std::optional<engine::Vec2> share_;
};

}  // namespace drive
