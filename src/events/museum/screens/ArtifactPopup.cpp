/*
 * Shows one artifact in a popup, with its reward, the pieces it asks for and a claim button.
 * OnPush hands the artifact to the detail, which makes it the target of the shared
 * GearExchangeMan, builds a panel if the reward is gear, and lays everything out in Reset. Reset
 * runs again after a claim and after arms were picked, since either can change the rows and the
 * button. The popup takes its height from the detail when pushed, and closing it clears both the
 * detail and the manager.
 */
#include "events/museum/screens/ArtifactPopup.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "events/GearExchangeMan.h"
#include "events/museum/Artifact.h"
#include "gear/GearGDSCS.h"
#include "gear_views/GearInfoPanel.h"
#include "items/PieceItemDetail.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

std::string T(const std::string& key) { return Datas::getArString(key); }

constexpr float kReference = 960;

}  // namespace

VG_DESCRIBE(ArtifactItemDetail) {
  VG_FIELDS(lblBg, lbl_x, lblDes, line, requireLabel, piecesBg, lbl_icon, pieceList, btnClaim, gearPiecePrefab,
            gearInfoPanelPrefab, itemCountTextColor);
}

VG_DESCRIBE(ArtifactPopup) { VG_FIELDS(artifact); }

// Sets exchangeMan, so it has to run before SetData, which calls on it.
void ArtifactItemDetail::Init() {
  Super::Init();
  arm = nullptr;
  piecesBg->visible = true;
  exchangeMan = &GearExchangeMan::Instance();
  btnClaim->txt = T("fortuna_gamble.win_claimButton");
  pieceList->Init();
}

void ArtifactItemDetail::SetData(const Shared<Artifact>& shown) {
  artifact = shown;
  if (!artifact) return;
  // Comes before Reset, which asks the manager about its current target.
  exchangeMan->UpdateTargetArtifact(artifact);
  // The panel of the artifact shown before goes first. Its pointer is cleared because Reset and
  // Draw choose their layout by it.
  if (gearInfoPanel) {
    gearInfoPanel->DestroyResource();
    engine::destroyNodeOf(gearInfoPanel.get());
    gearInfoPanel = nullptr;
  }
  arm = nullptr;
  if (GearGDSCS::IsGear(artifact->category)) {
    arm = GearDataFactory::CreateArm(artifact->category);
    auto& panel = engine::clone(*gearInfoPanelPrefab);
    panel.Init();
    panel.rect.x = panel.rect.y = 0;
    panel.SetShowBg(false);
    panel.SetArm(arm, artifact->num);
    panel.visible = true;
    gearInfoPanel = &panel;
  }
  Reset();
}

void ArtifactItemDetail::Reset() {
  if (!artifact) return;
  pieceList->clearUIObject();
  const float top =
      gearInfoPanel ? gearInfoPanel->rect.y + gearInfoPanel->rect.height : lbl_icon->rect.y + lbl_icon->rect.height;
  line->rect.y = top + 5;
  lbl_x->rect.x = (gearInfoPanel ? gearInfoPanel->rect.x : lbl_icon->rect.x) + 6;
  requireLabel->rect.y = line->rect.y + line->rect.height + 5;
  piecesBg->rect.y = requireLabel->rect.y + requireLabel->rect.height + 5;
  pieceList->rect.y = piecesBg->rect.y + 6;

  for (std::size_t index = 0; index < artifact->pieces.size(); ++index) {
    auto& row = engine::clone(*gearPiecePrefab);
    pieceList->addUIObject(&row);
    row.Init();
    row.SetStyle(false);
    row.SetData(artifact->pieces[index]);
    row.handlerDelegate = this;
    // A separator stands between rows only: of 3 pieces, the first two get one.
    row.SetShowSeparator(index + 1 < artifact->pieces.size());
  }
  pieceList->AutoLayout();
  // Read after AutoLayout has arranged the rows. The 12 is the 6 left above the list and another 6
  // below it.
  piecesBg->rect.height = pieceList->rect.height + 12;

  requireLabel->txt = T("Museum.requirement");
  btnClaim->rect.y = piecesBg->rect.y + piecesBg->rect.height + 10;
  // ArtifactPopup::OnPush sizes the popup from this height.
  rect.height = btnClaim->rect.y + btnClaim->rect.height + 15;

  const std::string name = Datas::getItemName(artifact->category);
  lblBg->txt = artifact->num > 1
                   ? Global::Format("{0} <color=#{2}>{1}</color>",
                                    {name, timesCount("X {}", artifact->num), Global::ColorToHex(itemCountTextColor)})
                   : name;
  lblDes->txt = Datas::getItemDesc(artifact->category);
  lbl_icon->SetId(artifact->category);

  // Decided anew on each Reset, so arms picked through HandleItemAction can enable the button and
  // a claim can disable it.
  if (exchangeMan->CanClaimTargetArtifact()) {
    lbl_x->SetTileName("Textures/UI/icon/icon_satisfactory");
    btnClaim->setNorAndActBG("Textures/UI/button/button_60_blue_normal", "Textures/UI/button/button_60_blue_down");
    btnClaim->OnClick = guard([this] { Claim(); });
    btnClaim->SetDisabled(false);
  } else {
    lbl_x->SetTileName("Textures/UI/icon/icon_unsatisfactory");
    btnClaim->setNorAndActBG("Textures/UI/button/button_60_grey_normal", "Textures/UI/button/button_60_grey_normal");
    btnClaim->SetDisabled(true);
  }
}

