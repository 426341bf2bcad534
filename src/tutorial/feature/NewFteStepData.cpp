/*
 * Reads a step node once, in the constructor, into typed fields, and keeps the node itself beside
 * them. Canned server answers go into a map by php name, which the lookup and clearing methods
 * then work on.
 */
#include "tutorial/feature/NewFteStepData.h"

#include "core/Global.h"
#include "tutorial/feature/NewFteConditions.h"
#include "tutorial/feature/NewFteConstants.h"

namespace vellgard {

namespace {

using Key = NewFteConstants::StepNodeKey;

}  // namespace

NewFteStepData::NewFteStepData(const Hash& step) {
  m_orgData = step;
  // An empty node leaves the member defaults, such as id -1, but the display data is still
  // requested.
  if (!step) {
    displayData = NewFteDisplayData::BuildFromJson(step);
    return;
  }
  id = Global::INT32(step.child(Key::Id));
  name = Global::GetString(step.child(Key::Name));
  if (const Hash replies = step.child("NetServerReturn"))
    for (const auto& [php, reply] : replies) m_dicHashLocalServerReplay[php] = reply;
  // The presence test comes first, so a missing flag reads as false.
  isCanSkip = step.has(Key::IsCanSkip) && _Global::GetBoolean(step[Key::IsCanSkip]);
  isNotifyServer = step.has(Key::IsNofityServer) && _Global::GetBoolean(step[Key::IsNofityServer]);
  for (const Hash& php : Global::GetObjectValues(step.child(Key::SkipPhpNames))) needSkipPhps.push_back(php.value());
  fakeFreeItems = NewFteRewards::BuildFromJson(step.child(Key::FakeDatas));
  openConditions = NewFteConditions::BuildFromJson(step.child("OpenConditions"));
  completeConditions = NewFteConditions::BuildFromJson(step.child(Key::CompleteConditions));
  realRewards = NewFteRewards::BuildFromJson(step.child(Key::Rewards));
  guideAction = Global::GetString(step.child(Key::GuideAction));
  // Takes the whole step node, unlike the rewards and conditions, which each get a child of it.
  displayData = NewFteDisplayData::BuildFromJson(step);
  noticeServerDone =
      step.has(Key::NoticeServerDoneAtThisStep) && _Global::GetBoolean(step[Key::NoticeServerDoneAtThisStep]);
}

Hash NewFteStepData::FindServerMsgReplay(const std::string& phpName) const {
  // An unknown name and a used-up answer look alike to the caller: both give an empty hash.
  const auto found = m_dicHashLocalServerReplay.find(phpName);
  return found == m_dicHashLocalServerReplay.end() ? Hash() : found->second;
}

void NewFteStepData::ClearServerMsgReplay(const std::string& phpName) {
  if (const auto found = m_dicHashLocalServerReplay.find(phpName); found != m_dicHashLocalServerReplay.end())
    found->second = Hash();
}

}  // namespace vellgard
