// A test stage for the endless list: a list of words, and fields that insert and delete rows where the tester says.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaEndLessScrollView.h"

namespace vellgard {

class ItemTestEndlessScroll : public Views::Common::ItemVistaEndLessScroll {
  VG_CLASS(ItemTestEndlessScroll, Views::Common::ItemVistaEndLessScroll)

 public:
  void Init(int dataIndex, const std::string& content);

  Ref<PaneLabel> dataIndexLab, dataContentLab;
};

class TestVistaEndlessScroll : public Component {
  VG_CLASS(TestVistaEndlessScroll, Component)

 public:
  static constexpr char kInserted[] = "new insert Item, bolala!!";

  TestVistaEndlessScroll();

  void Start() override;
  void InitScroll();
  void UpdateItem(Views::Common::VistaEndLessScrollView& scroll, Views::Common::ItemVistaEndLessScroll& item,
                  int dataIndex);
  void OnAddItemDataIndex();
  void OnAddItemBtn();
  void OnDelItemDataIndex();
  void OnDelItemBtn();

  std::vector<std::string> dataSource;
  Ref<Views::Common::VistaEndLessScrollView> endLessScroll;
  Ref<PaneInput> inputDelItemDataIndex, inputAddItemDataIndex;
  Ref<PaneButton> addItemBtn, delItemBtn;
  int mDelItemDataIndex = 0, mAddItemDataIndex = 0;

 private:
  engine::Task initLater();
};

}  // namespace vellgard
