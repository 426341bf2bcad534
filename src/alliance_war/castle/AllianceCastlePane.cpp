#include "alliance_war/castle/AllianceCastlePane.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaLocalize.h"
#include "account/LocaleHelper.h"
#include "alliance_war/castle/AllianceReinforceController.h"
#include "app/Datas.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "net/socket/MsgNotifyController.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {
namespace {

using State = AllianceCastleView::CastleViewState;
using SubState = AllianceCastleView::CastleSubViewState;

/// How long the pane gathers the castle's notices before it asks for the castle once for all of them.
constexpr double kNewsGathering = 1;

const char* nameOf(State state) { return state == State::Build ? "Build" : "Donate"; }

const char* nameOf(SubState subState) {
  static constexpr const char* kNames[]{"Unqualified", "Unauthorized", "Unsatisfied", "Ready", "MaxLevel"};
  return kNames[static_cast<int>(subState)];
}

}  // namespace

VG_DESCRIBE(AllianceCastleView) {
  VG_FIELDS(buildPopView, donatePopView, activeByState, currentLevelInfo, nextLevelInfo, castleName, castleCoordinate,
            expLabel, tabTitle, statusLabel, statusReadyLabel, expBar, buildButton, donateButton, requireScrollView,
            mapTileScrollView, castleIconSprite, currentTitle, nextTitle);
  VG_MESSAGES(InitCastlePopup, PopCastlePopView, PopDonatePopup, OpenBuildPopup, OpenDonatePopup, OpenReinforcements);
}

VG_DESCRIBE(AllianceCastleController) {
  VG_FIELDS(model, view);
  VG_MESSAGES(RequestBuildCastle, RequestDonateMarble, JumpToMyCastle, JumpToMapView, PushInGameHelp);
}

VG_DESCRIBE(AllianceCastleMenuPane) { VG_FIELDS(controller); }

// The pane.

void AllianceCastleMenuPane::Init() {
  Super::Init();
  InitMenuHeadInfo(Datas::getArString("Alliance.AllianceCastle"));
  controller->Show();
}

// The controller.

void AllianceCastleController::Show() {
  Super::Show();
  if (view) view->node().setActive(isModelInitOK);
  hearCastleNews();
}

void AllianceCastleController::OnLeaveScreen() { stopHearingCastleNews(); }

void AllianceCastleController::hearCastleNews() {
  if (newsTicket) return;
  newsTicket = MsgNotifyController::instance().onNotice.add(guard([this](int type, const Hash& news) {
    if (type == MsgNotifyController::kAllianceCastleNotice) OnCastleNews(news);
  }));
}

void AllianceCastleController::stopHearingCastleNews() {
  if (const auto ticket = std::exchange(newsTicket, std::nullopt))
    MsgNotifyController::instance().onNotice.remove(*ticket);
}

void AllianceCastleController::OnCastleNews(const Hash& news) {
  if (!model) return;
  switch (model->TakeCastleNews(news)) {
    case CastleBriefModel::News::Taken:
      return RefreshView(BuildViewObject(*model));
    case CastleBriefModel::News::Later:
      heldNews = news;
      break;
    case CastleBriefModel::News::Ask:
      newsAsks = true;
      break;
  }
  if (!isCallPending("gatheredNews")) callAfter("gatheredNews", kNewsGathering, guard([this] { gatheredNews(); }));
}

void AllianceCastleController::gatheredNews() {
  const Hash news = std::exchange(heldNews, {});
  const bool asks = std::exchange(newsAsks, false);
  if (!model) return;
  if (!asks && news && model->TakeCastleNews(news) == CastleBriefModel::News::Taken)
    return RefreshView(BuildViewObject(*model));
  model->RequestCastleInfo();
}

