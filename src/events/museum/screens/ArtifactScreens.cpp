/*
 * Builds the museum's artifact lists and sends their taps and claims on. SetData on the page
 * clones one row per artifact with a reward, and each row derives its labels, claim button and
 * count range from the shared Artifact. A claim goes to GearExchangeMan, and its answer comes back
 * as a notification to the top menu; RefreshAllPieces then lets the rows reread their counts
 * without being rebuilt. A row must have Init before SetRowData, since Init clears the data and
 * connects the chooser that Reset later drives.
 */
#include "events/museum/screens/ArtifactScreens.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "engine/device/Device.h"
#include "events/GearExchangeMan.h"
#include "events/Museum.h"
#include "events/museum/Artifact.h"
#include "events/museum/screens/ArtifactPopup.h"
#include "gear/GearGDSCS.h"
#include "gear/GearManager.h"
#include "items/PieceItemDetail.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

std::string T(const std::string& key) { return Datas::getArString(key); }
std::string hexOf(const Color& color) { return Global::ColorToHex(color); }

constexpr char kRefreshPieces[] = "NOTIFY_REFRESH_PIECES";
constexpr char kBlueNormal[] = "Textures/UI/button/button_60_blue_normal";
constexpr char kBlueDown[] = "Textures/UI/button/button_60_blue_down";
constexpr char kGreyNormal[] = "Textures/UI/button/button_60_grey_normal";

// Null when no such menu is found or when it does not handle item actions, so rows test their
// handler before each use.
InterfaceRef<IEventHandler> museumMenu() {
  const Ref<NuvexMenu> menu = MenuMgr::Instance().getMenu("MuseumBuilding");
  return InterfaceRef<IEventHandler>(dynamic_cast<IEventHandler*>(menu.get()));
}

}  // namespace

VG_DESCRIBE(ArtifactCategoryItem) { VG_FIELDS(lblTitle, lblDes, lbl_icon, lbl_x, divideLine, btnNext); }

VG_DESCRIBE(ArtifactDetailItem) {
  VG_FIELDS(lbl_name, lbl_x, lbl_req1, lbl_req2, lbl_req3, lbl_more, lbl_sp1, lbl_sp2, lbl_sp3, lbl_more2, lb_available,
            texLabel, lbl_icon, btnClaim, btnPic, slider, changeCnt, itemCountTextColor, reqItemCountTextColor,
            reqItemInsufficientTextColor, defValue);
}

VG_DESCRIBE(ArtifactDetailScrollView) { VG_FIELDS(title, desLabel, btnBack, scrollView, scrollItem); }

// Category rows

void ArtifactCategoryItem::Init() {
  Super::Init();
  btnDefault.OnClick = guard([this] {
    if (handlerDelegate && data) handlerDelegate->HandleItemAction(kClickAction, data);
  });
  // The arrow is a part of the row, and opens it as any other tap on the row does.
  if (btnNext) {
    btnNext->visible = engine::device::isIOS();
    btnNext->OnClick = btnDefault.OnClick;
  }
}

void ArtifactCategoryItem::SetRowData(const Value& value) {
  data = value.as<Shared<ArtifactCategory>>();
  if (!data) return;
  // The category number completes the phrase key: category 2 reads Roundtower.categoryName2.
  lblTitle->txt = T("Roundtower.categoryName" + std::to_string(data->category));
  lblDes->txt = T("Roundtower.categoryDesc" + std::to_string(data->category));
  lbl_icon->SetTileName(data->iconName);
}

void ArtifactCategoryItem::Update() { btnDefault.Update(); }

void ArtifactCategoryItem::DrawItems() {
  drawAll(btnNext, lblTitle, lbl_icon, lbl_x, lblDes, divideLine);
  DrawDefaultBtn();
}

// Artifact rows

void ArtifactDetailItem::Init() {
  Super::Init();
  // Clears what a cloned row may have brought along, so the taps connected below do nothing until
  // SetRowData succeeds.
  data = nullptr;
  arm = nullptr;
  btnDefault.OnClick = guard([this] { HandleClick(false); });
  if (btnPic) btnPic->OnClick = guard([this] { HandleClick(true); });
  chooser.bind(*this, slider, changeCnt);
  // Must be connected before the first Reset, because setRange reports the starting count through
  // it and so fills the cost labels.
  chooser.changed = [this](std::int64_t count) { SetSpendPieceTxt(count); };
  chooser.held = [this](bool down) {
    // The flag says whether the list may scroll: 0 while the slider is held, 1 once it is let go.
    if (handlerDelegate) handlerDelegate->HandleItemAction("updateable", Hash{{"updateable", down ? 0 : 1}});
  };
}

