/*
 * Shows two lists in one scroll area, the directory of alliances and the season's glory ranking,
 * and opens a row's detail over them. gloryDisplayFlag tells which list is meant: showAllianceList
 * and showGloryList set it through ChangePageUI, drop the search and ask for page 1. Paging and
 * searching go through alc_gotoPage, which reads the flag and searchStr, and both kinds of answer
 * end in alc_listload. A tapped row comes back through HandleItemAction and pushes the detail onto
 * nc, above the list; what lies on top decides whether the list scrolls and the player's own
 * standing is drawn.
 */
#include "alliance/screens/AlliancesTab.h"

#include "account/LocaleHelper.h"
#include "alliance/Alliance.h"
#include "alliance/screens/AllianceInfoItem.h"
#include "alliance/screens/AllianceSearchBar.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/render/Picture.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

std::size_t charactersIn(const std::string& text) {
  // Counts the bytes that do not continue a UTF-8 character, those not of the form 10xxxxxx. An
  // accented letter stored as C3 A9 thus counts once.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

/// A leader whom the list does not name, or the ruler himself, is nobody to write to.
bool hasOtherLeader(const AllianceVO& alliance) {
  return alliance.hostUserId > 0 && alliance.hostUserId != Datas::Instance().tvuid();
}

}  // namespace

VG_DESCRIBE(AlliancesTab) {
  VG_FIELDS(listCon, detailCon, as_bar, l_t1, l_t2, l_t3, l_t4, l_t5, l_warning, l_selfBg, l_selfRank, l_selfIcon,
            l_selfName, l_selfOwner, l_selfGlory, l_endCaption, l_endTime, scroll, b4g);
}

void AlliancesTab::Init() {
  Super::Init();
  scroll->itemDelegate = this;
  scroll->Init();
  b4g->Init();
  b4g->pageChangedHandler = guard([this](int page) { alc_gotoPage(page); });
  as_bar->Init();
  as_bar->callback_search = guard([this] { callback_search(); });
  as_bar->callback_x = guard([this] { callback_x(); });
  l_warning->txt = text("Alliance.NO_Alliances");
  l_warning->visible = false;
  detailCon->Init();
  detailCon->btn_send->OnClick = guard([this] { send_message(); });
  detailCon->setNavigator(&nc);
  l_endCaption->txt = withColon(text("Alliancewar.endsin")) + " ";
  // The list is the bottom of the stack and stays there; only the detail is pushed and popped
  // above it.
  nc.push(listCon.get());
  ChangePageUI(false);
}

// Sets headers, columns and the list's frame for one of the two lists, and empties it. The
// ranking's list runs from 183 to 631, the directory's from 150 to 710.
void AlliancesTab::ChangePageUI(bool glory) {
  gloryDisplayFlag = glory;
  if (glory) {
    scroll->rect = {scroll->rect.x, 183, scroll->rect.width, 448};
    l_t1->txt = text("Common.Rank") + "/" + text("Glory.RankItem1");
    l_t1->rect.width = 150;
    l_t2->rect.x = 172;
    for (Label* header : {l_t1.get(), l_t2.get(), l_t3.get(), l_t4.get(), l_t5.get()}) header->rect.y = 146;
    l_t2->txt = text("ShowCreateAlliance.AllianceName");
    // The arms' word for an owner reads "Worn by"; an alliance's owner is its chancellor.
    l_t4->txt = text("allianceTitle.title1");
    l_t4->rect = {372, l_t4->rect.y, 126, l_t4->rect.height};
    l_t5->txt = text("Glory.TabTitle");
  } else {
    scroll->rect = {scroll->rect.x, 150, scroll->rect.width, 560};
    l_t5->rect.x = 462;
    l_t1->txt = text("Common.NO_");
    l_t1->rect.width = 80;
    l_t2->rect.x = 102;
    for (Label* header : {l_t1.get(), l_t2.get(), l_t3.get(), l_t4.get(), l_t5.get()}) header->rect.y = 96;
    l_t2->txt = text("Alliance.AllianceNameAndOwner");
    l_t4->txt = text("Alliance.Members");
    l_t4->rect = {352, l_t4->rect.y, 110, l_t4->rect.height};
    l_t5->txt = text("Common.Might");
  }
  l_t3->txt.clear();
  // The old rows belong to the other list or an earlier search, so they go at once and the area
  // stays empty until the answer comes.
  scroll->Clear();
  scroll->ClearData();
  scroll->ResetPos();
}

