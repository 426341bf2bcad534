/*
 * Lists the league's tiers and says for each how the player stands to it. OnPush leads to
 * SetListData, which folds the configured steps into one row per tier and hands them to the list.
 * SetRowData then works out a row's texts and flags from the player's current rank, and Draw puts
 * them on the labels. Level 1 is the best step and the highest level the beginners', so a smaller
 * number stands higher.
 */
#include "pve/screens/LeagueBoardDetail.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr const char* kBackCur = "Textures/UI/PVE/Pve_Orange";

std::string text(const std::string& key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(BoardDetailItem) { VG_FIELDS(lbIcon, lblName, lbScore, lblBack, lblLevel1, lblLevel2, lblLevel3, lblCur); }
VG_DESCRIBE(LeagueBoardDetail) { VG_FIELDS(pveTierList, btnBack); }

// A row.

std::string BoardDetailItem::standing(const RankConfig& step, const RankConfig& mine, int myRank, int steps) {
  // Tested first, so the beginners' row keeps its own words even when the player holds it or has
  // no tier.
  if (step.level == steps) return text("PVERank.BeginTier");
  // A ruler without a tier has passed none and has no place to climb from.
  if (mine.level < 1) return {};
  // Names are compared before levels because a row carries the last level of its tier. If one tier
  // spans levels 2 to 4 and the player is on 2, the row's 4 would otherwise read as passed.
  if (step.name == mine.name) return text("PVERank.CurTier");
  if (step.level > mine.level) return text("PVERank.PassedTier");
  if (step.level == mine.level) return {};
  // The places still to climb: at rank 250, a tier whose scoreTo is 200 lies 50 away.
  return countPhrase("PVERank.NextTier", myRank - step.scoreTo);
}

void BoardDetailItem::SetRowData(const Value& data) {
  const auto* step = data.find<RankConfig>();
  if (!step) return;
  const RankConfig mine = PVELeaderBoard::GetCurRank();
  // This counts steps, not the merged rows, because level numbers run over the steps.
  const int steps = static_cast<int>(PVELeaderBoard::rankSource.size());
  // A reused row keeps nothing of the tier it showed before.
  bCurrent = step->name == mine.name;
  bHigh = step->level == 1;
  bBegining = step->level == steps;
  nameStr = text(step->name);
  iconTex = Picture::load("Textures/UI/PVE/" + PVELeaderBoard::GetRankIconName(step->name));
  nameScore = standing(*step, mine, PVELeaderBoard::curItem.Rank, steps);
  lblCur->SetVisible(bCurrent);
}

void BoardDetailItem::Draw() {
  if (!visible) return;
  lbScore->txt = nameScore;
  lblName->txt = nameStr;
  lbIcon->rect = bHigh ? Rect{15, 15, 80, 80} : Rect{25, 27, 60, 60};
  lbIcon->image = iconTex;
  for (const auto& small : {lblLevel1, lblLevel2, lblLevel3}) {
    small->image = iconTex;
    small->SetVisible(bCurrent && !bHigh && !bBegining);
  }
  lblBack->SetVisible(bCurrent);
  if (bCurrent) lblBack->image = Picture::load(kBackCur);
  // White reads on the orange of the player's own tier; elsewhere the parchment wants ink.
  const Color ink = themeStyle("caption").normal.textColor.value_or(Color::black());
  lbScore->SetTextColor(bCurrent ? Color::white() : ink);
  lblName->SetTextColor(bCurrent ? Color::white() : themeStyle("subheading").normal.textColor.value_or(ink));
  const WidgetGroup group(*this);
  for (const auto& label : {lblBack, lbIcon, lblName, lbScore, lblLevel1, lblLevel2, lblLevel3, lblCur})
    if (label->isVisible()) label->Draw();
}

// The menu.

std::vector<RankConfig> LeagueBoardDetail::tierRows(const std::vector<RankConfig>& steps) {
  std::vector<RankConfig> rows;
  for (const RankConfig& step : steps) {
    // Only neighbours are merged, so the steps must come grouped by tier.
    if (!rows.empty() && rows.back().name == step.name)
      rows.back() = step;
    else
      rows.push_back(step);
  }
  return rows;
}

void LeagueBoardDetail::Init() {
  Super::Init();
  if (menuHead) menuHead->setTitle(text("PVERank.Title"));
  btnBack->txt = text("Common.Back");
  btnBack->OnClick = guard([] { MenuMgr::Instance().PopMenu(); });
  pveTierList->Init();
}

void LeagueBoardDetail::OnPush(const Value& param) {
  Super::OnPush(param);
  curScore = Global::INT32(param);
  SetListData();
}

void LeagueBoardDetail::SetListData() {
  viewRank = tierRows(PVELeaderBoard::GetPVEConfig());
  pveTierList->SetData(viewRank);
  pveTierList->ResetPos();
}

void LeagueBoardDetail::Update() {
  Super::Update();
  // The list is not updated while another menu lies on top.
  if (MenuMgr::Instance().Top().get() == this) pveTierList->Update();
}

void LeagueBoardDetail::OnPopOver() {
  pveTierList->Clear();
  viewRank.clear();
  Super::OnPopOver();
}

void LeagueBoardDetail::DrawItem() {
  pveTierList->Draw();
  btnBack->Draw();
}

}  // namespace vellgard
