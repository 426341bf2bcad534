/*
 * Fills the alliance ranking page by page, the rewards that belong to a rank, and the player's own
 * honour. GuildHonorRankPane asks the controller for a page, and the event with the answer sets
 * the page buttons, the card of the player's alliance and the list. A click on a row, or on the
 * player's own card, hands that entry to one reward pane, cloned from a template on first use. The
 * reward pane builds its rows from prefabs and then lays them out over two frames, as sizes
 * further out depend on those within.
 */
#include "alliance_war/panes/HonourPanes.h"

#include <fmt/format.h>

#include "Views/Common/VistaInput.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "engine/text/Markup.h"

namespace vellgard {
namespace {

AllianceWarController& war() { return AllianceWarController::Instance(); }
std::string localized(std::string_view key) { return VistaMediator::GetLocalizedString(key); }

/// The alliance's points are paid as the reward of id 0, which no item stands for.
constexpr int kAlliancePoints = 0;

// Id 0 gives "icon_alliance_point", while id 205 gives "i205". The two functions below split on
// the same id, so 205 reads its name from "itemName.i205".
std::string pictureOf(int iconId) {
  return iconId == kAlliancePoints ? "icon_alliance_point" : "i" + std::to_string(iconId);
}
std::string nameOf(int iconId) {
  return localized(iconId == kAlliancePoints ? std::string("Alliance.AlliancePoints")
                                             : "itemName.i" + std::to_string(iconId));
}
std::string descriptionOf(int iconId) {
  return localized(iconId == kAlliancePoints ? std::string("Allw.AlliancePointsDesc")
                                             : "itemDesc.i" + std::to_string(iconId));
}

// The rows are collected first and then removed from last to first. Each leaves its parent before
// it is destroyed, so the grid holds none of them when addRow fills it again, whenever the
// destruction takes effect.
template <class Row>
void clearRows(Node* grid) {
  auto rows = rowsUnder<Row>(grid);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    Node& row = (*it)->node();
    row.setParent(nullptr);
    row.setActive(false);
    engine::destroy(&row);
  }
}

// Row must offer ResPath, Init for a reward and Show. A row whose prefab or component can't be
// made is left out, and the others still appear.
template <class Row>
void addRow(Node* grid, const AlliWarDataClass::ItemRewardData& item) {
  const auto made = Views::Common::VistaItem::CreateVistaItem(grid, Row::ResPath);
  auto* row = made ? made->node().template get<Row>() : nullptr;
  if (!row) return;
  row->Init(item);
  row->Show();
}

}  // namespace

VG_DESCRIBE(ItemAllianceHonorRank) {
  VG_FIELDS(rankNumLab, allianceNameLab, reputationLab);
  VG_MESSAGES(OnClick);
}
VG_DESCRIBE(ItemAlliRankAwardLong) { VG_FIELDS(icon, nameLab, descLab); }
VG_DESCRIBE(ItemAlliRankRewardShort) { VG_FIELDS(icon, descLab, numLab); }
VG_DESCRIBE(AllianceRankRewardPane) {
  VG_FIELDS(scrollList, uiTable, closeBtn, awardDescLab, alliBonusGrid, personalGrid, alliBonusBg, contentCollider);
}
VG_DESCRIBE(ItemAlliRewardLong) { VG_FIELDS(icon, nameLab, descLab); }
VG_DESCRIBE(GuildHonorRankPane) {
  VG_FIELDS(pageNumLab, myAllianceRankLab, myAllianceNameLab, myReputationLab, frontPageBtn, endPageBtn, prePageBtn,
            nextPageBtn, rankScrollList, myAllianceGo, myHonorInfoBtn, rewardDetailTemplate);
  VG_MESSAGES(OnFrontPageBtn, OnEndPageBtn, OnPrePageBtn, OnNextPageBtn, ShowMyReward);
}
VG_DESCRIBE(MyHonorInfoPane) { VG_FIELDS(totalHonorLab, honorFromAttackLab, honorFromSiegeLab); }

// Rows.

void ItemAllianceHonorRank::OnDataChanged() {
  const auto* row = itemData().find<AlliWarDataClass::ItemAlliHonorRankData>();
  // Data of another type, or none, leaves the labels as they are.
  if (!row) return;
  rankNumLab->text = std::to_string(row->rank);
  // The name is free text, and escaping keeps characters in it from being read as markup by the
  // label.
  allianceNameLab->text = engine::Markup::escape(row->allianceName);
  reputationLab->text = Global::NumFormat(row->score);
}

void ItemAlliRewardLong::OnDataChanged() {
  const auto* item = itemData().find<AlliWarDataClass::ItemRewardData>();
  if (!item) return;
  icon->setPicture(pictureOf(item->iconId));
  nameLab->text = nameOf(item->iconId) + " × " + Global::NumFormat(item->num);
  descLab->text = descriptionOf(item->iconId);
}

