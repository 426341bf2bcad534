/*
 * Turns the view objects of knights and troops into pictures, stars, borders and texts. Each Init
 * leaves its widget untouched when the view object is null. A knight's picture name comes from
 * GetIconName and its star row from starStates, while a troop's picture is looked up by type and
 * race. TroopDetailWidget passes its view object on to the TroopIconWidget inside it and fills the
 * labels itself.
 */
#include "ui/menus/IconWidgets.h"

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaLocalize.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "gamedata/assets/IconSpriteManager.h"

namespace vellgard::Views::GameCommonWidgets {

using Common::VistaLocalize;

namespace {

constexpr char NO_STAR[] = "0";
constexpr char STAR[] = "1";
constexpr char RED_STAR[] = "2";
constexpr int kMaxStars = 5;
/// Knights of a later type look the same in every city.
constexpr int kLastCityKnight = 16;

}  // namespace

VG_DESCRIBE(GeneralIconWidget) {
  description.key("size", readPaneSize);
  VG_FIELDS(icon, star, legendaryBorder, normalBorder, level);
}

std::string GeneralIconWidget::GetIconName(const GeneralIconViewObject& vo) {
  // With stars, id 3012 gives type 12; without stars the whole id is the type.
  const int type = vo.starLevel < 1 ? vo.generalId : vo.generalId % 1000;
  // Type 12 in city 3 gives gi3_12, and type 20 gives gi0_20 in any city. The test for special
  // knights comes last because it overrides both cases with 1.
  int cityOrder = type > kLastCityKnight ? 0 : vo.cityId;
  if (Constant::IsGeneralSpecial(type, GameMain::getSeed())) cityOrder = 1;
  return Datas::Instance().LoadTileNameFromSetting(fmt::format("gi{}_{}", cityOrder, type), TextureType::ICON_GENERAL);
}

std::vector<std::string> GeneralIconWidget::starStates(int starLevel) {
  if (starLevel < 1 || starLevel > 2 * kMaxStars) return {};
  const bool red = starLevel > kMaxStars;
  std::vector<std::string> states(kMaxStars, red ? STAR : NO_STAR);
  // The reverse iterator fills from the right: level 3 gives 0 0 1 1 1, and level 7 gives 1 1 1 2
  // 2.
  std::fill_n(states.rbegin(), red ? starLevel - kMaxStars : starLevel, red ? RED_STAR : STAR);
  return states;
}

void GeneralIconWidget::Init(const Shared<GeneralIconViewObject>& vo) {
  if (!vo) return;
  if (icon) {
    icon->setEnabled(true);
    IconSpriteManager::Instance().SetIconSprite(*icon, TextureType::ICON_GENERAL, GetIconName(*vo));
  }
  // A knight's level is never 0: a view object that leaves it so has none to show.
  if (level) {
    level->node().setActive(vo->level > 0);
    VistaLocalize::TrySetContentSuffix(&level->node(), std::to_string(vo->level));
  }
  const bool starred = vo->starLevel >= 1;
  star->node().setActive(starred);
  if (starred) star->SetValue(starStates(vo->starLevel));
  if (legendaryBorder) legendaryBorder->node().setActive(starred);
  // Without a legendary border the normal one stays on for starred knights too, so that they still
  // have a frame.
  normalBorder->node().setActive(!legendaryBorder || !starred);
}

VG_DESCRIBE(TroopIconWidget) {
  description.key("size", readPaneSize);
  VG_FIELDS(icon, categoryIcon, star);
}

void TroopIconWidget::Init(const Shared<TroopViewObject>& vo) {
  constexpr int kMostStarsShown = 10;
  if (!vo) return;
  if (icon) IconSpriteManager::Instance().SetIconSprite(*icon, TextureType::ICON_UNIT, vo->typeId, vo->race);
  if (categoryIcon) categoryIcon->SetIndex(vo->category);
  // Level 3 gives three entries and level 12 gives ten. The test for at least 1 also keeps a
  // negative level from becoming a huge size in the cast.
  if (star && vo->level >= 1)
    star->SetStateValue(std::vector<std::string>(std::size_t(std::min(vo->level, kMostStarsShown)), STAR));
}

VG_DESCRIBE(TroopDetailWidget) {
  description.key("size", readPaneSize);
  VG_FIELDS(name, desc, number, iconWidget);
}

void TroopDetailWidget::Init(const Shared<TroopViewObject>& vo) {
  if (!vo) return;
  viewObject = vo;
  if (iconWidget) iconWidget->Init(vo);
  for (const auto& label : {name, desc})
    if (label) VistaLocalize::TrySetLocalizeSuffix(&label->node(), std::to_string(vo->typeId));
  if (number) number->text = Common::VistaMediator::GetFormatedNumber(vo->number);
}

VG_DESCRIBE(TroopDetailListItem) {
  description.key("size", readPaneSize);
  VG_FIELDS(troopDetail);
}

}  // namespace vellgard::Views::GameCommonWidgets
