// The moon page of the academy's moon-rune tab. It shows the moon turning with the first phase's progress, lets the
// finger wipe the clouds off the full moon when the daily reward waits, or trace a rune through its points; then the
// page flashes and the tab offers the claim. `TweenHilightRune` pulses the glow under the finger.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "events/MoonModel.h"

namespace vellgard {

class TweenHilightRune : public Component {
  VG_CLASS(TweenHilightRune, Component)

 public:
  void Start() override;
  void Update() override;
  /// From pulsing to fading away.
  void Disappear();
  float Scale() const { return curSRate; }
  float Alpha() const { return curARate; }

  bool scaleControl = true, alphaControl = true, disapearSControl = false, disapearAControl = false, syncAS = false;
  Vec3 basicScale{1, 1, 1};
  float rateSFloat = 0.12f, scaleSpeed = 0.5f, rateAFloat = 0.2f, alphaSpeed = 0.8f, initSRate = 1, initARate = 0.8f;
  float curSRate = 1, curARate = 0.8f, disapearSSpeed = 1.5f, disapearASpeed = 1.2f;
  int sDir = 1, aDir = 1;
};

class renderTextureTest : public Component {
  VG_CLASS(renderTextureTest, Component)

 public:
  enum ShowMode { phase1Anim, phase2Anim, mainChrome, moonTabUI };
  enum MoonModelShowState { idle, bomb, loopEdge, allDone };

  /// Seconds between two flashes of a rune's points, which flash one after the other along its path.
  static inline float PathFLashInterval = 0;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void UpdateMode(ShowMode next);
  void SetPoints(std::vector<int> points) { choosenPoints = std::move(points); }
  void SetPhase2Color(float r, float g, float b, float a);
  void SetHilightScale(float x, float y, float z);
  void SkipPhase1FullAnim();
  void Draw();
  void DrawEffect() {}
  void Reset();
  void UpdateShaderDis(float) { mdis = 1; }
  static Vec2 TransCoordFromScrren(Vec2 point);

  MoonModelShowState MoonModelState() const { return mState; }
  void SetMoonModelState(MoonModelShowState state) { mState = state; }
  bool AnimFinished() const { return finished; }
  bool MoveEnd() const { return moveEnd; }
  Vec2 ScreenPos() const { return curScreenPos; }
  /// The share of the page's points that the finger has uncovered.
  float UncoveredShare() const;
  int LitMarkers() const;
  int Markers() const { return int(markers.size()); }
  const MoonFilm& Film() const { return film; }

  ShowMode mode = mainChrome;
  bool disScaleEnd = false;
  Ref<Node> MoonGroup, Phase1Group, Phase2Group;
  /// The moon's ball, which the page's camera films: in the movement's light on the tab, in `pageLight` while it is
  /// wiped or traced.
  Ref<engine::Renderer> face;
  Ref<Node> pageLight;
  std::shared_ptr<engine::Texture> renderTexture;
  /// The page's face fades in through `testMat`'s "_MyAlpha"; the rings, the full face and the plate behind them are
  /// drawn through copies of `hilightMat`.
  Shared<engine::Material> testMat, hilightMat, layer1Mat, layer2Mat, flashTextMat, fullMoonMat;
  /// Whether the page is drawn; the tab lets a page go by switching it off.
  bool shown = true;

 private:
  // The page's size in layout pixels, and its own units, in which the glow and the rune's points move: x -12 to 12,
  // y -9 to 9.
  static constexpr float kWidth = 640, kHeight = 960;
  static constexpr float kHalfWidth = 12, kHalfHeight = 9;

  template <class Moon>
  friend bool stepMoonRings(Moon& moon, float dt);
  template <class Moon>
  friend void drawMoonRings(Moon& moon, const Rect& square);
  struct Marker {
    Vec2 position;  ///< In the page's units: x -12 to 12, y -9 to 9, y up.
    bool lit = false;
    float idleTime = 0;
  };

  void InitMoonModelEffect();
  void setUpWipe();
  void layRune();
  void touchStep(float dt);
  void fingerAt(Vec2 layout);
  void endFlashStep(float dt);
  void moonEffectStep(float dt);
  void litMarker(Marker& marker);
  Vec2 pagePoint(Vec2 world) const;
  /// Whether a point of the layout lies over the moon's face on the page.
  bool onFace(Vec2 layout) const;
  /// The face's radius in pixels on the page.
  float faceRadius() const;
  /// The layout's scale on the screen, which differs across and down on a screen of another shape.
  static Vec2 pixelsPerUnit();
  void drawPage();
  void drawMoon();
  /// The ball as the camera films it, in a square of `side` layout units around which it leaves the camera's margin.
  const engine::Picture& liveFace(float side, const Node* light);
  /// The share of a filmed square's side that the ball takes.
  float ballShare() const;

