// One way from the jump page to the arm's work: what the work does, and the button that goes there.
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

class ArmJumpItem : public ListItem {
  VG_CLASS(ArmJumpItem, ListItem)

 public:
  enum class Destination { upgrade = 0, enhance = 1, embed = 2, mount = 3 };

  void Init() override;
  void Draw() override;

  Ref<Label> line, iconBg;
  Destination curDest = Destination::upgrade;
};

}  // namespace vellgard
