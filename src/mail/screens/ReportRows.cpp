/*
 * Turns entries of a report into the rows that the report views repeat: a rally member's troop
 * summary, the figures of one troop type, the head of a member's rows and an item found at a mine.
 * Where a row has a SetRowData, it keeps the entry and writes the texts from it; the member's
 * summary also lays its line out from left to right by measured widths, so there each text must be
 * set before anything after it is placed. Every Draw returns at once for a hidden row.
 */
#include "mail/screens/ReportRows.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "items/ItemPic.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {

// Call it only after both texts are set: the position comes from the measured width of the fought
// figure, so a later change of that text would leave a gap or an overlap.
void placeSurvivors(Label& fought, Label& survived) { survived.rect.x = fought.rect.x + fought.GetWidth(); }

VG_DESCRIBE(ReportTroopDetailItem) {
  VG_FIELDS(ReportBGLine, ReportBG, ReportAttackerFought, ReportAttackerSurvive, ReportDefender, ReportDefenderDes,
            ReportDefenderFought, ReportDefenderSurvive, DetailLabel, DetailButton, AttackerRace, DefenderRace,
            ReportWin, attackerLocationBtn, ReportAttacker, ReportAttackerDes);
}

void ReportTroopDetailItem::Init() {
  Super::Init();
  for (const auto& label : {ReportAttacker, ReportDefender, ReportAttackerDes, ReportDefenderDes, ReportAttackerFought,
                            ReportDefenderFought})
    label->Init();
  attackerLocationBtn->Init();
}

namespace {
/// The room left between the last word of a member's row and the arrow that opens his troops.
constexpr float kArrowGap = 6;
}  // namespace

void ReportTroopDetailItem::SetRowData(const std::string& key, const Hash& value) {
  mData = {key, value};
  ReportAttacker->txt = Datas::getArString("Common.Attackers");
  // Hidden first, so that a row filled again with an entry that has no place does not keep the
  // button of the entry before it. The layout below also reads this visibility.
  attackerLocationBtn->SetVisible(false);
  // A ruler's name is shown as he wrote it; tags in it change no colour.
  const std::string name = engine::Markup::escape(value.child("displayName").toText());
  std::string description;
  if (!name.empty()) {
    description = "(" + name + ")";
    // The place is looked for only beside a name; an entry without one reads as "(Enemy)" in the
    // player's language and gets no button, even if it holds coordinates.
    if (value.child("side1XCoord").hasValue()) {
      description += " -";
      const int x = value.child("side1XCoord").toInt(), y = value.child("side1YCoord").toInt();
      attackerLocationBtn->SetVisible(true);
      attackerLocationBtn->txt = " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      // The coordinates travel with the button as x and y, the same keys that locatePos reads back
      // when it is clicked.
      attackerLocationBtn->clickParam = Hash{{"x", x}, {"y", y}}.toValue();
      attackerLocationBtn->OnClick = guard([this](const Value& param) { locatePos(param); });
    }
  } else {
    description = "(" + Datas::getArString("Common.Enemy") + ")";
  }
  ReportAttackerDes->txt = description;
  const int winner = value.child("winner").toInt();
  ReportWin->txt = winner == 1 || winner == 2 ? " - " + Datas::getArString("Common.Winner") : "";
  // A long name gives way, cut with an ellipsis, so that the place and the winner's mark end before the arrow.
  const float tail = (attackerLocationBtn->visible ? attackerLocationBtn->GetWidth() : 0) + ReportWin->GetWidth();
  // With the arrow at 600, the description at 150 and a tail of 120, the room is 600 - 6 - 150 -
  // 120 = 324: a description 400 wide is cut to 324, while one of 200 keeps its 200.
  const float room = DetailButton->rect.x - kArrowGap - ReportAttackerDes->rect.x - tail;
  // The lower bound keeps the width from going negative when the tail alone is wider than the row.
  ReportAttackerDes->rect.width = std::max(0.f, std::min(ReportAttackerDes->GetWidth(), room));
  // From here end is the x at which the next piece starts: the place if it is shown, then the
  // winner's mark.
  float end = ReportAttackerDes->rect.x + ReportAttackerDes->rect.width;
  if (attackerLocationBtn->visible) {
    attackerLocationBtn->rect.x = end;
    attackerLocationBtn->rect.width = attackerLocationBtn->GetWidth();
    end += attackerLocationBtn->rect.width;
  }
  ReportWin->rect.x = end;
  std::int64_t fought = 0, survived = 0;
  // The attacker side holds groups of units, and in each unit a0 is the number that fought and a1
  // the number that survived. Units of 500/400 and 400/320 add up to 900 fought and 720 survived.
  // A unit whose a0 is zero is skipped together with its survivors.
  for (const Hash& group : value.at("fght.s1").values())
    for (const Hash& unit : group.values())
      if (const std::int64_t count = unit.child("a0").toLong(); count != 0) {
        fought += count;
        survived += unit.child("a1").toLong();
      }
  ReportAttackerFought->txt = captioned("Common.Fought", Global::NumSimlify(fought));
  ReportAttackerSurvive->txt = " / " + Global::NumSimlify(survived);
  placeSurvivors(*ReportAttackerFought, *ReportAttackerSurvive);
}

