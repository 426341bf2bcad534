// Finds the widget that a feature tutorial's step points at, from a path such as "ArmMenu.tabControl.toolBar":
// a menu's name, then the names of fields below it, where "arrayItem" and a number picks an element of a list, a
// child of a scroll view or a row of a scroll list.
#pragma once

#include <string_view>

#include "core/Engine.h"

namespace vellgard {

class UIObject;

class FteMemberPath {
 public:
  static constexpr char kSeparator = '.';
  static constexpr std::string_view kArrayItem = "arrayItem";

  /// The member `name` of `parent`. A list, scroll view or scroll list that gives up a child also stops moving under
  /// it; a tool bar stands for each of its tabs.
  static Value GetClassMemberObject(const Value& parent, std::string_view name);
  /// Throws when the first part names no menu; empty when the path ends at anything but a widget.
  static Ref<UIObject> GetMenuMemberObject(std::string_view path);
  /// The same below the world map's tile pop-up, whose own fields the first part names.
  static Ref<UIObject> GetTilePopupObject(std::string_view path);
  /// A pane's node, then the names of the nodes below it.
  static Ref<Node> GetVistaMemberObject(std::string_view path);
  /// Follows the names below an object that is already in hand.
  static Value Walk(Value reached, std::span<const std::string> parts);
};

}  // namespace vellgard
