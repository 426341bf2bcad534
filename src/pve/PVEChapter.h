// One chapter of the campaign.
#pragma once

#include <functional>

#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class PVEChapter : public engine::Record {
 public:
  bool HasPassedFirstLevel() const {
    VG_UNBUILT();
    return false;
  }

  /// Reads the chapter's past results from the realm, then calls back.
  void CheckPastPveData(int /*chapterId*/, int /*campaignType*/, std::function<void()> /*done*/) { VG_UNBUILT(); }

  /// The chapter's past results have been read.
  bool hasSyncHistory = false;
  int Id = 0;
  std::string Name;
  Hash narrative;
};

}  // namespace vellgard
