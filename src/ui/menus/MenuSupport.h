// Small services that the menu stack, the page stacks and the dialogs share.
#pragma once

namespace vellgard {
class ScrollList;
}

namespace vellgard::menus {

void playOpenSound();
/// Puts the keyboard away and finishes the text field that was being typed in.
void endTextInput();
/// Closes the world map's tile pop-up, if the game has one.
void hideTilePopup();
/// The height of a frame, from its top, that ends a little under what it holds, which ends `contentEnd` below that
/// top: never taller than `laidHeight`, the height it was laid out with and keeps room for buttons in.
float heightUnderContent(float contentEnd, float laidHeight);
/// Shortens an upright `list`, laid out `laidHeight` tall, to its `rows` when they do not fill it, keeping room for one
/// at least; returns how much shorter it is, for the frame drawn about it and what stands below to follow.
float shortenToRows(ScrollList& list, float laidHeight, int rows);

}  // namespace vellgard::menus
