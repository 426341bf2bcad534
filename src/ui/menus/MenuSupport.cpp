/*
 * Small helpers that forward to the sound, text input and game singletons, and two that work out
 * how far a frame or list may shrink.
 */
#include "ui/menus/MenuSupport.h"

#include <algorithm>

#include "app/GameMain.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard::menus {

namespace {

/// How far a frame without buttons reaches below what it holds.
constexpr float kUnderContent = 30;

}  // namespace

void playOpenSound() { SoundMgr::instance().PlayEffect("modal_open"); }

void endTextInput() {
  InputText::closeActiveInput();
  InputBox::OutInputBox_OnPop();
}

void hideTilePopup() {
  if (GameMain::exists()) GameMain::instance().hideTileInfoPopup();
}

float heightUnderContent(float contentEnd, float laidHeight) {
  return std::min(laidHeight, contentEnd + kUnderContent);
}

float shortenToRows(ScrollList& list, float laidHeight, int rows) {
  // With a rowDist of 50 and laidHeight 400, three rows give a height of 150 and return 250; zero
  // rows count as one, and ten stay at 400 and return 0.
  list.rect.height = std::min(laidHeight, float(std::max(1, rows) * list.rowDist));
  return laidHeight - list.rect.height;
}

}  // namespace vellgard::menus
