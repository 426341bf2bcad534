#include "tutorial/first_time/NPCView.h"

#include "app/Datas.h"
#include "engine/runtime/Clock.h"
#include "tutorial/first_time/FTEConstant.h"

namespace vellgard {
namespace {

constexpr Rect kUsualFrame{20, 100, 610, 310};
constexpr float kPanelInset = 15, kButtonInset = 30;
constexpr Vec2 kTextInset{35, 40};
constexpr Vec2 kPictureOverhang{20, 25};
constexpr float kPictureDrop = 7;
constexpr float kSlideSpeed = 4 * UIConstants::SCREEN_WIDTH;

Picture characterPicture(const std::string& name) {
  if (name.empty()) return {};
  const bool sameForAllRaces = name == "character_Calvard2" || name == "character_Orvanel";
  return tutorialPicture(sameForAllRaces ? name : fmt::format("{}_{}", name, Datas::Instance().getRaceId()));
}

}  // namespace

void NPCView::Init(const ElementVO& record) {
  const auto measure = [&](const char* key, float usual) {
    const float given = record.getFloat(key);
    return given < 1 ? usual : given;
  };
  const float height = measure("bgh", kUsualFrame.height), bottom = record.getFloat("bgby");
  setBGRect({measure("bgx", kUsualFrame.x), bottom >= 1 ? bottom - height : measure("bgy", kUsualFrame.y),
             measure("bgw", kUsualFrame.width), height});
  bg1.SetBackground(tutorialPicture("ui_fte_bottom"));
  bg2.SetBackground(tutorialPicture("fte_frame"));

  npc = characterPicture(record.getString("npcPath"));
  if (npc) {
    Vec2 corner(record.getFloat("npcx"), record.getFloat("npcy"));
    if (corner == Vec2(0)) corner = Vec2(bg2.rect.x, bg2.rect.yMax() - npc.height()) - kPictureOverhang;
    npcRect = {corner.x, corner.y + kPictureDrop, npc.width(), npc.height()};
  }
  biVO = BIVO::read(record.getValue("BI"));
  noButton = record.getValue("noButton").toBool();
  ownNextButton.clickParam = FTEConstant::Action::ShowNext;
  setNextButton(ownNextButton);
}

void NPCView::setBGRect(const Rect& frame) {
  bg2.rect = frame;
  bg1.rect = engine::Insets{kPanelInset, kPanelInset, kPanelInset, kPanelInset}.shrink(frame);
}

bool NPCView::slidesOnNext() const { return nextButton->clickParam.toString() == FTEConstant::Action::ShowNext; }

void NPCView::setNextButton(SimpleButton& button) {
  nextButton = &button;
  button.visible = false;
  button.rect.x = bg2.rect.xMax() - button.rect.width - kButtonInset;
  button.rect.y = bg2.rect.yMax() - button.rect.height - kButtonInset;
  if (slidesOnNext()) button.OnClick = guard([this] { startFadeOut(); });
}

void NPCView::setSkipButton(SimpleButton& button) {
  skipButton = &button;
  button.visible = true;
}

void NPCView::setTypingText(TypingText& text) {
  typingText = &text;
  text.rect.x = bg2.rect.xMax() - text.rect.width - kTextInset.x;
  text.rect.y = bg2.rect.y + kTextInset.y;
  text.typeEndFunc = guard([this](TypingText&) { onTextEnd(); });
}

void NPCView::onTextEnd() {
  nextButton->visible = !noButton;
  if ((noButton || !slidesOnNext()) && typeEndFunc) typeEndFunc();
}

void NPCView::startFadeOut() {
  if (std::exchange(sliding, true)) return;
  if (typeEndFunc) typeEndFunc();
  if (biVO) biVO->send();
}

void NPCView::Update() {
  nextButton->Update();
  if (typingText) typingText->Update();
  if (!sliding || !visible) return;
  rect.x += engine::clock::deltaTime() * kSlideSpeed;
  visible = rect.x < UIConstants::SCREEN_WIDTH;
}

void NPCView::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  bg1.Draw();
  bg2.Draw();
  Gui::picture(Gui::standingIn(npcRect), npc);
  if (typingText) typingText->Draw();
  // Before the large next button, which would otherwise take its taps.
  if (skipButton) skipButton->Draw();
  nextButton->Draw();
}

}  // namespace vellgard
