// One running timer on the HUD: a bar with a title and the time left, and a button to hurry or recall it.
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

class ProgressBar;
class QueueItem;

class ProgressSlot : public ListItem {
  VG_CLASS(ProgressSlot, ListItem)

 public:
  static constexpr float STAR_WIDTH = 25, STAR_OFFSET = 14;

  using ListItem::Init;
  void Init(Shared<QueueItem> item);
  void UpdateData() override;
  void Draw() override;
  bool willBeRemoved() override;
  /// An empty picture changes nothing.
  void changeBackground(const Picture& texture);
  void buttonHandler();
  bool shows(const Shared<QueueItem>& item) const { return element == item; }

 private:
  std::string titleText(int shownLevel) const;
  void showStars(int prestige);

  Ref<ProgressBar> progressBar;
  Ref<Label> l_star1, l_star2, l_star3;
  Shared<QueueItem> element;
  // As they were when the slot was bound.
  std::string buildingName;
  int level = 0;
};

}  // namespace vellgard
