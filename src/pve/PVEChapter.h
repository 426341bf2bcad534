// One chapter of the campaign: its maps in order, the map being played, and the merge of the player's history.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "pve/PVEMap.h"

namespace vellgard {

class PVEChapter;

/// A group of chapters, as the chapter lists show them.
struct PVEGroup {
  std::vector<Shared<PVEChapter>> chapterList;
  int groupID = 0;
  int groupOrder = 0;
};

class PVEChapter : public engine::Record, public std::enable_shared_from_this<PVEChapter> {
 public:
  /// A null node gives an empty record, which chapter lists use as a group separator.
  PVEChapter(const Hash& data, int campaignType);
  PVEChapter() = default;

  std::string Name() const;
  std::string getGroupName() const;
  int Order() const { return Id; }
  int CampaignType() const { return campaignType; }
  Shared<PVEMap> CurrentMap() const { return _CurMap; }
  const std::vector<int>& getMapIDS() const { return mapIds; }

  Shared<PVEMap> getMapbyId(int id) const;
  Shared<PVEMap> getMapbyLId(std::int64_t levelId) const { return getMapbyId(static_cast<int>(levelId / 1000)); }
  void setCurrentMap(int mid);
  int getMapCount() const { return static_cast<int>(mapIds.size()); }
  Shared<PVEMap> getPreMapbyId(int mid) const;
  Shared<PVEMap> getNextMap(int mid) const;
  bool isFirstMap(int mid) const { return !mapIds.empty() && mapIds.front() == mid; }
  bool isFinalMap(int mid) const { return !mapIds.empty() && mapIds.back() == mid; }
  Shared<PVEMap> getFinalMap() const { return mapIds.empty() ? nullptr : getMapbyId(mapIds.back()); }
  int getMapOrderById(int mid) const;
  int getFirstUnlockIndex() const;
  std::vector<Shared<PVEMap>> PveMaps() const;
  bool Finished() const;
  bool HasPassedFirstLevel() const;
  bool IsHightLight() const;

  void setToDefaultState();
  void setInitState(const Hash& keys = {});
  /// Reads the chapter's past results from the realm, then calls back.
  void CheckPastPveData(int chapterId, int campaignType, std::function<void()> done);
  void updatePastMapAndLevels(const Hash& answer);

  int Id = 0;
  int groupID = 0;
  int prevChapterID = -1, nextChapterID = -1;
  bool bGroupSep = false;
  bool Locked = true;
  Shared<PVEMap> _CurMap;
  std::map<int, Shared<PVEMap>> Maps;
  std::vector<int> mapIds;
  Hash narrative;
  /// The chapter's past results have been read.
  bool hasSyncHistory = false;
  bool passedAll = false;
  bool bCurrent = false;
  bool isPeriodPVE = false;
  int campaignType = 0;
};

}  // namespace vellgard
