// What must hold for a feature tutorial to open: a list of conditions, each of one kind, that look at the screen
// and the player when they are asked.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class ToolBar;
class NuvexMenu;
class MineData;

class NewFteCondition {
 public:
  virtual ~NewFteCondition() = default;
  virtual bool IsMeetCondition() { return false; }
  void ParseJson(const Hash& /*data*/) {}
  bool IsReached();

  std::vector<std::shared_ptr<NewFteCondition>> andConditions, orConditions;
};

class NewFteConditionPrevFteId : public NewFteCondition {
 public:
  explicit NewFteConditionPrevFteId(const Hash& data);
  bool IsMeetCondition() override;
  int prevFteId = 0;
};

class NewFteConditionBuilding : public NewFteCondition {
 public:
  explicit NewFteConditionBuilding(const Hash& data);
  bool IsMeetCondition() override;
  int buildingId = 0, buildingLevel = 0, buildingCnt = 0;
};

class NewFteConditionMenu : public NewFteCondition {
 public:
  explicit NewFteConditionMenu(const Hash& data);
  bool IsMeetCondition() override;
  std::string menuName;
};

class NewFteConditionVistaMenu : public NewFteCondition {
 public:
  explicit NewFteConditionVistaMenu(const Hash& data);
  bool IsMeetCondition() override;
  std::string menuName;
};

class NewFteConditionTabIndex : public NewFteCondition {
 public:
  explicit NewFteConditionTabIndex(const Hash& data);
  bool IsMeetCondition() override;
  std::string jsonValue;
  Ref<ToolBar> toolbar;
  int tabIndex = 0;
};

class NewFteConditionClickWorldMap : public NewFteCondition {
 public:
  explicit NewFteConditionClickWorldMap(const Hash& data);
  bool IsMeetCondition() override;
  std::string jsonValue;
  Shared<MineData> mineData;  ///< The mine that the tile pop-up showed at the last test.
};

class NewFteConditionClickCity : public NewFteCondition {
 public:
  explicit NewFteConditionClickCity(const Hash& data);
  bool IsMeetCondition() override;
  int citySequence = 0;
};

/// A knight of a list on screen is in the city, where his screens take touches: the value is the member path of his
/// row, such as "GeneralMenu.knights.arrayItem1", which a tutorial's steps trace too.
class NewFteConditionKnightAtHome : public NewFteCondition {
 public:
  explicit NewFteConditionKnightAtHome(const Hash& data);
  bool IsMeetCondition() override;
  std::string jsonValue;
};

/// The knight of a list's row on screen may learn a skill, and into his first slot, so that a tutorial that has him
/// learn it there neither leads the player to raise a skill that he holds already nor points at a skill that he
/// cannot learn; the value names the member path of his row ("Knight", as for `NewFteConditionKnightAtHome`) and the
/// skill ("Skill"). It no longer narrows once its tutorial runs.
class NewFteConditionKnightCanLearn : public NewFteCondition {
 public:
  explicit NewFteConditionKnightCanLearn(const Hash& data);
  bool IsMeetCondition() override;
  std::string knightRow;
  int skillType;
};

/// Always met; no key makes one.
class NewFteConditionPlayer : public NewFteCondition {
 public:
  bool IsMeetCondition() override { return true; }
  int playerLevel = 0, vipLevel = 0, holdGems = 0, holdMoeny = 0;
};

class NewFteConditions {
 public:
  static std::shared_ptr<NewFteConditions> BuildFromJson(const std::string& text);
  static std::shared_ptr<NewFteConditions> BuildFromJson(const Hash& data);
  void ParseJson(const Hash& data);

  /// An entry is empty where the list named a kind that no factory knows.
  const std::vector<std::shared_ptr<NewFteCondition>>& AndConditions() const { return andConditions; }
  const std::vector<std::shared_ptr<NewFteCondition>>& OrConditions() const { return orConditions; }

 private:
  std::vector<std::shared_ptr<NewFteCondition>> andConditions, orConditions;
};

class IConditionBaseFactory {
 public:
  virtual ~IConditionBaseFactory() = default;
  virtual std::shared_ptr<NewFteCondition> CreateCondition(const Hash& data) = 0;
};

/// The kinds of condition by the key that names them in the data files.
class NewFteCondtFactoryMgr {
 public:
  static NewFteCondtFactoryMgr& Instance();
  void Init() { RegisterAllFactories(); }
  void Free() { UnregisterAllFactories(); }
  void RegisterAllFactories();
  void UnregisterAllFactories() { conditionFactoryMap.clear(); }
  /// A key that is registered already keeps its first factory.
  void RegisterFactory(const std::string& type, std::shared_ptr<IConditionBaseFactory> factory);
  /// The first registered key that the member's key contains chooses the kind; none contained gives no condition.
  std::shared_ptr<NewFteCondition> CreateCondition(const std::string& key, const Hash& value);

 private:
  std::vector<std::pair<std::string, std::shared_ptr<IConditionBaseFactory>>> conditionFactoryMap;
  static inline std::unique_ptr<NewFteCondtFactoryMgr> instance;
};

}  // namespace vellgard