void AllianceCastleController::Init() {
  if (initialized) return;
  Super::Init();
  if (!model) return;
  model->RegisterOnBuildOK({this, "build", guard([this](const MapTileData& tile) { OnBuildCastleOK(tile); })}, true);
  model->RegisterOnBuildFailed({this, "buildFailed", guard([this] { OnBuildCastleFailed(); })}, true);
  model->RegisterOnDonateOK({this, "donate", guard([this] { OnDonateCastleOK(); })}, true);
  model->RegisterOnDonateFailed({this, "donateFailed", guard([this] { OnDonateCastleFailed(); })}, true);
  model->RegisterOnInitOK({this, "init", guard([this] { OnModelInitOK(); })}, true);
  model->RegisterOnInitFailed({this, "initFailed", guard([this] { OnModelInitFailed(); })}, true);
  model->Initialize();
}

void AllianceCastleController::OnModelInitOK() {
  isModelInitOK = true;
  if (view) view->node().setActive(true);
  RefreshView(BuildViewObject(*model));
  if (view) view->PopPopupsThatNoLongerFit();
}

// The realm refuses the castle to a ruler in no alliance, as one who has just left it or been removed from it: the
// pane, after the dialog that says so, has nothing to show and closes, whether or not it showed the castle before.
void AllianceCastleController::OnModelInitFailed() { closeMenuPane(); }

std::optional<AllianceCastleLevelInfo> AllianceCastleController::BuildLevelInfo(const Shared<CastleLevelInfo>& info) {
  if (!info) return std::nullopt;
  return AllianceCastleLevelInfo{.level = info->level, .wallHp = info->wallHp, .attack = info->attack};
}

void AllianceCastleController::BuildCastleInfoData(const Shared<CastleInfoData>& castle, AllianceCastleViewObject* vo) {
  if (!castle || !vo) return;
  vo->cityName = castle->cityName;
  vo->coordX = castle->coordX;
  vo->coordY = castle->coordY;
  vo->currentExp = castle->currentExp;
  vo->levelupExp = castle->levelupExp;
}

AllianceCastleViewObject AllianceCastleController::BuildViewObject(const ICastleBriefModel& model) {
  AllianceCastleViewObject vo;
  if (const auto castle = model.GetCastleInfoData()) {
    BuildCastleInfoData(castle, &vo);
    vo.currentCastleInfo = BuildLevelInfo(model.GetCurrentLevelInfo());
  }
  vo.qualified = model.IsPlayerQualified();
  vo.allowToBuild = model.IsBuildAllowed();
  vo.nextCastleInfo = BuildLevelInfo(model.GetNextLevelInfo());
  vo.upgradeRequire = ModelDataToViewObject::BuildRequireViewObject(model.GetUpgradeRequire());
  vo.mapTiles = ModelDataToViewObject::BuildMapTileViewObjectList(model.GetMapTiles());
  vo.donateItemId = model.GetDonateItemId();
  vo.donateItemCount = model.GetDonateItemCount();
  vo.donateBundleCount = model.GetDonateBundleCount();
  vo.donateGainHp = model.GetDonateGainHpRatio();
  return vo;
}

void AllianceCastleController::RefreshView(const AllianceCastleViewObject& vo) {
  if (!view) return;
  viewObject = vo;
  view->InitWithViewObject(viewObject);
  view->RefreshDonatePopup();
}

void AllianceCastleController::RequestBuildCastle() {
  if (!model || !view || !view->buildPopView) return;
  const BuildPopView& popup = *view->buildPopView;
  const std::string name = popup.cityName ? std::string(Text::trim(popup.cityName->text)) : std::string();
  // The field says how long a name may be; one too short or too long is not sent.
  const int letters = Text::length(name);
  if (letters < LocaleHelper::GetMinNameLimit() || letters > LocaleHelper::GetMaxNameLimit())
    return ErrorMgr::instance().PushError("", Datas::getArString("Error.NameNotAllowed"));
  model->RequestBuildCastle(popup.selectMapTile.tileId, name);
}

