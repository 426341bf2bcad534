// The rows and pop-ups of the castle pane: the needs of a level, the levels, the wilds to build on with the page
// for the castle's name, and the donation of marble.
#include <fmt/format.h>

#include <algorithm>

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaLocalize.h"
#include "account/LocaleHelper.h"
#include "alliance_war/castle/AllianceCastlePane.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"

namespace vellgard {

VG_DESCRIBE(UpgradeRequirementWidget) { VG_FIELDS(typeName, require, current, satisfy, notSatisfy); }
VG_DESCRIBE(AllianceCastleLevelInfoWidget) { VG_FIELDS(levelCaption, level, attack, wallHp); }
VG_DESCRIBE(MapTileListItem) {
  VG_FIELDS(typeIcon, description);
  VG_MESSAGES(OnClick);
}
VG_DESCRIBE(BuildPopView) {
  VG_FIELDS(cityName, tileSelect, buildPage, noTileWidget, charLimit, frame);
  VG_MESSAGES(PushBuildPage, PopBuildPage, OnClose);
}
VG_DESCRIBE(DonatePopView) {
  VG_FIELDS(itemNameLabel, itemDescLabel, itemCountLabel, buttonTextLabel, gainHpStringKey, donateButton, iconSprite,
            itemOwnedColorInsufficient);
}

void UpgradeRequirementWidget::OnDataChanged() {
  const auto* row = itemData().find<std::shared_ptr<IUpgradeRequire>>();
  // The row may hold no requirement at all or an empty pointer; either way the widget keeps what
  // it showed.
  if (!row || !*row) return;
  typeName->text = (*row)->GetTypeName();
  require->text = (*row)->GetRequireValue();
  current->text = (*row)->GetCurrentValue();
  satisfy->node().setActive((*row)->IsSatisfy());
  notSatisfy->node().setActive(!(*row)->IsSatisfy());
}

void AllianceCastleLevelInfoWidget::Init(const std::optional<AllianceCastleLevelInfo>& info) {
  // Without a level the texts stay as they were, so hiding the widget is left to the caller.
  if (!info) return;
  level->text = std::to_string(info->level);
  placeLevelAfterCaption();
  VistaLocalize::TrySetContentSuffix(&attack->node(), Global::NumFormat(info->attack));
  VistaLocalize::TrySetContentSuffix(&wallHp->node(), Global::NumFormat(info->wallHp));
}

void AllianceCastleLevelInfoWidget::placeLevelAfterCaption() {
  if (levelCaption) placeAfterText(*levelCaption, *level, " ");
}

// The wilds.

std::string MapTileListItem::getTexture(int type, int level) {
  // Three levels share a picture: 1 to 3 give group 1, 4 to 6 group 2, and from 7 on it stays at
  // 3. The lower bound below catches levels under 1, where level -2 would come out as group 0.
  const int group = std::min((level - 1) / 3 + 1, 3);
  return fmt::format(fmt::runtime(TILE_NAME), type, std::max(group, 1));
}

std::string MapTileListItem::getDescription(const MapTileViewObject& tile) {
  return fmt::format(fmt::runtime(TILE_DESC), tile.tileTypeName, Datas::getArString("Common.Lv"), tile.level,
                     tile.coordX, tile.coordY);
}

void MapTileListItem::OnDataChanged() {
  const auto* tile = itemData().find<MapTileViewObject>();
  if (!tile) return;
  if (typeIcon) typeIcon->setPicture(getTexture(tile->tileType, tile->level));
  if (description) description->text = getDescription(*tile);
}

void MapTileListItem::OnClick() {
  if (!onClicked) return;
  const auto* tile = itemData().find<MapTileViewObject>();
  // A row without a tile still reports the click, with a default tile, so the handler cannot take
  // a call as proof that a real tile was picked.
  onClicked(tile ? *tile : MapTileViewObject{});
}

// Rebuilds the list from viewObject. Rows are made anew, so each needs its click handler set here
// again. Without a scroll view it returns before SetHasMapTiles, and the pop-up keeps its previous
// layout.
void AllianceCastleView::InitCastlePopup() {
  if (!mapTileScrollView) return;
  mapTileScrollView->Clear();
  for (const MapTileViewObject& tile : viewObject.mapTiles)
    if (auto* row = mapTileScrollView->AddItem(Value::box(tile)).get<MapTileListItem>())
      row->onClicked = guard([this](const MapTileViewObject& picked) { OnMapTileClick(picked); });
  if (buildPopView) buildPopView->SetHasMapTiles(!viewObject.mapTiles.empty());
}

void AllianceCastleView::OpenBuildPopup() {
  if (!buildPopView) return;
  buildPopView->Show();
  InitCastlePopup();
}

void AllianceCastleView::OpenDonatePopup() {
  if (!donatePopView) return;
  donatePopView->Show();
  RefreshDonatePopup();
}

void AllianceCastleView::OnMapTileClick(const MapTileViewObject& tile) {
  if (!buildPopView) return;
  // The choice is stored before the name page comes up, so that the page never shows with the tile
  // of an earlier pick.
  buildPopView->selectMapTile = tile;
  buildPopView->PushBuildPage();
}

// Serves both the opening and later changes: Init writes every label again from viewObject, so a
// new marble count also decides anew whether the button is enabled.
void AllianceCastleView::RefreshDonatePopup() {
  if (donatePopView) donatePopView->Init(viewObject);
}

void AllianceCastleView::PopDonatePopup() {
  if (donatePopView) donatePopView->Hide();
}

// Closes what was opened under an earlier state of viewObject. The two tests run opposite ways:
// the build pop-up survives only in Ready with Build, while the donate pop-up stays open in every
// state but MaxLevel with Donate.
void AllianceCastleView::PopPopupsThatNoLongerFit() {
  const auto state = GetViewState(viewObject);
  if (buildPopView && buildPopView->IsActive() && state != std::pair(CastleSubViewState::Ready, CastleViewState::Build))
    buildPopView->Hide();
  if (donatePopView && donatePopView->IsActive() &&
      state == std::pair(CastleSubViewState::MaxLevel, CastleViewState::Donate))
    donatePopView->Hide();
}

// The build pop-up.

void BuildPopView::Init() {
  Super::Init();
  hookClose();
}

// The handler registers itself again once it has run, so that the next hiding is met as well as
// the first. Init therefore needs to call this only once.
void BuildPopView::hookClose() {
  RegistHideEndEvt(guard([this](VistaPaneBase&) {
    OnClose();
    hookClose();
  }));
}

void BuildPopView::Start() {
  const int longest = LocaleHelper::GetMaxNameLimit();
  if (charLimit) VistaLocalize::TrySetContentSuffix(&charLimit->node(), std::to_string(longest));
  // The field takes no more letters than its caption allows.
  if (cityName)
    cityName->onChange.add(guard([this, longest] {
      // Text cut to the limit no longer passes this test, so a change raised by setValue itself
      // ends here instead of going round again.
      if (Text::length(cityName->text) > longest) cityName->setValue(Text::substring(cityName->text, 0, longest));
    }));
}

// Exactly one of the list and the notice is active. If there are no tiles and no notice widget
// either, the frame keeps its present size.
void BuildPopView::SetHasMapTiles(bool has) {
  if (tileSelect) tileSelect->node().setActive(has);
  if (noTileWidget) noTileWidget->node().setActive(!has);
  // With no wild to list, the frame closes in around the word that there is none and the way to the map.
  if (has)
    restoreFrame();
  else if (noTileWidget)
    fitFrameTo(noTileWidget->node());
}

// The page is made active before it moves in, as OnClose leaves it inactive. The list is only
// moved out, not switched off, and PopBuildPage brings it back.
void BuildPopView::PushBuildPage() {
  tileSelect->MoveOut();
  buildPage->node().setActive(true);
  buildPage->MoveIn();
  fitFrameTo(buildPage->node());
}

void BuildPopView::PopBuildPage() {
  tileSelect->node().setActive(true);
  tileSelect->MoveIn();
  buildPage->MoveOut();
  // The frame was fitted to the short name page; the list needs its full size back.
  restoreFrame();
}

// Puts both pages back to the start, whichever was showing. Closed on the name page, the pop-up
// would otherwise open there next time, with the list still moved out and the frame still small.
void BuildPopView::OnClose() {
  tileSelect->ResetPosition();
  buildPage->ResetPosition();
  tileSelect->node().setActive(true);
  buildPage->node().setActive(false);
  restoreFrame();
}

// The name page, and the word that there is no wild, are short: the frame closes in around them, its heading as high
// above them as on the list's page, and its bottom as far below the buttons as the other name dialogs keep theirs.
void BuildPopView::fitFrameTo(Node& content) {
  constexpr float kHeadRoom = 100, kFootRoom = 44;
  if (frame) fittedFrame.fitAround(*frame, content, kHeadRoom, kFootRoom);
}

// Also reached when nothing has been fitted, as on closing straight from the list, so restoring an
// untouched frame has to leave it as it is.
void BuildPopView::restoreFrame() {
  if (frame) fittedFrame.restore(*frame);
}

// The donate pop-up.

void DonatePopView::Init(const AllianceCastleViewObject& vo) {
  VistaPaneBase::Init();
  const std::string id = std::to_string(vo.donateItemId);
  std::string count = Global::NumFormat(vo.donateItemCount);
  // Compares the raw numbers, not the formatted text. With a bundle of 10, owning 9 colours the
  // count and disables the button, while owning 10 does neither.
  const bool enough = vo.donateItemCount >= vo.donateBundleCount;
  if (!enough) count = fmt::format(fmt::runtime(COLOR_TEMPLETE), Global::ColorToHex(itemOwnedColorInsufficient), count);
  if (donateButton) donateButton->setIsEnabled(enough);
  // The item's id completes the text keys of its name and description, and further down the
  // picture's name: 4081 asks for "i4081".
  VistaLocalize::TrySetLocalizeSuffix(&itemNameLabel->node(), id);
  VistaLocalize::TrySetLocalizeSuffix(&itemDescLabel->node(), id);
  // The description label takes two parts: the item's own text through its key, and what a
  // donation gains, on a line of its own through the leading line break.
  VistaLocalize::TrySetContentSuffix(&itemDescLabel->node(),
                                     "\n" + Datas::getArString(gainHpStringKey, {std::to_string(vo.donateGainHp)}));
  VistaLocalize::TrySetContentSuffix(&itemCountLabel->node(), count);
  VistaLocalize::TrySetLocalizeParameters(&buttonTextLabel->node(), {std::to_string(vo.donateBundleCount)});
  if (iconSprite) iconSprite->setPicture("i" + id);
}

}  // namespace vellgard
