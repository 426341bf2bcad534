/*
 * Turns arms, knights and table rows into the texts, icons and colours that gear screens show. At
 * its centre is an arm's hero list, entries of the form race_city_knight joined by bars: a knight
 * named there gets the arm's extra attack, life and troops. The bonus methods read that list from
 * the gear table by the arm's GDSID, while the text methods take it from their caller. Label
 * setters, a dialog helper and the suit debuffs stand beside this; nothing here keeps state
 * between calls.
 */
#include "gear/GearSysHelpUtils.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/TexturePath.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/GearManager.h"
#include "gear/GearTables.h"
#include "gear/Knight.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

// A list can name no hero in two ways, as empty text or as "0". Both must be caught before
// splitting, or "0" would count as an entry.
bool isNoList(const std::string& list) { return list.empty() || list == "0"; }

int currentRace() { return Datas::Instance().getRaceId(); }

int currentCityOrder() { return GameMain::exists() ? GameMain::instance().getCurCityOrder() : 0; }

// A whole number written in digits alone, with an optional minus; nothing for any other text or one too big for an int.
std::optional<int> wholeNumber(std::string_view text) {
  // Only one minus is passed over, so "-" leaves no digits and "--5" leaves a minus among them;
  // both are refused below.
  const auto digits = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Digits alone do not make an int: for "99999999999" from_chars reports an error of range, and
  // the caller gets nothing instead of a cut number.
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return number;
}

// No arm gives an empty list, which matches no knight.
std::string heroListOf(const Shared<Arm>& arm) { return arm ? GearGDS::instance().GetHeroGearInfo(arm->GDSID()) : ""; }

// The two member pointers choose the property, so attack, life and troops share one path. The base
// value depends on the arm's star level, the bonus on its GDSID alone.
std::string valueText(const Shared<Arm>& arm, int (GearGDS::*base)(int, int) const, int (GearGDS::*bonus)(int) const,
                      const std::string& knightName, const std::string& heroList) {
  if (!arm) return {};
  const GearGDS& table = GearGDS::instance();
  return GearManagerCommon::GetEnhanceEquValue(Global::NumFormat((table.*base)(arm->GDSID(), arm->StarLevel())),
                                               (table.*bonus)(arm->GDSID()), arm->IsArmed(), currentCityOrder(),
                                               knightName, heroList);
}

}  // namespace

// Race and city are those of the player at this moment, so the answer for the same knight and arm
// can change when another city is entered.
bool GearSysHelpUtils::IsLegendaryGearForKnight(const std::string& knightName, const Shared<Arm>& arm) {
  return arm &&
         !GearManagerCommon::getEnhanceEquipmentHeroInfo(heroListOf(arm), currentRace(), currentCityOrder(), knightName)
              .empty();
}

// Race and city come from the knight's own record, not from the player's current city, so a report
// reads the same wherever the player is.
bool GearSysHelpUtils::IsLegendaryGearForWarReport(const Knight& knight, const Shared<Arm>& arm) {
  return arm &&
         !GearManagerCommon::getEnhanceEquipmentHeroInfo(heroListOf(arm), knight.Race(), knight.CityID(), knight.Name())
              .empty();
}

// The bonus is given whole or not at all. A missing arm fails the test first, so it is not
// dereferenced for its GDSID.
int GearSysHelpUtils::AddLegendaryGearForAttack(const std::string& knightName, const Shared<Arm>& arm) {
  return IsLegendaryGearForKnight(knightName, arm) ? GearGDS::instance().GetEnhanciveAttack(arm->GDSID()) : 0;
}

int GearSysHelpUtils::AddLegendaryGearForLife(const std::string& knightName, const Shared<Arm>& arm) {
  return IsLegendaryGearForKnight(knightName, arm) ? GearGDS::instance().GetEnhanciveLife(arm->GDSID()) : 0;
}

int GearSysHelpUtils::AddLegendaryGearForTroop(const std::string& knightName, const Shared<Arm>& arm) {
  return IsLegendaryGearForKnight(knightName, arm) ? GearGDS::instance().GetEnhanciveTroop(arm->GDSID()) : 0;
}

int GearSysHelpUtils::AddLegendaryGearAttackForWarReport(const Knight& knight, const Shared<Arm>& arm) {
  return IsLegendaryGearForWarReport(knight, arm) ? GearGDS::instance().GetEnhanciveAttack(arm->GDSID()) : 0;
}

