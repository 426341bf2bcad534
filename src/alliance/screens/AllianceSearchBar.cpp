/*
 * Holds the search field of the alliance lists and passes its events to the owner through two
 * callbacks. The search button and the return key meet in searchTyped, which turns away an empty
 * field; the owner then fetches the text with getSearchText.
 */
#include "alliance/screens/AllianceSearchBar.h"

#include "app/Datas.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(AllianceSearchBar) { VG_FIELDS(input, btn_search, btn_x); }

void AllianceSearchBar::Init() {
  Super::Init();
  input->maxChar = kMaxChars;
  input->txt.clear();
  btn_search->txt = Datas::getArString("Common.Search");
  btn_search->OnClick = guard([this] { click_search(); });
  btn_x->OnClick = guard([this] { click_x(); });
  // The keyboard's return key searches, as it sends in the chat; the field has already taken what was typed.
  input->onReturn = guard([this] { searchTyped(); });
}

std::string AllianceSearchBar::getSearchText() const { return input->txt; }

void AllianceSearchBar::Clear() { input->txt.clear(); }

void AllianceSearchBar::click_search() {
  // Typing is ended first, so that the text read next is the finished one.
  menus::endTextInput();
  searchTyped();
}

void AllianceSearchBar::searchTyped() {
  if (input->txt.empty())
    return ErrorMgr::instance().PushError("", Datas::getArString("GetAllianceSearchResults.EntryAtleast"));
  if (callback_search) callback_search();
}

void AllianceSearchBar::click_x() {
  menus::endTextInput();
  // The field is emptied before the owner is told, so an owner reading it in the callback finds no
  // text.
  Clear();
  if (callback_x) callback_x();
}

void AllianceSearchBar::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(input, btn_search, btn_x);
}

}  // namespace vellgard
