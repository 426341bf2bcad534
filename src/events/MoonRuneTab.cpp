/*
 * Shows the daily moon beside the list of runes, and leads the player from either of them through
 * a gesture page to a claim. OnEnter builds the rows and the moon page, and UpdateState then sets
 * words, button and light from the phase-one record on each call. OpenPhase1 and OpenRune put a
 * gesture page in place of the moon page and note in claimParam which claim is open; ShowReward
 * offers the claim once that page has finished, and Claim or GiveUp brings the moon page back.
 * GravityPageColon, renderTexTest and MoonMove describe one page, so they are set and cleared
 * together.
 */
#include "events/MoonRuneTab.h"

#include <algorithm>
#include <array>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "economy/AcademyBuilding.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Templates.h"
#include "events/MoonDataPhase1.h"
#include "events/MoonDataPhase2.h"
#include "events/MoonModel.h"
#include "events/MoonRuneDataProvider.h"
#include "events/RewardLine.h"
#include "events/renderTextureTest.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

using engine::Gui;

std::string T(const std::string& key) { return Datas::getArString(key); }

/// A rune's opening or closing as the realm writes it after the year, "05-21 10:00", in the order that the player's
/// language writes a day of the year in: a French player reads 01-08 as the first of August. Any other form stands.
std::string localDate(const std::string& date) {
  const auto dash = date.find('-'), space = date.find(' ');
  // A space before the dash would make the unsigned length below wrap round, so such a text is
  // returned as it came.
  if (dash == std::string::npos || space == std::string::npos || space < dash) return date;
  // For "05-21 10:00" the dash is at 2 and the space at 5, which gives "05", "21" and "10:00"; the
  // language's pattern puts them in order.
  return Global::Format(T("MoonRune.OpenDate"),
                        {date.substr(0, dash), date.substr(dash + 1, space - dash - 1), date.substr(space + 1)});
}

// The scene level at which DisableMoonCamera leaves the HUD's moon hidden.
constexpr int kWorldLevel = 5;
constexpr int kResultPadding = 24;
constexpr float kCaptionGap = 10;
/// Where the moon's words end on a phone of the design's shape, from where they start there and their width.
constexpr float kRewardNameRight = 960.f / 640.f * 121.5f - 15 + 450;

struct NamedColor {
  const char* name;
  int r, g, b;
};

// ChooseColor compares these names exactly, so a record's spelling has to match the one written
// here.
constexpr std::array<NamedColor, 10> _colorNames{{{"red", 255, 90, 90},
                                                  {"pink", 255, 158, 212},
                                                  {"dark_orange", 236, 115, 49},
                                                  {"yellow", 221, 206, 120},
                                                  {"green_yellow", 91, 221, 124},
                                                  {"aquamarine", 0, 169, 184},
                                                  {"deep_sky_blue", 98, 177, 255},
                                                  {"roya_blue", 131, 131, 249},
                                                  {"blue_violet", 172, 124, 255},
                                                  {"white", 255, 255, 255}}};

// Takes channels of 0 to 255 and gives fractions with full opacity: 255, 90, 90 becomes 1, 0.353,
// 0.353.
Color rgb(int r, int g, int b) { return {float(r) / 255, float(g) / 255, float(b) / 255, 1}; }

}  // namespace

VG_DESCRIBE(MoonPhase2UIItem) {
  VG_FIELDS(lname, timeTxt, line, owned, ownedNum, timeRemaining, openTime, texColor, btnView);
}

VG_DESCRIBE(MoonRuneTab) {
  VG_FIELDS(GravityPagePrefab, woodBg, phase1TitleBg, phase1Title, rewardName, timeRemainingTxt, timeRemainingTime,
            phase2TitleBg, phase2Title, mask, resultLabel, gestureTips, View1Btn, claimBtn, closeBtn, scrollView,
            phase2ListItem, resultAlphaSpeed);
}

// Rows of runes

