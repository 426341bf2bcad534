// The mine search tutorial's step that sends the scouts out. Begun again after the game was closed past the search,
// and before the tutorial's end, it finds the scouts resting from that search: its work is done, and the tutorial
// goes on to what they found, rather than point at a Search that the realm would refuse.
#pragma once

#include "tutorial/feature/actions/GuideControlValueChanged.h"

namespace vellgard {

class NewFte_MineSearchScan : public GuideControlValueChanged {
 public:
  using GuideControlValueChanged::GuideControlValueChanged;
  void OnBeginDone() override;
};

}  // namespace vellgard
