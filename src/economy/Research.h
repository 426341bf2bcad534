// The academy's technologies and their queue.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "march/BaseQueueMgr.h"

namespace vellgard {

class Research : public engine::Tracked {
 public:
  static Research& instance() { return PerSession<Research>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void resetAfterChangeCity() { VG_UNBUILT(); }
  int getMaxLevelForType(int tid) const;
  std::string getReseachLvlById(int tid) const;
  static std::string getResearchNameById(int tid);
  /// A fraction.
  float bonusForType(int tid) const;
  static int getTechIdByResource(int resourceId);
  void updateAllTVO();
  void updateSearchWithHelpData(int cityId, const Hash& record);
  BaseQueueMgr& getQueueMgr() { return queueMgr; }

 private:
  BaseQueueMgr queueMgr;
};

}  // namespace vellgard