Color MoonPhase2UIItem::ChooseColor(const std::string& name) {
  for (const NamedColor& each : _colorNames)
    if (name == each.name) return rgb(each.r, each.g, each.b);
  // A name that is not in the table looks the same as "white", so a rune of an unknown colour is
  // still drawn.
  return Color::white();
}

Color MoonPhase2UIItem::GetColor(int type) {
  switch (type) {
    case 1:
      return rgb(55, 210, 255);
    case 2:
      return rgb(178, 151, 112);
    case 3:
      return rgb(200, 200, 0);
    default:
      return rgb(35, 255, 112);
  }
}

void MoonPhase2UIItem::SetRowData(const Value& data) {
  mdata = data.as<Shared<MoonRuneItem>>();
  // OpenMap checks for the record itself, so the handler can be set before it is known whether the
  // data holds one.
  btnSelect->OnClick = guard([this] { OpenMap({}); });
  if (!mdata) return;
  // The name is looked up for the row's first record only; Draw tints with m_mat from then on.
  if (!coloured && texColor) {
    m_mat = ChooseColor(mdata->colorName);
    coloured = true;
  }
  lname->txt = Datas::getItemName(mdata->id);
  btnSelect->changeToBlue();
  btnSelect->txt = T("MoonRune.View");
  owned->txt = T("Common.Owned");
  timeRemaining->txt.clear();
  if (icon) icon->SetTileName(MyItems::GetItemTileName(mdata->id));
}

void MoonPhase2UIItem::Update() {
  if (!mdata) return;
  // The count that opens the rune is the bag's, as the row shows it: a full moon claimed here brings a rune that the
  // last refresh did not count, and it may be traced at once.
  const auto owned = MyItems::instance().countForItem(mdata->id);
  mdata->quant = int(owned);
  // Called after the count is stored, so that it works on the current one before the flags below
  // are read.
  mdata->CalculateTime();
  // A rune under way shows its time left, and its button works only while the rune is active. Any
  // other rune shows its opening and closing dates, and its button is disabled whatever the count.
  if (mdata->underTaking) {
    mdata->active ? btnSelect->changeToBlue() : btnSelect->changeToGrey();
    btnSelect->SetDisabled(!mdata->active);
    setCaption(T("MoonRune.TimeLeft"));
    timeRemaining->txt = Global::timeFormatShortStr(mdata->timeRemaining, false);
    openTime->txt.clear();
  } else {
    btnSelect->changeToGrey();
    btnSelect->SetDisabled(true);
    // The pattern gets two empty values, because the dates themselves stand in openTime.
    setCaption(Global::Format(T("MoonRune.Viewable"), {"", ""}));
    timeRemaining->txt.clear();
    openTime->txt = localDate(mdata->staDate) + " - " + localDate(mdata->endDate);
  }
  ownedNum->txt = Global::NumFormat(owned);
}

void MoonPhase2UIItem::setCaption(const std::string& caption) {
  // Update passes a caption on every call, so the measuring below is done only when the words
  // change.
  if (timeTxt->txt == caption) return;
  timeTxt->txt = caption;
  // The figure follows its caption, whose length differs between languages, and keeps clear of the button.
  if (valueRight <= 0) valueRight = openTime->rect.x + openTime->rect.width;
  // valueRight is read once, before openTime is first moved, so every caption leaves the same
  // right edge. A caption at 20 with a text 60 wide puts the values at 20 + 60 + 10 = 90, and with
  // valueRight at 300 they are 210 wide. A text wider than its label counts only as wide as the
  // label.
  const float after = timeTxt->rect.x + std::min(timeTxt->rect.width, timeTxt->GetWidth()) + kCaptionGap;
  for (const Ref<Label>& value : {timeRemaining, openTime}) {
    value->rect.x = after;
    value->rect.width = valueRight - after;
  }
}

