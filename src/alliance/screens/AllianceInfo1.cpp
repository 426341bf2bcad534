/*
 * Leads a ruler without an alliance through a stack of pages: the start page, the browsable list,
 * the details of one alliance and the form that founds a new one. Buttons name their action to
 * buttonHandler, which pushes a page or sends a request. Pushing the list page clears the old
 * search and asks for its first page, whose answer fills the rows and the page control. A tapped
 * row is kept as the alliance that the join button will ask. Init must come first, as it sets the
 * handlers and pushes the start page.
 */
#include "alliance/screens/AllianceInfo1.h"

#include "account/LocaleHelper.h"
#include "alliance/Alliance.h"
#include "alliance/screens/AllianceInfoItem.h"
#include "alliance/screens/AllianceJoinerPop.h"
#include "alliance/screens/AllianceSearchBar.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

// The values that PopBtnHandler accepts; another value does nothing.
constexpr int kOpenList = 100, kOpenCreate = 101;
constexpr float LINE_V = 95;
constexpr int kSeparators = 3;
constexpr float kSeparatorX = 10, kSeparatorWidth = 620, kSeparatorHeight = 10;

std::string text(std::string_view key) { return Datas::getArString(key); }

/// An alliance whose limits the ruler meets, and which he has not asked already.
bool joinable(const AllianceVO& alliance) {
  return alliance.CanJoin() && !Alliance::getInstance().JoinAsked(alliance.allianceId);
}

}  // namespace

VG_DESCRIBE(Info1_Main) { VG_FIELDS(texture_line, TL_Y, TL_V); }

void Info1_Main::DrawBackGround() {
  Super::DrawBackGround();
  for (int line = 0; line < kSeparators; ++line) {
    // One label is moved and drawn again for each line, so its rect is worth nothing between
    // draws. With TL_Y 100 and TL_V 95 the lines stand at 100, 195 and 290.
    texture_line->rect = {kSeparatorX, TL_Y + float(line) * TL_V, kSeparatorWidth, kSeparatorHeight};
    texture_line->Draw();
  }
}

VG_DESCRIBE(AllianceInfo1) {
  VG_FIELDS(info_l_joinTitle, info_l_joinContent, info_l_creatTitle, info_l_creatContent, info_l_errorTip, info_title,
            info_pic, info_tb_join, info_tb_creat, info_alliancejoinObj, info_btn_join, info_btn_creat, alc_btn_back,
            alc_l_title, alc_l_t1, alc_l_t2, alc_l_t4, alc_l_t5, alc_l_warning, alc_sv_scroll, alc_sv_b4g, alc_as_bar,
            ald_detail, ald_btn_join, aln_l_name, aln_l_desc, aln_l_rules, aln_it_name, aln_it_desc, aln_btn_creat,
            infoCon, allianceListCon, allianceDetailCon, allianceCreatCon);
}

void AllianceInfo1::Init() {
  Super::Init();
  ald_detail->Init();
  for (ComposedUIObj* page : std::initializer_list<ComposedUIObj*>{infoCon.get(), allianceListCon.get(),
                                                                   allianceDetailCon.get(), allianceCreatCon.get()})
    page->Init();
  alc_l_warning->visible = false;
  // Set before the list is filled, so that a tap on a row reaches HandleItemAction.
  alc_sv_scroll->itemDelegate = this;
  alc_sv_scroll->Init();
  alc_sv_b4g->Init();
  alc_sv_b4g->pageChangedHandler = guard([this](int page) { alc_gotoPage(page); });
  alc_btn_back->OnClick = guard([this] { goBack(); });
  alc_as_bar->Init();
  alc_as_bar->callback_search = guard([this] { alc_callback_search(); });
  alc_as_bar->callback_x = guard([this] { alc_callback_x(); });
  info_alliancejoinObj->Init();
  // The keeper who speaks of alliances is the one of the ruler's own people.
  info_pic->image = TextureMgr::instance().LoadTextureByRace("character_Vethra", TextureType::FTE);
  // The text button and the wide area behind it do the same, here for joining and below for
  // founding.
  for (Button* join : std::initializer_list<Button*>{info_btn_join.get(), info_tb_join.get()})
    join->OnClick = guard([this] { buttonHandler("INFO_JOIN"); });
  for (Button* found : std::initializer_list<Button*>{info_btn_creat.get(), info_tb_creat.get()})
    found->OnClick = guard([this] { buttonHandler("INFO_CREAT"); });
  ald_btn_join->OnClick = guard([this] { buttonHandler("INFO_REQ_JOIN"); });
  aln_btn_creat->OnClick = guard([this] { buttonHandler("INFO_REQ_CREAT"); });
  // A name may be as long as a ruler's in the player's language.
  aln_it_name->maxChar = LocaleHelper::GetMaxNameLimit();
  aln_it_name->txt.clear();
  aln_it_desc->txt.clear();
  // The bottom of the stack, pushed once the pages are initialised; the others are pushed on top
  // of it.
  nc.push(infoCon.get());
  initData();
}

