// Small animations that scene templates put on their nodes, and that the engine steps.
#pragma once

#include "core/Engine.h"

namespace vellgard {

/// A flip-book of the pictures "<imgName>1", "<imgName>2"... on the material of the node's renderer.
class Animation2D : public Component {
  VG_CLASS(Animation2D, Component)

  void Start() override { showFrame(); }
  void Update() override;
  void restart();
  bool isEnd() const { return isOver; }

  std::string imgName;
  int frameCnt = 8;
  /// Whether it runs to and fro rather than round.
  bool backward = true;
  /// One is spent at each turn; negative never ends.
  int loopCnt = -1;

 private:
  void advance();
  void showFrame();

  int curFrameIndex = 1;
  int delta = 1;
  float time = 0;
  bool isOver = false;
};

/// Spins its node.
class AniRotation : public Component {
  VG_CLASS(AniRotation, Component)

  void Update() override;

  float speed = 1;  ///< Degrees per second.

 private:
  float angle = 0;
};

/// Removes its node after two seconds.
class EffectLife : public Component {
  VG_CLASS(EffectLife, Component)

  void FixedUpdate() override;

 private:
  float timer = 0;
};

}  // namespace vellgard