// Touches are held while a donation is out, so that one tap gives one bundle; the answer lets them go.
void AllianceCastleController::RequestDonateMarble() {
  if (!model) return;
  VistaMediator::EnableVistaInput(false);
  model->RequestDonateMarble();
}

void AllianceCastleController::OnBuildCastleOK(const MapTileData& tile) {
  JumpToMapViewTileCoordinate(tile.coordX, tile.coordY);
}

void AllianceCastleController::OnDonateCastleOK() {
  BuildCastleInfoData(model->GetCastleInfoData(), &viewObject);
  viewObject.donateItemCount = model->GetDonateItemCount();
  RefreshView(viewObject);
  VistaMediator::EnableVistaInput(true);
  const auto level = model->GetCurrentLevelInfo();
  if (level && level->level >= model->GetCastleMaxLevel() && view) view->PopDonatePopup();
}

// A refusal may come of what was done meanwhile: the castle built from another device, or the war begun. The castle
// is asked for again, and a pop-up from which it can no longer be built goes; a name refused keeps it.
void AllianceCastleController::OnBuildCastleFailed() { model->RequestCastleInfo(); }

void AllianceCastleController::OnDonateCastleFailed() {
  if (view) view->PopDonatePopup();
  model->RequestCastleInfo();
  VistaMediator::EnableVistaInput(true);
}

void AllianceCastleController::JumpToMapViewTileCoordinate(int x, int y) {
  model->JumpToMapView(x, y);
  closeMenuPane();
}

// The castle's menu pane holds this one; the war's screen below it is a menu pane of the same layer, and stays, as
// does any other pane of the tree.
void AllianceCastleController::closeMenuPane() {
  if (auto* pane = node().getInParents<VistaMenuPane>()) return pane->HideAndClean();
  HideAndClean();
}

void AllianceCastleController::JumpToMyCastle() {
  if (const auto castle = model->GetCastleInfoData()) JumpToMapViewTileCoordinate(castle->coordX, castle->coordY);
}

void AllianceCastleController::JumpToMapView() { model->JumpToMapView(); }

void AllianceCastleController::PushInGameHelp() { model->PushInGameHelp(); }

// The view.

std::pair<SubState, State> AllianceCastleView::GetViewState(const AllianceCastleViewObject& vo) {
  const bool met = vo.upgradeRequire->satisfyAll();
  if (vo.currentCastleInfo) {
    // Far apart figures, as a damaged answer may give, are set against each other without overflowing.
    if (!met && vo.donateBundleCount >= std::int64_t(vo.levelupExp) - vo.currentExp)
      return {SubState::Unsatisfied, State::Donate};
    return {vo.nextCastleInfo ? SubState::Ready : SubState::MaxLevel, State::Donate};
  }
  if (!vo.qualified) return {SubState::Unqualified, State::Build};
  if (!vo.allowToBuild) return {SubState::Unauthorized, State::Build};
  return {met ? SubState::Ready : SubState::Unsatisfied, State::Build};
}

std::string AllianceCastleView::stateName(State state, SubState subState) {
  return std::string(nameOf(state)) + nameOf(subState);
}

std::string AllianceCastleView::GetCastleSpriteNameByLevel(int level) {
  return CASTLE_ICON_SPRITE_NAME + std::to_string((level + 2) / 3);
}

void AllianceCastleView::InitWithViewObject(const AllianceCastleViewObject& vo) {
  viewObject = vo;
  const auto [subState, state] = GetViewState(vo);
  RefreshViewByState(state, subState);
  for (const auto& widget : currentLevelInfo) widget->Init(vo.currentCastleInfo);
  for (const auto& widget : nextLevelInfo) widget->Init(vo.nextCastleInfo);
  RefreshCastleBasicInfo(vo);
  RefreshRequireScrollView(vo.upgradeRequire);
  if (tabTitle) VistaLocalize::TrySetLocalizeMapKey(&tabTitle->node(), nameOf(state));
  if (castleIconSprite)
    castleIconSprite->setPicture(GetCastleSpriteNameByLevel(vo.currentCastleInfo ? vo.currentCastleInfo->level : 1));
}

