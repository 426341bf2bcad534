/*
 * Turns elapsed time into a share from 0 to 1 and the share into a visible change. An Effect made
 * by createEffect gets the times from its caller and writes one property of target, which must be
 * set before doEffect runs. An EffectElement keeps its own clock instead: startEffect resets it,
 * FixedUpdate advances it, and the subclass's doEffect applies the share to the widget itself.
 */
#include "tutorial/first_time/Effect.h"

#include "engine/runtime/Clock.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"

namespace vellgard {
namespace {

class WipeX : public Effect {
  void apply(float share) override { target->rect.x = between("fromX", "toX", share); }
};

class WipeY : public Effect {
  void apply(float share) override { target->rect.y = between("fromY", "toY", share); }
};

class FadeOutEffect : public Effect {
  void apply(float share) override { target->alpha = between("fa", "ta", share); }
};

class DelayEffect : public Effect {
  static constexpr float kNearlyOver = 0.99f;
  // Hidden until 99% of the time is over: with a total of 2 seconds the target appears at about
  // 1.98.
  void apply(float share) override { target->visible = share >= kNearlyOver; }
};

}  // namespace

Shared<Effect> Effect::createEffect(const Hash& data) {
  const std::string type = data.child("type").toText();
  Shared<Effect> effect;
  if (type == WIPEX) effect = makeShared<WipeX>();
  if (type == WIPEY) effect = makeShared<WipeY>();
  if (type == FADEOUT) effect = makeShared<FadeOutEffect>();
  if (type == DEALY) effect = makeShared<DelayEffect>();
  // The node's keys are merged in because between reads them anew at every apply.
  if (effect) effect->mergeDataFrom(data);
  return effect;
}

void EffectElement::startEffect() {
  curTime = 0;
  running = true;
}

void EffectElement::endEffect() {
  if (curTime >= totalTime) running = false;
  doEffect(1);
}

void EffectElement::FixedUpdate() {
  if (!running) return;
  curTime += engine::clock::fixedStep;
  if (curTime < startTime) return;
  running = curTime < totalTime;
  doEffect(totalTime > 0 ? (std::min(curTime, totalTime) - std::min(startTime, totalTime)) / totalTime : 1);
}

void EffectTexture2D::Init(const ElementVO& record) {
  startTime = record.getFloat("startTime");
  totalTime = record.getFloat("endTime");
  fromX = record.getFloat("fromX");
  toX = record.getFloat("toX");
  texture = TextureMgr::instance().LoadTextureByKey(record.getString("texturePath"), TextureType::FTE);
  if (texture) rect = {0, 0, texture.width(), texture.height()};
  // A height of 0 keeps the texture's own; this must come before rect.y, which is worked out from
  // the height.
  if (const float height = record.getFloat("height"); height != 0) rect.height = height;
  rect.x = fromX;
  rect.y = UIConstants::SCREEN_HEIGHT - rect.height;
}

}  // namespace vellgard
