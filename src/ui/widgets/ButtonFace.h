// The faces that code swaps onto buttons of either family, and the press that both track.
#pragma once

#include "ui/widgets/StyledText.h"

namespace vellgard {

struct ButtonFace {
  std::string_view normal, down;
  /// The theme's style whose text colours suit the face.
  std::string_view lettering;

  void applyTo(Style& style) const;
};

namespace faces {
inline constexpr ButtonFace blue{"Textures/UI/button/button_60_blue_normal", "Textures/UI/button/button_60_blue_down",
                                 "secondary"};
inline constexpr ButtonFace blueExt{"Textures/UI/button/claim_normal", "Textures/UI/button/claim_down", "secondary"};
inline constexpr ButtonFace blueNew{"Textures/UI/button/button_blue", "Textures/UI/button/button_blue", "secondary"};
inline constexpr ButtonFace red{"Textures/UI/button/button_60_red_normal", "Textures/UI/button/button_60_red_down",
                                "danger"};
inline constexpr ButtonFace green{"Textures/UI/button/button_60_green_normal",
                                  "Textures/UI/button/button_60_green_down", "primary"};
inline constexpr ButtonFace orange{"Textures/UI/button/button_60_Orange_normal",
                                   "Textures/UI/button/button_60_Orange_down", "orange"};
inline constexpr ButtonFace grey{"Textures/UI/button/button_60_grey_normal", "Textures/UI/button/button_60_grey_normal",
                                 "disabled"};
inline constexpr ButtonFace greyExt{"Textures/UI/button/claim_grey", "Textures/UI/button/claim_grey", "disabled"};
inline constexpr ButtonFace greyNew{"Textures/UI/button/button_gray", "Textures/UI/button/button_gray", "disabled"};
inline constexpr ButtonFace noEdgeBlue{"Textures/UI/gear/button_simple_blue_normal",
                                       "Textures/UI/gear/button_simple_blue_down", "secondary"};
inline constexpr ButtonFace noEdgeGreen{"Textures/UI/gear/button_simple_green_normal",
                                        "Textures/UI/gear/button_simple_green_down", "primary"};
inline constexpr ButtonFace noEdgeGrey{"Textures/UI/gear/button_simple_gray_normal",
                                       "Textures/UI/gear/button_simple_gray_down", "disabled"};
}  // namespace faces

/// Paints a button or takes its input, as the GUI event asks; keeps `isDown`, and is true for a click. A disabled
/// button wears its style's disabled look and takes no touch. Buttons given a `holder` that are drawn side by side in
/// one frame, as a bar of it, read at one size.
bool runButton(Gui::Id id, const Rect& rect, const StyledText& look, bool& isDown, bool disabled = false,
               const void* holder = nullptr);
void playTapSound();

}  // namespace vellgard
