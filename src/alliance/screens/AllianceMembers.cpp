/*
 * Fills and draws the tab that shows an alliance's members, its leaders and its two ranking
 * boards, one view at a time by viewIndex. showMembers starts it afresh: it builds the bar,
 * selects the first view and requests page one; the answer reaches pageLoaded, which hands the
 * members to the list. MemberItem shows one such member as a row. All three lists have the tab as
 * their item delegate, so taps reported to it end in HandleItemAction, which opens a profile or a
 * mail.
 */
#include "alliance/screens/AllianceMembers.h"

#include "alliance/AllianceExtInfo.h"
#include "alliance/screens/AssignLeaderMenu.h"
#include "alliance/screens/ResourceSentRank.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

constexpr std::int64_t kDay = 86'400;
constexpr int kLongestPosition = 20;

}  // namespace

VG_DESCRIBE(MemberItem) { VG_FIELDS(l_line, l_pos, l_might, l_time, l_raceIcon, btn_name); }

void MemberItem::Init() {
  Super::Init();
  btn_name->OnClick = guard([this] { onClick(); });
}

void MemberItem::onClick() {
  if (handlerDelegate && amvo) handlerDelegate->HandleItemAction("alliance_memb_name", Value(amvo));
}

// Counts whole spans of 24 hours, not calendar days: 90,000 seconds is past one day and reads as
// yesterday, while 200,000 / 86,400 gives 2 days ago. Anything below one day, a negative span
// included, reads as today.
std::string MemberItem::lastLoginText(std::int64_t elapsed) {
  // A string table that lacks the keys still reads plainly.
  if (elapsed >= 2 * kDay)
    return Datas::getArString("Alliance.MemberXDaysAgo", "D.{0} days ago", {std::to_string(elapsed / kDay)});
  if (elapsed >= kDay) return Datas::getArString("Alliance.MemberYesterday", "D.Yesterday");
  return Datas::getArString("Alliance.MemberToday", "D.Today");
}

std::string MemberItem::shownPosition(std::string_view title) { return Text::substring(title, 0, kLongestPosition); }

// Keeps the member for onClick and works out online, which Draw reads later. Without a member it
// stops early, and a tap then does nothing.
void MemberItem::SetRowData(const Value& data) {
  amvo = data.as<Shared<AllianceMemberVO>>();
  if (!amvo) return;
  // Escaped so that a name with tags in it shows as typed instead of being read as markup.
  btn_name->txt = engine::Markup::escape(amvo->name);
  l_pos->txt = shownPosition(amvo->positionStr);
  l_might->txt = Global::NumFormat(amvo->might);
  // The player's own row counts as zero seconds away, whatever login time is stored, so it shows
  // as online and today.
  const std::int64_t elapsed =
      amvo->userId == Datas::Instance().tvuid() ? 0 : GameMain::unixtime() - amvo->lastLoginTimeStemp;
  online = elapsed < kOnlineSeconds;
  l_time->txt = lastLoginText(elapsed);
  l_raceIcon->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race48", amvo->race);
}

// The grey is lent to the label's own style for one draw and the former colour put back, or the
// label would stay grey when the row is next filled with a member who is online.
void MemberItem::DrawOnline(const Ref<Label>& label) const {
  static const engine::Color grey = Global::RGB(128, 128, 128);
  if (online) return label->Draw();
  const auto own = label->mystyle.normal.textColor;
  label->mystyle.normal.textColor = grey;
  label->Draw();
  label->mystyle.normal.textColor = own;
}

void MemberItem::Draw() {
  const WidgetGroup group(*this);
  l_line->Draw();
  btn_name->Draw();
  for (const Ref<Label>& text : {l_pos, l_might, l_time}) DrawOnline(text);
  // The race's picture is greyed as a whole.
  const engine::Color shown = Gui::color();
  if (!online) Gui::setColor(Global::RGB(128, 128, 128));
  l_raceIcon->Draw();
  // The colour is shared drawing state: left grey, it would tint what is drawn after this row.
  Gui::setColor(shown);
}

VG_DESCRIBE(AllianceMembers) { VG_FIELDS(tl_1, tl_2, tl_3, tl_4, b4g, scroll_list, memCon, leadCon, rankCon, tab_); }