void MoonPhase2UIItem::Draw() {
  if (!visible) return;
  Super::Draw();
  if (!texColor || !mdata || !icon) return;
  // The group starts at the row's corner, so the icon's rectangle can be used as it stands, and
  // the scope keeps the tint from what is drawn afterwards.
  const GuiGroup group(rect);
  const GuiScope restore;
  Gui::setColor(m_mat);
  Gui::picture(icon->rect, texColor->image);
}

// The delegate is the tab, set in addRow; its HandleItemAction takes the record and ignores the
// empty action name.
void MoonPhase2UIItem::OpenMap(const Value&) {
  if (handlerDelegate && mdata) handlerDelegate->HandleItemAction("", mdata);
}

// The tab

void MoonRuneTab::Init() {
  Super::Init();
  // Kept before the mask is given a picture; DrawItems darkens this area and not the mask's later
  // rectangle.
  maskArea = mask->rect;
  if (!mask->image) mask->SetTileName("Textures/UI/background/square_black");
  View1Btn->OnClick = guard([this] { OpenPhase1(); });
  // claimParam is read at the click, so the button claims whatever enterGesture opened last.
  claimBtn->OnClick = guard([this] { Claim(claimParam); });
  closeBtn->OnClick = guard([this] { GiveUp(); });
  resultLabel->visible = false;
  curResultAlpha = 0;
  scrollView->Init();
  curItemData = nullptr;
  woodBg->visible = true;
  woodBg->SetTileName("ui_bg_wood");
  closeBtn->visible = gestureTips->visible = false;
  phase1Title->txt = T("MoonRune.DailyTitle");
  phase2Title->txt = T("MoonRune.SpecialTitle");
  View1Btn->txt = T("MoonRune.View");
  claimBtn->txt = T("Common.Claim");
}

// The flag stops the list here and is mirrored in the academy. The cast gives null for another
// kind of menu and also before OnEnter has set one, and then only the tab's own flag changes.
void MoonRuneTab::SetDisableTilte(bool disabled) {
  disableTilte = disabled;
  if (auto* academy = dynamic_cast<AcademyBuilding*>(parentMenu)) academy->disableTilte = disabled;
}

void MoonRuneTab::OnEnter(NuvexMenu& parent) {
  parentMenu = &parent;
  // Needs parentMenu, through which it reaches the academy, so it comes after the assignment.
  SetDisableTilte(false);
  // At least 1, since the next line divides by it.
  const float width = float(std::max(1, engine::Screen::width()));
  // A screen of 640 by 960 gives 1.5 * 121.5 - 15 = 167.25, which leaves the reward's words 617.25
  // - 167.25 = 450 wide. One of 640 by 1136 gives about 200.7 and a width of about 416.6.
  baseRectX = float(engine::Screen::height()) / width * 121.5f - 15;
  for (const Ref<Label>& label : {timeRemainingTxt, timeRemainingTime, rewardName}) label->rect.x = baseRectX;
  // The moon grows with a taller screen and the words beside it start further right, so they keep the right edge
  // that they have on the phone of the design's shape and wrap sooner rather than run off the screen.
  rewardName->rect.width = std::max(0.f, kRewardNameRight - baseRectX);
  if (const Ref<MainChrom> hud = GameMain::hud()) hud->HideMoonModel();
  // Rows of an earlier visit are destroyed while the references to them still exist; only then are
  // both lists emptied.
  for (const auto& row : rows)
    if (row) engine::destroyNodeOf(row.get());
  rows.clear();
  scrollView->clearUIObject();
  for (const auto& rune : MyItems::instance().moonItemData.GetItemList()) addRow(rune);
  scrollView->AutoLayout();
  // Without a page template the tab has no moon page, and Claim and GiveUp return at once.
  if (!GravityPagePrefab.empty()) {
    rebuildPage(renderTextureTest::moonTabUI);
    mask->visible = claimBtn->visible = false;
  }
}

