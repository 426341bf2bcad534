/*
 * Fills and drives two paged lists of alliances: one searches and sets a standing for the ticked
 * rows, the other shows known relations under three filter toggles. A search answer or a filter
 * change fills the full list, then the page handler cuts one page from it and hands that to the
 * scroll list. Rows and pages hold the same shared records, so a tick kept by a row is what the
 * standing buttons later read. Init must run before either page is used, for it sets the captions
 * and handlers.
 */
#include "alliance/screens/AllianceDiplomacy.h"

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/NavigatorController.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

// The host's name when there is one, otherwise the founder's. It is escaped so that markup
// characters in a name are shown as they stand.
std::string ownerOf(const DipAllianceVO& alliance) {
  return engine::Markup::escape(alliance.host.empty() ? alliance.founderName : alliance.host);
}

}  // namespace

VG_DESCRIBE(Dip_SetItem) { VG_FIELDS(l_bg, l_owner, l_name, l_ranking, l_might, checkBox); }

void Dip_SetItem::SetRowData(const Value& data) {
  davo = data.as<Shared<DipAllianceVO>>();
  // A value without a record leaves the labels as they were, and Draw tests `davo` again before it
  // touches the tick.
  if (!davo) return;
  l_owner->txt = ownerOf(*davo);
  l_name->txt = engine::Markup::escape(davo->name);
  l_ranking->txt = std::to_string(davo->ranking);
  l_might->txt = Global::NumFormat(davo->might);
}

void Dip_SetItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_bg, l_owner, l_name, l_ranking, l_might);
  // The tick shows the record's choice and keeps what the tap made of it.
  if (davo) checkBox->SetSelected(davo->selected);
  // The box is drawn between the two copies: the record's tick goes in before, and the box's state
  // is read back after. So checkChange need only write the records, and the boxes follow at the
  // next draw.
  checkBox->Draw();
  if (davo) davo->selected = checkBox->selected();
}

VG_DESCRIBE(Dip_ViewItem) { VG_FIELDS(l_line, l_owner, l_members, l_status, btn_name); }

void Dip_ViewItem::SetRowData(const Value& data) {
  davo = data.as<Shared<DipAllianceVO>>();
  if (!davo) return;
  btn_name->txt = engine::Markup::escape(davo->name);
  l_owner->txt = ownerOf(*davo);
  l_members->txt = std::to_string(davo->membersCount);
  l_status->txt = davo->statusStr;
}

void Dip_ViewItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_line, btn_name, l_owner, l_members, l_status);
}

VG_DESCRIBE(Info2_DipSet) {
  VG_FIELDS(btn_back, btn_search, btn_friend, btn_neutral, btn_hostile, l_title, l_search, l_results, tl_1, tl_2, tl_3,
            tl_4, it_in, check_all, scroll_list, b4g);
}

void Info2_DipSet::Init() {
  Super::Init();
  b4g->Init();
  scroll_list->Init();
  for (auto [button, parameter, caption] : {std::tuple{btn_friend, "FRIEND", "Alliance.relationFriendly"},
                                            {btn_neutral, "NEUTRAL", "Alliance.relationNeutral"},
                                            {btn_hostile, "HOSTILE", "Alliance.relationHostile"},
                                            {btn_search, "SEARCH", "Common.Search"}}) {
    button->txt = text(caption);
    // Each handler owns a copy of its parameter, since the loop's variables are gone by the time a
    // button is tapped.
    button->OnClick = guard([this, parameter = std::string(parameter)] { buttonHandler(parameter); });
  }
  btn_back->OnClick = guard([this] {
    if (stack) stack->pop();
  });
  // Return in the input field takes the same path as the search button, length check included.
  it_in->onReturn = guard([this] { buttonHandler("SEARCH"); });
  b4g->pageChangedHandler = guard([this](int page) { pageChangedHandler(page); });
  check_all->valueChangedFunc = guard([this](bool ticked) { checkChange(ticked); });
  l_title->txt = text("AllianceInfo.SetDiplomacy_Content");
  l_search->txt = text("Common.Search");
  l_results->txt = text("Common.SearchResults");
  tl_1->txt = text("Alliance.AllianceNameAndOwner");
  tl_2->txt = "";
  tl_3->txt = text("Common.Ranking");
  tl_4->txt = text("Common.Might");
  b4g->setPages(1, 1);
}

