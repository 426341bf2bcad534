// The mount line of a knight in a battle report: the mount's picture, name, level and stars, or the empty slot.
#pragma once

#include "mount/MountRecords.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Label;

class KnightInfoMountItem : public UIObject {
  VG_CLASS(KnightInfoMountItem, UIObject)

 public:
  void Init() override;
  /// Shows the mount when the report names one, else the empty slot.
  void SetUIData(const MountBatReport* mount);
  void Draw() override;

  Ref<Label> background, icon, mountName, level, stars, emptyPrompt;
};

}  // namespace vellgard
