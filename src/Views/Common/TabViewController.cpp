/*
 * Switches between content panes as tabs are chosen. A button keeps only its own looks and tells
 * its clickAction subscribers about a tap; the controller subscribes once for each pair and
 * remembers the current tab and pane, so a tap runs from OnClick through ForceClick to select.
 * Pairs have to be added before a default tab is shown, because a click without subscribers
 * selects nothing.
 */
#include "Views/Common/TabViewController.h"

#include "ui/widgets/FontMgr.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(TabViewBtnCtrl) {
  VG_FIELDS(selectedSprite, isTopLevTab, label, useSelfTxtColor, normalColor, selectedColor);
  VG_MESSAGES(OnClick);
}
VG_DESCRIBE(TabViewController) { VG_FIELDS(tabButtons, contentPanes, defaultTabIndex); }

void TabViewBtnCtrl::OnFieldsSet() {
  if (!label) label = node().getInTree<PaneLabel>();
  if (const auto* image = node().get<PaneImage>()) mNormalSprite = image->picture;
  if (auto* widget = node().get<PaneWidget>()) widget->touchable = true;
  if (!useSelfTxtColor) {
    // A tab drawn on paper takes the theme's ink where the light blue of the tab colours would not read.
    const auto colour = [this](FontColor type) {
      return label ? FontMgr::GetColorFor(label->style, type) : FontMgr::GetColorByType(type);
    };
    normalColor = colour(isTopLevTab ? FontColor::OneLvTabNormal : FontColor::TwoLvTabNormal);
    selectedColor = colour(isTopLevTab ? FontColor::OneLvTabDown : FontColor::TwoLvTabDown);
  }
  // Comes last because it applies the picture and colours gathered above.
  SetIsSelect(false);
}

void TabViewBtnCtrl::SetIsSelect(bool selected) {
  mIsSelect = selected;
  if (auto* button = node().get<PaneButton>()) button->on = selected;
  if (auto* image = node().get<PaneImage>(); image && selectedSprite)
    image->picture = selected ? selectedSprite : mNormalSprite;
  if (label) label->setTextColor(selected ? selectedColor : normalColor);
}

void TabViewBtnCtrl::OnClick() {
  if (!mIsSelect) ForceClick();
}

void TabViewBtnCtrl::ForceClick() {
  // Loops over a copy, so a subscriber may add to clickAction without invalidating the loop.
  for (const auto& subscriber : std::vector(clickAction)) subscriber(*this);
}

void TabViewBtnCtrl::SetBgSize(int width, int height) {
  if (auto* widget = node().get<PaneWidget>()) widget->size = {width, height};
}

void TabViewBtnCtrl::SetLabelTxt(std::string content) {
  if (label) label->text = std::move(content);
}

void TabViewController::OnCreate() {
  // Extra buttons or panes stay unpaired: with three buttons and two panes, pairs is 2 and a
  // default index of 2 shows nothing.
  const int pairs = int(std::min(tabButtons.size(), contentPanes.size()));
  for (int i = 0; i < pairs; ++i) AddTabPair(tabButtons[i], contentPanes[i]);
  if (defaultTabIndex >= 0 && defaultTabIndex < pairs) ShowTab(*tabButtons[defaultTabIndex]);
}

void TabViewController::AddTabPair(TabViewBtnCtrl* tabBtn, VistaPaneBase* contentPane) {
  if (!tabBtn || !contentPane) return;
  contentPane->node().setActive(false);
  tabBtn->clickAction.push_back(guard([this, pane = Ref(contentPane)](TabViewBtnCtrl& tab) { select(tab, pane); }));
}

void TabViewController::select(TabViewBtnCtrl& tab, const Ref<VistaPaneBase>& pane) {
  // Old before new, for tab and pane alike: when ForceClick repeats the current tab, it still ends
  // up selected and shown.
  if (selectedTab_) selectedTab_->SetIsSelect(false);
  selectedTab_ = tab;
  tab.SetIsSelect(true);
  if (mCurShowPane) mCurShowPane->Hide();
  pane->Show();
  mCurShowPane = pane;
}

}  // namespace vellgard::Views::Common