void Info2_DipSet::buttonHandler(const std::string& parameter) {
  if (parameter == "SEARCH") {
    // Trimming serves the length check alone: " ab " counts two letters and is refused, while "
    // abc " counts three and is passed on with its spaces.
    const std::string input = it_in->txt;
    // Letters are counted, not bytes: two letters of a script beyond Latin are as short as two Latin ones.
    if (Text::length(Text::trim(input)) <= 2)
      return ErrorMgr::instance().PushError("", text("GetAllianceSearchResults.EntryAtleast"));
    Alliance::getInstance().reqAllianceSearch(input, guard([this](const Alliances& list) { resultLoaded(list); }));
    return;
  }
  // FRIEND gives 1, HOSTILE 2 and NEUTRAL 0. The filter of the view page reads the same 1 and 2 as
  // friendly and hostile.
  const int standing = parameter == "FRIEND" ? 1 : parameter == "HOSTILE" ? 2 : 0;
  const std::vector<int> ids = getSelectedIDs();
  if (ids.empty()) return ErrorMgr::instance().PushError("", text("SetAllianceDiplomacies.SelectAtLeastOne"));
  Alliance::getInstance().reqSetAllianceDiplomacies(ids, standing, [] {});
}

void Info2_DipSet::resultLoaded(const Alliances& list) {
  // The whole result is kept, so turning a page only cuts another slice and sends no new request.
  // The first page is filled by a direct call to the page handler.
  all_list = list;
  b4g->setPages(1, pageCount());
  pageChangedHandler(1);
}

void Info2_DipSet::pageChangedHandler(int page) {
  show_list = pageOf(all_list, page, PAGE_NUM);
  scroll_list->ShowAnew(show_list);
}

// Ticks or clears the records of the shown page only; those of the other pages keep their state.
void Info2_DipSet::checkChange(bool ticked) {
  for (const auto& alliance : show_list) alliance->selected = ticked;
}

std::vector<int> Info2_DipSet::getSelectedIDs() const {
  std::vector<int> ids;
  // Only the shown page is gathered: with three ticks on page 1 and one on page 2, a tap made on
  // page 2 sends one id.
  for (const auto& alliance : show_list)
    if (alliance->selected) ids.push_back(alliance->allianceId);
  return ids;
}

void Info2_DipSet::Update() {
  if (visible) scroll_list->Update();
}

void Info2_DipSet::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void Info2_DipSet::clearUIObject(bool keepElement) {
  scroll_list->Clear();
  all_list.clear();
  show_list.clear();
  Super::clearUIObject(keepElement);
}

VG_DESCRIBE(Info2_DipView) {
  VG_FIELDS(btn_back, l_title, tl_1, tl_2, tl_3, tl_4, l_friendly, l_pending, l_hostile, tg_friendly, tg_pending,
            tg_hostile, scroll_list, b4g);
}

void Info2_DipView::Init() {
  Super::Init();
  b4g->Init();
  scroll_list->Init();
  l_title->txt = text("Common.Diplomacy");
  tl_1->txt = text("Alliance.AllianceNameAndOwner");
  tl_2->txt = "";
  tl_3->txt = text("Alliance.Members");
  tl_4->txt = text("Common.Status");
  for (auto [toggle, label, caption] : {std::tuple{tg_friendly, l_friendly, "Alliance.relationFriendly"},
                                        {tg_pending, l_pending, "Alliance.statusPending"},
                                        {tg_hostile, l_hostile, "Alliance.relationHostile"}}) {
    label->txt = text(caption);
    // All three toggles start on, so the first showing leaves out none of the three kinds. The
    // handler is set afterwards, so this does not run the filter before there is a list.
    toggle->SetSelected(true);
    toggle->valueChangedFunc = guard([this](bool) { filterChange(); });
  }
  btn_back->OnClick = guard([this] {
    if (stack) stack->pop();
  });
  b4g->pageChangedHandler = guard([this](int page) { pageChangedHandler(page); });
}

void Info2_DipView::showDipList() {
  // The list is read afresh at each showing, while the toggles keep what the player last chose.
  all_list = Alliance::getInstance().dipAllianceList();
  filterChange();
}

// Status 1 is friendly, 2 hostile and 3 pending; a record with another status appears under no
// toggle. The scroll list is hidden only when there are no relations at all, not when the toggles
// leave none.
void Info2_DipView::filterChange() {
  scroll_list->visible = !all_list.empty();
  filter_list.clear();
  for (const auto& alliance : all_list)
    if ((alliance->status == 1 && tg_friendly->selected()) || (alliance->status == 3 && tg_pending->selected()) ||
        (alliance->status == 2 && tg_hostile->selected()))
      filter_list.push_back(alliance);
  // Back to the first page, since the page shown before may lie beyond the end of a shorter list.
  pageChangedHandler(1);
}

void Info2_DipView::pageChangedHandler(int page) {
  show_list = pageOf(filter_list, page, PAGE_NUM);
  scroll_list->ShowAnew(show_list);
  // The pages are counted from the filtered list, and here, because both a turned page and a
  // changed filter pass through this method.
  b4g->setPages(page, pagesFor(filter_list.size(), PAGE_NUM));
}

void Info2_DipView::Update() {
  if (visible) scroll_list->Update();
}

void Info2_DipView::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void Info2_DipView::clearUIObject(bool keepElement) {
  scroll_list->Clear();
  all_list.clear();
  filter_list.clear();
  show_list.clear();
  Super::clearUIObject(keepElement);
}

}  // namespace vellgard
