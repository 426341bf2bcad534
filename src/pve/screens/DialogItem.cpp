/*
 * Runs one speech box through moving in, typing, tapping and leaving. Init fills it from a
 * ConversationNode and lets a tap finish the typing; onEndTyping then turns the same tap into
 * gotoNext, which sends "next_con". curState picks the path in Draw, and drawing itself moves the
 * slides and the fade on, while Update runs the typing and the short wait after a fade out. Fade
 * and slide share m_alphaPer as their progress counter.
 */
#include "pve/screens/DialogItem.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/TexturePath.h"
#include "gamedata/assets/TextureMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/menus/UIWinMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr char kFallbackPortrait[] = "pve_Default";
constexpr int kLettersPerSecond = 90;
constexpr float kArrowSide = 48, kArrowShake = 0.5f;
// kSlideFade is both the rate at which m_alphaPer grows and its end mark, so a slide that starts
// at 0 lasts about a second or more; the bubble stays hidden until 2.6, about 0.72 s, and is full
// at 3.6.
constexpr float kSlideSpeed = 2700, kSlideFollow = 2, kSlideFade = 3.6f, kBubbleFrom = 2.6f;
constexpr float kFadeSpeed = 2.4f, kWaitAfterFade = 0.1f;

/// Tells the story menu that a portrait has arrived, so that every box showing it draws it anew.
class PortraitLoaded : public IMsgHandler {
 public:
  explicit PortraitLoaded(std::string name) : name_(std::move(name)) {}
  std::string MsgType() const override { return "res loaded " + name_; }
  void Handle() override {
    if (const auto story = MenuMgr::Instance().getMenu("StoryMenu"))
      MenuMgr::sendNotification("res loaded", name_, *story);
  }

 private:
  std::string name_;
};

}  // namespace

VG_DESCRIBE(DialogItem) { VG_FIELDS(BG, NameLable, avatar, Conversation, hint); }

void DialogItem::Init(const ConversationNode& shown) {
  m_data = shown;
  FullClickItem::Init();
  line.SetBackground(Picture());
  showbg = showNextBtn = false;
  btnDefault.OnClick = guard([this](const Value& param) { endTyping(param); });

  resName = m_data.portraitName(characterType, Datas::Instance().getRaceId());
  tex = TextureMgr::instance().LoadTextureByOTA(resName, kFallbackPortrait, std::make_shared<PortraitLoaded>(resName));
  NameLable->txt = Datas::getArString(m_data.NPCName);

  nextButton = std::make_unique<FTENPCNextButton>();
  nextButton->clickParam = "shownext";
  nextButton->visible = false;
  nextButton->rect = {NameLable->rect.x + NameLable->rect.width - kArrowSide + 10,
                      BG.rect.y + BG.rect.height - kArrowSide - 20, kArrowSide, kArrowSide};
  nextButton->setshakeTime(kArrowShake);

  Conversation.wholeText = Datas::getArString(m_data.Conversation);
  Conversation.txt.clear();
  Conversation.typeEndFunc = [this](TypingText&) { onEndTyping(); };
  Conversation.numPerSec = kLettersPerSecond;
  Conversation.totalTime = 0;
  m_alphaPer = 0;
  waitLeft_ = -1;
  curState = normal;
}

// Only a fade out starts the counter anew; a slide goes on from the value m_alphaPer has, which is
// 0 after Init.
void DialogItem::setUpdateState(UpdateState state) {
  curState = state;
  if (state == fadeOut) m_alphaPer = 0;
}

void DialogItem::SetDisable(bool show) {
  btnDefault.visible = show;
  if (nextButton) nextButton->visible = show;
}

// Fetches the portrait again under the same name, but with an empty handler in place of a new
// PortraitLoaded.
void DialogItem::loadOTACallback() { tex = TextureMgr::instance().LoadTextureByOTA(resName, kFallbackPortrait, {}); }

void DialogItem::endTyping(const Value&) {
  if (!Conversation.canEndType()) return;
  Conversation.endTyping();
}

void DialogItem::onEndTyping() {
  btnDefault.OnClick = guard([this](const Value& param) { gotoNext(param); });
  showNextBtn = true;
  if (!nextButton) return;
  nextButton->rect.x = Conversation.rect.x + Conversation.rect.width - kArrowSide + 2;
  nextButton->rect.y = BG.rect.y + BG.rect.height - kArrowSide - 10;
}