int GearSysHelpUtils::AddLegendaryGearLifeForWarReport(const Knight& knight, const Shared<Arm>& arm) {
  return IsLegendaryGearForWarReport(knight, arm) ? GearGDS::instance().GetEnhanciveLife(arm->GDSID()) : 0;
}

int GearSysHelpUtils::AddLegendaryGearTroopForWarReport(const Knight& knight, const Shared<Arm>& arm) {
  return IsLegendaryGearForWarReport(knight, arm) ? GearGDS::instance().GetEnhanciveTroop(arm->GDSID()) : 0;
}

// A value that is neither number nor bool blanks the text, so a reused label does not keep its old
// one. A kind without an icon likewise clears the picture.
void GearSysHelpUtils::SetKnightProp(Label* label, int propKind, const Value& val) {
  if (!label) return;
  label->txt = val.isNumber() || val.isBool() ? val.toString() : std::string();
  const std::string icon = ItemPropertyKind::GetTextureByKind(propKind);
  if (icon.empty()) return SetLabelTexture(label, Picture());
  SetLabelTexture(label, icon, TexturePath::GEAR);
}

// The icon goes into the label's image here, while SetKnightProp puts it into the background of
// the normal style.
void GearSysHelpUtils::SetPropIcon(Label* label, int propKind, const std::string& text) {
  if (!label) return;
  const std::string icon = ItemPropertyKind::GetTextureByKind(propKind);
  label->image = icon.empty() ? Picture() : Picture::find(TexturePath::GEAR + icon);
  label->txt = text;
}

void GearSysHelpUtils::SetLabelTexture(Label* label, const std::string& imageName, const std::string& texType) {
  if (!label) return;
  const std::string path = texType + imageName;
  // The name is tested, not the path: with an empty name the path would still hold the folder. An
  // empty picture is set then, which clears the old one.
  SetLabelTexture(label, imageName.empty() ? Picture() : Picture::find(path));
}

void GearSysHelpUtils::SetLabelTexture(Label* label, const Picture& texture) {
  if (label) label->mystyle.normal.background = texture;
}

// Without an arm the label is left as it was, old icon included; a caller with an empty slot must
// clear it itself.
void GearSysHelpUtils::SetEquipItemIcon(Label* label, const Shared<Arm>& arm) {
  if (!label || !arm) return;
  SetLabelTexture(label, GearManager::GetImageName(arm), TexturePath::GEAR);
  // SetMyItemIcon turns tiles on. A label that has shown an item before must have them turned off
  // again to show a background picture.
  label->useTile = false;
}

void GearSysHelpUtils::SetMyItemIcon(Label* label, int itemId) {
  if (!label) return;
  label->useTile = true;
  // Item 1203 asks for the tile "i1203".
  label->SetTileName(fmt::format("i{}", itemId));
}

// The reference is empty when the menus have no dialog to give, and nothing is pushed then, so a
// caller must test it before use. Closing stays allowed whatever isOkCancel says; that flag only
// governs cancelling.
Ref<ConfirmDialog> GearSysHelpUtils::PopupDefaultDialog(const std::string& title, const std::string& content,
                                                        bool isOkCancel, bool setRedColor) {
  MenuMgr& menus = MenuMgr::Instance();
  const Ref<ConfirmDialog> dialog = menus.getConfirmDialog();
  if (!dialog) return dialog;
  dialog->setShortLayout();
  menus.PushConfirmDialog(content, title, {}, {});
  dialog->SetCancelAble(isOkCancel);
  dialog->setDefaultButtonText();
  dialog->SetCloseAble(true);
  if (setRedColor) dialog->SetTxtColor({1, 0, 0, 1});
  return dialog;
}

// Empty text means that the kind has no icon; SetKnightProp and SetPropIcon both clear the picture
// on it.
std::string ItemPropertyKind::GetTextureByKind(int kind) {
  switch (kind) {
    case Level:
      return "lv_bar";
    case Attack:
      return "nature_icon_attack";
    case Life:
      return "nature_icon_blood";
    case TroopsLimit:
      return "nature_icon_lead";
    case TacticalLeadship:
      return "nature_icon_tactical";
    case Crit:
      return "nature_icon_crit";
    case DeAttack:
      return "nature_icon_atkdebuff";
    case DeLife:
      return "nature_icon_lifdebuff";
    default:
      return {};
  }
}

