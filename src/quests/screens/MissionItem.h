// What a row of the quest list and the quest page show.
#pragma once

#include <string>

namespace vellgard {

struct MissionItem {
  bool isTitle = false;
  std::string name;
  bool isFinished = false;
  bool needDivideLine = false;
  int id = 0;
  std::string title;
};

}  // namespace vellgard