// Hides the tap area before sending, so that a second tap does not ask for yet another line;
// SetDisable(true) brings it back.
void DialogItem::gotoNext(const Value&) {
  showNextBtn = false;
  btnDefault.visible = false;
  MenuMgr::Instance().sendNotification("next_con");
}

void DialogItem::Update() {
  if (nextButton) nextButton->Update();
  Conversation.Update();
  // A negative waitLeft_ means no wait is running. From 0.1, frames of 0.04 s give 0.06, 0.02 and
  // -0.02, so the third one parks the box.
  if (waitLeft_ >= 0 && (waitLeft_ -= engine::clock::deltaTime()) < 0) changeStateToOutImm();
}

void DialogItem::changeStateToOutImm() {
  waitLeft_ = -1;
  curState = outImmediate;
}

void DialogItem::Draw() {
  const float dt = static_cast<float>(engine::clock::deltaTime());
  const bool paint = IsPaint();
  switch (curState) {
    case normal:
      return normalDraw();
    case inImmediate:
      rect.x = endPos.x;
      rect.y = endPos.y;
      showbg = true;
      normalDraw();
      if (paint) curState = normal;
      return;
    case outImmediate:
      rect.x = kOffScreenX;
      showbg = showNextBtn = false;
      return normalDraw();
    case fadeOut: {
      // Time is added only on paint, since Draw also runs for other events and would count one
      // frame several times.
      if (paint) m_alphaPer += kFadeSpeed * dt;
      const GuiScope restore;
      Gui::setAlpha(std::clamp(1 - m_alphaPer, 0.0f, 1.0f));
      normalDraw();
      if (paint && m_alphaPer >= 1) {
        curState = wait;
        waitLeft_ = kWaitAfterFade;
      }
      return;
    }
    case fadeIn:
    case wait:
      return;
    case inToLeft:
      if (paint) slide(-kSlideSpeed * dt);
      return slideInDraw();
    case inToRight:
      if (paint) slide(kSlideSpeed * dt);
      return slideInDraw();
  }
}

// The sign of step gives the direction. m_DesirePos runs ahead and m_CurPos closes a share of the
// gap: at 0.02 s a step of -54 takes the target from 0 to -54, and a follower at 1000 moves by 4%
// of 1054 to about 957.8. As the target runs on beyond endPos, the follower crosses endPos instead
// of creeping up to it.
void DialogItem::slide(float step) {
  const float dt = static_cast<float>(engine::clock::deltaTime());
  m_DesirePos.x = std::clamp(m_DesirePos.x + step, -kOffScreenX, kOffScreenX);
  m_CurPos.x += (m_DesirePos.x - m_CurPos.x) * std::min(1.0f, kSlideFollow * dt);
  const bool past = step < 0 ? m_CurPos.x < endPos.x : m_CurPos.x > endPos.x;
  // Once past the end, rect.x is exactly endPos.x, which the equality test in slideInDraw relies
  // on.
  rect.x = past ? endPos.x : m_CurPos.x;
  rect.y = endPos.y;
}

void DialogItem::normalDraw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawDefaultBtn();
  if (showbg) {
    BG.Draw();
    Conversation.Draw();
  }
  drawPortrait();
  NameLable->Draw();
  if (showNextBtn && nextButton) {
    nextButton->Draw();
    hint.Draw();
  }
}

void DialogItem::slideInDraw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawDefaultBtn();
  if (IsPaint()) m_alphaPer += kSlideFade * static_cast<float>(engine::clock::deltaTime());
  {
    const GuiScope restore;
    Gui::setAlpha(m_alphaPer > kBubbleFrom ? std::min(1.0f, m_alphaPer - kBubbleFrom) : 0.0f);
    BG.Draw();
    NameLable->Draw();
  }
  drawPortrait();
  // From here normalDraw takes over, and it shows the bubble and its text only if showbg is set.
  if (IsPaint() && m_alphaPer > kSlideFade && rect.x == endPos.x) curState = normal;
}

void DialogItem::drawPortrait() {
  if (!tex) return;
  // The clip is in the box's own coordinates, so this has to run inside the caller's WidgetGroup.
  const GuiGroup clip({0, 0, rect.width, rect.height});
  // The speaker stands on the foot of his place as broad as he was drawn, however the screen stretches the menu.
  DrawTextureClipped(tex, {2, 0, tex.width() - 2, tex.height() - 2}, Gui::standingIn(avatar->rect));
}

}  // namespace vellgard
