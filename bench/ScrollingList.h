// A list that scrolls back and forth through its whole length, a little each frame, as a finger would drag it.
#pragma once

#include "engine/window/App.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

struct ScrollingList : Component {
  static constexpr float kUnitsPerFrame = 37;

  void Update() override {
    if (list->m_nOffSet + step > 0 || list->m_nOffSet + step < -list->maxOffset()) step = -step;
    list->m_nOffSet += step;
    list->Update();
  }
  void OnGuiPass() override { list->Draw(); }

  Ref<ScrollList> list;
  float step = -kUnitsPerFrame;
};

}  // namespace vellgard
