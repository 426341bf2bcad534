// The academy's two research pages: the list of technologies, and one technology with what its next level takes.
#pragma once

#include "economy/Research.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class RequireContent;
class PriceLabel;
class ScrollList;

class TechnologyItem : public FullClickItem {
  VG_CLASS(TechnologyItem, FullClickItem)

  /// Sent to the delegate with the row's `Shared<TechVO>`.
  static constexpr char kOpenAction[] = "open_tech_content";

  void SetRowData(const Value& data) override;

 private:
  Ref<Label> sl_lock;
  Ref<Button> btn_right;
};

class TechnologyList : public UIObject {
  VG_CLASS(TechnologyList, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;

  Ref<ScrollList> scroll;
};

class TechnologyContent : public UIObject {
  VG_CLASS(TechnologyContent, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;
  /// Without a record, refreshes the one shown.
  void updateData(Shared<TechVO> record = {});
  /// Refreshes the one shown if its requirements are met otherwise now, as once goods were spent on the ruler's other
  /// device, which changes what the research is offered for.
  void followCounts();
  void Clear();
  void research() const;

  Ref<Button> btn_back;

 private:
  void showStatus();
  void showNotice(std::string_view key);
  void offerForGems(std::string_view captionKey);
  void buy() const;

  Ref<Label> l_title, l_icon, l_description, l_cm_time, l_up_status, l_up_time, l_notmet, l_instanttip;
  Ref<PriceLabel> l_price;
  Ref<Button> btn_research, btn_speedup, btn_instantResearch;
  Ref<RequireContent> requirecon;
  Shared<TechVO> tvo;
  /// What the instant button pays, and the part of it that buys the resources.
  int sumdiscount = 0;
  int resourceGems = 0;
};

}  // namespace vellgard
