// One feature tutorial as the list file gives it, with the steps of its own file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "tutorial/feature/NewFteRewards.h"
#include "tutorial/feature/NewFteStepData.h"

namespace vellgard {

class NewFteConditions;
class NuvexMenu;
class ToolBar;
namespace Views::Common {
class VistaMenuPane;
}

class NewFteData : public engine::Record {
 public:
  /// Where the list file and the steps files lie among the built-in texts.
  static constexpr const char* kFolder = "Data/Ftes/";

  /// Reads the tutorial's keys and loads its steps file. Throws on a steps file that does not parse.
  void ParseJson(const Hash& tutorial);
  void LoadStepDatasFromJson(const Hash& steps);
  const std::vector<Shared<NewFteStepData>>& StepDatas() const { return stepDatas; }

  /// Whether an open condition is of the kind (a key of the condition kinds).
  bool HasConditionType(std::string_view kind) const;
  /// Every open condition holds now. An empty list holds.
  bool IsCanOpened() const;
  /// The open conditions have one of the kind and all of them hold: the kind's event may start the tutorial.
  bool IsReachConditions(std::string_view kind) const;
  bool IsReachConditions(const ToolBar& toolbar) const;
  bool IsReachConditions(const Hash& tileData) const;
  bool IsReachConditions(const NuvexMenu& menu) const;
  bool IsReachConditions(const Views::Common::VistaMenuPane& pane) const;
  bool IsReachConditions(int prevFteId) const;
  /// An "OpenMenu" condition names the menu or the pane.
  bool IsEqualCondition(const NuvexMenu& menu) const;
  bool IsEqualCondition(const Views::Common::VistaMenuPane& pane) const;
  bool IsEqualCondition(const std::string& menuName) const;

  int id = -1;
  std::string type, name, updateMenu, description;
  bool isCanSkip = false;
  std::shared_ptr<NewFteConditions> openConditions, completeConditions;
  Shared<NewFteRewards> fakeItems;
  Shared<NewFteRewards> rewards;
  std::string stepsFileName;

 private:
  std::vector<Shared<NewFteStepData>> stepDatas;
};

}  // namespace vellgard