void ItemAllianceHonorRank::OnClick() {
  const auto* row = itemData().find<AlliWarDataClass::ItemAlliHonorRankData>();
  // InitHonorRank sets clickAction after the row is added; until then a click does nothing.
  if (row && clickAction) clickAction(*row);
}

void ItemAlliRankAwardLong::Init(const AlliWarDataClass::ItemRewardData& item) {
  icon->setPicture(pictureOf(item.iconId));
  nameLab->text = nameOf(item.iconId) + " × " + Global::NumFormat(item.num);
  descLab->text = descriptionOf(item.iconId);
}

void ItemAlliRankRewardShort::Init(const AlliWarDataClass::ItemRewardData& item) {
  icon->setPicture(pictureOf(item.iconId));
  // On the short card descLab carries the item's name, and the description is not shown.
  descLab->text = nameOf(item.iconId);
  numLab->text = std::to_string(item.num);
}

// The rewards of a rank.

void AllianceRankRewardPane::AwakeInit() {
  if (closeBtn) closeBtn->onClick.set(guard([this] { Hide(); }));
}

void AllianceRankRewardPane::Show() {
  AllianceWarPaneBase::Show();
  // ResetLayout waits a frame before it measures, which gives the caller time to add the rows
  // after Show.
  CoHelper::Instance().StartCo(ResetLayout());
}

void AllianceRankRewardPane::InitReward(int rank, const AlliWarDataClass::AlliRankAwardData& data) {
  awardDescLab->text = Datas::getArString(AWARD_DESC, {rank});
  InitAlliReward(&data.alliReward);
  InitPersonReward(&data.personalReward);
}

void AllianceRankRewardPane::InitAlliReward(const std::vector<AlliWarDataClass::ItemRewardData>* list) {
  // A null list keeps the present rows, whereas an empty one clears them.
  if (!list) return;
  Node* grid = alliBonusGrid ? &alliBonusGrid->node() : nullptr;
  clearRows<ItemAlliRankAwardLong>(grid);
  for (const auto& item : *list) addRow<ItemAlliRankAwardLong>(grid, item);
}

// A single reward has the room for its description; several share the rows.
void AllianceRankRewardPane::InitPersonReward(const std::vector<AlliWarDataClass::ItemRewardData>* list) {
  if (!list) return;
  Node* grid = personalGrid ? &personalGrid->node() : nullptr;
  clearRows<ItemAlliRankAwardLong>(grid);
  // Both kinds are cleared because the previous rank may have used the other one: a single reward
  // makes one long row, three rewards make three short ones.
  clearRows<ItemAlliRankRewardShort>(grid);
  for (const auto& item : *list)
    list->size() == 1 ? addRow<ItemAlliRankAwardLong>(grid, item) : addRow<ItemAlliRankRewardShort>(grid, item);
}

// Works from the inside out: the grids first, a frame later the table that holds them, then the
// card and the touch area measured from the result, and last the scroll position. The pane can be
// gone after either wait, so self is tested each time before a member is used.
engine::Task AllianceRankRewardPane::ResetLayout() {
  const Ref<AllianceRankRewardPane> self(this);
  co_await engine::nextFrame();
  if (!self || !alliBonusGrid) co_return;
  alliBonusGrid->reposition();
  if (personalGrid) personalGrid->reposition();
  co_await engine::nextFrame();
  if (!self || !uiTable) co_return;
  uiTable->reposition();
  ResizeAlliBonusBg();
  ResizeCollider();
  if (scrollList) scrollList->ResetPosition();
}

// It keeps its top where the table starts and its width, and reaches as far down as the last row: the rows, not the
// table's own box, which is as tall as the list was laid out, so that a list of a few rows ends under them.
void AllianceRankRewardPane::ResizeCollider() {
  if (!contentCollider || !uiTable) return;
  std::optional<engine::Extent> bounds;
  // Joins the boxes of the table's children, all measured in the table's own space; a child
  // without bounds adds nothing.
  for (Node* row : uiTable->node().children())
    if (const auto rowBounds = PaneWidget::boundsOf(*row, uiTable->node()))
      bounds = bounds ? engine::Extent{glm::min(bounds->min, rowBounds->min), glm::max(bounds->max, rowBounds->max)}
                      : *rowBounds;
  // Y grows upwards, so the height runs from the table's top down to the lowest row. With the top
  // at 0 and the lowest edge at -340 it is 340; without rows it is 0.
  const float height = bounds ? uiTable->extent().max.y - bounds->min.y : 0.f;
  Vec3 centre = contentCollider->node().localPosition();
  // Moving the centre by half the difference keeps the top in place. From 400 to 340 the centre
  // rises by 30 while the half height falls by 30.
  centre.y += (height - contentCollider->size.y) * -0.5f;
  contentCollider->node().setLocalPosition(centre);
  contentCollider->size = {contentCollider->size.x, height};
}

