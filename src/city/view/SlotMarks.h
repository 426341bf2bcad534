// The small signs that stand over a building slot.
#pragma once

#include "app/GameTimeUpdateController.h"
#include "core/Engine.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace vellgard::Map {

/// The shield with a building's level and prestige star.
class BuildingLevel : public Component {
  VG_CLASS(BuildingLevel, Component)

  void SetLevel(int newLevel, int newStars, int race);
  /// A lit shield says that an item has raised the building.
  void SetLight(bool on);

  void OnCreate() override { node().name = "level"; }

  Ref<engine::SpriteRenderer> h, l;  ///< The tens and the units.
  Ref<engine::SpriteRenderer> star, shield;

 private:
  void UpdateSprites();

  int level = 0, stars = 0, raceId = 1;
  bool highLight = false;
};

/// Counts down to a moment, and hides once that has passed.
class TimeCounter : public Component, public IGameTimeUpdate {
  VG_CLASS(TimeCounter, Component)

  void SetEndTime(std::int64_t endTime);
  void OnUpdateGameTime(std::int64_t gameTime) override;
  void OnEnable() override { GameTimeUpdateController::Instance().RegistUpdate(this); }
  void OnDisable() override;

 private:
  Ref<engine::TextRenderer> textMesh;
  std::int64_t mEndTime = 0;
};

/// Glitter on a building that has something new to offer. It hides itself for good when there is nothing.
class StarEffect : public Component {
  VG_CLASS(StarEffect, Component)

  void SetBuildingType(int type) { BType = type; }
  void Update() override;

 private:
  bool isWanted() const;

  int BType = -1;
};

/// Knows whether `targetObject` is inside the box of its node.
class ColliderTrigger : public Component {
  VG_CLASS(ColliderTrigger, Component)

  bool collided() const;
  void OnCreate() override;

  Ref<Node> targetObject;
};

}  // namespace vellgard::Map
