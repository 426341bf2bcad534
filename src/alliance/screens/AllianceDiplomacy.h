// The alliance's standing towards others: the officers' page that sets it, and the page that every member reads.
#pragma once

#include "alliance/AllianceVO.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class Button4Page;
class InputText;
class Label;
class NavigatorController;
class ScrollList;
class ToggleButton;

/// A search result with its tick; its data is a `Shared<DipAllianceVO>`.
class Dip_SetItem : public ListItem {
  VG_CLASS(Dip_SetItem, ListItem)

 public:
  void SetRowData(const Value& data) override;
  void Draw() override;

  Ref<Label> l_bg, l_owner, l_name, l_ranking, l_might;
  Ref<ToggleButton> checkBox;

 private:
  // The same record that the page's lists hold, not a copy: the tick that Draw writes into it is
  // what getSelectedIDs reads.
  Shared<DipAllianceVO> davo;
};

/// One alliance that stands friendly, hostile or pending.
class Dip_ViewItem : public ListItem {
  VG_CLASS(Dip_ViewItem, ListItem)

 public:
  void SetRowData(const Value& data) override;
  void Draw() override;

  Ref<Label> l_line, l_owner, l_members, l_status;
  Ref<Button> btn_name;

 private:
  // Null until a row is given a record; SetRowData then leaves the labels alone.
  Shared<DipAllianceVO> davo;
};

// The page that searches for alliances and sets one standing for all the ticked rows shown.
class Info2_DipSet : public ComposedUIObj {
  VG_CLASS(Info2_DipSet, ComposedUIObj)

 public:
  static constexpr int PAGE_NUM = 10;
  using Alliances = std::vector<Shared<DipAllianceVO>>;

  void Init() override;
  void Update() override;
  void Draw() override;
  /// Keeps the last search and its ticks.
  void show() {}
  // Takes "SEARCH", "FRIEND", "NEUTRAL" or "HOSTILE"; a standing needs at least one tick on the
  // shown page.
  void buttonHandler(const std::string& parameter);
  void resultLoaded(const Alliances& list);
  void pageChangedHandler(int page);
  void checkChange(bool ticked);
  std::vector<int> getSelectedIDs() const;
  void clearUIObject(bool keepElement = false) override;
  // Counts the whole search result, not the shown slice.
  int pageCount() const { return pagesFor(all_list.size(), PAGE_NUM); }

  Ref<Button> btn_back, btn_search, btn_friend, btn_neutral, btn_hostile;
  Ref<Label> l_title, l_search, l_results, tl_1, tl_2, tl_3, tl_4;
  Ref<InputText> it_in;
  Ref<ToggleButton> check_all;
  Ref<ScrollList> scroll_list;
  Ref<Button4Page> b4g;
  // Not owned. While it is null the back button does nothing.
  NavigatorController* stack = nullptr;

 private:
  // `show_list` is the current page of `all_list`, and both point to the same records.
  Alliances all_list, show_list;
};

// The page that lists the relations; it changes none of them. showDipList must be called to fill
// it, as Init only prepares the widgets.
class Info2_DipView : public ComposedUIObj {
  VG_CLASS(Info2_DipView, ComposedUIObj)

 public:
  static constexpr int PAGE_NUM = 10;
  using Alliances = std::vector<Shared<DipAllianceVO>>;

  void Init() override;
  void Update() override;
  void Draw() override;
  // Needed before the back button can leave the page.
  void setNController(NavigatorController* nc) { stack = nc; }
  void showDipList();
  void filterChange();
  void pageChangedHandler(int page);
  void clearUIObject(bool keepElement = false) override;
  const Alliances& filtered() const { return filter_list; }

  Ref<Button> btn_back;
  Ref<Label> l_title, tl_1, tl_2, tl_3, tl_4, l_friendly, l_pending, l_hostile;
  Ref<ToggleButton> tg_friendly, tg_pending, tg_hostile;
  Ref<ScrollList> scroll_list;
  Ref<Button4Page> b4g;

 private:
  NavigatorController* stack = nullptr;
  // Each list is drawn from the one before: all relations, those the toggles let through, and the
  // current page of these.
  Alliances all_list, filter_list, show_list;
};

}  // namespace vellgard
