// A small card of one arm that other screens embed: picture, name with a count, stars, strengthen level, values, the
// hero it favours, the level it asks for and its first four jewel sockets. Tapping the picture previews the arm.
#pragma once

#include <vector>

#include "gear/Arm.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/LabelWithColor.h"

namespace vellgard {

class LegendaryLevel;
class StarLevel;

class GearInfoPanel : public UIObject {
  VG_CLASS(GearInfoPanel, UIObject)

 public:
  static constexpr int MAX_JEWEL_NUM = 4;

  void Init() override;
  void Draw() override;
  void Update() override {}
  void OnPopOver() override { DestroyResource(); }
  virtual void DestroyResource();
  virtual void DrawItem();

  void SetArm(const Shared<Arm>& value, int shownCount = 1);
  void SetText(const Shared<Arm>& shown);
  void SetJewel(int armId);
  void SetShowBg(bool shown);
  void SetNameColor(Color color);
  void OnArmChanged();
  const Shared<Arm>& TheArm() const { return arm; }
  const std::vector<int>& JewelList() const { return jewelList; }

  Ref<Label> descBg, titleBg, image, texLabel, armname, require, enhanceLevel, enhanceLvIcon;
  Ref<Button> btnClickImage;
  Ref<StarLevel> star;
  Ref<Label> attack, attackText, life, lifeText, trooplimit, trooplimitText, labelHero, labelHeroText, lblGemBack;
  std::vector<Ref<LabelWithColor>> lblGem;
  InterfaceRef<IEventHandler> handlerDelegate;
  bool enableOpenPreview = true;

 protected:
  Shared<Arm> arm;
  int count = 1;

 private:
  std::vector<int> jewelList;
  Color rareColor = Color::white();
  Ref<LegendaryLevel> legendaryFrame;
};

}  // namespace vellgard
