/*
 * Picks the title and description by destination once, at initialisation, and draws them with the
 * button while visible.
 */
#include "gear/screens/ArmJumpItem.h"

#include "app/Datas.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

struct Texts {
  const char* title;
  const char* description;
};

// Rows stand in the order of Destination, which indexes them: embed is 2 and takes Gear.Embed with
// Gear.EmbedDesc.
constexpr Texts kTexts[] = {{"Gear.Upgrade", "Gear.UpgradeDesc"},
                            {"Gear.Enhance", "Gear.EnhanceDesc"},
                            {"Gear.Embed", "Gear.EmbedDesc"},
                            {"Common.EquipmentStoneTab", "Gear.MountDesc"}};

}  // namespace

VG_DESCRIBE(ArmJumpItem) { VG_FIELDS(line, iconBg, curDest); }
VG_ENUM(ArmJumpItem::Destination, upgrade, enhance, embed, mount);

void ArmJumpItem::Init() {
  ListItem::Init();
  const auto index = std::size_t(curDest);
  // The unsigned cast turns a negative value into a huge one, so this test covers both ends.
  if (index >= std::size(kTexts)) return;
  if (title) title->txt = Datas::getArString(kTexts[index].title);
  if (description) description->txt = Datas::getArString(kTexts[index].description);
}

void ArmJumpItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(iconBg, line, title, icon, description, btnSelect);
}

}  // namespace vellgard
