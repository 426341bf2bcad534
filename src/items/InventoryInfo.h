// One kind of item that the player owns, or that a chest or reward lists.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Engine.h"

namespace vellgard {

struct InventoryInfo : engine::Record {
  int id = 0;
  int category = 0;
  int quant = 0;
  int chestUseLimit = 0;  ///< How many chests may be opened at once; 0 for any number.
  bool useInList = false;
  bool mayDropGear = false;
  int belongFteId = -1;  ///< The tutorial step that handed it out.
  bool useGearSpt = false;
  std::int64_t order = 0;  ///< When it was last gained.
  int castarValue = 0;
  int goldValue = 0;
  std::int64_t selectSellCount = 0;  ///< The quantity chosen on its row.
  std::function<void()> sellItemCallback;
  int collectStatus = 0;  ///< 1 for a favourite.
};

using InventoryList = std::vector<Shared<InventoryInfo>>;

}  // namespace vellgard
