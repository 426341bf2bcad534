// What a step's button, light or hand points at on the screens beneath the tutorial, and where that stands now.
#pragma once

#include "tutorial/first_time/StepVO.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

/// A step's elements are laid out on the design screen, as a phone of its shape shows the menus. A tall phone moves
/// the menus' boxes, a menu slides in, a pane moves with it: the element follows what it points at, a widget that its
/// record names ("target": "LevelupMenu.bntClaim"), or else its rectangle, which the menu in front draws elsewhere.
class FTETarget {
 public:
  explicit FTETarget(const ElementVO& record);
  ~FTETarget();
  FTETarget(const FTETarget&) = delete;
  FTETarget& operator=(const FTETarget&) = delete;

  /// In the virtual screen's units, under the plain matrix that the step view draws with. A widget that has not been
  /// drawn yet is taken to stand where the record's rectangle would put it.
  Rect place();

 private:
  /// The named widget, once its menu is open; it notes its place from then on.
  UIObject* widget();

  std::string menuName, memberPath;
  Rect design;
  Ref<UIObject> found;
};

}  // namespace vellgard
