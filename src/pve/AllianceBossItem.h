// The row of one alliance boss of the campaign: its portrait and level, its name, who found it and who felled it,
// how often it was struck, and the time until it escapes, or the mark that it fell or escaped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/HashObject.h"
#include "gamedata/CSVReader.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class AllianceBossItem : public ListItem {
  VG_CLASS(AllianceBossItem, ListItem)

 public:
  static constexpr int STATUS_DEAD = 0, STATUS_ALIVE = 1, STATUS_FLEE = 2, STATUS_FIGHTING = 3;

  int bossTrueID = 0;
  int bossID = 0, mapID = 0;
  int bossStatus = STATUS_ALIVE;
  /// Shows the selection mark.
  bool bShowMsk = false;

  void Init() override;
  void SetRowData(const Value& data) override;
  void Update() override;
  void FollowClock() override;
  void Draw() override;

  int CampaignType() const { return campaignType; }
  void CampaignType(int type) { campaignType = type; }
  void SetBossAttack() { bossStatus = STATUS_FIGHTING; }
  void ClearSelect(int bossTrueId);
  void ChangePos(bool alive);
  void InitAnim();
  void playAnimation();
  void Clear() { swordTexs.clear(); }
  /// Opens the march dialog against this boss.
  void OpenBoss();
  void SelectBoss();

  /// The level that stands for the boss of that entry, ready for the march dialog; null when its map or its kind is
  /// not known here.
  static Shared<class PVELevel> LevelOf(const Hash& entry, int campaignType);

 private:
  /// A row made without the template (a list's bare row) has none of its widgets.
  bool built() const { return btnBoss && btnInfo && btnSelect && lblTime && bossName && attackAnim; }
  bool gone() const { return bossStatus == STATUS_DEAD || bossStatus == STATUS_FLEE; }
  void showGone(const char* text, const char* mark);
  void showButtons();

  void drawFight();
  void drawPortrait();
  void colourTexts();

  Ref<Label> lblBoss, lblLevelMask, lblLevel, lblBack, bossName, lblTimeTitle, lblTime, lblTimeBack, lblFinderTitle,
      lblFinderName, KillerTitle, KillerName, attackerTitle, attackerNum, bossInfoBack, attackAnim, attackTitle,
      itemMask, lblStatusMask, toggleBoss;
  /// The overlay of a fight in progress.
  Ref<Label> attackLabel, attackTitleBack, attackBack, attackMask, attackBossMask, attackBossShadow;
  Ref<Label> line;
  /// Gone bosses are drawn drained of colour.
  engine::Effect mat = engine::Effect::Grey;
  Picture colorItemImage;
  Picture timeIcon;  ///< The template's, beside the time left of a boss that is still there.
  Color matColor = rgb(154, 171, 162), matColor2 = rgb(244, 189, 165), matColor3 = rgb(197, 131, 123),
        grayColor = rgb(93, 93, 93), _fontColor_Normal = rgb(253, 255, 206), _fontColor_Gray = rgb(173, 173, 173),
        _fontColor_Orange = rgb(255, 149, 0);
  static constexpr Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
  Ref<Button> btnBoss, btnInfo;
  int campaignType = 0;
  std::int64_t aliveTime = 0, bossTime = 0;
  Hash m_data;
  std::optional<BossInfo> bossInfo;
  std::vector<std::string> swordTexs;
  int curFrameIndex = 1;
  float curAlpha = 1, time = 0;
  bool bAddAlpha = false;
};

}  // namespace vellgard