  // Layout: the page's top as a share of the screen's height, its height, and where a touch must start.
  float initHeightRate = 0.22f, bgHeight = 640, initOffset = -20, heightBaseOffset = 0;
  Rect initPosRect{0, 211, 640, 640};
  Vec2 leftTop{}, rightBottom{};
  // Touch
  /// A grid over the page through which the GUI shows what the finger has uncovered: the clouds of the wipe thin out,
  /// and under the finger on a rune the lit moon shines through. Each corner's alpha is how far the moon is uncovered
  /// there. Its material takes the finger's place in the grid's units, -3 to 3 ("_PosX", "_PosY"), and how far the
  /// end flash has lifted what covers the moon ("_DisplayRate").
  struct TouchMesh {
    Shared<engine::Material> sharedMaterial = makeShared<engine::Material>();
    std::vector<Color> colors;  ///< Of the corners, row by row.
  };
  /// The mesh of the current mode.
  TouchMesh& testMeshFilter() { return mode == phase2Anim ? Phase2Mesh : Phase1Mesh; }
  const TouchMesh& testMeshFilter() const { return mode == phase2Anim ? Phase2Mesh : Phase1Mesh; }
  static void liftFinger(TouchMesh& mesh);
  Vec2 gridCorner(int row, int column) const;
  void drawTouchMesh(const engine::Picture& picture, const Rect& square);

  bool pressed = false;
  Vec2 initScreenPos{}, curScreenPos{};
  float posX = -10, posY = -10, mdis = 1;
  int gridSide = 24;
  TouchMesh Phase1Mesh, Phase2Mesh;
  /// The triangles of the current mesh, as the GUI draws them.
  std::vector<engine::Vertex> mMesh;
  // Rune
  std::vector<Vec2> testStaticPoint;
  std::vector<int> choosenPoints;
  std::vector<Marker> markers;
  float activeAlpha = 1, inactiveAlpha = 0.45f, lineAlpha = 0.6f, flashTimeDur = 0.3f;
  Color runeColor{1, 1, 1, 1};
  Vec2 glowAt{0, 0};
  bool glowOn = false;
  Ref<TweenHilightRune> HilightPoint;
  float hilightScale = 1;
  float runeClock = 0;
  // End flash
  bool moveEnd = false, flashBegun = false;
  int flashDir = 0;
  float finalHilightbase = 160, finalHilightMini = 100, maxFinalFLashRate = 230, finalHilightSpeedUp = 160,
        finalHilightSpeedDown = 120;
  float _DisplayRate = 0.55f, _MaxDisplayRate = 1.2f, disScaleSpeed = 6;
  float rendermatAlpha = 0, RMAlphaSpeed = 1;
  // Moon display
  Rect MoonRTRect{0.5f, 0.05f, 0, 0};
  float baseRate = 0.3f, rectRate = 1;
  MoonModelShowState mState = idle;
  engine::Picture fullMoonTex, circleTex1, circleTex2, flashTextBg, sky, clouds, point, activeTex, glow, line;
  float scaleFull = 1.25f, fullMoonAlphaSpeed = 0.4f, curFullMoonAlpha = 0, refFullAlpha = 0;
  bool showFullMoonTex = false, txtShownDone = false;
  float bombAlphaSpeed = 0.8f, bombScaleSpeed = 0.6f, maxbomblayer1scale = 2.2f, refSpeed = 0;
  float loopAlphaSpeed = 0.7f, loopScaleSpeed = 0.7f, maxLoopScale = 2, minLoopScale = 1, IntervalAlpha = 0.45f;
  int loopTimes = 2, curLoopTime = 0;
  float loopInterval = 1.5f, curLoopInterval = 0, refLoop1Speed = 0, refLoop2Speed = 0;
  float layer1alpha = 1, layer1scale = 1, layer2alpha = 1, layer2scale = 1;
  float curTextAlpha = 0, minTxtAlpha = 0.4f, maxTxtAlpha = 1, textAlphaSpeedBomb = 0.6f, textAlphaSpeedLoop = 0.5f,
        refTxtAlpha = 0;
  int txtAlphaDir = -1;
  bool finished = false;
  Ref<MoonMovement> movement;
  Ref<engine::Camera> camera;
  MoonFilm film;
};

}  // namespace vellgard
