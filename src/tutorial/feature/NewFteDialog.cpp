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

constexpr std::array<std::string_view, 5> kLayoutNames{"Top", "TopCenter", "Center", "BottomCenter", "Bottom"};
constexpr std::string_view kFixedAvatar = "HalvekAvatar";
/// The next arrow swings between these distances from the dialog's right edge.
constexpr float kArrowInset = 80;
constexpr float kArrowSwing = 20;

void show(const Ref<Button>& button, bool visible) {
  if (button) button->SetVisible(visible);
}

}  // namespace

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
  const double swing = dtime < shakeTime ? kArrowSwing : -kArrowSwing;
  nextTextPageBtn->rect.x = float(double(rect.width) - kArrowInset + (dtime - shakeTime) * swing);
}

void NewFteDialog::Draw() {
  if (!visible) return;
  prot_calcScreenRect();
  const GuiGroup group(rect);
  Gui::markHolder({0, 0, rect.width, rect.height});
  drawAll(backgroundLabel, frameLabel, guiderAvatar, guiderContent, nextTextPageBtn, prevTextPageBtn, playBtn,
          bgEventBtn);
}

}  // namespace vellgard
