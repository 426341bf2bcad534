// Small services that the menu stack, the page stacks and the dialogs share.
#pragma once

namespace vellgard::menus {

void playOpenSound();
/// Puts the keyboard away and finishes the text field that was being typed in.
void endTextInput();
/// Closes the world map's tile pop-up, if the game has one.
void hideTilePopup();
/// The height of a frame, from its top, that ends a little under what it holds, which ends `contentEnd` below that
/// top: never taller than `laidHeight`, the height it was laid out with and keeps room for buttons in.
float heightUnderContent(float contentEnd, float laidHeight);

}  // namespace vellgard::menus
