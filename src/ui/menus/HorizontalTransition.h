// A carousel: while the player swipes, a page is hidden and three copies of it show the previous, current and next
// item side by side.
#pragma once

#include <array>

#include "core/Engine.h"

namespace vellgard {

class UIObject;

class HorizontalTransition {
 public:
  /// Previous, current and next; nothing for a neighbour that does not exist.
  using Items = std::array<Value, 3>;

  void Init() { isWorking = false; }
  /// `distance` lies between neighbouring pages.
  void Begin(UIObject* page, int distance, Items items);
  void SetObject(UIObject* page, int distance, Items items);
  /// Removes the copies and shows the page again.
  void Finish();
  void OnPopOver();

  /// 0 shows the current item, 1 the next and -1 the previous. Other values wrap round.
  double Current() const { return current; }
  void SetCurrent(double position);
  /// Where a swipe that ends at that position comes to rest.
  float CalculateDestination(double position) const;
  /// The copy for -1, 0 or 1.
  Ref<UIObject> GetObject(int offset) const;
  bool IsValid() const { return isWorking && obj && interval > 0; }

  void Update();
  void Draw();

  /// The share of a page beyond which a swipe goes on to the neighbour.
  double trasitionFactor = 0.2;

 private:
  Ref<UIObject> obj;
  std::array<Ref<UIObject>, 3> objects;
  Items datas;
  double current = 0, interval = 0;
  bool isWorking = false;
};

}  // namespace vellgard