// A row stands both in the scroll view, which lays it out, and in rows, which UpdateData and the
// clean-up go through; whoever adds or removes one has to change both.
void MoonRuneTab::addRow(const Shared<MoonRuneItem>& rune) {
  auto& row = engine::clone(*phase2ListItem);
  scrollView->addUIObject(&row);
  row.Init();
  row.SetRowData(rune);
  row.handlerDelegate = this;
  row.visible = true;
  rows.emplace_back(&row);
}

// A moon that is already full goes straight to its gesture page, without a press of the view
// button.
void MoonRuneTab::Begin() {
  if (MoonDataPhase1::instance().InProc == MoonDataPhase1::Complete) OpenPhase1();
}

// renderTexTest and MoonMove were fetched from the page, so they are dropped with it. A call
// without a page changes nothing.
void MoonRuneTab::destroyPage() {
  if (GravityPageColon) engine::destroy(GravityPageColon.get());
  GravityPageColon = nullptr;
  renderTexTest = nullptr;
  MoonMove = nullptr;
}

// The old page goes even when no new one can be made. Afterwards renderTexTest or MoonMove may be
// null if the template lacks that part, so the users of both check first.
void MoonRuneTab::rebuildPage(int showMode) {
  destroyPage();
  if (GravityPagePrefab.empty()) return;
  GravityPageColon = &engine::templates::instantiate(GravityPagePrefab);
  renderTexTest = GravityPageColon->get<renderTextureTest>();
  if (renderTexTest) {
    renderTexTest->UpdateMode(renderTextureTest::ShowMode(showMode));
    if (renderTexTest->MoonGroup) MoonMove = renderTexTest->MoonGroup->get<MoonMovement>();
    if (MoonMove) MoonMove->Init();
  }
  // A new moon is dark until its light is turned; a dialog that comes at once would hold the tab's next update
  // back, so the light is turned now.
  if (MoonMove && showMode == renderTextureTest::moonTabUI) {
    // The light follows the same rule as in UpdateState: progress while running, 1 when complete,
    // 0 while waiting or over.
    const MoonDataPhase1& moon = MoonDataPhase1::instance();
    if (moon.InProc == MoonDataPhase1::Running) MoonMove->UpdateMove(moon.GetCompleteProcess());
    if (moon.InProc == MoonDataPhase1::Complete) MoonMove->UpdateMove(1);
    if (moon.InProc == MoonDataPhase1::Waiting || moon.InProc == MoonDataPhase1::Over) MoonMove->UpdateMove(0);
  }
}

// Pairs the two lists by position and stops at the shorter one: three ids with two counts give two
// rewards.
std::string MoonRuneTab::rewardText(const std::vector<std::int64_t>& ids, const std::vector<int>& counts) {
  std::vector<std::pair<std::int64_t, std::int64_t>> items;
  for (std::size_t index = 0; index < ids.size() && index < counts.size(); ++index)
    items.emplace_back(ids[index], counts[index]);
  return T("MoonRune.Result") + "\n" + rewardLine(items, ",\n");
}

void MoonRuneTab::showResult(const std::string& text) {
  // The label is only prepared here; it stays hidden until ShowReward turns it on.
  resultLabel->txt = text;
  // The plate holds the rewards and no more, as far down as the template lets it reach.
  if (resultHeight <= 0) resultHeight = resultLabel->rect.height;
  // The template's height was kept above because this call changes it. With a template of 200, a
  // text that needs 120 gets 120 and one that needs 260 gets 200, and a later long text may still
  // reach 200.
  resultLabel->AutoHeight(kResultPadding);
  resultLabel->rect.height = std::min(resultLabel->rect.height, resultHeight);
}

// Stops the list and shows the way out. The param is "1" for the moon and "2" for a rune, and
// Claim chooses its request by it.
void MoonRuneTab::enterGesture(const std::string& tip, const std::string& param) {
  SetDisableTilte(true);
  closeBtn->visible = gestureTips->visible = true;
  claimParam = param;
  gestureTips->txt = T(tip);
}

