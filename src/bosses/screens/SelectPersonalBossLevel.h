// The choice of the level of a boss that a summoning item calls, up to the highest that the player has unlocked, and
// the summons itself: with an owned item, or bought with gems and used at once.
#pragma once

#include "bosses/BossTables.h"
#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class Button;
class InputText;
class Label;
class Slider;

class SelectPersonalBossLevel : public PopMenu {
  VG_CLASS(SelectPersonalBossLevel, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void DrawItem() override;

  void SetOwnedCnt(int cnt);
  void SetMaxUse(int cnt) { maxUse = cnt; }
  void handlerSliderValueChanged(std::int64_t value);
  std::string handlerFilterInputFunc(const std::string& oldStr, const std::string& newStr);
  std::string handlerInputDoneFunc(const std::string& input);
  void summonBoss();
  /// What the number field keeps of a text typed into it: the level, at most `most`, which the slider takes too.
  static std::string filterLevel(Slider& slider, int most, const std::string& typed);
  /// A field left without digits falls back on the lowest level.
  static std::string endLevelInput(Slider& slider, int lowest, const std::string& input);
  /// Makes `field` the number pad of `slider`, starting at `lowest`; `most` is read each time something is typed. Both
  /// belong to the caller's widget, which outlives the hooks.
  static void BindLevelField(InputText& field, Slider& slider, const int& most, int lowest);
  void closeSelf();
  /// "  Name X 2 ,Other X 1." for a summons' rewards; empty without any.
  static std::string getRewardDetails(const Hash& data);
  /// What a summons posts: the item, the level, and whether and for how much the item is bought.
  static std::vector<Value> summonForm(int cityId, int itemId, std::int64_t level, int gems);

 private:
  int itemId() const { return m_data.child("itemId").toInt(); }
  int gems() const;
  void onSummoned(const Hash& answer);

  Ref<Label> bg, titleName, bossName, curLevel, description, sliderFrame, img_gems;
  Ref<Slider> slider;
  Ref<InputText> useCnt;
  Ref<Button> confirm, confirm_buy;
  Hash m_data;
  int defValue = 1;
  int maxUse = 1;
  Shared<BossConfigRow> personalBossConfigGds, rallyBossConfigGds;
};

}  // namespace vellgard
