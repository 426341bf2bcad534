// One step of a feature tutorial as its steps file gives it: its action, what it tells the server, the answers it
// gives in the server's place and the requests it swallows.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteRewards.h"

namespace vellgard {

class NewFteConditions;

class NewFteStepData : public engine::Record {
 public:
  explicit NewFteStepData(const Hash& step);

  /// The canned answer for a php name, or none when the step has none left.
  Hash FindServerMsgReplay(const std::string& phpName) const;
  /// Uses up the answer; the name stays, with an empty answer.
  void ClearServerMsgReplay(const std::string& phpName);
  std::map<std::string, Hash>& DicHashLocalServerReplay() { return m_dicHashLocalServerReplay; }

  int id = -1;
  std::string name;
  bool isCanSkip = false;
  bool isNotifyServer = false;
  bool noticeServerDone = false;
  std::vector<Value> needSkipPhps;
  Shared<NewFteRewards> fakeFreeItems;
  Shared<NewFteRewards> realRewards;
  std::shared_ptr<NewFteConditions> openConditions;
  std::shared_ptr<NewFteConditions> completeConditions;
  std::string guideAction;
  Shared<NewFteDisplayData> displayData;
  Hash m_orgData;

 private:
  std::map<std::string, Hash> m_dicHashLocalServerReplay;
};

}  // namespace vellgard