void ArtifactDetailItem::SetRowData(const Value& value) {
  data = value.as<Shared<Artifact>>();
  if (!data) return;
  needExchangeGear = GearExchangeMan::IsArtifactNeedExchangeGear(*data);
  // A null arm marks a reward that is not gear; the name, the preview tap and the rarity tint all
  // depend on it.
  arm = GearGDSCS::IsGear(data->category) ? GearDataFactory::CreateArm(data->category) : nullptr;
  btnClaim->txt = T(needExchangeGear ? "Common.Select" : "fortuna_gamble.win_claimButton");
  Reset();
}

// Fills the row again from the artifact it already holds, so it serves both the first display and
// a refresh after a claim. The chosen count goes back to its start.
void ArtifactDetailItem::Reset() {
  if (!data) return;
  const std::string name = arm ? GearGDS::GetGearName(data->category) : Datas::getItemName(data->category);
  // The count reads as the other rows count things in the player's language.
  lbl_name->txt =
      Global::Format("{0} <color=#{2}>{1}</color>", {name, timesCount("X {}", data->num), hexOf(itemCountTextColor)});
  lbl_icon->SetId(data->category);

  const std::array requirements{lbl_req1, lbl_req2, lbl_req3};
  for (std::size_t index = 0; index < requirements.size(); ++index) {
    if (!requirements[index]) continue;
    if (index >= data->pieces.size()) {
      // Emptied rather than skipped, so that a row showing fewer pieces than before keeps no old
      // requirement.
      requirements[index]->txt.clear();
      continue;
    }
    const Piece& piece = *data->pieces[index];
    // Too few pieces colour just the owned number as insufficient: with 2 of 5 the 2 takes colour
    // {4} and the /5 takes {3}. With 5 of 5 the whole 5/5 takes {3}.
    const char* form = piece.own < piece.need ? "{0} <color=#{4}>{1}</color><color=#{3}>/{2}</color>"
                                              : "{0} <color=#{3}>{1}/{2}</color>";
    requirements[index]->txt = Global::Format(
        form, {piece.name, piece.own, piece.need, hexOf(reqItemCountTextColor), hexOf(reqItemInsufficientTextColor)});
  }
  if (lbl_more) lbl_more->txt = data->pieces.size() > 3 ? "..." : "";
  lb_available->txt = Global::Format(T("SageTower.AvailableExchangeTimes2"), {data->available});

  maxLimit = std::min<std::int64_t>(data->available, maxLimit);
  // The smallest bound wins: with 5 exchanges available, a limit of 100 and CanClaimTimes giving
  // 3, the chooser ends at 3.
  maxChange = std::min<std::int64_t>(data->CanClaimTimes(), maxLimit);
  chooser.setRange(maxChange, defValue);

  if (data->CanClaim()) {
    lbl_x->SetTileName("Textures/UI/icon/icon_satisfactory");
    lbl_x->visible = true;
    btnClaim->setNorAndActBG(kBlueNormal, kBlueDown);
    // Connected again on each Reset that finds the artifact claimable; otherwise the button is
    // greyed and disabled below.
    btnClaim->OnClick = guard([this] { Claim(); });
    btnClaim->SetDisabled(false);
  } else {
    lbl_x->visible = false;
    btnClaim->setNorAndActBG(kGreyNormal, kGreyNormal);
    btnClaim->SetDisabled(true);
  }
  if (arm) rareColor = GearManagerCommon::GetRareColor(arm->Rare());
}

// Shows what the chosen count costs: 3 exchanges of a piece needed 4 at a time read 12. Labels
// beyond the last piece are emptied, and a label the layout lacks is passed over.
void ArtifactDetailItem::SetSpendPieceTxt(std::int64_t count) {
  if (!data) return;
  const std::array costs{lbl_sp1, lbl_sp2, lbl_sp3};
  for (std::size_t index = 0; index < costs.size(); ++index) {
    if (!costs[index]) continue;
    costs[index]->txt = index < data->pieces.size()
                            ? Global::Format("{0} <color=#{2}>{1}</color>",
                                             {withColon(T("Common.Cost")), count * data->pieces[index]->need,
                                              hexOf(reqItemCountTextColor)})
                            : std::string();
  }
  if (lbl_more2) lbl_more2->txt = data->pieces.size() > 3 ? "..." : "";
}

