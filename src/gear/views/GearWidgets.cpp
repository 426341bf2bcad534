#include "gear/views/GearWidgets.h"

#include "Views/Common/VistaLocalize.h"
#include "engine/runtime/Templates.h"

namespace vellgard::Views::Gear::Views {
namespace {

std::size_t indexOf(GearAttributeType type) { return static_cast<std::size_t>(type); }

}  // namespace

VG_DESCRIBE(GearAttributeWidget) {
  VG_FIELDS(typeLabel, valueLabel, typeIcon, texturesEnabled, texturesDisabled, typeLabelColors,
            typeLabelDisabledColors, valueLabelDisabledColor);
  description.key("size", readPaneSize);
}

VG_DESCRIBE(GearSkillWidget) {
  VG_FIELDS(grid, attributeViewPrefab);
  description.key("size", readPaneSize);
}

// The attribute line.

void GearAttributeWidget::SetIsAttributeEnabled(bool enabled) {
  isAttributeEnabled = enabled;
  refreshView = true;
}

void GearAttributeWidget::SetAttributeType(GearAttributeType type) {
  attributeType = type;
  refreshView = true;
}

void GearAttributeWidget::SetAttributeValue(std::string value) {
  attributeValue = std::move(value);
  refreshView = true;
}

Color GearAttributeWidget::GetColorFromList(const std::vector<Color>& colorList, GearAttributeType type) {
  return indexOf(type) < colorList.size() ? colorList[indexOf(type)] : Color{1, 1, 1, 1};
}

// The colour is the template's, taken before any drawing changes it.
void GearAttributeWidget::OnCreate() {
  if (valueLabel && valueLabel->style.normal.textColor) valueLabelColor = *valueLabel->style.normal.textColor;
}

// A line that enters the screen with values waiting is drawn at once, or its first frame would show the template's
// text rather than its attribute.
void GearAttributeWidget::OnEnable() {
  if (std::exchange(refreshView, false)) RefreshView();
}

void GearAttributeWidget::Update() {
  if (std::exchange(refreshView, false)) RefreshView();
}

void GearAttributeWidget::RefreshView() {
  const std::size_t t = indexOf(attributeType);
  if (typeIcon) {
    const auto& pictures = isAttributeEnabled ? texturesEnabled : texturesDisabled;
    if (t < pictures.size()) typeIcon->picture = pictures[t];
  }
  if (typeLabel) {
    Common::VistaLocalize::TrySetLocalizeSuffix(&typeLabel->node(), Models::Gear::nameOf(attributeType));
    typeLabel->setTextColor(
        GetColorFromList(isAttributeEnabled ? typeLabelColors : typeLabelDisabledColors, attributeType));
  }
  if (valueLabel) {
    valueLabel->text = attributeValue;
    valueLabel->setTextColor(isAttributeEnabled ? valueLabelColor : valueLabelDisabledColor);
  }
}

// The grid of lines.

int GearSkillWidget::Count() const { return grid ? static_cast<int>(grid->node().children().size()) : 0; }

Node* GearSkillWidget::lineAt(int index) const {
  if (!grid || index < 0) return nullptr;
  const auto& lines = grid->node().children();
  return index < static_cast<int>(lines.size()) ? lines[std::size_t(index)] : nullptr;
}

void GearSkillWidget::AddGridItem(GearAttributeType inType, const std::string& inValue, bool isEnabled) {
  if (!grid || !attributeViewPrefab) return;
  // The values are in place before the line enters the grid, so that it shows them from its first frame.
  engine::clone(attributeViewPrefab->node(), &grid->node(), [&](Node& copy) {
    auto& line = *copy.get<GearAttributeWidget>();
    line.SetAttributeType(inType);
    line.SetAttributeValue(inValue);
    line.SetIsAttributeEnabled(isEnabled);
  });
  refresh = true;
}

void GearSkillWidget::RefreshGridItem(int index, GearAttributeType inType, const std::string& inValue, bool isEnabled) {
  Node* at = lineAt(index);
  auto* line = at ? at->get<GearAttributeWidget>() : nullptr;
  if (!line) return;
  line->SetAttributeType(inType);
  line->SetAttributeValue(inValue);
  line->SetIsAttributeEnabled(isEnabled);
  refresh = true;
}

void GearSkillWidget::RemoveGridItem(int index) {
  Node* at = lineAt(index);
  if (!at) return;
  at->setParent(nullptr);
  engine::destroy(at);
  refresh = true;
}

void GearSkillWidget::ClearGridItems() {
  if (!grid) return;
  for (Node* line : std::vector<Node*>(grid->node().children())) {
    line->setParent(nullptr);
    engine::destroy(line);
  }
}

// Several changes in one frame are laid out once, in the next.
void GearSkillWidget::Update() {
  if (std::exchange(refresh, false)) startTask(repositionLater());
}

engine::Task GearSkillWidget::repositionLater() {
  co_await engine::nextFrame();
  if (grid) grid->reposition();
}

}  // namespace vellgard::Views::Gear::Views
