// The gear help screen, which explains knights' gear, an arm's level-up or its strengthening in one long text; a list
// row with a skill and the troops it serves; and the medal of a skill level from 0 to 4.
#pragma once

#include <vector>

#include "gear/screens/ArmSkillTips.h"
#include "gear/screens/ArmSkillWidgets.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class GearSkillItem;
class SkillInformationItem;

class SkillInformationMenu : public NuvexMenu, public ITouchable {
  VG_CLASS(SkillInformationMenu, NuvexMenu)

 public:
  enum class MenuType { Knight = 0, Grade = 1, Strenthen = 2 };

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPop() override {}
  void OnPopOver() override;
  void DestroyResources() {}
  void Read() {}
  void SetTitle(const std::string& text);
  void menuLeftHandler();
  /// The help text of a kind, as it is shown.
  static std::string HelpText(MenuType type);
  MenuType GetMenuType() const { return menuType; }

  engine::Rect GetAbsoluteRect() override { return mAbsoluteRect; }
  std::string GetName() override { return {}; }
  int GetZOrder() override { return 1000; }
  bool IsVisible() override { return visible; }
  void SetTouchableActiveFunction(Activator activated) override { mActivated = std::move(activated); }

  Ref<Button> close;
  Ref<SkillInformationItem> item;
  Ref<GearSkillItem> itemNew;
  Ref<Label> attribute, benifit, type, description;

 protected:
  void DrawBackground() override;
  void DrawItem() override;

 private:
  void AutoLayout();

  MenuType menuType = MenuType::Knight;
  engine::Rect mAbsoluteRect{0, 0, 640, 960};
  Activator mActivated;
  std::function<void(SkillInformationMenu*)> receiverActivated;
};

/// One skill with each troop it serves and the value it raises.
class SkillInformationItem : public ListItem {
  VG_CLASS(SkillInformationItem, ListItem)

 public:
  void Init() override;
  void Draw() override;
  void OnPopOver() override;
  void SetRowData(const Value& data) override;
  void Skill(int id) { OnSkillChanged(id); }
  int Skill() const { return skill; }
  /// The name of what a skill raises, by the name of its picture.
  static std::string AttributeName(const std::string& iconSkill);

  Ref<ArmSkillLabel> skillLabel;
  std::vector<Ref<TargetLabel>> targetLabels;
  std::vector<Ref<Label>> labels;
  Ref<Label> line;

 private:
  void OnSkillChanged(int id);

  int skill = 0;
};

/// A medal for a level from 0 to 4.
class SkillLevel : public UIObject {
  VG_CLASS(SkillLevel, UIObject)

 public:
  void Init() override {}
  void Draw() override;
  void OnPopOver() override;
  int Level() const { return level; }
  void Level(int value);

  Ref<Label> back, num;

 private:
  int level = 0;
};

VG_ENUM(SkillInformationMenu::MenuType, Knight, Grade, Strenthen);

}  // namespace vellgard
