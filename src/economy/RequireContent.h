// The table of requirements under a building, technology or troop, with shortcuts to what is missing.
//
//   requirecon: {template: Prefabs/city/RequireContent, rect: [22, 400, 596, 300], maxHeight: 380}
#pragma once

#include "city/Utility.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ScrollList;

class RequireItem : public ListItem {
  VG_CLASS(RequireItem, ListItem)

  void SetRowData(const Value& data) override;
  /// What the row shows, but its rule along the top, stands `y` below where it was laid out: in the middle of a row
  /// that its table spreads further apart.
  void lowerTo(float y);

 private:
  void offerShortcut(const Requirement& requirement);
  float lowered = 0;

  Ref<Label> l_need, l_have, l_met;
  Ref<Button> l_gobtn;
};

class RequireContent : public UIObject {
  VG_CLASS(RequireContent, UIObject)

  void Init() override;
  void Draw() override;
  void Update() override;
  void ForceUpdate(bool force);

  /// Takes the height of its rows. Unless `autoSize`, it scrolls beyond `MAX_SHOW` rows or `maxHeight`.
  void showRequire(Requirements requirements, bool autoSize = false);
  void Clear();

  bool Ok() const { return req_ok; }
  /// As they were last shown.
  const Requirements& shown() const { return requireMentItems; }
  /// Whether gems can make up for everything that is missing.
  bool CanBuy() const;
  /// Of all resources, whether they are there or not.
  int TotalResourceNeed() const;

  bool req_ok = true;
  int MAX_SHOW = 8;
  float maxHeight = UIConstants::SCREEN_HEIGHT;
  /// Fewer rows than `maxHeight` holds stand further apart, so that the table reaches down to what follows it.
  bool fillsRoom = false;

 private:
  Ref<Label> l_bg;
  Ref<ScrollList> scroll;
  Requirements requireMentItems;
  bool scrolls = false;
  /// The rows' distance as laid out, before a table that fills its room spreads them.
  int laidRowDist = 0;
};

}  // namespace vellgard