void AlliancesTab::showAllianceList() {
  // Has to come before alc_gotoPage, which picks the request by the flag set here.
  ChangePageUI(false);
  as_bar->Clear();
  searchStr.clear();
  alc_gotoPage(1);
}

void AlliancesTab::showGloryList() {
  ChangePageUI(true);
  as_bar->Clear();
  searchStr.clear();
  alc_gotoPage(1);
}

void AlliancesTab::ClearForDetail() {
  // Pops only when the detail is on top, so a call with the list showing does not take the list
  // away.
  if (nc.topUI().get() == detailCon.get()) nc.pop();
  updateTitle();
}

void AlliancesTab::alc_gotoPage(int page) {
  if (gloryDisplayFlag) {
    gloryPageNo = page;
    LoomNet::reqAllianceGlory({searchStr, page},
                              guard([this](const Hash& answer) { requestAlliancesGloryOK(answer); }));
    return;
  }
  Alliance::getInstance().reqAllianceGetOtherInfO(
      page, searchStr, guard([this](const Hash& answer, const Alliances& records) { alc_listload(answer, records); }));
}

void AlliancesTab::requestAlliancesGloryOK(const Hash& answer) {
  Alliances records;
  for (const Hash& row : answer.child("leaderboard").values()) {
    auto alliance = makeShared<AllianceVO>();
    alliance->mergeDataFromOthers(row);
    // Marks the record as one of the ranking, which the directory's records do not get here.
    alliance->gloryValueFlag = true;
    records.push_back(alliance);
  }
  // Rows come in order of rank; those with an equal rank keep the order they had in the answer.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a->ranking < b->ranking; });
  SetSelfAllianceGloryValue(answer.child("self"));
  endTime = answer.child("endTime").toLong();
  alc_listload(answer, records);
}

// An answer without an own alliance blanks every label and hides the background, so nothing stays
// from an earlier answer.
void AlliancesTab::SetSelfAllianceGloryValue(const Hash& self) {
  l_selfRank->txt = self ? self.child("rank").toText() : "";
  l_selfOwner->txt = self ? engine::Markup::escape(self.child("displayName").toText()) : "";
  l_selfName->txt = self ? engine::Markup::escape(self.child("allianceName").toText()) : "";
  l_selfGlory->txt = self ? Global::NumFormatSimlify(self.child("glory").toLong(), 12) : "";
  const std::string badge = self ? self.child("gloryIcon").toText() : "";
  // A badge that is unnamed, or has no tile among the textures, hides the icon instead of showing
  // an empty one.
  const bool known = !badge.empty() && TextureMgr::instance().IsTileExist(badge);
  l_selfIcon->SetBackground(known ? Picture::find(badge) : Picture());
  l_selfIcon->visible = known;
  l_selfBg->visible = static_cast<bool>(self);
}

void AlliancesTab::alc_listload(const Hash& answer, const Alliances& records) {
  scroll->ShowAnew(records);
  // An empty list means different things: no alliances at all, or none that match the search.
  l_warning->txt = searchStr.empty() ? text("Alliance.NO_Alliances") : text("GetAllianceSearchResults.NoResults");
  l_warning->visible = records.empty();
  // Both numbers are held to at least 1, so an answer with 0 pages still shows page 1 of 1.
  b4g->setPages(std::max(answer.child("currentPage").toInt(), 1), std::max(answer.child("noOfPages").toInt(), 1));
}

void AlliancesTab::callback_search() {
  searchStr = as_bar->getSearchText();
  // The limit is measured in characters, not bytes: a name of two Chinese characters takes six
  // bytes but counts as 2.
  if (static_cast<int>(charactersIn(searchStr)) < LocaleHelper::GetMinNameLimit())
    return ErrorMgr::instance().PushError("", text("Leaderboard.inputErr"));
  alc_gotoPage(1);
}

void AlliancesTab::callback_x() {
  // With no search in force the full list is already meant, so clearing the box asks for nothing.
  if (searchStr.empty()) return;
  searchStr.clear();
  alc_gotoPage(1);
}

