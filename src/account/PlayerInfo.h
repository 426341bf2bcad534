// The player's own profile: the details with the rename, the cities, and the worlds he may go back to.
#pragma once

#include <array>

#include "app/WorldInfo.h"
#include "core/Unbuilt.h"
#include "march/Energy.h"
#include "ui/menus/ComposedMenu.h"

namespace vellgard {

class Button;
class InputText;
class Label;
class PercentBar;
class PriceLabel;
class ScrollList;
class SubContainer;
struct GloryIconSettingList;
struct GloryIconSettingVo;

class PlayerInfo : public ComposedMenu {
  VG_CLASS(PlayerInfo, ComposedMenu)

 public:
  enum Tab { Details = 0, Cities = 1, World = 2 };
  static constexpr int kRenameItem = 922;

  /// Opens the profile on its cities, at the city of that order: 99 and 100 are the last two slots.
  static void ViewCity(int citySequence);
  /// The list row of a city order.
  static int rowOfCity(int citySequence, int rows);
  /// Asks the realm for the badges and opens their choice.
  static void OpenGlorySetting();
  /// Opens the choice of badges with the realm's answer.
  static void GetGlorySettingOk(const Hash& answer);
  /// The badges on offer: the temporary one of each kind that the answer has, then those held for good.
  static Shared<GloryIconSettingList> GloryChoicesOf(const Hash& answer);
  static Shared<GloryIconSettingVo> ParseDataForGlory(const Hash& record);

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void SelectTab(int index);
  void updateEnergySeed();
  /// Shows the badges that the seed holds.
  void ProcessGloryBadge();
  /// The own alliance's name and the player's rank in it; empty outside an alliance.
  void ShowAlliance();
  /// Binds the rows of the realm's list of worlds: the current one, those with a character, then the others.
  void GetWorldList(const Hash& answer);
  static std::string CreateDateToLocalizeData(const std::string& createDate);
  /// The energy hint for a fill that is `remaining` seconds away: the pattern's "{0}" becomes the minutes left, a
  /// started minute counting whole.
  static std::string EnergyHintOf(const std::string& pattern, std::int64_t remaining);

  Ref<SubContainer> detailsTab;
  Ref<ScrollList> cityList, worldList;
  Ref<Label> gloryBadge1, gloryBadge2, gloryBadge3;
  Ref<Label> playerName, level, levelHint, experience, might, mightHint, raceCaption, raceIcon, allianceName,
      alliancePosition, ownedLabel, gloryCaption, energyValue, energyHint, lengthHint;
  Ref<PercentBar> experienceBar, energyBar;
  Ref<InputText> nameInput;
  Ref<Button> renameButton, itemsButton, supportButton, forumButton, glorySettingButton, energyButton, btnSetting,
      btnHelp;
  Ref<PriceLabel> renamePrice;

 protected:
  void DrawItem() override;

 private:
  void showName();
  void showRename();
  void showCities(int citySequence);
  void showWorldsOnly();
  void refreshEnergyRow();

  bool gloryFlag = false;
  /// The alliance's record was asked for at this opening.
  bool askedAlliance = false;
  int curLevel = 0;
  Energy energyInfo;
  std::vector<Shared<WorldInfo>> worldData;
};

}  // namespace vellgard
