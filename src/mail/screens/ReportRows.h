// The rows that the report views repeat: one rally member's troops, one item found at a mine.
#pragma once

#include <string>

#include "core/HashObject.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class ItemPic;
class Label;

/// Sets the survivors' figure (" / 720") straight after the fought one ("Fought: 900"): its own leading space is the
/// gap, so that the pair reads as one "Fought: 900 / 720" however wide the figures are.
void placeSurvivors(Label& fought, Label& survived);

/// The troop summary of one member of a rally; only its attacker half is filled.
class ReportTroopDetailItem : public ListItem {
  VG_CLASS(ReportTroopDetailItem, ListItem)

  void Init() override;
  void SetRowData(const std::string& key, const Hash& value);
  void locatePos(const Value& clickParam);
  void Draw() override;

  Ref<Label> ReportBGLine, ReportBG, ReportAttackerFought, ReportAttackerSurvive, ReportDefender, ReportDefenderDes,
      ReportDefenderFought, ReportDefenderSurvive;
  Ref<Button> DetailLabel, DetailButton;
  Ref<Label> AttackerRace, DefenderRace, ReportWin;
  Ref<Button> attackerLocationBtn;
  Ref<Label> ReportAttacker, ReportAttackerDes;

 private:
  std::pair<std::string, Hash> mData;
};

/// One troop type's figures in a battle's detail; the detail view writes its name and numbers.
class ReportTroopItem : public ListItem {
  VG_CLASS(ReportTroopItem, ListItem)

  void Init() override;
  void Draw() override;

  Ref<Label> troopName, foughtTitle, revivedTitle, lostTitle, survivedTitle, spiritTitle, foughtNum, revivedNum,
      lostNume, survivedNum, spiritNum, bg, line;
};

/// The head of one rally member's rows in a battle's detail.
class ReportTroopItemHeader : public ListItem {
  VG_CLASS(ReportTroopItemHeader, ListItem)

  void Init() override;
  void SetRowData(const Hash& data);
  void Draw() override;

  Ref<Label> attackerWhite, atk_bg1, atk_bg2, attackerHeader, attackTitle, attackCrit, skillIcon;

 private:
  Hash mData;
};

/// One item found at a mine, with its count.
class MiningRewardItem : public ListItem {
  VG_CLASS(MiningRewardItem, ListItem)

  void SetRowData(const std::string& key, const Hash& value);
  void UpdateBg(bool isHighLight);
  void Draw() override;

  Ref<Label> lBg, lItemIcon, lItemName, lItemCount;
  Ref<ItemPic> itemIcon;
  float HighLightAlpha = 0.9f, DarkLightAlpha = 0.45f;

 private:
  std::pair<std::string, Hash> mData;
};

}  // namespace vellgard
