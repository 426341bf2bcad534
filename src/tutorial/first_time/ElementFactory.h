// Makes the widget that an element of a step script asks for.
#pragma once

#include "tutorial/first_time/StepVO.h"
#include "ui/widgets/UIElement.h"

namespace vellgard {

class ElementFactory {
 public:
  /// Null for an unknown type. The record gets the anchor and the group that go with its type.
  static std::unique_ptr<UIElement> creatElement(ElementVO& record);
  static void fillGUIStyle(Style& style, const ElementVO& record);
};

}  // namespace vellgard
