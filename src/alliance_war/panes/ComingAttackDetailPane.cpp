/*
 * Shows one march in full: who sends it, from where, when it arrives, and its research and troops.
 * Init writes the labels, stores ArrivalTime for the countdown and fills two grids with rows from
 * a shared pool. Each grid then starts a task that waits for the layout before it fits the
 * background; the troops' task goes on to lay out the table and fit the touch area. Show begins
 * the hearing of the clock, but only Init gives the pane a march, so the owner calls both.
 */
#include "alliance_war/panes/ComingAttackDetailPane.h"

#include <cmath>

#include <fmt/format.h>

#include "Views/Common/VistaItemCacheManager.h"
#include "app/GameMain.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "core/constants/World.h"
#include "engine/panes/PaneScrollView.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "troops/screens/UnitIcon.h"

namespace vellgard {
namespace {

using Views::Common::VistaItemCacheManager;
using CacheType = VistaItemCacheManager::CacheType;

VistaItemCacheManager& pool() { return VistaItemCacheManager::Instance(); }

// Moves the label in height alone and keeps its other coordinates; a label missing from the
// template is passed over.
void moveLabelY(const Ref<engine::PaneLabel>& label, float y) {
  if (!label) return;
  Vec3 at = label->node().localPosition();
  at.y = y;
  label->node().setLocalPosition(at);
}

}  // namespace

VG_DESCRIBE(ItemReseach) { VG_FIELDS(iconResearchSp, researchLevLab); }
VG_DESCRIBE(ItemTroop) { VG_FIELDS(troopNumLab, troopIconPrefab); }
VG_DESCRIBE(ComingAttackDetailPane) {
  VG_FIELDS(siegeAttackerIcon, personAttackerIcon, attackerNameLab, arrivalTimeLab, targetInfoLab, armySizeLab,
            allianceNameLab, allianceNameContentLab, alliCastleLevLab, alliCastleLevContentLab, researchBgSp,
            troopsBgSp, researchGridTf, troopGridTf, mUITable, backBtn, mCollider);
}

// The rows.

void ItemReseach::Init(int researchId, int researchLev) {
  // The research icons are found by their name in whichever atlas holds them.
  IconSpriteManager::Instance().SetIconSprite(*iconResearchSp, "timg_" + std::to_string(researchId));
  researchLevLab->text = std::to_string(researchLev);
}

// The icon is made when the row awakes and kept in troopIconCom, so Init only hands it another
// troop. Place, scale and visibility are set because a clone starts with those of its template.
void ItemTroop::AwakeInit() {
  if (!troopIconPrefab) return;
  Node& icon = engine::clone(*troopIconPrefab, &node());
  icon.setLocalPosition({0, 0, 0});
  icon.setLocalScale({1, 1, 1});
  icon.setActive(true);
  troopIconCom = icon.get<Views::GameCommonWidgets::TroopIconWidget>();
}

void ItemTroop::Init(int troopId, int num, int raceId) {
  auto troop = makeShared<Views::CommonVO::TroopViewObject>();
  if (const auto* builder = node().getInTree<TroopViewObjectBuilder>()) builder->Build(troopId, *troop);
  // Race and number are written after Build, so the march's own values stand whatever the builder
  // put there. Without a builder the icon still gets these two.
  troop->race = raceId;
  troop->number = num;
  if (troopIconCom) troopIconCom->Init(troop);
  troopNumLab->text = Global::NumFormat(num);
}

// The pane.

void ComingAttackDetailPane::AwakeInit() {
  if (backBtn) backBtn->onClick.set(guard([this] { OnBackBtn(); }));
}

void ComingAttackDetailPane::OnBackBtn() {
  // The pane does not close itself: the owner sets backBtnClick and does the sliding and hiding.
  if (backBtnClick) backBtnClick();
}

bool ComingAttackDetailPane::RegisterUIHandler() {
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  hear(events().onUpdateSecond, "second", [this](std::int64_t time) { OnUpdateSecond(time); });
  return true;
}

void ComingAttackDetailPane::Init(const AlliWarDataClass::CommingAttackData& data) {
  MarchType = data.marchType;
  const bool alone = data.marchType == Constant::MarchType::GUILD_PERSONAL_ATTACK;
  siegeAttackerIcon->node().setActive(!alone);
  personAttackerIcon->node().setActive(alone);
  allianceNameLab->node().setActive(alone);
  // Both alliance labels are hidden for a siege, where the attacker's name above is already that
  // of the alliance.
  allianceNameContentLab->node().setActive(alone);
  attackerNameLab->text = engine::Markup::escape(alone ? data.attackerUserName : data.attackerAllyName);
  if (alone) allianceNameContentLab->text = engine::Markup::escape(data.attackerAllyName);
  // Without the alliance's line the castle's level moves up into its place.
  if (!mLevelY && alliCastleLevLab) mLevelY = alliCastleLevLab->node().localPosition().y;
  // Reckoned from the height remembered at the first Init, not from the present one. With a
  // remembered -100, a personal attack puts the level at -100 and each siege at -100 +
  // kAllianceLineHeight; from the present height, a second siege in a row would climb another
  // line.
  const float levelY = mLevelY.value_or(0) + (alone ? 0 : kAllianceLineHeight);
  moveLabelY(alliCastleLevLab, levelY);
  moveLabelY(alliCastleLevContentLab, levelY);
  targetInfoLab->text =
      fmt::format("{0} ({1}, {2})", engine::Markup::escape(data.attackerCityName), data.fromXCoord, data.fromYCoord);
  armySizeLab->text = Global::NumFormat(data.troopSum);
  // Must be stored before OnUpdateSecond below, which reads it.
  ArrivalTime = data.arrivalTime;
  // The countdown is this march's from the first frame, not the last march's until the next second.
  OnUpdateSecond(GameMain::unixtime());
  alliCastleLevContentLab->text = std::to_string(data.fromAlliCastleLev);
  InitResearch(data.research);
  // The troops come after the research because their task also lays out the whole table; the
  // research's wait is equally long and has begun earlier.
  InitTroop(data.troops);
  // Another march is read from its top.
  for (Node* at = node().parent(); at; at = at->parent())
    if (auto* scroll = at->get<engine::PaneScrollView>()) {
      // Only the nearest scroll view above the pane is reset; the search starts at the parent and
      // ends there, so views further out keep their place.
      scroll->resetPosition();
      break;
    }
}

// An attack may be hours away: the countdown reads in hours as well.
void ComingAttackDetailPane::OnUpdateSecond(std::int64_t gameTime) {
  // The time left is taken from GameMain's clock; the gameTime passed in goes only into the log.
  const std::int64_t left = ArrivalTime - GameMain::unixtime();
  // Never below zero, so a march that has arrived while its detail is open stays at no time left.
  arrivalTimeLab->text = Global::timeHHMMSSStr(std::max<std::int64_t>(0, left));
  Global::Log(fmt::format("the attack arrives at {0}, the game time is {1}", ArrivalTime, gameTime));
}

void ComingAttackDetailPane::InitResearch(const std::vector<AlliWarDataClass::ResearchData>& data) {
  // The last march's rows go back to the pool first; otherwise they would stay in the grid among
  // the new ones. The pool can then hand them out again just below.
  RecycleResearchItems();
  for (const auto& research : data)
    if (auto* row = pool().TakeRow<ItemReseach>(CacheType::ItemResearch, &researchGridTf->node()))
      row->Init(research.researchId, research.researchLev);
  // Laid out only after all rows are in, and before the task that measures the grid.
  researchGridTf->reposition();
  CoHelper::Instance().StartCo(ResizeResearBg());
}

void ComingAttackDetailPane::InitTroop(const std::vector<AlliWarDataClass::TroopData>& data) {
  RecycleTroopItems();
  for (const auto& troop : data)
    if (auto* row = pool().TakeRow<ItemTroop>(CacheType::ItemTroop, &troopGridTf->node()))
      row->Init(troop.troopId, troop.amount, troop.raceId);
  troopGridTf->reposition();
  CoHelper::Instance().StartCo(ResizeTroopBg());
}

// The height is the grid's, rounded up, plus 32: rows 90.4 high give 91 + 32 = 123. A grid without
// bounds gives 32, so the background shrinks but is not hidden.
void ComingAttackDetailPane::fitBackground(engine::PaneWidget& background, Node& grid) {
  const auto bounds = engine::PaneWidget::boundsOf(grid, grid);
  background.size.y = std::ceil(bounds ? bounds->size().y : 0.f) + 32;
}

engine::Task ComingAttackDetailPane::ResizeResearBg() {
  const Ref<ComingAttackDetailPane> self = this;
  co_await engine::seconds(0.1);
  // The pane may have been destroyed during the wait, so it and the widgets are tested before use.
  if (!self || !researchGridTf || !researchBgSp) co_return;
  fitBackground(*researchBgSp, researchGridTf->node());
}

engine::Task ComingAttackDetailPane::ResizeTroopBg() {
  const Ref<ComingAttackDetailPane> self = this;
  co_await engine::seconds(0.1);
  if (!self || !troopGridTf || !troopsBgSp) co_return;
  fitBackground(*troopsBgSp, troopGridTf->node());
  // Follows the fitting of the background, since the table is laid out by the sizes of its parts.
  ResetContentTable();
}

void ComingAttackDetailPane::ResetContentTable() {
  if (mUITable) mUITable->reposition();
  // After the table has moved its parts, as the touch area is measured from where they now stand.
  ResizeCollider();
}

// The touch area is the paper, which reaches from its top to below the lowest widget and never shrinks under the
// template's height, nor under the window that shows it. It is measured without itself, so that a smaller march after a
// larger one shrinks it again; it also gives the scroll view around the pane the extent to drag over.
void ComingAttackDetailPane::ResizeCollider() {
  if (!mCollider) return;
  // Taken once, before the first change of size; read later, it would be the height of an earlier
  // march, and the area could never shrink below that.
  if (!mColliderHeight) mColliderHeight = mCollider->size.y;
  Node& area = mCollider->node();
  area.setActive(false);
  const auto bounds = engine::PaneWidget::boundsOf(node(), node());
  // Turned on again right after the measuring; an early return between the two calls would leave
  // the pane without its touch area.
  area.setActive(true);
  Vec3 centre = area.localPosition();
  // The upper edge, which stays fixed. It is compared with the pane's bounds as it stands, so the
  // area must be placed in the pane's own coordinates.
  const float top = centre.y + mCollider->size.y / 2;
  // Nor under the scroll view's window, which a tall screen makes taller than the template's.
  float least = *mColliderHeight;
  if (const auto* scroll = node().getInParents<engine::PaneScrollView>()) least = std::max(least, scroll->size.y);
  // With the top at 200 and the lowest widget at -350 the content needs 550 and the margin.
  // Without bounds it needs 0, and the least height decides.
  const float height = std::max(least, bounds ? top - bounds->min.y + kColliderMargin : 0.f);
  // Half of the growth goes downwards: from height 400 to 600 the centre moves from 0 to -100, and
  // the top is still -100 + 300 = 200.
  centre.y += (height - mCollider->size.y) * -0.5f;
  area.setLocalPosition(centre);
  mCollider->size = {mCollider->size.x, height};
}

// Returns only the rows under this pane's grid; the pool itself keeps them for the next march.
void ComingAttackDetailPane::RecycleResearchItems() {
  if (researchGridTf) pool().RecycleRowsUnder<ItemReseach>(CacheType::ItemResearch, &researchGridTf->node());
}

void ComingAttackDetailPane::RecycleTroopItems() {
  if (troopGridTf) pool().RecycleRowsUnder<ItemTroop>(CacheType::ItemTroop, &troopGridTf->node());
}

void ComingAttackDetailPane::HideAndClean() {
  // Empties the pool of these two kinds of row altogether, unlike the recycling between two
  // marches, so the next pane to need them has new ones made.
  VistaItemCacheManager::Instance().ClearCache(CacheType::ItemResearch);
  VistaItemCacheManager::Instance().ClearCache(CacheType::ItemTroop);
  AllianceWarPaneBase::HideAndClean();
}

void ComingAttackDetailPane::CleanImmediately() {
  VistaItemCacheManager::Instance().ClearCache(CacheType::ItemResearch);
  VistaItemCacheManager::Instance().ClearCache(CacheType::ItemTroop);
  AllianceWarPaneBase::CleanImmediately();
}

}  // namespace vellgard
