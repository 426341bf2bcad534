// The calendar of daily sign-in rewards, as a pop-up: a month of days, each with its reward and whether it was signed,
// a row of five chests of signed days with a bar of how far the month has come, and the calendar's clock.
#pragma once

#include <vector>

#include "core/HashObject.h"
#include "events/SignUpCalendar.h"
#include "items/ItemPic.h"
#include "ui/components/ThemeConfig.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"

namespace vellgard {
namespace Themes {

struct SignUpChestTexture : engine::Described {
  VG_CLASS(SignUpChestTexture, engine::Described)
  Picture notClaim, claimed;
};

struct ThemeData_SignUp : ThemeData {
  VG_CLASS(ThemeData_SignUp, ThemeData)
  Picture banner;
  /// An item id behind a one-letter prefix, shown for the days whose reward has several things.
  std::string specialChestIcon;
  std::vector<SignUpChestTexture> chestTextures;
  Picture blinkEffect;
};

}  // namespace Themes

class ThemeConfig_SignUp : public ThemeConfig<Themes::ThemeData_SignUp> {
  VG_CLASS(ThemeConfig_SignUp, Component)
};

/// One day of the month.
class SignupDateItem : public UIObject {
  VG_CLASS(SignupDateItem, UIObject)

  Ref<Label> lb_date, img_today, img_claimed, img_mask, lb_itemCount;
  Ref<ItemPic> img_reward;
  Ref<Button> btn_claim;
  Rect padding_Claimed, padding_ItemCount, padding_Reward;
  bool isToday = false;

  void Draw() override;
};

class SignupPop : public PopMenu {
  VG_CLASS(SignupPop, PopMenu)

  static constexpr int kCell = 72, kChests = 5;

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPop() override;
  void OnPopOver() override;

  void ClaimRewards(int rewardDays);
  void RefreshAfterDailySignup();
  void UpdateTotalChestState();
  std::string GetItemCountOfDailyReward(int dayIndex) const;
  int GetItemIdOfDailyReward(int dayIndex) const;
  std::string GetIconOfDailyReward(int dayIndex) const;

  /// The bar's value for so many signed days against the five thresholds (-1 where there is no chest).
  static double barValue(int signedDays, const std::vector<int>& thresholds);
  /// Six rows when the month reaches the 35th cell, else five.
  static int rowsOf(int firstColumn, int days) { return firstColumn + days >= 35 ? 6 : 5; }

 protected:
  void DrawItem() override;

 private:
  void InitThemeConfig();
  void InitSignupConfig();
  void InitBtnClaimsLightAndText();
  void AdjustPrecentBar(const std::vector<int>& thresholds);
  void EventHandle_ClickDailyButton(int day);
  void CheckIn(int day);
  void ShowChestDetail(int chestId);
  void destroyGrid();
  void destroyTips();
  template <class T>
  Ref<T> cloneOf(const Ref<T>& original);

  Ref<Label> weekdayTemplate, lineTemplateH, lineTemplateV, borderTop, borderBottom, borderLeft, borderRight,
      rankTipTemplate, blinkTemplate, timer, lblDes, lb_titleBG;
  Ref<SignupDateItem> dayTemplate;
  Ref<Button> btn1, btn2, btn3, btn4, btn5;
  Ref<PercentBar> percentBar;
  Ref<ThemeConfig_SignUp> themeConfig;

  std::vector<Ref<Button>> btnClaims;
  std::vector<Ref<Label>> weekdays, hLines, vLines, rankTipLbls;
  std::vector<Ref<SignupDateItem>> cells;
  Ref<Label> blinkClone;
  std::vector<int> rankArr;
  int start = 0, dayCount = 0, today = 0, signDays = 0;
  std::vector<int> landingNotGetDay;
  std::vector<Shared<SignUpChest>> chests;
  const Themes::ThemeData_SignUp* currentThemeData = nullptr;
};

}  // namespace vellgard
