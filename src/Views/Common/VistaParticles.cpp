/*
 * Resets and replays the particle emitters in a node's tree, and fits chosen emitters to the
 * render quality level. ApplyRules picks the entries whose level equals the current one and hands
 * each of their configs to apply, which sets up one emitter.
 */
#include "Views/Common/VistaParticles.h"

#include "Views/Common/VistaInput.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(ResetParticles) { VG_MESSAGES(DoReset, PlayAfterReset); }
VG_DESCRIBE(SetParticleSystemByQualityLevel::ParticleConfig) {
  VG_FIELDS(particle, activeStageObject, enableEmission, limitMaxParticles, maxParticles);
}
VG_DESCRIBE(SetParticleSystemByQualityLevel::ParticleConfigByQualityLevel) { VG_FIELDS(qualityLevel, settings); }
VG_DESCRIBE(SetParticleSystemByQualityLevel) {
  VG_FIELDS(qualitySettings);
  VG_MESSAGES(ApplyRules);
}

void ResetParticles::DoReset() {
  for (auto* emitter : node().getAllInTree<engine::ParticleEmitter>(false)) {
    emitter->stop();
    emitter->clear();
  }
}

void ResetParticles::PlayAfterReset() {
  DoReset();
  // A second pass, so that no emitter plays before the whole tree has been stopped and cleared.
  for (auto* emitter : node().getAllInTree<engine::ParticleEmitter>(false)) emitter->play();
}

void SetParticleSystemByQualityLevel::ParticleConfig::apply() const {
  if (!particle) return;
  particle->node().setActive(activeStageObject);
  enableEmission ? particle->play() : particle->stop();
  // With limitMaxParticles set and maxParticles at 200 the cap becomes 200; at the default of -1
  // the emitter keeps its own.
  if (activeStageObject && enableEmission && limitMaxParticles && maxParticles >= 1)
    particle->maxParticles = maxParticles;
}

void SetParticleSystemByQualityLevel::ApplyRules() {
  for (const ParticleConfigByQualityLevel& entry : qualitySettings)
    if (int(entry.qualityLevel) == VistaMediator::GetRenderQualityLevel())
      for (const ParticleConfig& config : entry.settings) config.apply();
}

}  // namespace vellgard::Views::Common
