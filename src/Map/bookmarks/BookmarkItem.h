// One row of the bookmarks. In edit mode a tick box slides in, and the tags give way to a button that renames.
#pragma once

#include "Map/bookmarks/Bookmark.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class InputText;
class ToggleButton;

class BookmarkItem : public ListItem {
  VG_CLASS(BookmarkItem, ListItem)

  static constexpr char kEdit[] = "bookmark_edit_item", kSelect[] = "bookmark_select_item";
  /// Shared by the menu and all rows.
  static inline bool editMode = false;

  static void reset() { editMode = false; }
  /// Whether the player went there last time.
  static bool wasPicked(const Bookmark::BookmarkItemInfo& entry);

  void SetRowData(const Value& data) override;
  void Update() override;

 private:
  void pick();
  std::string rename(const std::string& name);
  void slideTo(float share);
  void refresh();

  Ref<ToggleButton> toggle;
  Ref<Button> bgButton, btnEdit;
  std::vector<Ref<Button>> tagButtons;
  Ref<Label> lblAttachInfo, bgClick;
  Ref<InputText> inputTextTitle;
  Shared<Bookmark::BookmarkItemInfo> itemData;
  float slid = 1;  ///< How far the tick box has come in; the template shows it fully.
};

}  // namespace vellgard
