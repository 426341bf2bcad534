// Small views of an arm for the newer gear screens: one attribute line (its kind's icon and name, and its value), and a
// grid of such lines for the arm's skills. Both draw in the frame after they change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Views/Common/Panes.h"
#include "engine/panes/PaneLayout.h"
#include "gear/views/GearViewObject.h"

namespace vellgard::Views::Gear::Views {

using Models::Gear::GearAttributeType;

class GearAttributeWidget : public Component {
  VG_CLASS(GearAttributeWidget, Component)

 public:
  bool IsAttributeEnabled() const { return isAttributeEnabled; }
  void SetIsAttributeEnabled(bool enabled);
  GearAttributeType AttributeType() const { return attributeType; }
  void SetAttributeType(GearAttributeType type);
  const std::string& AttributeValue() const { return attributeValue; }
  void SetAttributeValue(std::string value);

  void RefreshView();
  /// White when the list has no entry for the kind.
  static Color GetColorFromList(const std::vector<Color>& colorList, GearAttributeType type);

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  Ref<PaneLabel> typeLabel, valueLabel;
  Ref<PaneImage> typeIcon;
  /// Indexed by the kind's number.
  std::vector<engine::Picture> texturesEnabled, texturesDisabled;
  std::vector<Color> typeLabelColors, typeLabelDisabledColors;
  Color valueLabelDisabledColor{0.5f, 0.5f, 0.5f, 1};

 private:
  bool isAttributeEnabled = true, refreshView = true;
  GearAttributeType attributeType = GearAttributeType::Invalid;
  std::string attributeValue;
  Color valueLabelColor{1, 1, 1, 1};
};

class GearSkillWidget : public Component {
  VG_CLASS(GearSkillWidget, Component)

 public:
  int Count() const;
  void AddGridItem(GearAttributeType inType, const std::string& inValue, bool isEnabled);
  /// Nothing without a line at `index`.
  void RefreshGridItem(int index, GearAttributeType inType, const std::string& inValue, bool isEnabled);
  void RemoveGridItem(int index);
  void ClearGridItems();

  void Update() override;

  Ref<engine::PaneLayout> grid;
  Ref<GearAttributeWidget> attributeViewPrefab;

 private:
  Node* lineAt(int index) const;
  engine::Task repositionLater();

  bool refresh = false;
};

}  // namespace vellgard::Views::Gear::Views
