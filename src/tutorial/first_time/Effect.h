// How a tutorial step comes and goes, and the picture that slides across a story card.
#pragma once

#include "tutorial/first_time/StepVO.h"
#include "ui/widgets/UIElement.h"

namespace vellgard {

class Effect : public FTEBaseVO {
 public:
  static constexpr char WIPEX[] = "wipex", WIPEY[] = "wipey", FADEOUT[] = "fadeout", DEALY[] = "delay";

  /// Empty unless the node's "type" names a kind.
  static Shared<Effect> createEffect(const Hash& data);
  /// A fade without duration is at its end.
  void doEffect(float elapsed, float total) { apply(total == 0 ? 1 : std::clamp(elapsed / total, 0.f, 1.f)); }

  Ref<UIElement> target;

 protected:
  virtual void apply(float share) = 0;
  float between(std::string_view fromKey, std::string_view toKey, float share) const {
    return std::lerp(getFloat(fromKey), getFloat(toKey), share);
  }
};

/// A widget that is driven by time.
class EffectElement : public UIElement {
 public:
  void startEffect();
  void endEffect();
  void FixedUpdate() override;

 protected:
  virtual void doEffect(float share) = 0;

  float startTime = 0, totalTime = 0;

 private:
  float curTime = 0;
  bool running = false;
};

/// Slides along the bottom of the screen.
class EffectTexture2D : public EffectElement {
 public:
  void Init(const ElementVO& record);
  void Draw() override { Gui::picture(rect, texture); }

 private:
  void doEffect(float share) override { rect.x = std::lerp(fromX, toX, share); }

  float fromX = 0, toX = 0;
  Picture texture;
};

}  // namespace vellgard