// The card behind the alliance's rewards grows with them.
void AllianceRankRewardPane::ResizeAlliBonusBg() {
  constexpr float kMargin = 12;
  if (!alliBonusBg || !alliBonusGrid) return;
  // Measured in the card's own space, so the middle found here is an offset from where the card
  // stands now, and is added to its position below.
  const auto bounds = PaneWidget::boundsOf(alliBonusGrid->node(), alliBonusBg->node());
  alliBonusBg->node().setActive(bounds.has_value());
  if (!bounds) return;
  const Vec2 size = bounds->size();
  // Rows from -150 to -10 are 140 high and give a card of 152. Their middle is -80, so a card at
  // 100 moves to 20, with the margin shared between top and bottom.
  alliBonusBg->size = {alliBonusBg->size.x, std::ceil(size.y) + kMargin};
  Vec3 at = alliBonusBg->node().localPosition();
  at.y = (bounds->min.y + bounds->max.y) / 2 + at.y;
  alliBonusBg->node().setLocalPosition(at);
}

// The ranking.

bool GuildHonorRankPane::RegisterUIHandler() {
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  hear(events().onReqAllianceWarRank, "rank", [this](const auto& data) { OnReqAllianceWarRank(data); });
  return true;
}

// On the first showing the base's Show waits for the answer, and the list stands as an empty first
// page until then. Later showings bring back the page last read without a new request.
void GuildHonorRankPane::Show() {
  RegisterUIHandler();
  if (isRankInited) return AllianceWarPaneBase::Show();
  myAllianceGo->setActive(false);
  if (myHonorInfoBtn) myHonorInfoBtn->node().setActive(false);
  FitRankList(false);
  // Has to precede SetCurPage, which compares the page with MaxPage; 1 of 1 turns all four page
  // buttons off.
  MaxPage = 1;
  SetCurPage(1);
  ReqAllianceWarRank(1);
}

void GuildHonorRankPane::ReqAllianceWarRank(int page) { war().ReqAllianceHonorRank(page); }

// The ranking counts as read only once an answer has come: a first request that failed is sent again at the next
// show, where the empty list would otherwise stand until the game restarts.
void GuildHonorRankPane::OnReqAllianceWarRank(const Shared<AlliWarDataClass::AlliHonorRankData>& data) {
  // Comes before the null test, so that the pane opens even when the request brought no ranking.
  AllianceWarPaneBase::Show();
  if (!data) return;
  isRankInited = true;
  InitHonorRank(*data);
}

void GuildHonorRankPane::InitHonorRank(const AlliWarDataClass::AlliHonorRankData& data) {
  // The last page is never taken to be before the current one: a maxPage of 0 with a curPage of 3
  // gives 3, and the buttons forward are off there.
  MaxPage = std::max(data.maxPage, data.curPage);
  SetCurPage(data.curPage);
  const auto& mine = data.myData;
  // The card needs an entry of the player's alliance with a rank other than 0, a page with rows
  // and at least one reward of either kind; otherwise its room goes to the list.
  const bool rewarded = mine && mine->rank != 0 && !data.data.empty() &&
                        (!mine->rewards.alliReward.empty() || !mine->rewards.personalReward.empty());
  myAllianceGo->setActive(rewarded);
  if (myHonorInfoBtn) myHonorInfoBtn->node().setActive(rewarded);
  FitRankList(rewarded);
  if (rewarded) {
    // Kept for ShowMyReward, which opens the rewards without another request.
    MyAlliHonorData = *mine;
    myAllianceRankLab->text = std::to_string(mine->rank);
    myAllianceNameLab->text = engine::Markup::escape(mine->allianceName);
    myReputationLab->text = Global::NumFormat(mine->score);
  }
  // Each page replaces the one before it; rows are not added on to the earlier ones.
  rankScrollList->Clear();
  for (const auto& row : data.data) {
    Node& added = rankScrollList->AddItem(Value::box(row));
    if (auto* item = added.get<ItemAllianceHonorRank>())
      item->clickAction = guard([this](const AlliWarDataClass::ItemAlliHonorRankData& picked) { ShowReward(picked); });
  }
}