void ArtifactItemDetail::Claim() {
  exchangeMan->ClaimArtifact(artifact, guard([this](const Hash& answer) { OnClaimOK(answer); }));
}

// The answer is not read here. The delegate runs first, so that Reset shows whatever it changed in
// the artifact.
void ArtifactItemDetail::OnClaimOK(const Hash&) {
  if (claimOkDelegate) claimOkDelegate();
  Reset();
}

void ArtifactItemDetail::HandleItemAction(const std::string& action, const Value& param) {
  if (action != "SelectGearsToExchange") return;
  // Runs later, when the menu reports the choice: the ids are stored under their gear id before
  // Reset asks whether the claim is now possible.
  const auto chosen = guard([this](int gearId, std::vector<int> ids) {
    exchangeMan->StoreExchangePlayerIdList(gearId, std::move(ids));
    Reset();
  });
  // The callback is boxed as exactly this std::function type, so a change to its signature must be
  // matched where the menu takes it out.
  MenuMgr::Instance().PushMenu(
      "GearSelectMenu",
      Hash{{"piece", param}, {"callback", Value::box(std::function<void(int, std::vector<int>)>(chosen))}},
      "trans_immediate");
}

void ArtifactItemDetail::OnClear() {
  pieceList->clearUIObject();
  if (gearInfoPanel) {
    gearInfoPanel->OnPopOver();
    engine::destroyNodeOf(gearInfoPanel.get());
    // Keeps Draw and a second OnClear away from the destroyed panel.
    gearInfoPanel = nullptr;
  }
}

void ArtifactItemDetail::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // The gear panel stands in for the name, icon and description, which Reset fills all the same.
  if (gearInfoPanel)
    gearInfoPanel->Draw();
  else
    drawAll(lblBg, lbl_icon, lblDes);
  drawAll(lbl_x, line, requireLabel, piecesBg, pieceList, btnClaim);
}

void ArtifactPopup::Init() {
  Super::Init();
  artifact->showInpop = true;
  artifact->Init();
}

void ArtifactPopup::OnPush(const Value& param) {
  Super::OnPush(param);
  // Runs first because it ends in Reset, which sets the height read next.
  artifact->SetData(param.as<Shared<Artifact>>());
  rect.height = artifact->rect.y + artifact->rect.height;
  // Centres the popup in the reference height: one 600 high gets (960 - 600) / 2 = 180.
  rect.y = (kReference - rect.height) / 2;
  resetLayout();
}

void ArtifactPopup::OnPopOver() {
  Super::OnPopOver();
  artifact->OnClear();
  // The manager outlives this popup, so its state is cleared on closing and not left for the next
  // one.
  GearExchangeMan::Instance().ClearAll();
}

void ArtifactPopup::DrawItem() { drawAll(artifact); }

}  // namespace vellgard
