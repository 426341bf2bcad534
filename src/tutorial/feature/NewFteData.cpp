/*
 * Fills a tutorial's record from its node in the list, loads the steps from the built-in text that
 * the node names, and answers whether the open conditions let the tutorial start. ParseJson has to
 * run first, since the condition queries read the list it builds. The IsReachConditions overloads
 * turn an event's argument into a condition kind and end in the same two checks, while the
 * IsEqualCondition overloads compare only menu names and do not ask whether a condition holds.
 */
#include "tutorial/feature/NewFteData.h"

#include <algorithm>

#include "Views/Common/VistaMenuPane.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "gamedata/assets/TextureMgr.h"
#include "tutorial/feature/NewFteConditions.h"
#include "tutorial/feature/NewFteConstants.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

namespace {

using Key = NewFteConstants::FteNodeKey;
using Kind = NewFteConstants::ConditionTypeKey;

// Matches a kind key to a condition by its class, so a subclass counts as well. A kind without a
// line here gives false, and HasConditionType would then never find it.
bool isKind(const NewFteCondition& condition, std::string_view kind) {
  if (kind == Kind::PrevFteId) return dynamic_cast<const NewFteConditionPrevFteId*>(&condition);
  if (kind == Kind::Building) return dynamic_cast<const NewFteConditionBuilding*>(&condition);
  if (kind == Kind::OpenMenu) return dynamic_cast<const NewFteConditionMenu*>(&condition);
  if (kind == Kind::OpenVistaMenu) return dynamic_cast<const NewFteConditionVistaMenu*>(&condition);
  if (kind == Kind::TabControlIndex) return dynamic_cast<const NewFteConditionTabIndex*>(&condition);
  if (kind == Kind::ClickWorldMap) return dynamic_cast<const NewFteConditionClickWorldMap*>(&condition);
  if (kind == Kind::ClickCity) return dynamic_cast<const NewFteConditionClickCity*>(&condition);
  return false;
}

std::optional<std::string> builtInText(const std::string& name) {
  if (name.empty()) return std::nullopt;
  return TextureMgr::instance().LoadText(name, NewFteData::kFolder);
}

}  // namespace

void NewFteData::ParseJson(const Hash& tutorial) {
  id = Global::INT32(tutorial.child(Key::Id));
  type = Global::GetString(tutorial.child(Key::Type));
  name = Global::GetString(tutorial.child(Key::Name));
  description = Global::GetString(tutorial.child(Key::Description));
  isCanSkip = tutorial.has(Key::IsCanSkip) && _Global::GetBoolean(tutorial[Key::IsCanSkip]);
  openConditions = NewFteConditions::BuildFromJson(tutorial.child(Key::OpenConditions));
  completeConditions = NewFteConditions::BuildFromJson(tutorial.child(Key::CompleteConditions));
  fakeItems = NewFteRewards::BuildFromJson(tutorial.child(Key::FakeDatas));
  rewards = NewFteRewards::BuildFromJson(tutorial.child(Key::Rewards));
  stepsFileName = Global::GetString(tutorial.child(Key::StepsFileName));
  const auto steps = builtInText(stepsFileName);
  updateMenu = Global::GetString(tutorial.child(Key::UpdateMenu));
  Global::Log("Fte step fileName: " + stepsFileName);
  // Goes before the early return, because LoadStepDatasFromJson only appends: a second parse would
  // otherwise keep the earlier steps. Without a steps text the tutorial ends up with none, and
  // nothing is thrown.
  stepDatas.clear();
  if (!steps) return;
  const Hash tree = JSONParse::defaultInst().Parse(*steps);
  if (!tree || !tree.has("Datas")) throw std::runtime_error("Cann't parse the steps file " + stepsFileName);
  LoadStepDatasFromJson(tree["Datas"]);
}

void NewFteData::LoadStepDatasFromJson(const Hash& steps) {
  for (const Hash& step : Global::GetObjectValues(steps)) stepDatas.push_back(makeShared<NewFteStepData>(step));
  // The sort puts the steps in id order whatever their order in the file, and makes equal ids
  // neighbours, so that one pass finds a repeat: 3, 1, 3 becomes 1, 3, 3 and throws at the third.
  std::stable_sort(stepDatas.begin(), stepDatas.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
  for (std::size_t i = 1; i < stepDatas.size(); ++i)
    if (stepDatas[i]->id == stepDatas[i - 1]->id)
      throw std::runtime_error("The steps of " + stepsFileName + " repeat the id " + std::to_string(stepDatas[i]->id));
}

bool NewFteData::HasConditionType(std::string_view kind) const {
  if (!openConditions) return false;
  return std::ranges::any_of(openConditions->AndConditions(),
                             [&](const auto& condition) { return condition && isKind(*condition, kind); });
}

// A missing list counts as open here, though HasConditionType says no to it. Null entries are
// passed over.
bool NewFteData::IsCanOpened() const {
  if (!openConditions) return true;
  for (const auto& condition : openConditions->AndConditions())
    if (condition && !condition->IsReached()) return false;
  return true;
}

// Both halves matter. With an OpenMenu and a PrevFteId condition, an opened menu passes the first
// check, but the tutorial waits until both are reached. With no conditions at all IsCanOpened is
// true, yet this stays false for every kind.
bool NewFteData::IsReachConditions(std::string_view kind) const { return HasConditionType(kind) && IsCanOpened(); }

bool NewFteData::IsReachConditions(const ToolBar& /*toolbar*/) const {
  return IsReachConditions(Kind::TabControlIndex);
}

bool NewFteData::IsReachConditions(const Hash& /*tileData*/) const { return IsReachConditions(Kind::ClickWorldMap); }

bool NewFteData::IsReachConditions(const NuvexMenu& /*menu*/) const { return IsReachConditions(Kind::OpenMenu); }

bool NewFteData::IsReachConditions(const Views::Common::VistaMenuPane& /*pane*/) const {
  return IsReachConditions(Kind::OpenVistaMenu);
}

bool NewFteData::IsReachConditions(int /*prevFteId*/) const { return IsReachConditions(Kind::PrevFteId); }

bool NewFteData::IsEqualCondition(const std::string& menuName) const {
  if (!openConditions) return false;
  return std::ranges::any_of(openConditions->AndConditions(), [&](const auto& condition) {
    // The cast of a null entry gives null, so such an entry matches no name.
    const auto* menu = dynamic_cast<const NewFteConditionMenu*>(condition.get());
    return menu && menu->menuName == menuName;
  });
}

bool NewFteData::IsEqualCondition(const NuvexMenu& menu) const { return IsEqualCondition(menu.GetMenuName()); }

bool NewFteData::IsEqualCondition(const Views::Common::VistaMenuPane& pane) const {
  return IsEqualCondition(pane.MenuName);
}

}  // namespace vellgard
