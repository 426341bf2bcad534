/*
 * Turns the model's answer into march records, shows them as a scrolling list, and slides to a
 * troop page when one of the player's own marches is picked. The controller registers its
 * callbacks, starts the model, builds its vector of marches and hands the view a pointer to it.
 * Each row raises its click to the view, which fills the troop page and remembers the march's id.
 * A recall uses that id to find the march again in the player's march list, then closes the pane
 * when the recall reports back.
 */
#include "alliance_war/castle/AllianceReinforceController.h"

#include "Views/Common/VistaLocalize.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "march/March.h"
#include "march/RallyPoint.h"
#include "troops/screens/UnitIcon.h"
#include "ui/menus/IconWidgets.h"

namespace vellgard {
namespace {

int number(const Hash& row, const char* key) { return row.child(key).toInt(); }

// Every label is optional: a template that leaves one out loses that text and nothing else.
void suffix(const Ref<PaneLabel>& label, std::string text) {
  if (label) VistaLocalize::TrySetContentSuffix(&label->node(), std::move(text));
}

}  // namespace

VG_DESCRIBE(MarchDetailWidget) {
  VG_FIELDS(heroName, playerName, fromLocation, status, typeName, tileType, iconParent);
  description.key("size", readPaneSize);
}
VG_DESCRIBE(AllianceMarchListItem) {
  VG_FIELDS(detailWidget, detailButton, dragableCollider);
  VG_MESSAGES(OnClick);
}
VG_DESCRIBE(AllianceReinforcementView) {
  VG_FIELDS(reinforceScrollView, troopSelect, troopDetailPage, troopsScrollView, marchDetail, noItemWidget, frame);
  VG_MESSAGES(PushDetailPage, PopDetailPage, RecallMarch);
}
VG_DESCRIBE(AllianceReinforceController) { VG_FIELDS(model, view); }

// The controller.

void AllianceReinforceController::AwakeInit() {
  // Hidden until the answer has been turned into rows, so the list is not seen empty while the
  // model is still asking. A pane already initialized keeps its view as it is.
  if (!initialized && view) view->node().setActive(false);
}

void AllianceReinforceController::Init() {
  if (initialized) return;
  Super::Init();
  if (!model) return;
  // Both callbacks are registered before Initialize, so that an answer or refusal finds them in
  // place however soon it comes.
  model->RegisterOnInitOK({this, "init", guard([this](const Hash& answer) { OnInitOK(answer); })}, true);
  // Refused, the list has nothing to show, and goes.
  model->RegisterOnInitFailed({this, "initFailed", guard([this] { HideAndClean(); })}, true);
  model->Initialize();
}

void AllianceReinforceController::OnInitOK(const Hash& answer) {
  BuildViewObject(answer);
  if (!view) return;
  view->InitWithViewObject(&viewObject);
  view->node().setActive(true);
}

// Appends to viewObject without clearing it, so a second call would list the marches twice. An
// answer without data leaves it empty, and the view then shows its empty notice.
void AllianceReinforceController::BuildViewObject(const Hash& answer) {
  if (!answer) return;
  Global::Log("reinforcements: " + answer.toJson());
  const Hash rows = answer.child("data");
  if (!rows) return;
  for (const Hash& row : rows.values()) {
    MarchViewObject march;
    const auto knight = makeShared<GeneralIconViewObject>();
    knight->cityId = number(row, "cityOrder");
    knight->race = number(row, "race");
    knight->generalId = number(row, "kname");
    knight->starLevel = number(row, "kstar");
    // The name's key is made from city and general: city 2 and general 5 give
    // "Generals.city2_GenName5", looked up for the knight's race.
    knight->name = Datas::getArString(knight->race, "Generals.city" + std::to_string(knight->cityId) + "_GenName" +
                                                        std::to_string(knight->generalId));
    march.generalInfo = knight;
    march.playerName = row.child("playerName").toText();
    // The tile type is fixed to the castle's; only the coordinates come from the row.
    march.targetTile =
        ModelDataToViewObject::BuildMapTileViewObject({.tileType = ReinforcementDetailModel::kCastleTileType,
                                                       .coordX = number(row, "x"),
                                                       .coordY = number(row, "y")});
    march.statusString = model->GetMarchStatus(number(row, "marchStatus"));
    march.typeString = model->GetMarchType(number(row, "marchType"));
    march.marchId = number(row, "marchId");
    // Troops are set only on the player's own marches. For the others the pointer stays null,
    // which is how the row and the view know that there is no page to open.
    if (number(row, "playerId") == model->GetUserId()) march.troops = BuildTroopViewObjects(row);
    viewObject.push_back(std::move(march));
  }
}

std::shared_ptr<std::vector<Shared<TroopViewObject>>> AllianceReinforceController::BuildTroopViewObjects(
    const Hash& row) const {
  // Never returns null: an own march with no troops left gives an empty list, and so still opens
  // its page.
  auto troops = std::make_shared<std::vector<Shared<TroopViewObject>>>();
  const auto* builder = node().get<ITroopViewObjectBuilder>();
  const Hash counts = row.child("troops");
  for (const std::string& key : counts.keys()) {
    const auto troop = makeShared<TroopViewObject>();
    // The counts are keyed by troop type as text, so key "7" with value 120 becomes 120 troops of
    // type 7.
    const int typeId = std::atoi(key.c_str());
    if (builder)
      builder->Build(typeId, *troop);
    else
      troop->typeId = typeId;
    troop->number = counts.child(key).toLong();
    if (troop->number <= 0) continue;
    // Set after the builder has run, so the march's race stands whatever the builder put there.
    troop->race = number(row, "race");
    troops->push_back(troop);
  }
  return troops;
}

// The view.

void AllianceReinforcementView::SetNoItemActive() {
  // A missing scroll view counts as an empty list. OnCreate calls this before there are rows, and
  // InitWithViewObject again once they are added.
  const bool none = !reinforceScrollView || reinforceScrollView->GetItemCount() == 0;
  if (noItemWidget) noItemWidget->node().setActive(none);
  if (!frame) return;
  // With nobody on guard the frame ends under the word that says so, its heading and hint where they stand, rather
  // than keep the room of a list.
  constexpr float kHeadRoom = 140, kFootRoom = 40;
  if (none && noItemWidget)
    fittedFrame.fitAround(*frame, noItemWidget->node(), kHeadRoom, kFootRoom);
  else
    fittedFrame.restore(*frame);
}

// Rows are added to those already there, not put in their place.
void AllianceReinforcementView::InitWithViewObject(const std::vector<MarchViewObject>* marches) {
  if (!marches) return;
  if (reinforceScrollView) {
    for (const MarchViewObject& march : *marches) {
      Node& row = reinforceScrollView->AddItem(Value::box(march));
      if (auto* item = row.get<AllianceMarchListItem>())
        item->onClicked.add({this, "select", guard([this](const MarchViewObject* picked) { OnItemSelect(picked); })});
    }
    reinforceScrollView->Reposition();
  }
  SetNoItemActive();
}

void AllianceReinforcementView::OnItemSelect(const MarchViewObject* march) {
  // A march without troops stops here, so the page never opens for another player's march.
  if (!troopsScrollView || !march || !march->troops) return;
  if (marchDetail) marchDetail->Init(march);
  // RecallMarch acts on this id, so it has to follow the march shown on the page.
  shownMarchId = march->marchId;
  troopsScrollView->Clear();
  for (const auto& troop : *march->troops) troopsScrollView->AddItem(troop);
  troopsScrollView->Reposition();
  PushDetailPage();
}

void AllianceReinforcementView::PushDetailPage() {
  if (troopSelect) troopSelect->MoveOut();
  if (!troopDetailPage) return;
  // Made active before it moves in, since OnDisable leaves the page inactive.
  troopDetailPage->node().setActive(true);
  troopDetailPage->MoveIn();
}

void AllianceReinforcementView::PopDetailPage() {
  if (troopSelect) {
    troopSelect->node().setActive(true);
    troopSelect->MoveIn();
  }
  if (troopDetailPage) troopDetailPage->MoveOut();
}

// Puts both pages back at once, without a slide, so that the view opens on the list next time even
// if it was closed on the troop page.
void AllianceReinforcementView::OnDisable() {
  if (troopSelect) {
    troopSelect->ResetPosition();
    troopSelect->node().setActive(true);
  }
  if (troopDetailPage) {
    troopDetailPage->ResetPosition();
    troopDetailPage->node().setActive(false);
  }
}

// The march goes home from wherever it is; the list is the server's, so the pane closes rather than guess at it.
void AllianceReinforcementView::RecallMarch() {
  // The march's type and city, which the recall needs, are not kept in the view object, so they
  // are read from the player's own list. A march no longer in it is left alone and the pane stays
  // open.
  const auto mine =
      March::instance().getMarchListByFilter([id = shownMarchId](const MarchVO& march) { return march.marchId == id; });
  if (mine.empty()) return;
  const MarchVO& march = *mine.front();
  RallyPoint::instance().recall(march.marchId, march.marchType, march.cityId, guard([this] {
                                  if (auto* pane = node().getInParents<AllianceReinforceController>())
                                    pane->HideAndClean();
                                }));
}

// Rows and the detail widget.

void AllianceMarchListItem::OnDataChanged() {
  const auto* march = itemData().find<MarchViewObject>();
  if (!march) return;
  // The detail button and the drag collider take turns: a row that opens a page shows the button,
  // any other has the collider.
  const bool hasTroops = march->troops != nullptr;
  if (detailButton) detailButton->node().setActive(hasTroops);
  if (dragableCollider) dragableCollider->node().setActive(!hasTroops);
  if (detailWidget) detailWidget->Init(march);
}

void AllianceMarchListItem::OnClick() {
  if (onClicked.size() == 0) return;
  onClicked.raise(itemData().find<MarchViewObject>());
}

void MarchDetailWidget::Init(const MarchViewObject* march) {
  if (!march) return;
  if (iconParent) {
    // The icon is a clone made from a prefab; without a clone, or without the icon widget on it,
    // the texts below are still filled in.
    if (Node* clone = iconParent->Init())
      if (auto* icon = clone->get<Views::GameCommonWidgets::GeneralIconWidget>()) icon->Init(march->generalInfo);
  }
  suffix(heroName, march->generalInfo ? march->generalInfo->name : std::string());
  suffix(playerName, march->playerName);
  // Coordinates 120 and 45 read "120,45".
  suffix(fromLocation, std::to_string(march->targetTile.coordX) + "," + std::to_string(march->targetTile.coordY));
  suffix(status, march->statusString);
  suffix(typeName, march->typeString);
  suffix(tileType, march->targetTile.tileTypeName);
}

}  // namespace vellgard
