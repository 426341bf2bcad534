/*
 * Advances one clock per state and, when the state's length is used up, restarts it with what
 * chooseNext reads from the parameters; a state loops by being chosen again. A changed parameter
 * therefore waits until then to show, except that resting and flying can cut in. Every update ends
 * by posing the parts from the clock, and a part the model lacks is skipped.
 */
#include "bosses/ModelAnimator.h"

#include <cmath>

namespace vellgard {
namespace {

void turn(Node& model, const char* part, Vec3 degrees) {
  if (Node* found = model.findDescendant(part)) found->setLocalRotation(engine::fromEuler(degrees));
}

}  // namespace

VG_DESCRIBE(ModelAnimator) { VG_FIELDS(lengths, parameters); }

int ModelAnimator::GetInteger(const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

ModelAnimator::StateInfo ModelAnimator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  const auto length = lengths.find(state_);
  // The floor keeps a length of 0 from dividing by zero.
  const float seconds = length == lengths.end() ? 1.f : std::max(0.01f, length->second);
  return {state_, time_ / seconds};
}

void ModelAnimator::Play(const std::string& state) {
  state_ = state;
  time_ = 0;
}

// Flying outranks resting, and resting outranks the chosen activity.
std::string ModelAnimator::chooseNext() const {
  if (GetInteger("flying") == 1) return "fly";
  if (GetInteger("dragonState") == 6) return "rest";
  switch (GetInteger("dragonActivity")) {
    case 1:
      return "roar";
    case 3:
      return "wings";
    default:
      return "idle";
  }
}

// A landing is not cut short by a rest, but flying does interrupt it.
void ModelAnimator::Update() {
  time_ += engine::clock::deltaTime();
  // A rest begins at once; anything else waits for the end of what plays.
  const bool rests = GetInteger("dragonState") == 6 && state_ != "rest" && state_ != "ground";
  const bool flies = GetInteger("flying") == 1 && state_ != "fly";
  if (rests || flies || GetCurrentAnimatorStateInfo(0).normalizedTime >= 1) Play(chooseNext());
  pose(time_);
}

void ModelAnimator::pose(float seconds) {
  Node& model = node();
  const float beat = std::sin(seconds * 2.5f);
  if (state_ == "ground") {
    // The body falls from height 3 and slows towards the tile: halfway through, left is 0.5 and
    // the height 0.75; at the end it is 0.
    const float left = 1 - std::min(1.f, GetCurrentAnimatorStateInfo(0).normalizedTime);
    if (Node* body = model.findDescendant("body")) body->setLocalPosition({0, 3 * left * left, 0});
    turn(model, "wingL", {0, 0, 40 * std::sin(seconds * 9)});
    turn(model, "wingR", {0, 0, -40 * std::sin(seconds * 9)});
  } else if (state_ == "fly") {
    turn(model, "head", {-10, 0, 0});
    turn(model, "wingL", {0, 0, 50 * std::sin(seconds * 10)});
    turn(model, "wingR", {0, 0, -50 * std::sin(seconds * 10)});
  } else if (state_ == "rest") {
    // Lying low with the wings folded back along its flanks and the head bowed, breathing slowly.
    if (Node* body = model.findDescendant("body")) body->setLocalPosition({0, -0.12f + 0.03f * beat, 0});
    turn(model, "head", {28 + 2 * beat, 0, 0});
    turn(model, "wingL", {0, 40, -62});
    turn(model, "wingR", {0, -40, 62});
  } else {
    // Shared by idle, roar and wings: only wings beats by up to 35 degrees, the others by up to 4.
    const float flap = state_ == "wings" ? 35 * std::sin(seconds * 6) : 4 * beat;
    if (Node* body = model.findDescendant("body")) body->setLocalPosition({0, 0.06f * beat, 0});
    turn(model, "head", {state_ == "roar" ? -30.f : 3 * beat, 0, 0});
    turn(model, "wingL", {0, 0, flap});
    turn(model, "wingR", {0, 0, -flap});
  }
}

}  // namespace vellgard