void AllianceInfo1::initData() {
  info_l_joinTitle->txt = text("AllianceInfo.NoAlliance");
  info_l_joinContent->txt = text("Alliance.JoinAlliance_Button");
  info_l_creatTitle->txt = text("AllianceInfo.StartOwn");
  info_l_creatContent->txt = text("AllianceInfo.CreateAlliance");
  info_l_errorTip->txt = text("AllianceInfo.EmbassyRequired");
  info_btn_join->txt = text("AllianceJoiner.JoinAlliance");
  info_btn_creat->txt = text("Alliance.CreateAlliance_button");
  alc_l_t1->txt = text("Common.NO_");
  alc_l_t2->txt = text("Alliance.AllianceNameAndOwner");
  alc_l_t4->txt = text("Alliance.Members");
  alc_l_t5->txt = text("Common.Might");
  alc_l_warning->txt = text("Alliance.NO_Alliances");
  ald_btn_join->txt = text("Alliance.RequestJoin_Button");
  aln_btn_creat->txt = text("Alliance.CreateAlliance_button");
  aln_l_name->txt = text("Common.Name");
  aln_l_desc->txt = text("Common.Description");
  // The rules name the same limit that Init gives the name field, so the two must change together.
  aln_l_rules->txt = Datas::getArString("AllianceInfo.CreateRules", {LocaleHelper::GetMaxNameLimit()});
}

void AllianceInfo1::setEmbassLevel(int level) {
  embassyLevel = level;
  // The founding row is placed from the joining row and not from its own position, so repeated
  // calls do not push it further down.
  info_l_creatTitle->rect.y = info_l_joinTitle->rect.y + LINE_V;
  info_l_creatContent->rect.y = info_l_joinContent->rect.y + LINE_V;
  info_btn_creat->rect.y = info_btn_join->rect.y + LINE_V;
  // Founding needs an embassy. At level 0 its four widgets give way to the tip, while joining
  // stays open.
  const bool canFound = level > 0;
  info_l_creatTitle->visible = info_l_creatContent->visible = info_btn_creat->visible = info_tb_creat->visible =
      canFound;
  info_l_errorTip->visible = !canFound;
  // Rows from an earlier visit are dropped; the list is asked for again when its page is pushed.
  alc_sv_scroll->Clear();
  alc_sv_scroll->ClearData();
}

// Lets a caller outside open the list or the form directly, by the same path as the buttons.
void AllianceInfo1::PopBtnHandler(int value) {
  if (value == kOpenCreate) buttonHandler("INFO_CREAT");
  if (value == kOpenList) buttonHandler("INFO_JOIN");
}

void AllianceInfo1::buttonHandler(const std::string& parameter) {
  if (parameter == "INFO_CREAT") return nc.push(allianceCreatCon.get());
  if (parameter == "INFO_JOIN") return nc.push(allianceListCon.get());
  if (parameter == "INFO_REQ_JOIN") {
    // Asked again at the tap, since the button's state was set when the details were opened and a
    // request may have been sent since.
    if (!forJoinAlliance || !joinable(*forJoinAlliance)) return;
    Alliance::getInstance().reqJoinAlliance(text("HtmlAllianceRequest.SendRequest"), forJoinAlliance->allianceId,
                                            text("HtmlAllianceRequest.InterestInJoining"), [] {
                                              // Holds nothing of this page, as the menu is closed
                                              // below without waiting for the answer.
                                              MenuMgr::Instance().PushMessage(text("ToastMsg.Alliance_RequestJoin"));
                                            });
    MenuMgr::Instance().PopMenu();
    return;
  }
  if (parameter == "INFO_REQ_CREAT") {
    // The realm judges the name and the description; the form only sends them as typed.
    Alliance::getInstance().reqCreateAlliance(aln_it_name->txt, aln_it_desc->txt, GameMain::instance().getCurCityId(),
                                              guard([this] {
                                                MenuMgr::Instance().PushMessage(text("ToastMsg.Alliance_CreateSucess"));
                                                // The form is emptied only once the alliance is
                                                // founded; until then the typed text stays for
                                                // another try.
                                                aln_it_name->txt.clear();
                                                aln_it_desc->txt.clear();
                                              }));
  }
}

