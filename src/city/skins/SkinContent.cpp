/*
 * Switches the castle's skin tab between two lists and keeps a coloured line of text in step with
 * the chosen one. Init has to run first, since it sets up both views and the toolbar's callback.
 * setData then fills both lists, while drawing and updating go through shownView, so the hidden
 * list keeps its rows but is neither drawn nor stepped.
 */
#include "city/skins/SkinContent.h"

#include "account/InGameHelpSetting.h"
#include "app/Datas.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

void openHelp() { openInGameHelp("other", "personalise", Datas::getArString("IngameHelp.skin_Title")); }

}  // namespace

VG_DESCRIBE(CitySkinView) {}

VG_DESCRIBE(SkinContent) { VG_FIELDS(skin_toolbar, skinText, btnHelp, citySkinView, marchSkinView); }

std::string SkinContent::hintFor(int kind) {
  return fmt::format("<color=#AA283E>{}</color>",
                     Datas::getArString(kind == MarchSkinKind ? "MarchSkin.Text1" : "CastleSkin.Text1"));
}

void SkinContent::Init() {
  citySkinView->Init();
  marchSkinView->Init();
  btnHelp->OnClick = openHelp;
  btnHelp->SetVisible(hasInGameHelp());
  skin_toolbar->indexChangedFunc = guard([this](int kind) { skinText->txt = hintFor(kind); });
}

void SkinContent::setSkinContentTabIndex(int index) {
  skin_toolbar->SelectTab(index);
  // Set here too, so the line is right whether or not SelectTab calls indexChangedFunc.
  skinText->txt = hintFor(index);
}

void SkinContent::setData() {
  // The march list is read at once; the castle's arrives through a callback.
  changeMarchSkin(MarchSkinDataManager::instance().GetMarchSkinItemDataList());
  CityCastle::instance().getCastleSkins(guard([this](const CityCastle::Skins& skins) { changeSkin(skins); }));
}

CitySkinView& SkinContent::shownView() const {
  return skin_toolbar->selectedIndex() == MarchSkinKind ? *marchSkinView : *citySkinView;
}

void SkinContent::Draw() {
  const WidgetGroup group(*this);
  drawAll(skin_toolbar, skinText, btnHelp, &shownView());
}

void SkinContent::Clear() {
  for (const auto& view : {citySkinView, marchSkinView}) {
    view->ClearData();
    view->Clear();
  }
}

}  // namespace vellgard
