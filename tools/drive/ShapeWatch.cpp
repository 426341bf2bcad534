// The widgets that a journey wants in their own shape in every frame drawn, a frame that flashes one stretched
// included: on a tall screen, the first frame of a screen or of a tab is drawn as the ones after it are.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/drive/Sight.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// As the step that checks them once: a hundredth either way is the same shape.
constexpr float kStretchedBeyond = 0.01f;

class ShapeWatches : public Extension {
 public:
  static inline std::vector<std::string> paths;

  // The frame before has been drawn: how it drew each widget.
  void beforeFrame(Driver& driver) override {
    for (const std::string& path : paths) {
      const std::vector<float> seen = widgetStretches(path);
      const auto worst = std::ranges::max_element(seen, {}, [](float s) { return std::abs(s - 1); });
      if (worst != seen.end() && std::abs(*worst - 1) > kStretchedBeyond)
        driver.report(fmt::format("{} stands {:.2f} times as tall as laid out in a frame drawn", path, *worst));
    }
  }
  void shutDown() override { paths.clear(); }
};
VG_EXTENSION(ShapeWatches);

}  // namespace

void watchShapeOf(std::string path) { ShapeWatches::paths.push_back(std::move(path)); }

}  // namespace drive
