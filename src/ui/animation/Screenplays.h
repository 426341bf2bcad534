// The concrete curves: arcs, trembles, flashes and eases.
#pragma once

#include "ui/animation/IScreenplay.h"

namespace vellgard {

/// Accelerates until the value reaches 1.
class ArcInScreenplay : public IScreenplay {
 protected:
  void UpdateAcc() override { settleAtOne(); }
  void UpdateFinish() override;
};

/// Like the arc in, but a motion that comes to rest short of 1 picks up speed again.
class ArcOutScreenplay : public IScreenplay {
 protected:
  void UpdateAcc() override;
  void UpdateFinish() override;
};

/// Jumps to either side of zero by a shrinking random amount, until it is given the value "stop".
class ArcTrembleScreenplay : public IScreenplay {
 public:
  void SetValue(const std::string& name, engine::Value value) override;

 protected:
  void UpdateStart() override;
  void UpdateAcc() override;

 private:
  bool mIsStop = false;
  int mMax = 0;  ///< Amplitude, in ten-thousandths.
};

/// Draws back a little, then shoots to 1.
class DisappearScreenplay : public ArcInScreenplay {
 protected:
  void UpdateStart() override;
};

/// Rushes to 1.
class EnterScreenplay : public ArcInScreenplay {
 protected:
  void UpdateStart() override;
};

/// Runs until its owner stops it.
class LastingScreenplay : public IScreenplay {
 protected:
  void UpdateStart() override;
  void UpdateAcc() override {}
  void UpdateFinish() override;
};

/// Falls with a strength given as the value "a".
class LeverScreenplay : public IScreenplay {
 public:
  void SetValue(const std::string& name, engine::Value value) override;

 protected:
  void UpdateStart() override;
  void UpdateDes() override;

 private:
  double mA = 0;
  double mT = 0;
  double mV = 0;
};

/// The value is the sine of a growing phase.
class ISinScreenplay : public IScreenplay {
 protected:
  void UpdateData() override;
};

/// Five sixths of a sine wave.
class FlashScreenplay : public ISinScreenplay {
 public:
  void Begin(float s, float v, float a) override;

 protected:
  void UpdateAcc() override;
  void UpdateFinish() override;

 private:
  float originV = 0;
};

/// A sine that is a little too tall and cut off, so that it really reaches 1.
class SmoothScreenplay : public IScreenplay {
 protected:
  void UpdateData() override;
};

/// A sine ease that ends at its first turning point.
class TweenScaleScreenplay : public SmoothScreenplay {
 protected:
  void UpdateStart() override;
  void UpdateAcc() override;
  void UpdateFinish() override;

 private:
  float lastValueS = 0;
};

}  // namespace vellgard
