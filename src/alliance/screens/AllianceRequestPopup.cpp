/*
 * Lets a player call on the alliance for resources or for reinforcements to one of their cities.
 * Each resource row keeps its amount as text in its field: the slider writes round sums there,
 * typing can replace them, and only the field is read when sending. On submit the amounts are
 * gathered by bar order, moved to the ids the realm uses, and posted; once accepted, the same
 * request is announced in the alliance chat. Opening the pop-up resets every row and returns to
 * the resources tab.
 */
#include "alliance/screens/AllianceRequestPopup.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceRequest.h"
#include "app/Datas.h"
#include "chat/ChatData.h"
#include "chat/SocketConnect.h"
#include "city/MyCitiesController.h"
#include "city/founding/CitySelector.h"
#include "core/Global.h"
#include "economy/Resource.h"
#include "economy/screens/ResourceBar.h"
#include "engine/render/Picture.h"
#include "engine/runtime/Clock.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

// City types that have a resource of their own: pearl belongs to the first, auralite to the
// second. Their bars are drawn and counted only for a city of that type.
constexpr int kReedmere = 99, kHollowpeaks = 100;
constexpr std::size_t kLongestAmount = 9;

// Keeps the digits and drops everything else, up to nine of them: "1,250,000" becomes "1250000",
// and a tenth digit is ignored. The largest amount is therefore 999,999,999.
std::string digitsOnly(const std::string& typed) {
  std::string digits;
  for (const char c : typed)
    if (c >= '0' && c <= '9' && digits.size() < kLongestAmount) digits += c;
  return digits;
}

}  // namespace

VG_DESCRIBE(ResRequestItem) { VG_FIELDS(resourceBar, lblIcon, lblK, txt); }

void ResRequestItem::Init(int type) {
  Super::Init();
  Type = type;
  // 4 is the last index of values, which holds the five amounts from 0 to 3,000,000.
  resourceBar->Init(4);
  lblK->txt.clear();
  lblK->SetTextColor(Global::RGB(101, 76, 44));
  txt->type = InputText::kNumberPad;
  txt->filterInputFunc = [](const std::string&, const std::string& typed) { return digitsOnly(typed); };
  lblIcon->SetBackground(Resource::getResourceTexure(type));
  // The same handler serves the slider while it moves and once it has settled, so the field
  // follows the thumb throughout.
  resourceBar->valueChangedFunc = guard([this](std::int64_t step) { resBarChanging(static_cast<int>(step)); });
  resourceBar->valueChangingFunc = guard([this](std::int64_t step) { resBarChanging(static_cast<int>(step)); });
}

void ResRequestItem::InitValue(int step) {
  resourceBar->SetCurValue(step);
  // The step is clamped to the table's range, so step 3 writes "2000000" and anything above 4
  // writes "3000000".
  txt->txt = std::to_string(values[std::clamp(step, 0, 4)]);
}

// The field holds the plain number, as one typed there does: it is read back as the amount asked for.
void ResRequestItem::resBarChanging(int step) {
  txt->txt = std::to_string(values[std::clamp(step, 0, 4)]);
  if (ResourceBarChangingFunc) ResourceBarChangingFunc(step);
}

// Reads the field and not the slider, since a typed amount need not match any of the slider's
// steps.
std::int64_t ResRequestItem::GetValue() const { return Global::INT64(Value(txt->txt)); }

void ResRequestItem::SetValue() {
  txt->txt = "0";
  resourceBar->SetCurValue(0);
}

void ResRequestItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(lblIcon, resourceBar, lblK, txt);
}

VG_DESCRIBE(AllianceRequestPopup) {
  VG_FIELDS(barGold, barFood, barWood, barStone, barOre, barPearl, barAuralite, lblLight, lineTop, lineBottom, resTip,
            citiesTip, lbl0, lbl1, lbl2, lbl3, lbl4, lblFrame, lblFTE, selector, listBar, btnSubmit, btnCancel);
}

std::vector<ResRequestItem*> AllianceRequestPopup::resourceItems() const {
  // The order is relied on twice: Init pairs it with the resource ids, and submit uses the
  // position as the slot in the amounts. A bar moved here must be moved in both.
  return {barGold.get(), barFood.get(), barWood.get(), barStone.get(), barOre.get(), barPearl.get(), barAuralite.get()};
}

void AllianceRequestPopup::Init() {
  Super::Init();
  // The ids jump from 4 to 7 because pearl and auralite are numbered 7 and 8, although their bars
  // stand in positions 5 and 6.
  constexpr int kIds[] = {0, 1, 2, 3, 4, 7, 8};
  const auto bars = resourceItems();
  for (std::size_t index = 0; index < bars.size(); ++index) {
    bars[index]->Init(kIds[index]);
    bars[index]->ResourceBarChangingFunc = guard([this](int step) { resourceBarChanging(step); });
  }
  const char* steps[] = {"0", "500k", "1m", "2m", "3m"};
  int index = 0;
  // The captions repeat the amounts in ResRequestItem::values, step by step; the two lists have to
  // change together.
  for (Label* caption : {lbl0.get(), lbl1.get(), lbl2.get(), lbl3.get(), lbl4.get()}) caption->txt = steps[index++];
  resTip->txt = text("Alliance.ReqResource");
  citiesTip->txt = text("Common.Destination");
  listBar->toolbarStrings = {text("Common.Resources"), text("Common.Reinforce")};
  listBar->Init();
  listBar->indexChangedFunc = guard([this](int tab) { SelectType(tab); });
  lblFrame->txt = text("FTE.NPC_Map_5");
  lblFTE->SetBackground(
      Picture::find("character_Vethra_" + std::to_string(Datas::Instance().getRaceId() == 2 ? 2 : 1)));
  btnSubmit->txt = text("Common.Send_button");
  btnSubmit->OnClick = guard([this] { submit(); });
  btnCancel->txt = text("Common.Cancel");
  btnCancel->OnClick = guard([this] { ClosePopMenu(); });
  title->txt = text("Alliance.ReqHelpModal");
}

