// What a ruler without an alliance is offered: a few words on why alliances matter, and the ways to join or found one.
#pragma once

#include <vector>

#include "ui/menus/PopMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class Label;
class ScrollView;

/// A scrolling list of tips on what an alliance gives, one row for each.
class AllianceJoinObj : public UIObject {
  VG_CLASS(AllianceJoinObj, UIObject)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void Clear();
  /// How many lines the piece takes in the row's description.
  int RowCount(const std::string& piece);
  /// The pieces of the tips text, each a row.
  static std::vector<std::string> splitTips(const std::string& text);

  Ref<ScrollView> scroll_view;
  Ref<Label> l_bg1, l_bg2;
  Ref<ListItem> tipTemplate;
  std::vector<std::string> tipsTxt;

 private:
  void initData();
};

class AllianceJoinerPop : public PopMenu {
  VG_CLASS(AllianceJoinerPop, PopMenu)

 public:
  void Init() override;
  void Update() override;
  void OnPopOver() override;
  void buttonHandler(const std::string& parameter);

  Ref<AllianceJoinObj> tips;
  Ref<Label> picture, description;
  Ref<Button> btnCreate, btnJoin;

 private:
  bool popped = false;
};

}  // namespace vellgard
