// The officers of the alliance, and the pop-up in which a chancellor picks his successor.
#pragma once

#include "alliance/Alliance.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class Label;
class ScrollList;

/// An officer: a tap on the name reports "alliance_lditem_name", on the mail button "alliance_lditem_mail".
class LeadersItem : public ListItem {
  VG_CLASS(LeadersItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;
  void buttonHandler(const std::string& parameter);

  Ref<Label> l_line, l_cities, l_might, l_RaceIcon, l_pos;
  Ref<Button> btn_name, btn_mail;

 private:
  Alliance::Member amvo;
};

class Info2_Leaders : public ComposedUIObj {
  VG_CLASS(Info2_Leaders, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void showLeaders();
  static bool leaderSort(const Alliance::Member& a, const Alliance::Member& b);
  void clearUIObject(bool keepElement = false) override;

  Ref<Label> tl1, tl2, tl3;
  Ref<ScrollList> scroll_list;

 private:
  Alliance::Members list;
};

/// A member who may take over; the button reports an empty action with the record.
class AllianceLeaveItem : public ListItem {
  VG_CLASS(AllianceLeaveItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;

  Ref<Label> l_line, l_name, l_might;

 private:
  Hash mdata;
};

class AssignLeaderMenu : public PopMenu, public IEventHandler {
  VG_CLASS(AssignLeaderMenu, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void memberLoaded(const std::vector<Hash>& records);
  void showRows(const std::vector<Value>& rows);
  void HandleItemAction(const std::string& action, const Value& record) override;
  void onLeaved();

  Ref<Label> l_name, l_might;
  Ref<ScrollList> scroll_list;

 private:
  void nobodyToTakeOver();
  void dropMember(int userId);
};

}  // namespace vellgard