void AllianceCastleView::OpenReinforcements() {
  if (const auto pane = VistaItem::CreateVistaItem(&node(), AllianceReinforceController::ResPath)) pane->Show();
}

void AllianceCastleView::placeNextLevel(bool inFirstColumn) {
  std::vector<std::pair<Node*, const Node*>> columns;  // each piece of the next level, with the one of this level
  if (nextTitle && currentTitle) columns.emplace_back(&nextTitle->node(), &currentTitle->node());
  for (std::size_t i = 0; i < nextLevelInfo.size() && i < currentLevelInfo.size(); ++i)
    if (nextLevelInfo[i] && currentLevelInfo[i])
      columns.emplace_back(&nextLevelInfo[i]->node(), &currentLevelInfo[i]->node());
  if (nextColumnX.empty())
    for (const auto& [next, current] : columns) nextColumnX.push_back(next->localPosition().x);
  for (std::size_t i = 0; i < columns.size() && i < nextColumnX.size(); ++i) {
    Vec3 at = columns[i].first->localPosition();
    at.x = inFirstColumn ? columns[i].second->localPosition().x : nextColumnX[i];
    columns[i].first->setLocalPosition(at);
  }
}

void AllianceCastleView::RefreshViewByState(State state, SubState subState) {
  const std::string combined = stateName(state, subState);
  if (activeByState) activeByState->SetState(combined);
  placeNextLevel(state == State::Build);
  const Ref<PaneButton>& button = state == State::Build ? buildButton : donateButton;
  if (subState != SubState::Unqualified) {
    if (statusLabel) VistaLocalize::TrySetLocalizeMapKey(&statusLabel->node(), combined);
    if (button) button->setIsEnabled(subState == SubState::Ready);
  }
  if (statusReadyLabel) VistaLocalize::TrySetLocalizeMapKey(&statusReadyLabel->node(), nameOf(state));
}

void AllianceCastleView::RefreshCastleBasicInfo(const AllianceCastleViewObject& vo) {
  if (castleName) castleName->text = engine::Markup::escape(vo.cityName);
  if (castleCoordinate)
    VistaLocalize::TrySetLocalizeParameters(&castleCoordinate->node(),
                                            {std::to_string(vo.coordX), std::to_string(vo.coordY)});
  if (expLabel)
    VistaLocalize::TrySetLocalizeParameters(&expLabel->node(), {VistaMediator::GetFormatedNumber(vo.currentExp),
                                                                VistaMediator::GetFormatedNumber(vo.levelupExp)});
  // Without a next level there is nothing to fill: the bar then stands full.
  if (expBar) expBar->setValue(vo.levelupExp > 0 ? float(vo.currentExp) / float(vo.levelupExp) : 1.f);
}

void AllianceCastleView::RefreshRequireScrollView(const Shared<UpgradeRequireViewObject>& require) {
  if (require == cachedUpgradeVO) return;
  cachedUpgradeVO = require;
  if (!require || !requireScrollView) return;
  // The castle asked for again mostly needs as many things as before: its rows take the new figures in place, and the
  // list keeps its layout rather than showing the rows that go for a frame beside those that come.
  const auto& rows = requireScrollView->GetAllItems();
  const auto& wanted = require->requireList();
  if (!rows.empty() && rows.size() == wanted.size() &&
      std::ranges::all_of(rows, [](const auto& row) { return bool(row); })) {
    for (std::size_t i = 0; i < rows.size(); ++i) requireScrollView->UpdateItem(Value::box(wanted[i]), *rows[i]);
    return;
  }
  requireScrollView->Clear();
  for (const auto& row : wanted) requireScrollView->AddItem(Value::box(row));
}

}  // namespace vellgard