void AllianceRequestPopup::OnPush(const Value& param) {
  Super::OnPush(param);
  selector->SetData();
  for (ResRequestItem* bar : resourceItems()) bar->InitValue(0);
  lblLight->visible = false;
  // The highlight is put out after the bars are reset, so that a fresh opening starts without one.
  timer = 0;
  RequestIndex = 0;
  listBar->SelectTab(0);
}

void AllianceRequestPopup::resourceBarChanging(int step) {
  // Step 2, for example, puts the highlight at x 240. Each further movement starts its time again,
  // and Update hides it when that has run out.
  lblLight->rect.x = lightPos[std::clamp(step, 0, 4)];
  lblLight->visible = true;
  timer = 2;
}

void AllianceRequestPopup::Update() {
  Super::Update();
  if (timer > 0) timer -= engine::clock::deltaTime();
  lblLight->visible = timer > 0;
}

void AllianceRequestPopup::submit() {
  const Shared<CityInfo> city = selector->SelectedCity();
  if (!city) return;
  // A bar hidden for this city may still hold an amount entered while another city was selected.
  // It is zeroed before the amounts are read, so that it is neither sent nor counted as something
  // asked for.
  if (city->Type != kReedmere) barPearl->SetValue();
  if (city->Type != kHollowpeaks) barAuralite->SetValue();
  std::vector<std::int64_t> amounts(9, 0);
  // The tabs and the realm count the other way round: tab 0, resources, is request type 1, and the
  // reinforcement tab is type 0.
  const int kind = RequestIndex == 0 ? 1 : 0;
  FieldTable fields{{"action", "sent"}, {"fromCityId", city->Id}, {"requestType", std::to_string(kind)}};
  if (kind == 1) {
    const auto bars = resourceItems();
    bool any = false;
    for (std::size_t index = 0; index < bars.size(); ++index) {
      amounts[index] = bars[index]->GetValue();
      any = any || amounts[index] > 0;
    }
    if (!any) return ErrorMgr::instance().PushError("", text("Error.err_1408"));
    // The pearl and auralite bars stand in slots 5 and 6; the realm counts them by their ids.
    if (city->Type == kReedmere) amounts[7] = std::exchange(amounts[5], 0);
    if (city->Type == kHollowpeaks) amounts[8] = std::exchange(amounts[6], 0);
    fields["gold"] = amounts[0];
    for (int id = 1; id <= 8; ++id) fields["r" + std::to_string(id)] = amounts[static_cast<std::size_t>(id)];
  }
  // The request is copied into the answer's handler, which uses nothing of the pop-up itself. The
  // player may have closed it by then, hence the check by name before it is popped.
  const AllianceRequest request{city->X, city->Y, kind, amounts};
  LoomNet::reqWWW(
      "allianceRequest.php", fields,
      [request](const Hash& answer) {
        if (!answer.child("ok").toBool()) return;
        MenuMgr& menus = MenuMgr::Instance();
        if (menus.hasMenuByName("AllianceRequestPopup")) menus.PopMenu("AllianceRequestPopup");
        menus.PushMessage(text("Common.actionSucess"));
        if (SocketConnect::isActive())
          SocketConnect::getInstance().sendAllianceChat(request.ToString());
        else
          ChatData::getInstance().sendAllianceChat(request.ToString());
      },
      Alliance::refusedAsMember([](bool noAlliance) {
        // No alliance is left to ask.
        MenuMgr& menus = MenuMgr::Instance();
        if (noAlliance && menus.hasMenuByName("AllianceRequestPopup")) menus.PopMenu("AllianceRequestPopup");
      }));
}

void AllianceRequestPopup::DrawItem() {
  if (RequestIndex == 0) {
    const Shared<CityInfo> city = selector->SelectedCity();
    drawAll(barGold, barFood, barWood, barStone, barOre);
    if (city && city->Type == kReedmere) barPearl->Draw();
    if (city && city->Type == kHollowpeaks) barAuralite->Draw();
    drawAll(lbl0, lbl1, lbl2, lbl3, lbl4, resTip);
    if (timer > 0) lblLight->Draw();
  } else {
    drawAll(lblFrame, lblFTE);
  }
  drawAll(lineTop, lineBottom, citiesTip, selector, listBar, btnSubmit, btnCancel);
  // The tab is read after drawing, so that one frame uses the same index from start to end.
  RequestIndex = listBar->selectedIndex();
}

void AllianceRequestPopup::OnPopOver() {
  for (ResRequestItem* bar : resourceItems()) bar->Clear();
  Super::OnPopOver();
}

void AllianceRequestPopup::ClosePopMenu() { MenuMgr::Instance().PopMenu(); }

}  // namespace vellgard
