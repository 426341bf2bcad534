/*
 * Draws a troop's picture with its stars, ribbon and type badge, and works out the type and level
 * for icons drawn elsewhere. UnitIcon::ID reads a unit's attributes from the troop table and hands
 * each to its own setter, which leaves an absent part alone. The positions of the parts are worked
 * out from the icon's rectangle at every draw. ChangeTypeToTex relies on the type that UnitType
 * stored, so it has to come after ID or UnitType, as in TroopUnitItem::SetData.
 */
#include "troops/screens/UnitIcon.h"

#include "core/TexturePath.h"
#include "troops/GDS_Troop.h"
#include "troops/TroopRules.h"
#include "ui/menus/IconWidgets.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {
namespace {

using namespace Constant::TroopAttrType;

// Indexed by type minus one: type 1 takes "load" and type 4 "archers", so the order matters.
constexpr std::array typsTexNames{"load", "cavalry", "infantry", "archers"};
constexpr int kMostStars = 5;

// Types count from 1. With four names, 1 to 4 have an emblem, while 0 and 5 have none; the lower
// bound also keeps the index `mType - 1` from going negative.
bool hasEmblem(int type) { return type >= 1 && type <= std::ssize(typsTexNames); }
int attributeOf(int unitId, int type) { return GDS_Troop::instance().GetAttributeFromAttrType("u", unitId, type); }

}  // namespace

VG_DESCRIBE(StarRating) { VG_FIELDS(title, image, starWidth, starHeight, starY, imgPos, mPosType); }

void StarRating::SetText(std::string text) {
  if (title) title->txt = std::move(text);
}

// Centring uses the stars actually shown: three stars of 20 in a width of 100 start at (100 - 60)
// / 2 = 20.
float StarRating::starX() const {
  constexpr float kGap = 10;
  if (imgPos == Centred) return (rect.width - float(starWidth * m_rate)) / 2;
  return title ? title->GetWidth() + kGap : 0;
}

void StarRating::Draw() {
  if (!visible || !IsPaint()) return;
  const WidgetGroup group(*this);
  drawAll(title);
  // Adds half the width of the missing stars, which centres the row in the room of five: three
  // stars of 20 move right by (5 - 3) * 20 / 2 = 20.
  const float first = starX() + (mPosType == InRoomForFive ? float((kMostStars - m_rate) * starWidth) / 2 : 0);
  for (int star = 0; star < m_rate; ++star)
    drawTexture(image, first + float(star * starWidth), float(starY), float(starWidth), float(starHeight));
}

VG_DESCRIBE(UnitIcon) { VG_FIELDS(icon, l_ribbon, l_type, level, troopName, wheelTroopIcon); }

void UnitIcon::layOut() {
  constexpr float kRibbonShare = 0.19f, kBadgeShare = 0.3f;
  const float side = std::min(rect.width, rect.height);
  const float ribbon = std::floor(side * kRibbonShare), badge = side * kBadgeShare;
  const Rect strip{0, side - ribbon, side, ribbon};
  if (icon) icon->rect = {0, 0, side, side};
  if (l_ribbon) l_ribbon->rect = strip;
  if (l_type) l_type->rect = {0, 0, badge, badge};
  if (wheelTroopIcon) wheelTroopIcon->rect = {side - badge, 0, badge, badge};
  if (!level) return;
  level->rect = strip;
  level->starY = 1;
  // Leaves one unit free above and below the stars. At a side of 96 the ribbon is floor(18.24) =
  // 18 high, so each star is 16 square.
  level->starWidth = level->starHeight = int(ribbon) - 2 * level->starY;
}

void UnitIcon::Draw() {
  if (!visible || !IsPaint()) return;
  // Comes before drawing so that a changed rectangle takes effect in the same frame. The name is
  // not placed here and keeps its own rectangle.
  layOut();
  const WidgetGroup group(*this);
  drawAll(icon, l_ribbon, l_type, level, troopName, wheelTroopIcon);
}

void UnitIcon::ID(int id) {
  UnitId(id);
  UnitType(attributeOf(id, TYPE));
  UnitLevel(attributeOf(id, TIER));
  UnitCategory(attributeOf(id, TACTICS));
  UnitName(id);
}

void UnitIcon::showFort(const TroopRecord& fort) {
  UnitId(fort.typeId);
  // Type 0 has no emblem, which turns the badge's tile off.
  UnitType(0);
  UnitLevel(fort.level);
  UnitCategory(0);
}

void UnitIcon::UnitId(int id) {
  if (!icon) return;
  icon->useTile = true;
  icon->SetTileName(troops::pictureOf(id));
}

void UnitIcon::UnitType(int type) {
  mType = type;
  if (!l_type) return;
  l_type->useTile = hasEmblem(type);
  if (hasEmblem(type)) l_type->SetTileName(fmt::format("troop_type{}", type));
}

void UnitIcon::UnitLevel(int tier) {
  if (level) level->Rate(tier);
}

// The value comes from the TACTICS attribute, which holds a category and not a yes or no.
void UnitIcon::UnitCategory(int category) {
  if (!l_ribbon) return;
  l_ribbon->SetTileName(category == Constant::TroopCategory::LEGENDARY ? "level_system_bg_diamond"
                        : category == Constant::TroopCategory::TACTICS ? "level_system_bg_golden"
                                                                       : "level_system_bg");
}

void UnitIcon::UnitName(int id) {
  if (troopName) troopName->txt = troops::nameOf("u", id);
}

// Switches the small tile off even for a type without an emblem. A later UnitType with a valid
// type switches it on again.
void UnitIcon::ChangeTypeToTex() {
  if (!l_type) return;
  l_type->useTile = false;
  if (hasEmblem(mType))
    l_type->setBackground(fmt::format("troops_{}", typsTexNames[std::size_t(mType - 1)]), TexturePath::GEAR);
}

VG_DESCRIBE(TroopUnitItem) { VG_FIELDS(unitIcon, troopName); }

void TroopUnitItem::SetData(int id) {
  constexpr int kNoTroop = 99;
  unitIcon->visible = troopName->visible = id != kNoTroop;
  if (id == kNoTroop) return;
  unitIcon->ID(id);
  unitIcon->ChangeTypeToTex();
  troopName->txt = troops::nameOf("u", id);
  const auto menu = MenuMgr::Instance().GetCurMenu();
  // Must follow the visibility set above, which it overrides: the name is hidden in this one menu
  // and shown when no menu is open.
  troopName->visible = !menu || menu->GetMenuName() != "ArmPolishMenu";
}

void TroopUnitItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(unitIcon, troopName);
}

VG_DESCRIBE(TroopViewObjectBuilder) {}

void TroopViewObjectBuilder::Build(int typeId, Views::CommonVO::TroopViewObject& tvo) const {
  // A unit that this version's table lacks is still drawn, as horsemen with every star.
  constexpr int kUnknownType = 2, kUnknownTier = kMostStars;
  const GDS_Troop& table = GDS_Troop::instance();
  const bool isKnown = table.IsTroop("u", typeId);
  tvo.typeId = typeId;
  tvo.category = isKnown ? attributeOf(typeId, TYPE) : kUnknownType;
  // A tactics unit gets level 0 here, although UnitIcon::ID passes on its tier.
  tvo.level = !isKnown ? kUnknownTier : table.IsTactics(typeId) ? 0 : attributeOf(typeId, TIER);
}

VG_DESCRIBE(EnemyTroop) {}

}  // namespace vellgard