void ReportTroopDetailItem::locatePos(const Value& clickParam) {
  const Hash where = Hash::fromValue(clickParam);
  // A click that carries no coordinates ends here, before the menu is popped, so the player stays
  // where he is.
  if (!where) return;
  MenuMgr::Instance().PopMenu();
  GameMain::instance().gotoMap(where.child("x").toInt(), where.child("y").toInt());
}

void ReportTroopDetailItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(ReportBGLine, ReportBG, ReportAttackerFought, ReportAttackerSurvive, ReportDefender, ReportDefenderDes,
          ReportDefenderFought, ReportDefenderSurvive, DetailButton, AttackerRace, DefenderRace, ReportWin,
          ReportAttacker, ReportAttackerDes, attackerLocationBtn);
}

VG_DESCRIBE(ReportTroopItem) {
  VG_FIELDS(troopName, foughtTitle, revivedTitle, lostTitle, survivedTitle, spiritTitle, foughtNum, revivedNum,
            lostNume, survivedNum, spiritNum, bg, line);
}

// The captions do not depend on the battle, so they are written once here; the figures beside them
// are left to the view that owns the row.
void ReportTroopItem::Init() {
  Super::Init();
  bg->SetVisible(false);
  line->SetVisible(true);
  foughtTitle->txt = withColon(Datas::getArString("Common.Fought"));
  revivedTitle->txt = withColon(Datas::getArString("Common.Revived"));
  lostTitle->txt = withColon(Datas::getArString("Common.Lost"));
  survivedTitle->txt = withColon(Datas::getArString("Common.Survived"));
  spiritTitle->txt = withColon(Datas::getArString("Common.Spirit"));
}

void ReportTroopItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(bg, line, troopName, foughtTitle, revivedTitle, lostTitle, survivedTitle, spiritTitle, foughtNum, revivedNum,
          lostNume, survivedNum, spiritNum);
}

VG_DESCRIBE(ReportTroopItemHeader) {
  VG_FIELDS(attackerWhite, atk_bg1, atk_bg2, attackerHeader, attackTitle, attackCrit, skillIcon);
}

void ReportTroopItemHeader::Init() {
  Super::Init();
  // Unlike the summary row's Init, this one accepts labels that are not set and passes over them.
  for (const auto& label : {attackerWhite, atk_bg1, atk_bg2, attackerHeader, attackTitle, attackCrit, skillIcon})
    if (label) label->Init();
}

void ReportTroopItemHeader::SetRowData(const Hash& data) {
  mData = data;
  attackerHeader->txt = Text::upper(Datas::getArString("Common.Attackers"));
  const std::string name = engine::Markup::escape(data.child("displayName").toText());
  // The pieces join to a line such as "(Name) - (12,34) - Winner"; the place is left out for an
  // entry without a name, and the line break at the end is there whether he won or not.
  std::string title = "(" + (name.empty() ? Datas::getArString("Common.Enemy") : name) + ")";
  if (!name.empty() && data.child("side1XCoord").hasValue())
    title += " - (" + data.child("side1XCoord").toText() + "," + data.child("side1YCoord").toText() + ")";
  title += data.child("winner").toInt() == 1 ? " - " + Datas::getArString("Common.Winner") + "\n" : "\n";
  attackTitle->txt = title;
}

void ReportTroopItemHeader::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(attackerWhite, atk_bg1, atk_bg2, attackerHeader, attackTitle, attackCrit, skillIcon);
}

VG_DESCRIBE(MiningRewardItem) {
  VG_FIELDS(lBg, lItemIcon, lItemName, lItemCount, itemIcon, HighLightAlpha, DarkLightAlpha);
}

void MiningRewardItem::SetRowData(const std::string& key, const Hash& value) {
  mData = {key, value};
  // The id follows a one-character prefix, so a key like "x205" gives 205. A key of one character
  // or none, or one whose rest is not a number, gives 0.
  const int id = key.size() > 1 ? int(Text::parseInteger(key.substr(1)).value_or(0)) : 0;
  itemIcon->SetId(id);
  lItemName->txt = Datas::getItemName(id);
  // The entry's value is the count itself, not a node with fields.
  lItemCount->txt = timesCount("X {}", value.toInt());
}

void MiningRewardItem::UpdateBg(bool isHighLight) {
  lBg->alpha = isHighLight ? HighLightAlpha : DarkLightAlpha;
  lBg->alphaEnable = true;
}

void MiningRewardItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(lBg, itemIcon, lItemName, lItemCount);
}

}  // namespace vellgard