// The window grows and shrinks at its bottom edge; its top, and so the first row, stay where they are.
void GuildHonorRankPane::FitRankList(bool cardShown) {
  auto* window = rankScrollList ? rankScrollList->node().get<engine::PaneScrollView>() : nullptr;
  if (!window || !myAllianceGo) return;
  // Measured once, before the height is first changed, since a later measurement would start from
  // a window that has already grown.
  if (!mListHeight) {
    mListHeight = window->size.y;
    const auto card = PaneWidget::boundsOf(*myAllianceGo, window->node(), true);
    // The room is how far the card reaches below the window. With the window's bottom at -250 and
    // the card's at -370 it is 120, so a window of 500 grows to 620 without the card. A card that
    // ends higher gives 0.
    mCardRoom = card ? std::max(0.f, window->extent().min.y - card->min.y) : 0.f;
  }
  const float height = *mListHeight + (cardShown ? 0.f : mCardRoom);
  if (window->size.y == height) return;
  const float top = window->extent().max.y;
  window->size.y = height;
  // If the growth carries the top edge from 250 to 310, the clip offset moves by -60 and brings it
  // back to 250.
  window->setClipOffset(window->clipOffset() + Vec2(0, top - window->extent().max.y));
}

// Cloned once and then reused for every rank; null when there is no template, which ShowReward
// allows for.
Ref<AllianceRankRewardPane> GuildHonorRankPane::RewardDetailPane() {
  if (!mRewardDetailPane && rewardDetailTemplate) mRewardDetailPane = engine::clone(*rewardDetailTemplate, &node());
  return mRewardDetailPane;
}

void GuildHonorRankPane::ShowReward(const AlliWarDataClass::ItemAlliHonorRankData& row) {
  const auto detail = RewardDetailPane();
  if (!detail) return;
  detail->Show();
  detail->InitReward(row.rank, row.rewards);
}

void GuildHonorRankPane::ShowMyReward() {
  if (MyAlliHonorData) ShowReward(*MyAlliHonorData);
}

// The first press closes the rewards of a rank and returns true; with none open, false leaves the
// press to the caller.
bool GuildHonorRankPane::OnBackButton() {
  if (!mRewardDetailPane || !mRewardDetailPane->IsActive()) return false;
  mRewardDetailPane->Hide();
  return true;
}

// In this and the three methods below, the reward pane goes the same way as the ranking and before
// it. None of them creates it if it was not yet opened.
void GuildHonorRankPane::Hide() {
  if (mRewardDetailPane) mRewardDetailPane->Hide();
  AllianceWarPaneBase::Hide();
}

void GuildHonorRankPane::HideImmediately() {
  if (mRewardDetailPane) mRewardDetailPane->HideImmediately();
  AllianceWarPaneBase::HideImmediately();
}

void GuildHonorRankPane::HideAndClean() {
  if (mRewardDetailPane) mRewardDetailPane->HideAndClean();
  AllianceWarPaneBase::HideAndClean();
}

void GuildHonorRankPane::CleanImmediately() {
  if (mRewardDetailPane) mRewardDetailPane->CleanImmediately();
  AllianceWarPaneBase::CleanImmediately();
}

// MaxPage must be up to date before this is called. Page 3 of 5 enables all four buttons, page 1
// of 5 only the two forward, and page 5 only the two back.
void GuildHonorRankPane::SetCurPage(int page) {
  mCurPage = page;
  pageNumLab->text = Datas::getArString("Common.PagesOf", {page, MaxPage});
  nextPageBtn->setIsEnabled(page != MaxPage);
  endPageBtn->setIsEnabled(page != MaxPage);
  prePageBtn->setIsEnabled(page > 1);
  frontPageBtn->setIsEnabled(page > 1);
}

// Only asks for the page. mCurPage changes when the answer arrives, so a second press before that
// asks for the same page again.
void GuildHonorRankPane::OnPrePageBtn() {
  if (mCurPage > 1) ReqAllianceWarRank(mCurPage - 1);
}

void GuildHonorRankPane::OnNextPageBtn() {
  if (mCurPage < MaxPage) ReqAllianceWarRank(mCurPage + 1);
}

// The player's honour.

bool MyHonorInfoPane::RegisterUIHandler() {
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  hear(events().onReqPersonalHonor, "honour", [this](const auto& data) { OnReqPersonalHonor(data); });
  return true;
}

void MyHonorInfoPane::Show() {
  // The request is handed to the base ahead of its Show and is not sent from here;
  // OnReqPersonalHonor reports its end with InitNetRequestEnd.
  SetInitNetReqFunc([] { war().ReqPersonalHonor(); });
  // Listens before the base's Show, so that the handler is in place for the answer.
  RegisterUIHandler();
  AllianceWarPaneBase::Show();
}

void MyHonorInfoPane::OnReqPersonalHonor(const AlliWarDataClass::PersonalHonorData& data) {
  InitNetRequestEnd();
  totalHonorLab->text = Global::NumFormat(data.totalHonor);
  honorFromAttackLab->text = Global::NumFormat(data.honorFromAttack);
  honorFromSiegeLab->text = Global::NumFormat(data.honorFromSiege);
}

}  // namespace vellgard
