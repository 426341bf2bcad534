// What the gear screens share: legendary gear, rarity colours, hero names and the shown values of arms.
#pragma once

#include <array>
#include <string>

#include "core/Engine.h"
#include "engine/render/Picture.h"
#include "gear/Arm.h"

namespace vellgard {

class ConfirmDialog;
class Knight;
class Label;

class GearSysHelpUtils {
 public:
  static constexpr std::array<const char*, 5> NullEquipImageNames{"icon_sword3", "icon_cloak3", "icon_necklace3",
                                                                  "icon_shield3", "icon_ring3"};
  static constexpr std::array<const char*, 5> NullEquipPrompts{
      "Gear.NoWeaponDesc", "Gear.NoPantsDesc", "Gear.NoHelmetDesc", "Gear.NoShieldDesc", "Gear.NoArmorDesc"};
  static constexpr float DividendFactor = 10000;
  static constexpr char DarkString[] = "dark", LightString[] = "Light", ImageNameIsDressed[] = "DressPrompt_icon",
                        ImageArrowRise[] = "Rise", ImageArrowDown[] = "Decline";

  /// A number or truth value as the label's text, anything else as none, over the icon of the property kind.
  static void SetKnightProp(Label* label, int propKind, const Value& val);
  static void SetItemProp(Label* label, int propKind, const Value& val) { SetKnightProp(label, propKind, val); }
  /// The figure as text, after the small icon of its kind.
  static void SetPropIcon(Label* label, int propKind, const std::string& text);
  /// A name that the folder lacks leaves the label bare, never with the placeholder picture.
  static void SetLabelTexture(Label* label, const std::string& imageName, const std::string& texType);
  static void SetLabelTexture(Label* label, const engine::Picture& texture);
  static void SetEquipItemIcon(Label* label, const Shared<Arm>& arm);
  static void SetMyItemIcon(Label* label, int itemId);
  /// The gear screens' message box: the shared confirm dialog, laid out for a title and a few lines.
  static Ref<ConfirmDialog> PopupDefaultDialog(const std::string& title, const std::string& content, bool isOkCancel,
                                               bool setRedColor);

  /// Of the knight with this name id in the current city.
  static bool IsLegendaryGearForKnight(const std::string& knightName, const Shared<Arm>& arm);
  /// Of a knight as a battle report gives him, with his own race and city.
  static bool IsLegendaryGearForWarReport(const Knight& knight, const Shared<Arm>& arm);
  static int AddLegendaryGearForAttack(const std::string& knightName, const Shared<Arm>& arm);
  static int AddLegendaryGearForLife(const std::string& knightName, const Shared<Arm>& arm);
  static int AddLegendaryGearForTroop(const std::string& knightName, const Shared<Arm>& arm);
  static int AddLegendaryGearAttackForWarReport(const Knight& knight, const Shared<Arm>& arm);
  static int AddLegendaryGearLifeForWarReport(const Knight& knight, const Shared<Arm>& arm);
  static int AddLegendaryGearTroopForWarReport(const Knight& knight, const Shared<Arm>& arm);
};

/// The kinds of property that labels show, and their icons.
struct ItemPropertyKind {
  static constexpr int Null = -10000, Level = 0, Attack = 1, Life = 2, TroopsLimit = 3, Load = 4, Speed = 5, Upkeep = 6,
                       Might = 7, Trainable = 8, LifeRate = 9, AttackRate = 10, TacticalLeadship = 11, Crit = 12,
                       DeAttack = 13, DeLife = 14;
  /// The icon's name in the gear folder; empty for a kind without one.
  static std::string GetTextureByKind(int kind);
};

/// The troops that a skill supports.
struct ItemSupportJobKind {
  static constexpr int Archers = 1, Infantry = 2, Cavalry = 3, All = 99;
};

class GearManagerCommon {
 public:
  static Color GetRareColor(int rareType);
  /// The rarity's colour deepened to read on the paper of the gear cards: white and greys become ink.
  static Color GetRareColorOnPaper(int rareType);
  /// The value, and the legendary bonus after it: green while its knight wears it.
  static std::string GetEnhanceEquValue(const std::string& primaryEquValue, int enhanceValue, bool isPutOn, int cityId,
                                        const std::string& knightId, const std::string& enhanceEquHeroName);
  /// The entry "race_city_knight" of the list, or empty.
  static std::string getEnhanceEquipmentHeroInfo(const std::string& enhanceEquHeroName, int raceId, int cityId,
                                                 const std::string& knightId);
  static std::string GetEnhanceEquipmentHeroNameColor(const std::string& enhanceEquHeroName, bool isPutOn, int cityId,
                                                      const std::string& knightId);
  static std::string ShowPlusSymbol(const std::string& enhanceEquName);
  static std::string getHeroName(const std::string& enhanceEquHeroName);
  static std::string getEnhanceFirstName(const std::string& enhanceEquName, int raceId);
  static int getRaceFromEnhanceHero(const std::string& enhanceEquHeroName);
};

/// The attack, life and troop texts of an arm, with its legendary bonus.
class GearUiHelp {
 public:
  static std::string GetGearAttackValue(const Shared<Arm>& arm, const std::string& knightName,
                                        const std::string& enhanciveHeroName);
  static std::string GetGearLifeValue(const Shared<Arm>& arm, const std::string& knightName,
                                      const std::string& enhanciveHeroName);
  static std::string GetGearTroopValue(const Shared<Arm>& arm, const std::string& knightName,
                                       const std::string& enhanciveHeroName);
  /// How much of the foe's attack and of his life one worn piece of a suit takes away, while its wearer has `pieces`
  /// of that suit on; each text is empty where the suit takes none.
  struct SuitDebuff {
    std::string attack, life;
  };
  static SuitDebuff GetSuitDebuffValues(const Shared<Arm>& arm, int pieces);
};

}  // namespace vellgard
