// The timed events of the realm as the client last heard of them: the list, the open event's detail and ranking
// pages, the rewards of the last claim, and one typed record per event that the detail screens follow.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "events/EventCenterData.h"
#include "net/http/Request.h"

namespace vellgard {

namespace eventCenter {

class EventCenterController {
 public:
  using UpdatedDelegate = std::function<void(int eventId)>;

  virtual ~EventCenterController() = default;

  void InitVariables();
  void DestoryVariables();
  EventRecord GetEventCenterData(int eventId) const;
  EventRecord GetCurrentEventCenterData() const;
  virtual int GetCurrentEventCenterDataId() const = 0;
  void PushEventCenterData(const EventRecord& data);
  void RefreshEventCenterData(const Hash& obj);
  void NotifyEventCenterDataUpdated(int eventId);
  /// Returns the key that takes the listener off again.
  int RegisterDataUpdatedDelegate(UpdatedDelegate callback);
  void UnregisterDataUpdatedDelegate(int key);
  void ClearEventCenterData() {}
  void OnAllDataUpdated() {}

 protected:
  void OnDataUpdated(int eventId);

  std::unique_ptr<std::map<int, EventRecord>> eventCenterDataMap;

 private:
  std::map<int, UpdatedDelegate> onEventCenterDataUpdated;
  int nextListener = 0;
};

}  // namespace eventCenter

class EventCenter : public engine::Tracked, public eventCenter::EventCenterController {
 public:
  using PageFunc = std::function<void(int curPage, int totalPage, const std::vector<Hash>* page)>;
  using PrizeFunc = std::function<void(const Value& prizes)>;

  EventCenter();
  static EventCenter& getInstance();
  static void Init() { getInstance().InitVariables(); }
  static void OnDestory() { getInstance().DestoryVariables(); }

  static bool HaveEvent();
  int GetCurrentEventCenterDataId() const override;

  const std::vector<Hash>& getEventListData() const { return eventList; }
  const Hash& getCurEventDetailInfo() const { return curEventDetailInfo; }
  const std::vector<Hash>* getCurEventCurPageList() const { return orNone(curPageRankListData); }
  const std::vector<Hash>* getWinEventCurPageList() const { return orNone(winPageRankListData); }
  const std::vector<Hash>* getLoseEventCurPageList() const { return orNone(losePageRankListData); }
  int getRankCurPage() const { return curPage; }
  int getRankTotalPage() const { return totalPage; }
  int getWinRankCurPage() const { return winCurPage; }
  int getWinRankTotalPage() const { return winTotalPage; }
  int getLoseRankCurPage() const { return loseCurPage; }
  int getLoseRankTotalPage() const { return loseTotalPage; }
  void setRankCurPage(int page) { curPage = page; }
  void setRankTotalPage(int page) { totalPage = page; }
  void setWinRankCurPage(int page) { winCurPage = page; }
  void setWinRankTotalPage(int page) { winTotalPage = page; }
  void setLoseRankCurPage(int page) { loseCurPage = page; }
  void setLoseRankTotalPage(int page) { loseTotalPage = page; }
  /// The rewards of the last claim, or nothing when it gave none.
  Value getPrizeListData() const;
  const std::vector<Shared<engine::Record>>& prizes() const { return prizeList; }
  Hash getOneEventData(const std::string& Id) const;
  const Hash& getExteriorClickInfo() const { return tmpHashObject; }
  int getCurDesc() const { return 0; }
  bool isCrossWorldList() const { return crossWorldName; }

  void setEventListData(const Hash& answer);
  void setCurEventDetailInfo(const Hash& data);
  void setCurEventCurPageData(const Hash& data);
  void setWinEventCurPageData(const Hash& data);
  void setLoseEventCurPageData(const Hash& data);
  void setPrizeListData(const Hash& answer);
  void setEventItemPrizeInfo(const std::string& eventId, int prizeStatus);
  void SortEventList();
  void SortRankData() { sortByRank(curPageRankListData); }
  void SortWinRankData() { sortByRank(winPageRankListData); }
  void SortLoseRankData() { sortByRank(losePageRankListData); }
  void ConvertEventCenterDataFromHashObject();
  /// The list answer: fills the list and the records, then opens the event center.
  void onEventList(const Hash& answer, bool isCrossworld);

  void reqGetEventList(bool isCrossworld);
  void reqGetEventDetailInfo(const std::string& eventId, std::function<void()> resultFunc, bool isCrossWorld);
  void reqGetWorldBossInfo(int eventId, std::function<void(const Hash&)> resultFunc, bool isCrossWorld);
  void reqGetWorldBossInfo(int eventId, bool isCrossworld);
  void reqGetPageOfRanking(int page, const std::string& eventId, PageFunc resultFunc);
  void reqGetPageOfRankingDesc(int page, const std::string& eventId, int desc, PageFunc resultFunc, bool isCrossWorld);
  void reqGetPageOfRankingWin(int page, const std::string& eventId, PageFunc resultFunc, int mark);
  void reqGetPageOfRankingLose(int page, const std::string& eventId, PageFunc resultFunc, int mark);
  void reqGetPrize(const std::string& eventId, PrizeFunc resultFunc);
  void reqGetladderWarPrize(const std::string& eventId, const PrizeFunc& resultFunc);
  void reqGetSpendNGetPrize(const std::string& eventId, int rewardIndex, PrizeFunc resultFunc);

 private:
  enum class Board { Main, Win, Lose };

  static const std::vector<Hash>* orNone(const std::vector<Hash>& list) { return list.empty() ? nullptr : &list; }
  static void sortByRank(std::vector<Hash>& list);
  static void fillPage(std::vector<Hash>& list, int& page, const Hash& data);
  /// The success callback of a ranking request on one of the three boards.
  OkFunc onPage(Board board, PageFunc resultFunc);
  void claimed(const Hash& answer, const PrizeFunc& resultFunc, bool touchList);
  /// Takes the prize state of a detail into the event's record and its tree of the list.
  void adoptPrizeState(const Hash& detail, eventCenter::EventCenterData& record);
  static std::string milestoneClaim(const std::string& eventId, int rewardIndex);

  std::vector<Hash> eventList;
  Hash curEventDetailInfo;
  std::vector<Hash> curPageRankListData, winPageRankListData, losePageRankListData;
  int curPage = 0, totalPage = 0, winCurPage = 0, winTotalPage = 0, loseCurPage = 0, loseTotalPage = 0;
  std::vector<Shared<engine::Record>> prizeList;
  bool crossWorldName = false;
  /// Milestones claimed since their event's detail last came: the realm has just paid them, and a second tap on the
  /// grey button would only bring its refusal. The next detail answer says again what is open.
  std::set<std::string> milestonesClaimed;
  Hash tmpHashObject = Hash::make();
};

}  // namespace vellgard