void MoonRuneTab::OpenPhase1() {
  const MoonDataPhase1& moon = MoonDataPhase1::instance();
  enterGesture("MoonRune.GestureTip2", "1");
  showResult(rewardText(moon.Reward, moon.RewardCount));
  if (GravityPagePrefab.empty()) return;
  mask->visible = true;
  rebuildPage(renderTextureTest::phase1Anim);
}

void MoonRuneTab::OpenRune(const Shared<MoonRuneItem>& rune) {
  // Kept for the claim: Claim takes the event and item type from it, and onClaimed lowers its
  // count.
  curItemData = rune;
  enterGesture("MoonRune.GestureTip", "2");
  showResult(rewardText(rune->reward, rune->rewardCount));
  if (GravityPagePrefab.empty()) return;
  mask->visible = true;
  // The page is built here and not by rebuildPage, so that the points and the colour are set
  // before UpdateMode starts the animation. MoonMove stays null, and so UpdateState and
  // FollowClock leave the daily moon alone while a rune is traced.
  destroyPage();
  GravityPageColon = &engine::templates::instantiate(GravityPagePrefab);
  renderTexTest = GravityPageColon->get<renderTextureTest>();
  if (!renderTexTest) return;
  renderTexTest->SetPoints(rune->points);
  const Color colour = MoonPhase2UIItem::ChooseColor(rune->colorName);
  renderTexTest->SetPhase2Color(colour.r, colour.g, colour.b, colour.a);
  renderTexTest->UpdateMode(renderTextureTest::phase2Anim);
}

void MoonRuneTab::HandleItemAction(const std::string&, const Value& data) {
  if (const auto rune = data.as<Shared<MoonRuneItem>>()) OpenRune(rune);
}

// Hides what belongs to the gesture and frees the list, but leaves the page itself standing; Claim
// and GiveUp rebuild it afterwards.
void MoonRuneTab::leaveGesture() {
  SetDisableTilte(false);
  closeBtn->visible = gestureTips->visible = mask->visible = claimBtn->visible = resultLabel->visible = false;
}

void MoonRuneTab::Claim(const std::string& which) {
  if (GravityPagePrefab.empty()) return;
  leaveGesture();
  Params request;
  // The moon's claim is made from the phase-one record, a rune's from curItemData. Any other
  // value, or "2" without a rune, sends nothing.
  if (which == "1")
    request = MoonRuneDataProvider::PhaseOneParams();
  else if (which == "2" && curItemData)
    request = MoonRuneDataProvider::PhaseTwoParams(curItemData->eventId, curItemData->itemType);
  else
    return;
  LoomNet::ClaimMoonReward(
      request, guard([this](const Hash& answer) { onClaimed(answer); }),
      // A lost answer is retried: the realm may have paid the rune's gift already.
      guard([this](const std::string& message, const std::string& code) { onClaimError(message, code); }));
  // The moon page returns without waiting for the answer, which later changes only counts and what
  // hideResult hides.
  rebuildPage(renderTextureTest::moonTabUI);
}

// Unlike leaveGesture, this touches neither the close button and tips nor the list's flag.
void MoonRuneTab::hideResult() { mask->visible = claimBtn->visible = resultLabel->visible = false; }

void MoonRuneTab::onClaimed(const Hash& answer) {
  hideResult();
  const bool rewarded = MoonRuneDataProvider::ApplyRewards(answer);
  if (!rewarded || !answer.has("itemType") || !curItemData) return;
  // An answer with an itemType is one for which ApplyRewards has taken an item from the bag, so
  // the record loses one too, down to 0 at the lowest: 3 becomes 2, and 0 stays 0.
  curItemData->quant = std::max(0, curItemData->quant - 1);
  // A refresh while the tab was open may have put a newer record of this rune in the table, counted before the
  // claim; the rows of the next visit are made from that one, so it must not offer the rune just used up.
  const auto& table = MyItems::instance().moonItemData.GetDataDic();
  if (const auto found = table.find(curItemData->eventId); found != table.end() && found->second != curItemData)
    found->second->quant = int(MyItems::instance().countForItem(found->second->id));
}

