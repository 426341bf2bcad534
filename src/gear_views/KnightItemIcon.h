// The square icon of one arm in a knight's rows and cards: its plate, picture, stars, legendary frame, strengthen
// level, a mark when a knight wears it, and its six jewel sockets; or an empty slot's picture.
#pragma once

#include <vector>

#include "gear/Arm.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/LabelWithColor.h"

namespace vellgard {

class JewelIconSchemeList;
class LegendaryLevel;
class StarLevel;

/// The jewel screens' colour schemes of jewel icons, as the gear widgets draw them.
/// The shared colours of the jewel icons, to be given to each `LabelWithColor::UseSchemes`.
engine::templates::Held JewelIconSchemes();
/// A socket as a small icon: a jewel in its colours, or the empty or the locked look.
void ShowJewelSocket(LabelWithColor& gem, int value);
/// Each socket label shows its value; a socket of which no value is known reads as locked.
void ShowJewelSockets(const std::vector<Ref<LabelWithColor>>& gems, const std::vector<int>& values);

class KnightItemIcon : public UIObject {
  VG_CLASS(KnightItemIcon, UIObject)

 public:
  static constexpr int MAX_JEWEL_NUM = 6;

  void Init() override;
  void Draw() override;
  void Update() override;
  void OnClear() override;
  void OnPopOver() override;

  const Shared<Arm>& Data() const { return data; }
  void Data(const Shared<Arm>& arm);
  void NullItemIconData();
  void SetNullItemIcon(const std::string& imageName);
  void SetItemIconSpt(const Shared<Arm>& arm);
  void SetOnClickDelegate(ClickAction action);
  void SetWarReport(bool report) { isWarReport = report; }
  void isNewArm(bool isNew);
  void Hilighten();
  void Darken();
  void SetJewel(int armID);
  const std::vector<int>& JewelList() const { return jewelList; }

  Ref<Button> itemBackgroundBtn;
  Ref<Label> itemIcon, enhanceLevel, enhanceLvIcon, itemIsInKnight, lblGemBack, lblGemBack2;
  Ref<StarLevel> star;
  std::vector<Ref<LabelWithColor>> lblGem;
  Ref<FlashLabel> hilight;

 private:
  void releaseFrame();

  Ref<LegendaryLevel> legendaryFrame;
  std::vector<int> jewelList;
  bool isWarReport = false;
  Shared<Arm> data;
};

}  // namespace vellgard
