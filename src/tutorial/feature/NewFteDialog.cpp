/*
 * Runs the dialog box of a tutorial step: it types the text out over time, then shows the next
 * arrow or the play button if the step has them, and reports the end through OnDoneDelegate. Data
 * sets up a step and restarts the typing, Update moves the text and the arrow and reads touches,
 * and Draw paints the result. They share currTextIndex, the length of text shown so far, and
 * isTextAnimPlaying, which decides whether a touch completes the text or ends the step.
 */
#include "app/Datas.h"
#include "core/Text.h"
#include "engine/runtime/Clock.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "tutorial/feature/NewFteWidgets.h"

namespace vellgard {
namespace {

// The order is tied to layoutHeights: SetLayout uses a name's position here as the index there, so
// Center reads entry 2.
constexpr std::array<std::string_view, 5> kLayoutNames{"Top", "TopCenter", "Center", "BottomCenter", "Bottom"};
constexpr std::string_view kFixedAvatar = "HalvekAvatar";
/// The next arrow swings between these distances from the dialog's right edge.
constexpr float kArrowInset = 80;
constexpr float kArrowSwing = 20;

void show(const Ref<Button>& button, bool visible) {
  if (button) button->SetVisible(visible);
}

/// Where the figure of a guide's picture stands, as a share of its width.
constexpr float kFigureCentre = 0.33f;

}  // namespace

// Gives the share of the picture to draw, as large as the frame's proportions allow. A 400 by 300
// picture in a 100 by 150 frame keeps a width of 200, and its left edge is 400 * 0.33 - 100 = 32,
// giving {0.08, 0, 0.5, 1}. The clamp keeps the cut inside the picture, and an empty picture or
// frame yields the whole.
Rect avatarPart(const Picture& picture, Vec2 frame) {
  const Vec2 size = picture ? picture.size() : Vec2(0);
  if (size.x <= 0 || size.y <= 0 || frame.x <= 0 || frame.y <= 0) return {0, 0, 1, 1};
  const float aspect = frame.x / frame.y;
  const float width = std::min(size.x, size.y * aspect);
  const float height = std::min(size.y, width / aspect);
  const float left = std::clamp(size.x * kFigureCentre - width / 2, 0.0f, size.x - width);
  // A figure stands on the bottom edge, so a cut takes from the top.
  return {left / size.x, (size.y - height) / size.y, width / size.x, height / size.y};
}

VG_DESCRIBE(NewFteDialog) {
  VG_FIELDS(backgroundLabel, frameLabel, guiderAvatar, guiderContent, nextTextPageBtn, prevTextPageBtn, playBtn,
            bgEventBtn, layoutHeights);
}

void NewFteDialog::Init() {
  UIObject::Init();
  show(prevTextPageBtn, false);
  if (playBtn) playBtn->txt = Datas::getArString("Common.Play");
  shakeTime = 0.5f;
  dtime = 0;
  if (bgEventBtn) bgEventBtn->OnClick = [this] { OnClickBGEventBtn(); };
}

void NewFteDialog::Data(const Shared<NewFteDisplayData>& data) {
  if (!data) return;
  // The same dialog may serve one step after another, so what the last one left is hidden before
  // the new text starts.
  show(nextTextPageBtn, false);
  show(playBtn, false);
  if (guiderContent) guiderContent->txt.clear();
  showNextArrow = data->hasNextArrow;
  showPlayBtn = data->hasPlayButton;
  SetLayout(data->dialogLayout);
  SetNpcAvatar(data->dialogAvatar);
  SetDialogueContent(data->dialogContent());
  StartTextAdvancedAnim();
}

void NewFteDialog::SetLayout(std::string_view layout) {
  const auto found = std::ranges::find(kLayoutNames, layout);
  // An unknown name leaves the dialog where it was.
  if (found == kLayoutNames.end()) return;
  rect.y = float(UIConstants::SCREEN_HEIGHT) * layoutHeights[std::size_t(found - kLayoutNames.begin())];
}

void NewFteDialog::SetNpcAvatar(std::string_view avatar) {
  if (!guiderAvatar) return;
  const auto& textures = TextureMgr::instance();
  guiderAvatar->SetBackground(avatar == kFixedAvatar
                                  ? textures.LoadTexture("character_Halvek", TextureType::FTE)
                                  : textures.LoadTextureByRace("character_Vethra", TextureType::FTE));
}

void NewFteDialog::SetDialogueContent(std::string text) {
  allContentText = std::move(text);
  if (!guiderContent) return;
  // Returns to Font_Middl before measuring, or a text after a long one would be measured in
  // Font_Min and keep it.
  guiderContent->font = FontType::Font_Middl;
  if (guiderContent->GetTxtHeight(allContentText) > kRoomyTextHeight) guiderContent->font = FontType::Font_Min;
}

void NewFteDialog::StartTextAdvancedAnim() {
  currTextIndex = 0;
  typingTime = 0;
  isTextAnimPlaying = true;
  showTyped();
}

void NewFteDialog::SkipTextAdvancedAnim() {
  currTextIndex = Text::length(allContentText);
  showTyped();
  TextAdvancedAnimEnd();
}

void NewFteDialog::TextAdvancedAnimEnd() {
  isTextAnimPlaying = false;
  if (showNextArrow) show(nextTextPageBtn, true);
  if (showPlayBtn) show(playBtn, true);
}

void NewFteDialog::OnClickBGEventBtn() {
  // The delegate is copied, so that it stays alive even if its own call replaces OnDoneDelegate.
  if (const auto done = OnDoneDelegate) done();
}

void NewFteDialog::showTyped() {
  if (guiderContent) guiderContent->txt = Text::substring(allContentText, 0, currTextIndex);
}

void NewFteDialog::Update() {
  if (!visible) return;
  const float frameTime = engine::clock::deltaTime();
  if (nextTextPageBtn) nextTextPageBtn->Update();
  const int length = Text::length(allContentText);
  if (NewFteDisplayMgr::IsTouched() && length > 0) {
    // One touch does one thing: during typing it completes the text, and only a later touch ends
    // the step.
    if (isTextAnimPlaying) {
      SkipTextAdvancedAnim();
    } else if (currTextIndex >= length) {
      if (const auto done = OnDoneDelegate) done();
    }
  }
  updateTyping(frameTime);
  UpdateNextArrow(frameTime);
}

void NewFteDialog::updateTyping(float frameTime) {
  const int length = Text::length(allContentText);
  if (!isTextAnimPlaying || length == 0 || currTextIndex >= length) return;
  typingTime += frameTime;
  // The count comes from the whole time typed, not from a sum of rounded frames, so short frames
  // lose no characters. It can run past the end, hence the clamp before showTyped.
  currTextIndex = int(typingTime * kTypingSpeed);
  if (currTextIndex >= length) {
    currTextIndex = length;
    TextAdvancedAnimEnd();
  }
  showTyped();
}

void NewFteDialog::UpdateNextArrow(float frameTime) {
  if (!nextTextPageBtn) return;
  dtime += frameTime;
  if (dtime > 2.0 * shakeTime) dtime -= 2.0 * shakeTime;
  // With shakeTime at 0.5 the offset climbs from -10 to 0 in the first half second and falls back
  // to -10 in the second, so the arrow does not jump when dtime wraps.
  const double swing = dtime < shakeTime ? kArrowSwing : -kArrowSwing;
  nextTextPageBtn->rect.x = float(double(rect.width) - kArrowInset + (dtime - shakeTime) * swing);
}

// The guide's picture keeps its proportions in its frame, rather than being stretched as a label's background is.
void NewFteDialog::drawAvatar() const {
  if (!guiderAvatar || !guiderAvatar->isVisible() || !Gui::isRepaint()) return;
  const Picture& face = guiderAvatar->Background();
  if (face) Gui::picture(guiderAvatar->rect, face, {.part = avatarPart(face, guiderAvatar->rect.size())});
}

void NewFteDialog::Draw() {
  if (!visible) return;
  prot_calcScreenRect();
  const GuiGroup group(rect);
  Gui::markHolder({0, 0, rect.width, rect.height});
  // Later draws cover earlier ones, so the avatar goes over the frame and beneath the text and
  // buttons.
  drawAll(backgroundLabel, frameLabel);
  drawAvatar();
  drawAll(guiderContent, nextTextPageBtn, prevTextPageBtn, playBtn, bgEventBtn);
}

}  // namespace vellgard
