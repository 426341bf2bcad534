// Tints a city between night and day as the game time passes. It lies idle until something enables it.
#pragma once

#include <set>

#include "core/Engine.h"

namespace engine {
class Material;
}

namespace vellgard::Cheat {
struct DayNightFields;
}

namespace vellgard::Map {

class MapDayNightAlternation : public Component {
  VG_CLASS(MapDayNightAlternation, Component)

  /// Materials that are tinted alike.
  class ColorAlterableObject : public engine::Described {
    VG_CLASS(ColorAlterableObject, engine::Described)

    /// Takes the materials of all that the node and its children show.
    void AddStageObject(Node& object);
    virtual void LerpColor(float brightness);
    void Reset() { cachedMaterials.clear(); }

    Color sourceColor, destColor;  ///< By night and by day.

   protected:
    virtual Color colorAt(float brightness, Color present) const;

   private:
    std::set<Shared<engine::Material>> cachedMaterials;
  };

  /// Listed things, such as lamps or fireflies, that follow the light in a way of their own.
  class ColorAlterableRenderer : public ColorAlterableObject {
    VG_CLASS(ColorAlterableRenderer, ColorAlterableObject)

    void LerpColor(float brightness) override;

    std::vector<Ref<Node>> objects;
    bool onlyApplyAlpha = false;
    float brightnessOffset = 0;
    bool deactiveWhenTransparent = false;
    float deactiveAlphaThreshold = 0.01f;

   protected:
    Color colorAt(float brightness, Color present) const override;
  };

  static constexpr char DAY_NIGHT_PREF_KEY[] = "DAY_NIGHT_PREF_KEY";

  /// The tester's chat commands read and tune the hidden fields by name.
  friend struct Cheat::DayNightFields;

  bool isDayAt(std::int64_t gameTime) const;

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  float brightness = 1;  ///< From 0, night, to 1, day.
  int periodSeconds = 9000, transitionDurationSeconds = 10;
  float brightnessThreshold = 0.1f;  ///< A smaller change does not tint anew.
  ColorAlterableObject map, building;
  std::vector<ColorAlterableRenderer> effects, renderers;

 private:
  void OnBuildingModified(Node& slots);
  void UpdateBrightness();

  bool alwaysUpdateForEditor = false;  ///< Re-tint every frame, whatever the change.
  /// Every group, in the order they are tinted: the map, the buildings, the effects, the other renderers.
  std::vector<ColorAlterableObject*> cachedList;
  float lastUpdatedBrightness = 0;
  bool forceUpdate = true, daytime = false;
  float countDown = 0;  ///< Seconds left of dawn or dusk.
};

}  // namespace vellgard::Map