// Serves both kinds of claim, although the handler that it passes the error to is named after the
// first phase.
void MoonRuneTab::onClaimError(const std::string& message, const std::string& code) {
  hideResult();
  MoonRuneDataProvider::OnPhaseOneError(message, code);
}

void MoonRuneTab::GiveUp() {
  if (GravityPagePrefab.empty()) return;
  leaveGesture();
  rebuildPage(renderTextureTest::moonTabUI);
  // Giving up leaves the moon complete, the state in which UpdateState sets an idle moon page to
  // bomb, so the skip is asked for before the next update.
  if (renderTexTest && MoonDataPhase1::instance().InProc == MoonDataPhase1::Complete)
    renderTexTest->SkipPhase1FullAnim();
}

// UpdateState calls this again on each pass once the gesture has ended. The alpha therefore goes
// back to 0 only when the label was hidden; a reset on every pass would keep the text from fading
// in.
void MoonRuneTab::ShowReward() {
  if (!claimBtn->visible) claimBtn->visible = true;
  closeBtn->visible = false;
  if (!resultLabel->visible) {
    resultLabel->visible = true;
    curResultAlpha = 0;
  }
  gestureTips->txt = T("MoonRune.ClickClaim");
}

// Moves only the countdown and the light. Words and buttons for a change of state are left to
// UpdateState.
void MoonRuneTab::FollowClock() {
  MoonDataPhase1& moon = MoonDataPhase1::instance();
  if (!MoonMove || !renderTexTest || moon.InProc != MoonDataPhase1::Running) return;
  moon.CalcRemainingTime();
  MoonMove->UpdateMove(moon.GetCompleteProcess());
  timeRemainingTime->txt = Global::timeFormatShortStr(moon.TimeRemaining, false);
}

bool MoonRuneTab::UpdateState() {
  // The list stands still while a gesture page is open, so that a wipe or a traced line does not
  // scroll it.
  if (!disableTilte) scrollView->Update();
  if (renderTexTest &&
      (renderTexTest->mode == renderTextureTest::phase1Anim || renderTexTest->mode == renderTextureTest::phase2Anim) &&
      renderTexTest->disScaleEnd)
    ShowReward();
  // A rune's page has no MoonMove, so the daily task's words and button keep their last state
  // until the moon page is back.
  if (!MoonMove || !renderTexTest) return true;
  MoonDataPhase1& moon = MoonDataPhase1::instance();
  switch (moon.InProc) {
    case MoonDataPhase1::Running:
      rewardName->txt = T("MoonRune.RuneDesc");
      View1Btn->changeToGrey();
      View1Btn->SetDisabled(true);
      // Brought up to date before the countdown is written from it.
      moon.CalcRemainingTime();
      renderTexTest->shown = true;
      MoonMove->UpdateMove(moon.GetCompleteProcess());
      timeRemainingTxt->visible = true;
      timeRemainingTxt->txt = T("MoonRune.CountDown");
      timeRemainingTime->txt = Global::timeFormatShortStr(moon.TimeRemaining, false);
      break;
    case MoonDataPhase1::Complete:
      // Set only from idle and only on the tab's own page, so the passes that follow do not start
      // it over.
      if (renderTexTest->MoonModelState() == renderTextureTest::idle &&
          renderTexTest->mode == renderTextureTest::moonTabUI)
        renderTexTest->SetMoonModelState(renderTextureTest::bomb);
      rewardName->txt = T("MoonRune.RuneDesc");
      View1Btn->changeToBlue();
      View1Btn->SetDisabled(false);
      renderTexTest->shown = true;
      timeRemainingTxt->visible = true;
      timeRemainingTxt->txt = T("MoonRune.ReadyToClaim");
      timeRemainingTime->txt.clear();
      MoonMove->UpdateMove(1);
      break;
    case MoonDataPhase1::Waiting:
    case MoonDataPhase1::Over:
      MoonMove->UpdateMove(0);
      // timeRemainingTime keeps its old text here; DrawItems leaves it out in these two states.
      timeRemainingTxt->visible = false;
      rewardName->txt = T("MoonRune.NoRuneDesc");
      View1Btn->changeToGrey();
      View1Btn->SetDisabled(true);
      break;
    default:
      break;
  }
  return true;
}