// A tap on the picture asks the handler to preview the gear and does nothing for other rewards; a
// tap elsewhere on the row opens the popup.
void ArtifactDetailItem::HandleClick(bool onPic) {
  if (!data) return;
  if (onPic) {
    if (arm && handlerDelegate) handlerDelegate->HandleItemAction("PreviewGear", arm);
    return;
  }
  MenuMgr& menus = MenuMgr::Instance();
  menus.PushMenu("ArtifactPopup", data, "trans_pop");
  // The popup exists only after the push, so it is looked up as the top menu. If another menu is
  // on top, the cast gives null and no delegate is set.
  if (auto* popup = dynamic_cast<ArtifactPopup*>(menus.Top().get()))
    popup->Detail()->claimOkDelegate = [] {
      // The top menu is looked up when the claim succeeds, not when the popup opens. The callback
      // captures nothing, so it does not depend on this row.
      MenuMgr::Instance().sendNotification(kRefreshPieces, MenuMgr::Instance().Top());
    };
}

void ArtifactDetailItem::Claim() {
  // Gear has to be picked by the player first, so the button opens the popup instead of claiming.
  if (needExchangeGear) return HandleClick(false);
  // The count travels inside the artifact, so it has to be stored before ClaimArtifact is called.
  data->batch = chooser.value();
  GearExchangeMan::Instance().ClaimArtifact(data, guard([this](const Hash& answer) { OnClaimOK(answer); }));
}

void ArtifactDetailItem::OnClaimOK(const Hash&) {
  MenuMgr::Instance().sendNotification(kRefreshPieces, MenuMgr::Instance().Top());
}

void ArtifactDetailItem::DrawItems() {
  drawAll(btnClaim, btnPic, lbl_name, lbl_req1, lbl_req2, lbl_req3, lbl_more, lbl_icon);
  if (arm) {
    // The rarity colour is set in a scope of its own, around texLabel alone.
    const GuiScope restore;
    Gui::setColor(rareColor);
    drawAll(texLabel);
  }
  drawAll(lbl_x, lb_available);
  // An artifact that takes gear has no count to choose here, so its costs, slider and field are
  // left out.
  if (!needExchangeGear) drawAll(lbl_sp1, lbl_sp2, lbl_sp3, lbl_more2, slider, changeCnt);
  DrawDefaultBtn();
}

// A category's page

void ArtifactDetailScrollView::backFunction(std::function<void()> back) {
  backFunc = std::move(back);
  btnBack->OnClick = backFunc;
}

void ArtifactDetailScrollView::Init() {
  Super::Init();
  desLabel->txt.clear();
  desLabel->Init();
  scrollView->Init();
}

void ArtifactDetailScrollView::removeRows() {
  // The row references and the scroll view's children go together; otherwise RefreshAllPieces
  // would go on resetting rows that are no longer listed.
  rows.clear();
  scrollView->clearUIObject();
}

void ArtifactDetailScrollView::SetData(const Shared<ArtifactCategory>& category) {
  // A null category leaves the page as it was, rows included.
  if (!category) return;
  title->txt = T("Roundtower.categoryName" + std::to_string(category->category));
  dataArray = category->ToArray();
  // An entry without a reward has nothing to restore; it would only offer an empty claim.
  std::erase_if(dataArray, [](const Shared<Artifact>& artifact) { return !artifact || artifact->category == 0; });
  removeRows();
  scrollView->MoveToTop();  // Each category opens with its first artifact.
  if (dataArray.empty()) {
    scrollView->visible = false;
    desLabel->visible = true;
    if (Museum* museum = ServiceLocator::GetMuseum()) desLabel->txt = museum->getNoEventDes();
    return;
  }
  desLabel->visible = false;
  scrollView->visible = true;
  // Looked up once and shared by all the rows of this page.
  const InterfaceRef<IEventHandler> handler = museumMenu();
  for (const auto& artifact : dataArray) {
    auto& row = engine::clone(*scrollItem);
    scrollView->addUIObject(&row);
    // Init comes before SetRowData, as it sets the row's data back to null.
    row.Init();
    row.SetRowData(artifact);
    row.handlerDelegate = handler;
    row.visible = true;
    rows.emplace_back(&row);
  }
  // Runs once, after the last row has been added and filled.
  scrollView->AutoLayout();
}

// Swaps the list for the description line but leaves its text alone; SetData brings the list back.
void ArtifactDetailScrollView::showDescription() {
  removeRows();
  scrollView->visible = false;
  desLabel->visible = true;
}

void ArtifactDetailScrollView::hideSelf() {
  removeRows();
  scrollView->visible = desLabel->visible = false;
}

void ArtifactDetailScrollView::RefreshAllPieces() {
  // Each Reset also returns that row's chooser to its start, so a count the player had picked is
  // lost here.
  for (const auto& row : rows)
    if (row) row->Reset();
}

void ArtifactDetailScrollView::Update() { scrollView->Update(); }

void ArtifactDetailScrollView::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(title, btnBack, desLabel);
  if (scrollView->visible) scrollView->Draw();
}

}  // namespace vellgard
