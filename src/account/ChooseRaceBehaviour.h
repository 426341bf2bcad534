// The screen on which a new player chooses a race, by dragging the two figures or tapping one. The state machine of
// its template drives it through the actions in ChooseRaceActions.cpp.
#pragma once

#include "core/Engine.h"
#include "engine/render/Picture.h"

namespace engine {
class PaneButton;
class PaneWidget;
}  // namespace engine

namespace vellgard {

/// What lights up when a race is chosen.
struct RoleActiveRelatedParts : engine::Described {
  VG_CLASS(RoleActiveRelatedParts, engine::Described)

  /// The node of the tweener that animates the figure.
  Ref<Node> RoleAnimation;
  Ref<Node> ParticleStageObject, FrameStageObject, ArrowHighlightStageObject;
  std::vector<Ref<engine::PaneWidget>> PaperEdges;
};

class ChooseRaceBehaviour : public Component {
  VG_CLASS(ChooseRaceBehaviour, Component)

 public:
  enum RaceType { UnKnown, Dwarf, Wizard };

  /// Hears every tap of the confirm button, until its owner clears it.
  static inline std::function<void(int raceType)> ChooseRaceAction;

  void OnCreate() override;
  void OnDestroy() override;
  void MoveToArea(float moveDistance, bool showConfirmButton);
  void MoveToDwarfArea() { choose(Dwarf); }
  void MoveToWizardArea() { choose(Wizard); }
  void MoveToCenterPosition() { MoveToArea(0, false); }
  void StopMoveToArea();
  void SetRolePartsActive(const RoleActiveRelatedParts& parts, bool isActive) const;
  void InitTouchData();
  void UpdateTouchData();
  /// The race that the drag has asked for; a short one keeps the choice.
  RaceType MoveToType() const;

  // Set by whichever state is current.
  std::function<void()> SelectDwarfAction, SelectWizardAction, MoveCompleteAction;

 private:
  void choose(RaceType race);
  void onFigureTapped(const std::function<void()>& select) const;
  bool wasDragged() const { return std::abs(_currentX - _startX) >= MinValideMoveX; }

  /// Art that only this screen shows, let go of when it closes.
  std::vector<engine::Picture> UnloadObjectsWhenDestroy;
  RoleActiveRelatedParts DwarfParts, WizardParts;
  Ref<engine::PaneWidget> DwarfBoxColliderListener, WizardBoxColliderListener;
  Ref<engine::PaneButton> ConfirmButton;
  Ref<Node> RaceAreaStageObject, ConfirmButtonRelatedStageObject;
  Ref<Node> ChooseFactionMessage, ChooseFactionElves, ChooseFactionDwarves;
  Color EdgeGrayColor, EdgeWhiteColor;
  float MoveAreaTime = 0.5f, MoveDistance = 0;
  /// In pixels.
  float MinValideMoveX = 10;

  RaceType _chooseRaceType = UnKnown;
  float _startX = 0, _currentX = 0, _startTransformX = 0;
  /// Units of the race area per pixel of the screen, so that the figures follow the finger one to one.
  float _moveRate = 1;
};

}  // namespace vellgard