void MoonRuneTab::DrawItems() {
  {
    const WidgetGroup group(*this);
    // While a gesture is open these parts are drawn only on a repaint, so they remain in view but
    // take no presses.
    if (!disableTilte || Gui::isRepaint()) {
      drawAll(woodBg);
      scrollView->Draw();
      drawAll(View1Btn);
    }
    drawAll(phase1TitleBg, phase1Title);
    const int state = MoonDataPhase1::instance().InProc;
    if (state == MoonDataPhase1::Waiting || state == MoonDataPhase1::Over) drawAll(rewardName, timeRemainingTxt);
    if (state == MoonDataPhase1::Running || state == MoonDataPhase1::Complete)
      drawAll(rewardName, timeRemainingTxt, timeRemainingTime);
    drawAll(phase2TitleBg, phase2Title);
  }
  // Drawn after the tab's contents and before the page, so it darkens the former and leaves the
  // page bright.
  if (mask->visible && Gui::isRepaint()) {
    const GuiScope restore;
    Gui::setColor({0, 0, 0, 0.8f});
    engine::Paint paint;
    // The group has ended by now, so the tab's corner is added by hand.
    Gui::picture({rect.x + maskArea.x, rect.y + maskArea.y, maskArea.width, maskArea.height}, mask->tile.picture(),
                 paint);
  }
  // The page lies on the whole screen's layout, outside the tab's own corner.
  if (renderTexTest) renderTexTest->Draw();
  const WidgetGroup group(*this);
  if (resultLabel->visible) {
    // At the default speed of 1.5 the text is opaque after about 0.67 seconds.
    curResultAlpha = std::min(1.0f, curResultAlpha + resultAlphaSpeed * engine::clock::deltaTime());
    const GuiScope restore;
    Gui::setColor({1, 1, 1, curResultAlpha});
    drawAll(resultLabel, claimBtn);
  }
  drawAll(closeBtn, gestureTips);
}

void MoonRuneTab::UpdateData() {
  const auto& table = MyItems::instance().moonItemData.GetDataDic();
  // A row whose rune has left the table is taken out of the scroll view and destroyed before its
  // reference goes. An empty reference is simply erased, and a row without a record is kept.
  std::erase_if(rows, [&](const Ref<MoonPhase2UIItem>& row) {
    if (!row || !row->GetData() || table.contains(row->GetData()->eventId)) return !row;
    scrollView->removeUIObject(row.get());
    engine::destroyNodeOf(row.get());
    return true;
  });
  // Rows are matched by event, not by record, so a row that stays keeps its old record even when
  // the table holds a newer one.
  for (const auto& [eventId, rune] : table) {
    const bool shown = std::ranges::any_of(rows, [eventId](const Ref<MoonPhase2UIItem>& row) {
      return row && row->GetData() && row->GetData()->eventId == eventId;
    });
    if (!shown) addRow(rune);
  }
  scrollView->AutoLayout();
}

void MoonRuneTab::DisableMoonCamera() {
  if (renderTexTest) renderTexTest->shown = false;
  // Undoes the hiding done in OnEnter, except at the world level.
  if (GameMain::exists() && GameMain::instance().getScenceLevel() != kWorldLevel)
    if (const Ref<MainChrom> hud = GameMain::hud()) hud->ShowMoonModel();
  destroyPage();
}

void MoonRuneTab::OnPopOver() {
  for (const auto& row : rows)
    if (row) engine::destroyNodeOf(row.get());
  rows.clear();
  scrollView->clearUIObject();
  destroyPage();
}

}  // namespace vellgard
