// The card that tells all about one arm: its picture, name, stars and values, the hero it favours, the level it asks
// for, its suit, its six jewel sockets and its skills; arrows that compare it with what the chosen knight wears; and
// the buttons that wear it or lead to its level-up, strengthening, jewels and polish.
#pragma once

#include <array>
#include <vector>

#include "gear/Arm.h"
#include "gear/GearSysController.h"
#include "gear/GearTables.h"
#include "ui/menus/TipBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/LabelWithColor.h"

namespace vellgard {

class GearSkillItem;
class LegendaryLevel;
class ScrollView;
class StarLevel;

class GearInformationTip : public TipBar, public IEventHandler {
  VG_CLASS(GearInformationTip, TipBar)

 public:
  enum class VisitSourceType { BlackSmith = 0, GeneralHouse = 1, Mount = 2, Mail = 3 };
  static constexpr int MAX_JEWEL_NUM = 6;
  /// The unique id of the arm that the last filled tip shows; -1 while none shows one.
  static inline int EquipID = -1;
  /// The place of the equipment row last laid out in a list.
  static inline int indexInList = 0;

  void Init() override;
  void Update() override;
  void Draw() override;
  void OnClear() override;
  void OnPopOver() override { DestroyResource(); }
  Rect CreateRect() const override { return baseRect; }
  void HandleItemAction(const std::string&, const Value&) override {}

  const Shared<Arm>& TheArm() const { return arm; }
  void TheArm(const Shared<Arm>& value);
  void CompareRequire(bool value) { isCompareRequire = value; }
  bool IsShowCompare() const { return isShowCompare; }
  void SetIsShowCompare(bool show);
  void OnArmChanged();
  void SetJewel(int armId);
  void SetText(const Shared<Arm>& shown);
  void SetScrollData(const Shared<Arm>& shown);
  void SetArmCompare();
  void DrawMask(float rate);
  void DestroyResource();
  void PreArmChanged(const Shared<Arm>& next);
  /// The action buttons: each asks the feature's gate first, and a locked feature says what it needs.
  void GotoUpgrade(const Value& = {});
  void GotoEnhance(const Value& = {});
  void GotoEnbed(const Value& = {});
  void GotoPolish(const Value& = {});
  void OnGotoBtn(int dest);
  static void FailFunc(const GearSysController::Conditions& conditions);
  /// Whether the wear button is drawn in its blue, usable look.
  bool WearEnabled() const { return wearEnabled; }
  /// A card shrinking away has been answered: its buttons take no more taps.
  void SetClosing(bool value) { closing = value; }
  bool Closing() const { return closing; }

  ClickAction CloseFinish, PutOnGear;
  VisitSourceType visitSource = VisitSourceType::GeneralHouse;
  Rect baseRect{20, 110, 600, 760};

  Ref<Label> frameLabel, titleBg, descBg, decorateWingLeft, decorateWingRight, back, mask;
  Ref<Label> image, armname, enhanceLevel, enhanceLvIcon, require, description, hero, heroText;
  Ref<StarLevel> star;
  Ref<Label> attack, life, trooplimit, deAttack, deLife;
  Ref<Label> attackText, lifeText, trooplimitText, deAttackText, deLifeText;
  std::vector<Ref<Label>> armDirections;
  Ref<ScrollView> scrollView;
  Ref<Label> scrollBg;
  Ref<GearSkillItem> skillItem;
  /// Stands in the skill list of an arm that has no skills, in place of a bare panel.
  Ref<Label> noSkills;
  Ref<Label> t1Icon, t2Icon, bgLine, t1Name, t1Statues, t1Des, t2Name, t2Statues, t2Des;
  std::vector<Ref<Label>> lblJewlInfoBack, lblJewlBack, lblJewlEffectIcon, lblJewlEffect;
  std::vector<Ref<LabelWithColor>> lblJewl;
  Ref<Button> closeBtn, btnWear, btnUpgrade, btnEnhance, btnEnbed, btnPolish;

 private:
  void setSuit(const Shared<Arm>& shown, const std::string& knightName, const std::string& heroKey);
  void layout(bool suit);
  void centreButtonRow();
  void gate(Ref<Button>& button, bool open);
  std::vector<Ref<Label>> suitWidgets() const;

  Shared<Arm> arm;
  std::vector<int> jewelList;
  std::shared_ptr<const SuitGDS::ItemSuitGDS> suitGds;
  Color rareColor = Color::white();
  std::string heroName;
  bool isShowCompare = true, isCompareRequire = false, wearEnabled = false, closing = false;
  std::vector<Ref<UIObject>> created;
  Ref<LegendaryLevel> legendaryFrame;
};

}  // namespace vellgard
