// The bookmarks, ten to a page. Its parameter, if any, is a boxed `std::function<void(int x, int y)>` that hears of the
// one picked.
#include "Map/bookmarks/BookmarkItem.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kPageSize = 10;
/// The stored filter: 0 for all, else one more than a tag.
constexpr char kFilterKey[] = "bookmark_type";
constexpr int kAll = 0, kFilterCount = Bookmark::TagCount + 1;

// With three tags the valid filters are 1 to 3; a stored 4 or -1 falls back to kAll, so the result
// can index filterButtons and, less one, the tags.
int GetCurType() {
  const int filter = engine::preferences::getInt(kFilterKey);
  return filter > kAll && filter < kFilterCount ? filter : kAll;
}

}  // namespace

class BookmarkMenu : public NuvexMenu, public IEventHandler {
  VG_CLASS(BookmarkMenu, NuvexMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

 private:
  using Picked = std::function<void(int, int)>;

  void ResetDataSource(bool isSorted);
  void pageChangedHandler(int page);
  void buttonsBottomSetting();
  void setEditMode(bool editing);
  void selectAll(bool ticked);
  void deleteSelected();
  void saveAndClose();

  Ref<Button> btn_edit, btn_del;
  std::vector<Ref<Button>> filterButtons;
  Ref<ToggleButton> togbtSelectedAll;
  Ref<ScrollList> scrollList;
  Ref<Label> lblEmpty;
  Ref<Input2Page> b4g;
  // It shares its entries with Bookmark, so ticks and edits made through it reach the stored list.
  Bookmark::List curDataSource;  ///< What passes the filter.
  // Emptied when it is called, so one push of the menu reports at most one place.
  Picked OnItemSelected;
};

VG_DESCRIBE(BookmarkMenu) { VG_FIELDS(btn_edit, btn_del, filterButtons, togbtSelectedAll, scrollList, lblEmpty, b4g); }

void BookmarkMenu::Init() {
  Super::Init();
  scrollList->itemDelegate = this;
  scrollList->Init();
  b4g->Init();
  b4g->pageChangedHandler = guard([this](int page) { pageChangedHandler(page); });
  menuHead->btn_back->OnClick = guard([this] { saveAndClose(); });
  btn_edit->OnClick = guard([this] { setEditMode(!BookmarkItem::editMode); });
  btn_del->OnClick = guard([this] { deleteSelected(); });
  togbtSelectedAll->valueChangedFunc = guard([this](bool ticked) { selectAll(ticked); });
  // The buttons must lie in the order of the filters: first the one for all, then one for each
  // tag. A missing button makes at() throw.
  for (int filter = 0; filter < kFilterCount; ++filter) {
    filterButtons.at(filter)->OnClick = guard([this, filter] {
      engine::preferences::setInt(kFilterKey, filter);
      buttonsBottomSetting();
      // Changing the filter does not reorder the list, so sorting is skipped here; after loading
      // or deleting, false is passed to have it sorted.
      ResetDataSource(true);
    });
  }
}

void BookmarkMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const Picked* callback = param.find<Picked>();
  OnItemSelected = callback ? *callback : nullptr;
  setEditMode(false);
  buttonsBottomSetting();
  // Both are hidden before the request, because a list that is loaded already calls back at once
  // and ResetDataSource then shows one of the two. Hiding them afterwards would undo that.
  lblEmpty->SetVisible(false);
  b4g->SetVisible(false);
  Bookmark::instance().reqServerBookmarks(guard([this] {
    if (Active) ResetDataSource(false);
  }));
}

void BookmarkMenu::Update() {
  Super::Update();
  scrollList->Update();
}

void BookmarkMenu::OnPopOver() {
  // Besides resetting the shared mode, this takes the ticks off the entries, which live on in
  // Bookmark after the menu has gone.
  setEditMode(false);
  scrollList->Clear();
  scrollList->ClearData();
  curDataSource.clear();
}

// Copies the pointers of the list, drops what the filter excludes and opens the page that holds
// the entry picked last time, or the first page if that entry is not among them.
void BookmarkMenu::ResetDataSource(bool isSorted) {
  constexpr int kRowsInView = 7;
  const int filter = GetCurType();
  curDataSource = Bookmark::instance().getBookmarks(isSorted);
  // Filter 2, for example, keeps the entries whose tags[1], Friendly, is set.
  std::erase_if(curDataSource, [filter](const auto& entry) { return filter != kAll && !entry->tags[filter - 1]; });
  lblEmpty->SetVisible(curDataSource.empty());
  b4g->SetVisible(!curDataSource.empty());

  const auto picked =
      std::ranges::find_if(curDataSource, [](const auto& entry) { return BookmarkItem::wasPicked(*entry); });
  const int index = picked == curDataSource.end() ? 0 : int(picked - curDataSource.begin());
  // Index 17 gives page 17 / 10 + 1 = 2 and row 7 on it, which lies below the seven rows in view
  // (0 to 6), so the list is scrolled down. This must follow the page change, which resets the
  // scroll position.
  pageChangedHandler(index / kPageSize + 1);
  if (index % kPageSize >= kRowsInView) scrollList->MoveToBottom();
}

