// Between design units and pixels, and fitting text into a width.
#include <glm/gtc/matrix_transform.hpp>

#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "core/Text.h"
#include "core/Util.h"
#include "engine/device/Device.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"

namespace vellgard {
namespace {

using engine::Gui;
using engine::Mat4;
using engine::Rect;
using engine::Screen;
using engine::Vec2;
using engine::Vec3;

// Subtracted from y in ToAbsoluteRect on the models listed below; other devices use 0 there.
constexpr float kNotchOffset = 74;
// A model missing from this list counts as having no notch, so a new device needs its own entry
// here.
constexpr std::string_view kNotchedModels[] = {
    "iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,6", "iPhone12,1", "iPhone12,3", "iPhone12,5",
    "iPhone13,1", "iPhone13,2", "iPhone13,3", "iPhone13,4", "iPhone14,2", "iPhone14,3", "iPhone14,4", "iPhone14,5",
    "iPhone14,7", "iPhone14,8", "iPhone15,2", "iPhone15,3", "iPhone15,4", "iPhone15,5", "iPhone16,1", "iPhone16,2"};

// Pixels per unit on each axis. A 1280x1920 screen shown as 640x960 units gives the factors 2 and
// 2; z keeps its scale.
Mat4 scaleToScreen(float width, float height) {
  return glm::scale(Mat4(1), Vec3(Screen::size() / Vec2(width, height), 1));
}

}  // namespace

// The two axes are scaled independently, so content is stretched when the aspect ratios differ:
// 640x960 units on a 1280x2400 screen give 2 across and 2.5 down.
void Global::setGUIMatrix(float width, float height) { Gui::setStretchedMatrix(Screen::size() / Vec2(width, height)); }

// Halved art needs both sides within the design size; one longer side is enough to turn it off.
void Global::fitToScreen() {
  engine::Texture::setHalvingArt(Screen::size().x <= kDesignWidth && Screen::size().y <= kDesignHeight);
  Gui::setDesignScreen({kDesignWidth, kDesignHeight});
}

Mat4 Global::getGUIMatrix() { return scaleToScreen(kDesignWidth, kDesignHeight); }

// The identity case leaves the Gui transform untouched. A scale that differs from 1 only in z
// still passes the test, but z is then dropped.
void Global::MultiplyRotateScaleMatrix(const Rect& rect, float angle, Vec3 scale) {
  if (angle != 0 || scale != Vec3(1)) Gui::transformAround(rect.center(), angle, Vec2(scale));
}

float Global::GetDeviceLayout() { return Screen::size().y / Screen::size().x; }

// The factors come from the native bridge's screen size, not from Screen::size(), so the result is
// in the bridge's units and shouldn't be mixed with rects scaled by the GUI matrix.
Rect Global::LoomSizeToReal(const Rect& rect) {
  NativeCaller& bridge = NativeCaller::getInstance();
  const Vec2 scale(bridge.GetMainScreenWidth() / kDesignWidth, bridge.GetMainScreenHeight() / kDesignHeight);
  return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
}

Rect Global::ToAbsoluteRect(const Rect& rect) {
  return rect.moved(Gui::groupOrigin() - Vec2(0, isIphoneX() ? kNotchOffset : 0));
}

// A centre of (100, 50) with size 40x20 gives the corner (80, 40) and the same size.
Rect Global::CalculateLeftTopFromCenter(float centerX, float centerY, float width, float height) {
  return {centerX - width / 2, centerY - height / 2, width, height};
}

// Here x and y of the input hold the centre, so passing a rect that already starts at its corner
// would shift it by half its size.
Rect Global::CalculateLeftTopFromCenter(const Rect& centered) { return centered.moved(-centered.size() / 2.0f); }

Vec2 Global::CalculateCenterFromLeftTop(const Rect& rect) { return rect.center(); }

bool Global::isIphoneX() {
  if (!engine::device::isIOS()) return false;
  const std::string& model = Datas::Instance().getDeviceInfo().model;
  return std::ranges::any_of(kNotchedModels, [&](std::string_view id) { return Text::contains(model, id); });
}

// The argument is ignored. Android gets 80; elsewhere screens up to the design width get 86 and
// wider ones 49.
float Global::CalculateKeyboardSpeed(float /*maxStep*/) {
  if (engine::device::isAndroid()) return 80;
  return Screen::size().x <= kDesignWidth ? 86 : 49;
}

// With x as the first argument of atan2, the angle is measured from the y axis towards x: (0, 1)
// gives 0 degrees and (1, 0) gives 90.
float Global::angleTan(float x, float y) {
  engine::log::info("angleTan x={} y={}", x, y);
  return glm::degrees(std::atan2(x, y));
}

std::string Global::GetiPhoneDocumentsPath() {
  if (engine::device::isAndroid()) return engine::device::dataFolder();
  std::string root = Datas::Instance().GetApplicationDataPath();
  // Keeps the joined path from holding a double slash.
  if (root.ends_with('/')) root.pop_back();
  return root + "/Documents";
}

// Flips the vertical axis as well as scaling: a point at y 0 comes out at kDesignHeight.
Vec2 UtilityTools::TransCoordFromScrren(Vec2 point) {
  const Vec2 fraction = point / Screen::size();
  return {fraction.x * Global::kDesignWidth, (1 - fraction.y) * Global::kDesignHeight};
}

float _Global::GUICalcWidth(const engine::Style& style, std::string_view text) {
  return style.widthOf(std::string(text));
}

std::string _Global::GUIClipToWidth(const engine::Style& style, std::string_view text, float width) {
  if (width <= 0) return "";
  if (GUICalcWidth(style, text) <= width) return std::string(text);
  std::vector<std::size_t> cuts;  // Where each character starts.
  for (std::size_t at = 0; at < text.size(); ++at)
    if ((text[at] & 0xC0) != 0x80) cuts.push_back(at);
  // The binary search relies on a longer prefix being no narrower than a shorter one, and measures
  // only a few prefixes of a long text.
  const auto tooWide = std::ranges::partition_point(
      cuts, [&](std::size_t cut) { return GUICalcWidth(style, text.substr(0, cut)) <= width; });
  // The cut before the first one that is too wide is the longest fit. With four letters of 10 each
  // and a width of 25, the prefixes measure 0, 10, 20 and 30, so two letters stay.
  return std::string(text.substr(0, tooWide == cuts.begin() ? 0 : *std::prev(tooWide)));
}

}  // namespace vellgard
