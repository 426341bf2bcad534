// Components through which a pane's template restarts its particles and fits them to the device.
#pragma once

#include "Views/Common/Panes.h"
#include "engine/world/ParticleEmitter.h"

namespace vellgard::Views::Common {

class ResetParticles : public Component {
  VG_CLASS(ResetParticles, Component)
  void DoReset();
  void PlayAfterReset();
};

// ApplyRules compares the plain number, 0 for LowLevel and 1 for HighLevel, with the mediator's
// level, so reordering these changes which settings apply.
enum class RenderQualityLevel { LowLevel, HighLevel };
VG_ENUM(RenderQualityLevel, LowLevel, HighLevel);

class SetParticleSystemByQualityLevel : public Component {
  VG_CLASS(SetParticleSystemByQualityLevel, Component)

  struct ParticleConfig : engine::Described {
    VG_CLASS(ParticleConfig, engine::Described)
    Ref<engine::ParticleEmitter> particle;
    bool activeStageObject = true, enableEmission = true, limitMaxParticles = false;
    // Takes effect only from 1 up, and only when the three flags above are all set.
    int maxParticles = -1;
    void apply() const;
  };

  struct ParticleConfigByQualityLevel : engine::Described {
    VG_CLASS(ParticleConfigByQualityLevel, engine::Described)
    RenderQualityLevel qualityLevel = RenderQualityLevel::LowLevel;
    std::vector<ParticleConfig> settings;
  };

  // Entries that share a level are all applied in list order, so the later one decides whether an
  // emitter named twice is active and playing. A level without an entry changes nothing.
  std::vector<ParticleConfigByQualityLevel> qualitySettings;

  void ApplyRules();
};

}  // namespace vellgard::Views::Common
