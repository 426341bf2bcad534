// The castle's tab of skins, with a list for the castle's and one for those of its marches.
#pragma once

#include "city/CityCastle.h"
#include "march/MarchSkinDataManager.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

class Label;
class ToolBar;

/// A list of skins; the template's row decides of which kind.
class CitySkinView : public ScrollList {
  VG_CLASS(CitySkinView, ScrollList)

  /// An empty list leaves the view as it was.
  template <class Skins>
  void SetListData(const Skins& skins) {
    if (!skins.empty()) SetData(skins);
  }
};

using MarchSkinView = CitySkinView;

class SkinContent : public UIObject {
  VG_CLASS(SkinContent, UIObject)

  void Init() override;
  void Update() override { shownView().Update(); }
  void Draw() override;

  void setSkinContentTabIndex(int index);
  /// Fetches the castle's skins.
  void setData();
  void changeSkin(const CityCastle::Skins& skins) { citySkinView->SetListData(skins); }
  void changeMarchSkin(const MarchSkinDataManager::Skins& skins) { marchSkinView->SetListData(skins); }
  void Clear();

  /// The line that explains a kind of skin.
  static std::string hintFor(int kind);

 private:
  CitySkinView& shownView() const;

  Ref<ToolBar> skin_toolbar;
  Ref<Label> skinText;
  Ref<Button> btnHelp;
  Ref<CitySkinView> citySkinView;
  Ref<MarchSkinView> marchSkinView;
};

}  // namespace vellgard
