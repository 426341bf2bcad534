// The gallery's sheet of animated labels, draw effects and painters.
#include "debug/gallery/GallerySheet.h"
#include "gamedata/assets/TextureMgr.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/animation/GUIAnimationManager.h"
#include "ui/animation/GemsAnimation.h"
#include "ui/menus/MenuMgr.h"
#include "ui/painters/PercentPainters.h"
#include "ui/painters/SpriteAni.h"

namespace vellgard {

// Starts its animations once in Init, then steps and draws by hand what the base does not handle:
// the effects, the hammer, the flip book and the two painters.
class MotionSheet : public GallerySheet {
  VG_CLASS(MotionSheet, GallerySheet)

  void Init() override {
    startLabels();
    startAnimations();
    startEffects();
    startPainters();
  }

  void Update() override {
    // Steps the shared animations only where no menu manager exists; with one present, this sheet
    // leaves them alone.
    if (!MenuMgr::exists()) GUIAnimationManager::Instance().Update();
    Super::Update();
    effects.updateEffect();
    flipBook->Update();
  }

  // The widgets below `subjects` are drawn by whatever moves them.
  void Draw() override {
    // The base goes first, so the pieces drawn by hand land on top of its widgets.
    Super::Draw();
    swing->Draw();
    effects.drawItems();
    flipBook->Draw();
    // The place is read from the label in every frame, so the painters follow it if it moves.
    bar.DrawTexture(subject("bar")->rect);
    ring.DrawTexture(subject("ring")->rect);
  }

 private:
  // Callers use the result without testing it, so each name asked for has to exist below subjects.
  Ref<Label> subject(std::string_view name) const { return Ref(subjects->find(name))->get<Label>(); }

  void startLabels() {
    flash->Init();
    flash->Begin(0.5f, 1, 3);
    floating->Init();
    // Set before Begin, so the handler is in place before the label can finish.
    floating->OnFinish = guard([this](FloatingLabel&) { status->txt = "The label has floated away"; });
    floating->Begin();
    spin->InitSpeed(90, 1);
    spin->Begin();
    streak->Init();
    streak->Play();
  }

  void startAnimations() {
    AlphaFlareAnim::StartAnim(flare, -1);
    // The target is the centre moved by 30 along y: (100, 50) leads to (100, 80). StartAnim
    // returns the animation, which is how its speed can be set afterwards.
    PositionAnimation::StartAnim(slide, slide->rect.center(), slide->rect.center() + Vec2(0, 30))->moveSpeed = 20;
    TextureAnimation::StartAnim(cycle, true, "load", TextureType::ANIMATION, kSpinnerFrames);
    // Kept in a member because Draw has to draw it.
    swing = HammerProceduralAnim::StartAnim(subject("hammer"), true);
  }

  // The settings go straight to the effect's init, so each call must match the parameters of that
  // effect. It joins the controller only once initialised.
  template <class Effect, class... Settings>
  void addEffect(const Settings&... settings) {
    const auto effect = makeShared<Effect>();
    effect->init(settings...);
    effects.add(effect);
  }

  void startEffects() {
    addEffect<Rotate>(subject("turned"), Rotate::RotateType::ROTATE_ANGLE, Rotate::RotateDirection::CLOCKWISE, 0, 45);
    addEffect<Move>(subject("moved"), Vec2(-30, 0), Vec2(0));
    addEffect<Scale>(subject("scaled"), true, 0.3f, 1);
    addEffect<Fade>(subject("faded"), Fade::FadeType::FADE_OUT, 0.4f, 1);
    addEffect<Turnover>(subject("front"), subject("back"), false);
    // Started after the five effects have been added, so that they play as one set.
    effects.playEffect();
  }

  void startPainters() {
    bar.Tex = subject("bar")->image;
    bar.SetPercent(0.4f);
    bar.SetPrePercent(0.7f);
    ring.Tex = subject("ring")->image;
    ring.SetPercent(0.7f);

    std::vector<std::string> frames;
    // Frame names count from 1, giving load_1 to load_8.
    for (int frame = 1; frame <= kSpinnerFrames; ++frame) frames.push_back(fmt::format("load_{}", frame));
    flipBook.emplace(makeShared<QVRSprite>("Textures/UI/animation/loading"), frames, subject("book")->rect,
                     kSpinnerFrames);
    flipBook->Play(true);
  }

  // Shared by the cycling label and the flip book, so it has to match the frames that exist for
  // both.
  static constexpr int kSpinnerFrames = 8;

  Ref<FlashLabel> flash;
  Ref<FloatingLabel> floating;
  Ref<RotateUI> spin;
  Ref<FlashSqare> streak;
  Ref<Label> flare, slide, cycle;
  Ref<Node> subjects;
  Ref<HammerProceduralAnim> swing;
  CombinationController effects{CombinationController::CombinationType::COLLATERAL};
  TwoPercentPainter bar{Color::white(), Color::white().withAlpha(0.45f)};
  RingPercentPainter ring;
  // Empty until startPainters fills it. Update and Draw dereference it unchecked, so Init must
  // have run before either.
  std::optional<SpriteAni> flipBook;
};
VG_DESCRIBE(MotionSheet) { VG_FIELDS(flash, floating, spin, streak, flare, slide, cycle, subjects); }

}  // namespace vellgard
