// The pop-up that lists the server's notices. A tap on one follows its link.
#pragma once

#include "ui/menus/PopMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ScrollList;

class NoticeItem : public FullClickItem {
  VG_CLASS(NoticeItem, FullClickItem)

 public:
  void Init() override;
  /// Takes a `Shared<Notice>`.
  void SetRowData(const Value& data) override;
};

class NoticePopup : public PopMenu {
  VG_CLASS(NoticePopup, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void SetListData();

 private:
  Ref<ScrollList> chatNotices;
  Ref<Label> lineup, linedown;
};

}  // namespace vellgard