Color GearManagerCommon::GetRareColor(int rareType) {
  using Constant::ColorValue::ToRGBA;
  // Everything from 30 up shares one colour and must be caught before the switch, whose default
  // would make it white. Values without a case, such as 2 or 10, are white.
  if (rareType >= 30) return ToRGBA(253, 114, 0);
  switch (rareType) {
    case 0:
      return ToRGBA(156, 156, 156);
    case 1:
      return ToRGBA(170, 170, 170);
    case 3:
    case 4:
      return ToRGBA(35, 255, 112);
    case 5:
    case 6:
      return ToRGBA(55, 210, 255);
    case 7:
    case 8:
      return ToRGBA(223, 69, 219);
    case 9:
      return {1, 0.9215686f, 0.01568627f, 1};
    case 11:
      return ToRGBA(165, 42, 42);
    default:
      return Color::white();
  }
}

// Adapts the rare colours to a light ground by darkening them. Yellow, type 9, has channels from 1
// down to about 0.016, so it counts as coloured and becomes about 0.62, 0.57, 0.01, with its alpha
// kept.
Color GearManagerCommon::GetRareColorOnPaper(int rareType) {
  constexpr float kGreyness = 0.12f, kDeepen = 0.62f;
  const Color bright = GetRareColor(rareType);
  const float most = std::max({bright.r, bright.g, bright.b}), least = std::min({bright.r, bright.g, bright.b});
  // Channels this close together make a grey, which scaling would only turn into another grey.
  // White, with its highest channel over 0.9, becomes dark brown instead, and duller greys get one
  // fixed tone.
  if (most - least < kGreyness) return Color::rgb(most > 0.9f ? 0x3a2410 : 0x77705f);
  return {bright.r * kDeepen, bright.g * kDeepen, bright.b * kDeepen, bright.a};
}

// Returns the matching entry itself, so callers can use it both as a yes or no and as input to
// getHeroName. Race 1, city 2 and knight "7" look for "1_2_7"; whole entries are compared, so
// "1_2_70" does not match.
std::string GearManagerCommon::getEnhanceEquipmentHeroInfo(const std::string& enhanceEquHeroName, int raceId,
                                                           int cityId, const std::string& knightId) {
  if (isNoList(enhanceEquHeroName)) return {};
  const std::string key = fmt::format("{}_{}_{}", raceId, cityId, knightId);
  for (const std::string& entry : Text::split(enhanceEquHeroName, '|'))
    if (entry == key) return entry;
  return {};
}

std::string GearManagerCommon::GetEnhanceEquValue(const std::string& primaryEquValue, int enhanceValue, bool isPutOn,
                                                  int cityId, const std::string& knightId,
                                                  const std::string& enhanceEquHeroName) {
  // Without a bonus of at least 1 the value stands alone, with no "+0" behind it.
  if (enhanceValue < 1) return primaryEquValue;
  // The bonus is shown either way; the green only tells that it counts now, which takes both an
  // arm put on and a wearer named in the list.
  const bool worn =
      isPutOn && !getEnhanceEquipmentHeroInfo(enhanceEquHeroName, currentRace(), cityId, knightId).empty();
  // The format is picked while running, so fmt cannot check it at compile time and needs
  // fmt::runtime. Both choices must keep the same two places to fill.
  return fmt::format(fmt::runtime(worn ? "{} <color=#3c7b03>+{}</color>" : "{} <color=#e5dfd7>+{}</color>"),
                     primaryEquValue, Global::NumFormat(enhanceValue));
}

// Names one hero for the arm: the wearer if the list holds him, else the first hero of the
// player's race. The colour tells the two cases apart.
std::string GearManagerCommon::GetEnhanceEquipmentHeroNameColor(const std::string& enhanceEquHeroName, bool isPutOn,
                                                                int cityId, const std::string& knightId) {
  const std::string plus = ShowPlusSymbol(enhanceEquHeroName);
  std::string entry = isPutOn ? getEnhanceEquipmentHeroInfo(enhanceEquHeroName, currentRace(), cityId, knightId) : "";
  const bool worn = !entry.empty();
  if (!worn) entry = getEnhanceFirstName(enhanceEquHeroName, currentRace());
  const std::string name = getHeroName(entry);
  // A list without a hero of this race, or an entry that cannot be read, gives no text at all, not
  // even the plus.
  if (name.empty()) return {};
  // The mark of more heroes stays on the line of the name before it.
  return fmt::format(fmt::runtime(worn ? "<color=#3c7b03>{}{}</color>" : "<color=#efeee8>{}{}</color>"), name,
                     plus.empty() ? "" : "\u00A0" + plus);
}