void AllianceMembers::Init() {
  Super::Init();
  scroll_list->itemDelegate = this;
  scroll_list->Init();
  leadCon->scroll_list->itemDelegate = this;
  leadCon->Init();
  rankCon->rank_scroll->itemDelegate = this;
  rankCon->Init();
  b4g->Init();
  b4g->pageChangedHandler = guard([this](int page) { pageChangedHandler(page); });
  tl_1->txt = Datas::getArString("Alliance.MemberNameAndPosition");
  tl_2->txt.clear();
  tl_3->txt = Datas::getArString("Common.Might");
  tl_4->txt = Datas::getArString("Alliance.MemberLastLogin");
  tab_->indexChangedFunc = guard([this](int index) { indexChangedFunc(index); });
}

// The order of the labels has to match View, since the bar's index is stored as viewIndex. With
// RankEnable off there are two labels, so the boards' indexes 2 and 3 have no tab.
void AllianceMembers::showMembers() {
  tab_->toolbarStrings = {Datas::getArString("Alliance.Regulars"), Datas::getArString("Alliance.Leader")};
  if (AllianceExtInfo::instance().RankEnable) {
    tab_->toolbarStrings.push_back(Datas::getArString("Alliance.DonateRanking"));
    tab_->toolbarStrings.push_back(Datas::getArString("Alliance.ResourceSentRanking"));
  }
  // Set back before the page request, as pageChangedHandler would load a board too if viewIndex
  // still stood at 2 or 3.
  viewIndex = Regulars;
  tab_->SelectTab(0);
  curPage = 1;
  pageChangedHandler(1);
  leadCon->showLeaders();
}

// Also serves as a refresh: AllianceMenu calls it with curPage after a promotion, and a board on
// show is then reloaded along with the page.
void AllianceMembers::pageChangedHandler(int page) {
  Alliance::getInstance().reqAllianceMemberList(
      page,
      guard([this](int current, int total, const Alliance::Members& members) { pageLoaded(current, total, members); }));
  if (viewIndex >= Donations) rankCon->showMembers();
}

// The answer's numbers are raised to at least 1, so 0 of 0 shows as page 1 of 1 and curPage
// remains a page that can be asked for again.
void AllianceMembers::pageLoaded(int current, int total, const Alliance::Members& members) {
  b4g->setPages(std::max(current, 1), std::max(total, 1));
  curPage = std::max(current, 1);
  scroll_list->ShowAnew(members);
}

// Members and leaders are loaded by showMembers, so switching to them just changes viewIndex. The
// two boards share rankCon, which is put into its donation or help form before its rows are
// loaded.
void AllianceMembers::indexChangedFunc(int index) {
  viewIndex = index;
  if (index < Donations) return;
  if (index == Donations)
    rankCon->SetDonateUI();
  else
    rankCon->SetHelpUI();
  rankCon->showMembers();
}

// Profile taps pass the row's data on unchanged; a ranking row's member carries just a userId.
// Mail needs a member, as its id and name go into the form; without one nothing opens.
void AllianceMembers::HandleItemAction(const std::string& action, const Value& data) {
  if (action == "alliance_memb_name" || action == "alliance_lditem_name")
    return MenuMgr::Instance().PushMenu("AllianceUserProfile", data, "trans_pop");
  if (action != "alliance_lditem_mail") return;
  const auto member = data.as<Shared<AllianceMemberVO>>();
  if (!member) return;
  const Hash mail{{"title", Datas::getArString("Alliance.MessageLeader")},
                  {"toIds", member->userId},
                  {"type", "user"},
                  {"tileId", ""},
                  {"toname", member->name}};
  MenuMgr::Instance().PushMenuForTap("AllianceMail", mail.toValue(), "trans_pop");
}

void AllianceMembers::Update() {
  if (viewIndex == Regulars)
    scroll_list->Update();
  else if (viewIndex == Leaders)
    leadCon->Update();
  else
    rankCon->Update();
}

void AllianceMembers::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  tab_->Draw();
  if (viewIndex == Regulars)
    memCon->Draw();
  else if (viewIndex == Leaders)
    leadCon->Draw();
  else
    rankCon->Draw();
}

void AllianceMembers::Clear() {
  scroll_list->Clear();
  scroll_list->ClearData();
  leadCon->clearUIObject(true);
  rankCon->clearUIObject(true);
}

}  // namespace vellgard
