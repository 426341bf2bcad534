// A pop-up that previews one arm: its card over a line of text and the list of its skills. Pushed by name with the
// arm as its parameter, from an arm card's picture and from the museum's gear rows.
#pragma once

#include "gear/Arm.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class GearInfoPanel;
class GearSkillItem;
class Label;
class ScrollView;

class GearPreviewMenu : public PopMenu, public IEventHandler {
  VG_CLASS(GearPreviewMenu, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  /// The skill rows tell of nothing that the preview acts on.
  void HandleItemAction(const std::string& action, const Value& param) override {}

  void SetScrollData(const Shared<Arm>& shown);
  void DestroyResource();
  const Shared<Arm>& TheArm() const { return arm; }

  Ref<GearSkillItem> skillItem;
  Ref<GearInfoPanel> gearInfoPanelPrefab, gearInfoPanel;
  Ref<ScrollView> scrollView;
  Ref<Label> scrollBg, decorateWingLeft, decorateWingRight, description, descBg;
  /// Stands in the skill list of an arm that has no skills, in place of a bare panel.
  Ref<Label> noSkills;

 protected:
  void DrawItem() override;

 private:
  Shared<Arm> arm;
};

}  // namespace vellgard
