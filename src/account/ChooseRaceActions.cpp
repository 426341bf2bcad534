// The states of the race choice. Prefabs/ChooseRace routes the events between them.
#include "account/ChooseRaceBehaviour.h"
#include "engine/input/Input.h"
#include "ui/components/StateActions.h"

namespace vellgard {

namespace FsmEventNames {
// These have to match the event names that the prefab routes, letter for letter.
constexpr char Complete[] = "Complete";
constexpr char Dwarf[] = "Dwarf";
constexpr char OneFingerHold[] = "OneFingerHold";
constexpr char ReturnToIdle[] = "ReturnToIdle";
constexpr char Wizard[] = "Wizard";
}  // namespace FsmEventNames

// On entry, each state points the behaviour's three callbacks at its own machine, so taps and
// finished slides arrive there as events. Derived states put their own start in `begin`.
class ChooseRaceBaseAction : public FsmBaseAction<ChooseRaceBehaviour> {
  VG_CLASS(ChooseRaceBaseAction, engine::StateAction)

  void enter() override {
    Behaviour().MoveCompleteAction = firing(FsmEventNames::Complete);
    Behaviour().SelectDwarfAction = firing(FsmEventNames::Dwarf);
    Behaviour().SelectWizardAction = firing(FsmEventNames::Wizard);
    // Comes after the callbacks are set, since `begin` may start a slide that reports its end
    // through `MoveCompleteAction`.
    begin();
  }

 protected:
  virtual void begin() {}

 private:
  std::function<void()> firing(const char* event) const {
    // Keeps only the pointer to the name, which is fine for the constants above, as they live as
    // long as the program.
    return machine().guard([&owner = machine(), event] { owner.sendEvent(event); });
  }
};

/// At rest, with or without a choice; a finger starts a drag, and stops a slide.
class ChooseRaceIdleAction : public ChooseRaceBaseAction {
  VG_CLASS(ChooseRaceIdleAction, ChooseRaceBaseAction)

  void update() override {
    if (!engine::Input::pointerHeld()) return;
    // The slide has to stop before the drag state reads the area's position, or both would move
    // the area at once.
    Behaviour().StopMoveToArea();
    machine().sendEvent(FsmEventNames::OneFingerHold);
  }
};

class ChooseRaceOneFingerControlAction : public ChooseRaceBaseAction {
  VG_CLASS(ChooseRaceOneFingerControlAction, ChooseRaceBaseAction)

  void begin() override { Behaviour().InitTouchData(); }
  void update() override {
    // Indexed by the value of `MoveToType`, so the order has to follow the numbers of `RaceType`.
    // A value past the end makes `at` throw.
    static constexpr std::array<const char*, 3> kEventByRace{FsmEventNames::ReturnToIdle, FsmEventNames::Dwarf,
                                                             FsmEventNames::Wizard};
    // Follows the finger while it is down; the first update after its release sends one event,
    // which ends the drag.
    if (engine::Input::pointerHeld()) return Behaviour().UpdateTouchData();
    machine().sendEvent(kEventByRace.at(Behaviour().MoveToType()));
  }
};

// Built on the idle state, so a finger can catch the area in mid-slide and drag it again.
class ChooseRaceToDwarfAction : public ChooseRaceIdleAction {
  VG_CLASS(ChooseRaceToDwarfAction, ChooseRaceIdleAction)

  void begin() override { Behaviour().MoveToDwarfArea(); }
};

class ChooseRaceToWizardAction : public ChooseRaceIdleAction {
  VG_CLASS(ChooseRaceToWizardAction, ChooseRaceIdleAction)

  void begin() override { Behaviour().MoveToWizardArea(); }
};

// Built on the base and not on the idle state, so it does not look for a finger while the area
// returns to the centre.
class ChooseRaceToIdleAction : public ChooseRaceBaseAction {
  VG_CLASS(ChooseRaceToIdleAction, ChooseRaceBaseAction)

  void begin() override { Behaviour().MoveToCenterPosition(); }
};

VG_DESCRIBE(ChooseRaceBaseAction) {}
VG_DESCRIBE(ChooseRaceIdleAction) {}
VG_DESCRIBE(ChooseRaceOneFingerControlAction) {}
VG_DESCRIBE(ChooseRaceToDwarfAction) {}
VG_DESCRIBE(ChooseRaceToWizardAction) {}
VG_DESCRIBE(ChooseRaceToIdleAction) {}

}  // namespace vellgard