std::string GearManagerCommon::ShowPlusSymbol(const std::string& enhanceEquName) {
  if (isNoList(enhanceEquName)) return {};
  // The plus appears from three entries up, and entries of all races count. With "1_1_3|2_1_5"
  // there is none.
  return Text::split(enhanceEquName, '|').size() >= 3 ? "<b>+</b>" : "";
}

std::string GearManagerCommon::getEnhanceFirstName(const std::string& enhanceEquName, int raceId) {
  if (isNoList(enhanceEquName)) return {};
  // List order decides: for race 2, "1_1_3|2_1_5|2_2_6" gives "2_1_5". Empty pieces must be
  // skipped, as their race would read as 0.
  for (const std::string& entry : Text::split(enhanceEquName, '|'))
    if (!entry.empty() && getRaceFromEnhanceHero(entry) == raceId) return entry;
  return {};
}

// The race is the number before the first underscore, 2 in "2_1_5". Text without an underscore, or
// with no whole number before it, gives 0.
int GearManagerCommon::getRaceFromEnhanceHero(const std::string& enhanceEquHeroName) {
  const auto cut = enhanceEquHeroName.find('_');
  if (cut == std::string::npos || cut == 0) return 0;
  return wholeNumber(std::string_view(enhanceEquHeroName).substr(0, cut)).value_or(0);
}

std::string GearManagerCommon::getHeroName(const std::string& enhanceEquHeroName) {
  if (enhanceEquHeroName.empty()) return {};
  const auto parts = Text::split(enhanceEquHeroName, '_');
  // Exactly three parts are needed, and the first two must be whole numbers. "2_1_5" then looks up
  // "Generals.city1_GenName5" among the texts of race 2; the third part goes into the key
  // unchecked.
  if (parts.size() != 3) return {};
  const auto race = wholeNumber(parts[0]), city = wholeNumber(parts[1]);
  if (!race || !city) return {};
  return Datas::getArString(*race, fmt::format("Generals.city{}_GenName{}", *city, parts[2]));
}

std::string GearUiHelp::GetGearAttackValue(const Shared<Arm>& arm, const std::string& knightName,
                                           const std::string& enhanciveHeroName) {
  return valueText(arm, &GearGDS::GetAttack, &GearGDS::GetEnhanciveAttack, knightName, enhanciveHeroName);
}

std::string GearUiHelp::GetGearLifeValue(const Shared<Arm>& arm, const std::string& knightName,
                                         const std::string& enhanciveHeroName) {
  return valueText(arm, &GearGDS::GetLife, &GearGDS::GetEnhanciveLife, knightName, enhanciveHeroName);
}

std::string GearUiHelp::GetGearTroopValue(const Shared<Arm>& arm, const std::string& knightName,
                                          const std::string& enhanciveHeroName) {
  return valueText(arm, &GearGDS::GetTroop, &GearGDS::GetEnhanciveTroop, knightName, enhanciveHeroName);
}

// Both texts stay empty without an arm, without a suit, without a table row, or with a piece count
// outside 3 to 5.
GearUiHelp::SuitDebuff GearUiHelp::GetSuitDebuffValues(const Shared<Arm>& arm, int pieces) {
  const auto row = arm && arm->SuitID() != 0 ? SuitGDS::Instance().GetSuitGDS(arm->GDSID()) : nullptr;
  if (!row || pieces < 3 || pieces > 5) return {};
  // Each column holds the share at three pieces and what the fifth adds, "first:second", in per cent.
  const auto tiers = [](const std::string& column) { return Text::split(column, ':'); };
  // atof gives 0 for text that is no number, so an unreadable share adds nothing.
  const auto share = [](const std::string& text) { return std::atof(text.c_str()) / 100; };
  const auto text = [](double value) { return Global::NumGeneral(float(value)); };
  // Four pieces count as three. With a column of "5:3" and a base of 200, three or four pieces
  // give 5 per cent, 10, and five pieces give 8 per cent, 16.
  const auto part = [&](const std::string& column, double base) -> std::string {
    const auto values = tiers(column);
    if (pieces < 5) return !values.empty() && values[0] != "0" ? text(share(values[0]) * base) : std::string();
    if (values.size() < 2 || values[1] == "00") return {};
    return text(base * (share(values[0]) + share(values[1])));
  };
  const int gid = arm->GDSID(), level = arm->StarLevel();
  // Each debuff is a share of the arm's own value at its star level: the attack one of its attack,
  // the life one of its life.
  return {part(row->DeAttack, GearManager::GetArmAttack(gid, level)),
          part(row->DeLife, GearManager::GetArmLife(gid, level))};
}

}  // namespace vellgard
