// Sparks for the retained toolkit: small pictures born on the widget, that drift, turn and fade, in pane units, y up.
// They are left where they were born when the widget moves, so a widget that travels draws a trail.
#pragma once

#include <random>

#include "engine/panes/PaneWidget.h"
#include "engine/render/Paint.h"

namespace engine {

/// A `Vec2` setting is a range, from which each spark draws its own value.
class PaneSparks : public PaneWidget {
  VG_CLASS(PaneSparks, PaneWidget)
  PaneSparks() { size = {0, 0}; }

  Picture picture;
  Effect effect = Effect::Additive;
  float rate = 0;      ///< Sparks a second.
  int burst = 20;      ///< Sparks at once, at every start.
  float duration = 0;  ///< Of the emission, in seconds; 0 goes on for ever, if there is a rate.
  int maxSparks = 200;
  bool playOnEnable = true;
  /// Sparks are born anywhere within the widget's rectangle.
  Vec2 direction{0, 1};
  float spread = 1;  ///< From 0, all one way, to 1, any way.
  Vec2 gravity{0};
  float drag = 0;  ///< The share of its speed that a spark loses in a second.
  Vec2 lifetime{0.6f, 1}, speed{40, 120}, sparkSize{10, 24};
  Vec2 spin{0};      ///< Degrees a second.
  float growth = 1;  ///< The size at death, as a multiple of that at birth.
  /// Passed through evenly in the course of a life; `tint` multiplies them.
  std::vector<Color> colors{Color::white(), Color::white().withAlpha(0)};

  void play();
  /// Those alive live on.
  void stop() { emitting_ = false; }
  void clear() { sparks_.clear(); }
  bool isPlaying() const { return emitting_ || !sparks_.empty(); }
  std::size_t sparkCount() const { return sparks_.size(); }

  /// Around every living spark, so that the camera paints them wherever they drifted.
  Extent extent() const override;
  void paint(const Rect& rect) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Spark {
    Vec2 position, velocity;  ///< In the parent's space.
    float age, lifetime, size, angle, spin;
  };

  float draw(Vec2 range);
  void emit(int count);
  Color colorAt(float life) const;
  Vec2 origin() const;

  std::vector<Spark> sparks_;
  std::minstd_rand random_;
  float elapsed_ = 0, owed_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