void AlliancesTab::HandleItemAction(const std::string& action, const Value& data) {
  if (action == "alliance_item_next") gotoAllianceDetail(data.as<Shared<AllianceVO>>());
}

void AlliancesTab::gotoAllianceDetail(const Shared<AllianceVO>& alliance) {
  if (!alliance) return;
  detailAlliance = alliance;
  nc.push(detailCon.get());
  detailCon->updateBackButton();
  AllianceDetail& detail = *detailCon->detail;
  detail.setRectHeight(585);
  detail.setAllianceInfo(alliance);
  Button& toMap = *detailCon->btn_GotoMap;
  // Map coordinates count from 1 here; a 0 in either means there is no place to go to, and the
  // button turns grey and dead.
  const bool onMap = alliance->coordX >= 1 && alliance->coordY >= 1;
  onMap ? toMap.changeToBlue() : toMap.changeToGrey();
  toMap.SetDisabled(!onMap);
  Button& write = *detailCon->btn_send;
  const bool writable = hasOtherLeader(*alliance);
  writable ? write.changeToBlue() : write.changeToGrey();
  write.SetDisabled(!writable);
  // Set anew for each alliance opened, with its coordinates copied, so the button does not depend
  // on the record later. The menu closes first, then the map moves.
  toMap.OnClick = guard([x = alliance->coordX, y = alliance->coordY] {
    MenuMgr::Instance().PopMenu();
    GameMain::instance().gotoMap(x, y);
  });
  updateTitle();
}

void AlliancesTab::send_message() {
  // Checked again here, since the button's state alone does not cover a call made before any
  // detail was opened.
  if (!detailAlliance || !hasOtherLeader(*detailAlliance)) return;
  const Hash mail{{"title", text("Alliance.MessageLeader")},
                  {"toIds", detailAlliance->hostUserId},
                  {"type", "user"},
                  {"tileId", ""},
                  {"toname", detailAlliance->hostGenderAndName}};
  MenuMgr::Instance().PushMenuForTap("AllianceMail", mail.toValue(), "trans_pop");
}

// Writes the caption and the time as well as returning the text. Without an end time the season
// counts as over: the caption moves to 330, the time is hidden and the text is empty.
std::string AlliancesTab::FormatTimeLeft() {
  if (endTime < 1) {
    l_endCaption->txt = text("Glory.SeasonEnd");
    l_endCaption->rect.x = 330;
    l_endTime->visible = false;
    return {};
  }
  const std::int64_t remaining = endTime - GameMain::unixtime();
  // Red marks the last day: 86,399 seconds left are red, 86,400 still green. Once the end has
  // passed, a red 0 stays.
  const std::string shown = remaining < 1 ? "<color=#fd0000>0</color>"
                                          : std::string(remaining < 86'400 ? "<color=#fd0000>" : "<color=#01ff00>") +
                                                Global::timeFormatStr(remaining) + "</color>";
  l_endCaption->txt = withColon(text("Alliancewar.endsin")) + " ";
  l_endCaption->rect.x = 200;
  l_endTime->txt = shown;
  l_endTime->visible = true;
  return shown;
}

void AlliancesTab::Update() {
  Super::Update();
  // The list stands still under an open detail, while the ranking's countdown below goes on.
  if (nc.topUI().get() == listCon.get()) scroll->Update();
  if (gloryDisplayFlag) FormatTimeLeft();
}

void AlliancesTab::Draw() {
  if (!visible) return;
  Super::Draw();
  if (!gloryDisplayFlag || nc.topUI().get() == detailCon.get()) return;
  const WidgetGroup group(*this);
  drawAll(l_selfBg, l_selfRank, l_selfIcon, l_selfName, l_selfOwner, l_selfGlory, l_endCaption, l_endTime);
}

void AlliancesTab::updateTitle() {
  if (menuHead) menuHead->setTitle(text("Common.Alliances"));
}

void AlliancesTab::Clear() {
  // The detail leaves the stack before its contents are cleared, so that the list is on top when
  // the tab is next shown.
  ClearForDetail();
  scroll->Clear();
  scroll->ClearData();
  detailCon->clearUIObject(true);
}

}  // namespace vellgard
