// Looks along its node's +z axis. Screen points are pixels from the bottom left, with the distance ahead in z.
#pragma once

#include "engine/runtime/Component.h"
#include "engine/world/Bounds.h"

namespace engine {

class Texture;
class Backdrop;

class Camera : public Component {
  VG_CLASS(Camera, Component)

  bool orthographic = true;
  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  float fieldOfView = 60;      ///< From top to bottom, in degrees.
  float nearClip = 0.3f, farClip = 1000;
  float fixedAspect = 0;      ///< Width by height; 0 follows the viewport.
  Rect viewport{0, 0, 1, 1};  ///< As shares of the screen or the target, from the bottom left.
  /// In templates: `layers: [0, 8]`. Layers from 28 up are for overlays, which bring cameras of their own.
  LayerMask cullingMask = maskOf(28) - 1;
  int order = 0;  ///< Higher is drawn later.
  bool clears = true;
  Color background = Color::black();
  Color fogColor = Color::clear();  ///< Its alpha is how thick the fog gets.
  Vec2 fogRange{0, 100};            ///< The distances at which it begins and is thickest.
  /// From `Texture::renderTarget`; null draws on the screen.
  std::shared_ptr<Texture> target;

  Rect pixelRect() const;
  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  Vec3 worldToScreen(Vec3 point) const;
  Vec3 screenToWorld(Vec3 point) const;
  /// Starts on the near plane.
  Ray screenToRay(Vec2 pixel) const;

  /// Draws at this place in the frame, enabled or not. From a GUI pass, call it on the repaint.
  void render() const;
  /// Draws the running cameras that draw into a texture, then those that draw on the screen; the frame loop calls
  /// each before the GUI, the second unless the GUI of the frame before hid the whole screen.
  static void renderIntoTextures();
  static void renderOnScreen();
  /// The running camera tagged "MainCamera", else the first that clears the screen; null when there is none.
  static Camera* main();

  /// What its shots keep drawn from frame to frame, made on first use and let go of when it stops.
  const std::shared_ptr<Backdrop>& backdrop() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable std::shared_ptr<Backdrop> backdrop_;
  /// Half the size of the view at a distance.
  Vec2 halfView(float distance) const;
};

}  // namespace engine
