// The blue-light offer's progress, from the seed's "blueLight": how many gems the player has bought toward the next
// reward chest, and whether the HUD may offer the entry. A new player is offered it until he has opened it once;
// everyone else only while less than a hundred gems are missing.
#pragma once

#include <cstdint>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class BlueLightData : public engine::Tracked {
 public:
  /// Every seed comes through here. Marks the node as the notice of kind 8.
  void init(const Hash& seed);
  void updateWithData(const Hash& node);
  void updateShowIcon();
  /// The HUD has opened the pop-up.
  void openWithMainChrome();

  bool showIcon = true;
  std::int64_t cur = 0, max = 0;
  int level = 0;
  /// Set once the pop-up was opened from the HUD; only a restart clears it.
  bool hide_flag = false;
  Hash seed;

 private:
  bool newcomer() const;
  /// The gems still missing to the next step.
  std::int64_t missing() const;
};

}  // namespace vellgard
