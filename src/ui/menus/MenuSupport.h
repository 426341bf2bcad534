// Small services that the menu stack, the page stacks and the dialogs share.
#pragma once

namespace vellgard::menus {

void playOpenSound();
/// Puts the keyboard away and finishes the text field that was being typed in.
void endTextInput();
/// Closes the world map's tile pop-up, if the game has one.
void hideTilePopup();

}  // namespace vellgard::menus