void BookmarkMenu::pageChangedHandler(int page) {
  const int count = int(curDataSource.size()), total = pagesFor(curDataSource.size(), kPageSize);
  // After a deletion the page asked for may no longer exist. The clamp relies on pagesFor giving
  // at least 1, also for an empty list.
  page = std::clamp(page, 1, total);
  const int first = (page - 1) * kPageSize;
  b4g->setPages(page, total);
  // With 23 entries, page 3 starts at 20 and takes min(10, 3) = 3 rows, so the span never runs
  // past the end.
  scrollList->SetData(std::span(curDataSource).subspan(first, std::min(kPageSize, count - first)));
  scrollList->ResetPos();
}

void BookmarkMenu::buttonsBottomSetting() {
  for (int filter = 0; filter < kFilterCount; ++filter) {
    const bool isChosen = filter == GetCurType();
    Button& button = *filterButtons[filter];
    button.SetBackground(Picture::load(isChosen ? "tab_selected" : "tab_normal"));
    if (filter != kAll) button.image = Picture::load(Bookmark::tagPicture(Bookmark::Tag(filter - 1), isChosen));
  }
}

// Sets the mode that the rows read in their own Update, then swaps the filter buttons for the
// delete and select-all controls.
void BookmarkMenu::setEditMode(bool editing) {
  BookmarkItem::editMode = editing;
  btn_edit->txt = Datas::getArString(editing ? "Common.Done" : "Common.Edit");
  btn_del->SetVisible(editing);
  togbtSelectedAll->SetVisible(editing);
  togbtSelectedAll->SetSelected(false);
  for (const auto& button : filterButtons) button->SetVisible(!editing);
  // Goes through the whole list rather than the filtered one, so no tick survives under another
  // filter. Before the list is loaded there is nothing to clear.
  for (const auto& entry : Bookmark::instance().getBookmarks(true)) entry->selectedFlag = entry->editing = false;
}

void BookmarkMenu::selectAll(bool ticked) {
  // Reaches the entries on other pages too. Cities are left out, since permitDel is false for
  // them.
  for (const auto& entry : curDataSource) entry->selectedFlag = ticked && entry->permitDel;
}

void BookmarkMenu::deleteSelected() {
  std::vector<int> ids;
  // The filter and tag buttons are hidden in edit mode, so the ticked entries remain within
  // curDataSource, whichever page they are on.
  for (const auto& entry : curDataSource)
    if (entry->selectedFlag) ids.push_back(entry->id);
  if (ids.empty()) return;
  Bookmark::instance().deleteBookmark(ids, guard([this] {
                                        togbtSelectedAll->SetSelected(false);
                                        if (Active) ResetDataSource(false);
                                      }));
}

void BookmarkMenu::HandleItemAction(const std::string& action, const Value& param) {
  const auto chosen = param.as<Shared<Bookmark::BookmarkItemInfo>>();
  if (action == BookmarkItem::kEdit) {
    // At most one row is being renamed: choosing another ends the mode for the one before.
    for (const auto& entry : curDataSource) entry->editing = entry == chosen;
  } else if (action == BookmarkItem::kSelect) {
    // The callback is taken out of the field before it runs, so a second pick while the menu waits
    // to close does not report again.
    if (const Picked tell = std::exchange(OnItemSelected, nullptr))
      tell(Global::INT32(chosen->x), Global::INT32(chosen->y));
    saveAndClose();
  }
}

// Sends the pending changes and closes the menu only from the callbacks. A failure shows the error
// and then closes as well, without the message that the bookmarks were saved.
void BookmarkMenu::saveAndClose() {
  const auto saved = [this](bool hadChanges) {
    // The menu may have been closed by other means before the answer arrives; the message is still
    // shown then.
    if (Active) MenuMgr::Instance().PopMenu(menuName);
    if (hadChanges) MenuMgr::Instance().PushMessage(Datas::getArString("bookmark.BookmarkSaved"));
  };
  const auto failed = [saved](const std::string& message, const std::string& code) {
    ErrorMgr::instance().PushError("", LoomNet::localError(code, message));
    saved(false);
  };
  Bookmark::instance().setLocationsChanged(guard(saved), guard(failed));
}

}  // namespace vellgard
