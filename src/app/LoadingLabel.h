// The turning wheel that shows that something is being waited for.
#pragma once

#include <vector>

#include "ui/widgets/UIObject.h"

namespace vellgard {

class LoadingLabel : public UIObject {
  VG_CLASS(LoadingLabel, UIObject)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;

 private:
  std::vector<Picture> imgs;
  std::size_t aniIdx = 0;
  float frameTimeCtrl = 0;
};

}  // namespace vellgard