void AllianceInfo1::HandleItemAction(const std::string& action, const Value& data) {
  if (action == "alliance_item_next") gotoAllianceDetail(data.as<Shared<AllianceVO>>());
}

void AllianceInfo1::gotoAllianceDetail(const Shared<AllianceVO>& alliance) {
  if (!alliance) return;
  // Remembered even when it cannot be joined; buttonHandler tests it again before it sends
  // anything.
  forJoinAlliance = alliance;
  if (joinable(*alliance)) {
    ald_btn_join->changeToBlue();
    // Set both ways, colour and state, because the same button serves each alliance opened in
    // turn.
    ald_btn_join->SetDisabled(false);
  } else {
    ald_btn_join->changeToGrey();
    ald_btn_join->SetDisabled(true);
  }
  nc.push(allianceDetailCon.get());
  // Must follow the push, since the title is chosen by the page on top of the stack.
  updateTitle();
  ald_detail->setAllianceInfo(alliance);
}

void AllianceInfo1::alc_gotoPage(int page) {
  // Sends the current search with the page number, so turning pages stays within the found
  // alliances. An empty search browses them all.
  Alliance::getInstance().reqAllianceGetOtherInfO(
      page, searchStr, guard([this](const Hash& answer, const std::vector<Shared<AllianceVO>>& alliances) {
        alc_listload(answer, alliances);
      }));
}

void AllianceInfo1::alc_listload(const Hash& answer, const std::vector<Shared<AllianceVO>>& alliances) {
  alc_sv_scroll->ShowAnew(alliances);
  // The warning shows only after an answer without alliances, and goes with the next answer that
  // has some.
  alc_l_warning->visible = alliances.empty();
  // Both numbers are held to at least 1, so an empty result of page 0 of 0 is shown as page 1 of
  // 1.
  alc_sv_b4g->setPages(std::max(answer.child("currentPage").toInt(), 1),
                       std::max(answer.child("noOfPages").toInt(), 1));
}

void AllianceInfo1::alc_callback_search() {
  searchStr = alc_as_bar->getSearchText();
  // A new search starts at its first page, as the old page number belongs to another result.
  alc_gotoPage(1);
}

void AllianceInfo1::alc_callback_x() {
  // With no search in force the list already shows everything, so no request is made.
  if (searchStr.empty()) return;
  searchStr.clear();
  alc_gotoPage(1);
}

void AllianceInfo1::pushedFunc(NavigatorController& stack) {
  // Only a push of the list itself starts it afresh. Pushing the details on top fails this test,
  // so the list beneath keeps its page and search.
  if (stack.topUI().get() == allianceListCon.get()) {
    alc_as_bar->Clear();
    // Cleared before the request, which would otherwise carry the old search.
    searchStr.clear();
    alc_gotoPage(1);
  }
  Super::pushedFunc(stack);
}

void AllianceInfo1::updateTitle() {
  // The start page matches none of these and leaves the title as it was.
  const UIObject* top = nc.topUI().get();
  if (top == allianceListCon.get()) alc_l_title->txt = text("AllianceInfo.BrowseAlliance");
  if (top == allianceDetailCon.get()) alc_l_title->txt = text("Alliance.AllianceInfo");
  if (top == allianceCreatCon.get()) alc_l_title->txt = text("AllianceInfo.CreateAlliance");
}

void AllianceInfo1::Update() {
  Super::Update();
  // The list moves only while its page is on top, not when the details or the form cover it.
  if (nc.topUI().get() == allianceListCon.get()) alc_sv_scroll->Update();
}

void AllianceInfo1::Draw() {
  if (!visible) return;
  Super::Draw();
}

void AllianceInfo1::Clear() {
  alc_sv_scroll->Clear();
  alc_sv_scroll->ClearData();
  ald_detail->Clear();
  info_alliancejoinObj->Clear();
  for (ComposedUIObj* page : std::initializer_list<ComposedUIObj*>{infoCon.get(), allianceListCon.get(),
                                                                   allianceDetailCon.get(), allianceCreatCon.get()})
    page->clearUIObject(true);
}

}  // namespace vellgard
