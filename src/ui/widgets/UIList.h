// A list that does not scroll but grows with the rows that its owner makes and adds.
#pragma once

#include "ui/widgets/UIObject.h"

namespace vellgard {

class UIList : public UIObject {
  VG_CLASS(UIList, UIObject)

  /// Otherwise the list's top moves up as lines are added.
  bool growDown = false;
  int colPerPage = 1;
  /// The gap between the rows of one line.
  int colDist = 0;
  std::vector<Ref<UIObject>> items;

  void Init() override;
  void Draw() override;
  /// Lets go of the rows without destroying them.
  void Clear();
  void AddItem(Ref<UIObject> item);
  void RefreshPos();
  virtual void UpdateData();
  Ref<UIObject> getItem(int index) const { return items.at(index); }
  virtual int GetItemsCnt() const { return int(items.size()); }

 protected:
  Rect rectFixed;

 private:
  void place(std::size_t index);
};

}  // namespace vellgard
