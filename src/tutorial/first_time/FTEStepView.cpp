#include "tutorial/first_time/FTEStepView.h"

#include "app/GameMain.h"
#include "city/IBuildingController.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/runtime/Clock.h"
#include "tutorial/first_time/Effect.h"
#include "tutorial/first_time/ElementFactory.h"
#include "tutorial/first_time/FTEConstant.h"
#include "tutorial/first_time/FTEMgr.h"
#include "tutorial/first_time/NPCView.h"
#include "tutorial/first_time/TipFTEMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/SimpleWidgets.h"

namespace vellgard {
namespace {

namespace Action = FTEConstant::Action;
using namespace FTEConstant::ElementType;

/// The number after "bpos" in a slot's path, or -1.
int slotOf(const std::string& path) {
  constexpr std::string_view kPrefix = "bpos";
  int slot = -1;
  for (const std::string& part : Text::split(path, '/')) {
    if (!part.starts_with(kPrefix)) continue;
    std::from_chars(part.data() + kPrefix.size(), part.data() + part.size(), slot);
    break;
  }
  return slot;
}

IBuildingController* cityView() { return GameMain::exists() ? GameMain::instance().GetBuildingController() : nullptr; }

}  // namespace

// Takes a copy, since an element's action may change the list.
void FTEStepView::forEach(Elements elements, void (UIElement::*operation)()) {
  for (UIElement* element : elements) (element->*operation)();
}

UIElement* FTEStepView::build(ElementVO& record) {
  auto element = ElementFactory::creatElement(record);
  if (!element) return nullptr;
  element->OnClick = [this](const Value& action) { buttonHandler(action.toString()); };
  return elements.emplace_back(std::move(element)).get();
}

void FTEStepView::Init(Shared<StepVO> step, IEventHandler& handler) {
  stepVO = std::move(step);
  del = &handler;
  mask.emplace();
  if (!stepVO->showMask) stepVO->maskAlpha = 0;
  for (ElementVO& record : stepVO->uiElements)
    if (UIElement* element = build(record)) adopt(*element, record);
  placeLight();
  timerArmed = stepVO->time2Next > 0;
  if (npcView) connectNpc();
  setGroupUIVisible(!typingText && stepVO->showNext);
}

void FTEStepView::adopt(UIElement& element, const ElementVO& record) {
  if (record.type == ET_Button || record.type == ET_BlueNext) {
    if (record.action == Action::Next) actionButton = static_cast<SimpleButton*>(&element);
    if (record.group == "npc") npcNextButton = static_cast<SimpleButton*>(&element);
  } else if (record.type == ET_TypingText || record.type == ET_FloatText) {
    typingText = static_cast<TypingText*>(&element);
    typingText->typeEndFunc = [this](TypingText&) { typeEndFunc(); };
  } else if (record.type == ET_Light) {
    light = static_cast<FTELight*>(&element);
  } else if (record.type == ET_END) {
    fend = static_cast<FTEEndView*>(&element);
    fend->endedFunc = [this] { send("end"); };
  } else if (record.type == ET_NpcView) {
    npcView = static_cast<NPCView*>(&element);
  } else if (record.type == ET_SKIP) {
    npcSkipButton = static_cast<SimpleButton*>(&element);
    npcSkipButton->OnClick = [this] { skipButtonHandler(); };
  }
  if (&element == npcNextButton) return;
  // A light without a rectangle of its own goes around the action button, wherever that stands.
  if ((record.type == ET_Button && &element == actionButton) || record.type == ET_Hand ||
      (record.type == ET_Light && record.rect.width > 0))
    pointers.emplace_back(&element, std::make_unique<FTETarget>(record));
  if (record.group == "next") nextGroupList.push_back(&element);
  (record.belowMask ? belowMaskList : simpleUIList).push_back(&element);
}

// The character's panel steps and draws the text and the buttons that it takes over.
void FTEStepView::connectNpc() {
  const auto handOver = [this](UIElement* element) {
    for (Elements* list : {&belowMaskList, &simpleUIList, &nextGroupList}) std::erase(*list, element);
  };
  if (typingText) {
    handOver(typingText);
    npcView->setTypingText(*typingText);
    npcView->typeEndFunc = [this] { typeEndFunc(); };
  }
  if (timerArmed) return;
  if (npcNextButton) npcView->setNextButton(*npcNextButton);
  if (npcSkipButton) {
    handOver(npcSkipButton);
    npcView->setSkipButton(*npcSkipButton);
  }
  if (actionButton) return;
  actionButton = npcView->nextButton;
  actionButton->clickParam = Action::Next;
  actionButton->OnClick = [this] { buttonHandler(Action::Next); };
}

void FTEStepView::typeEndFunc() {
  if (stepVO->showNext) setGroupUIVisible(true);
}

void FTEStepView::skipButtonHandler() {
  const auto script = engine::resources::read(Global::isIphoneX() ? "Data/fteSteps_iphoneX" : "Data/fteSteps");
  if (const Hash closing =
          JSONParse::Parse(script.value_or("{}")).child(fmt::format("step{}", int(FTEConstant::Step::END_NPC_3)))) {
    stepVO = makeShared<StepVO>();
    stepVO->mergeDataFrom(closing);
    stepVO->setStep(FTEConstant::Step::END_NPC_3);
  }
  send(Action::SkipToEnd_NPC_3);
}

void FTEStepView::setGroupUIVisible(bool shown) {
  for (UIElement* element : nextGroupList) element->visible = shown;
  if (!shown) return;
  focusCameraRect();
  if (mask && light && npcView && npcView->nextButton.get() != actionButton) mask->startFadeOut();
}

void FTEStepView::placeLight() {
  if (light && actionButton) light->aroundRect(actionButton->rect);
}

// A step that brings a building under the camera points at the city, which moves its elements itself; one moved to
// a point of the screen has been given where its target stands.
void FTEStepView::followTargets() {
  if (stepVO->focusCamera || movedToPoint()) return;
  for (const auto& [element, target] : pointers) element->rect = target->place();
  placeLight();
}

void FTEStepView::focusCameraRect() {
  if (!stepVO->focusCamera) return placeLight();
  const int slot = slotOf(stepVO->focusSlotId);
  if (slot < 0 || !cityView()) return;
  setGroupUIVisible(false);
  cityView()->MoveCameraToSlot(slot, true, guard([this] { focusNextGroup(); }));
}

void FTEStepView::focusNextGroup() {
  constexpr float kBelowSlot = 65;
  if (!cityView()) return;
  const Vec2 point = pointerToVirtual(cityView()->GetSlotScreenPosition(stepVO->focusSlotId));
  for (UIElement* element : nextGroupList) {
    element->focusCamera(point.x, point.y + kBelowSlot);
    element->visible = true;
  }
  placeLight();
}

void FTEStepView::hide() {
  simpleUIList.clear();
  if (mask) mask->startFadeOut();
}

void FTEStepView::startFadeIn() {
  etime = 0;
  status = ST_FADEIN;
  if (mask) mask->startFadeInToAlpha(stepVO->maskAlpha);
  stepFade();
}

void FTEStepView::startFadeOut() {
  if (status != ST_FADEIN_END) return;
  etime = 0;
  status = ST_FADEOUT;
  stepFade();
}

void FTEStepView::stepFade() {
  const bool coming = status == ST_FADEIN;
  if (!coming && status != ST_FADEOUT) return;
  const float duration = coming ? stepVO->fadeInTime : stepVO->fadeOutTime;
  if (const auto& effect = coming ? stepVO->fadeInEffect : stepVO->fadeOutEffect) {
    effect->target = this;
    effect->doEffect(etime, duration);
  }
  if (etime < duration) return;
  status = coming ? ST_FADEIN_END : ST_FADEOUT_END;
  if (!coming) return onFadedOut();
  del->HandleItemAction(Action::FadeIn_End, Ref(this));
  if (typingText) typingText->startTyping();
  if (fend) fend->startPlay();
}

void FTEStepView::onFadedOut() { del->HandleItemAction(Action::FadeOut_End, Ref(this)); }

void FTEStepView::advance(float seconds) {
  dtime += seconds;
  etime += seconds;
  stepFade();
}

bool FTEStepView::timerFires() { return dtime >= stepVO->time2Next && std::exchange(timerArmed, false); }

void FTEStepView::FixedUpdate() {
  advance(engine::clock::fixedStep);
  // A step that has been left must not ask for the one after its successor.
  if (timerFires() && status < ST_FADEOUT) send(Action::Next);
  forEach(simpleUIList, &UIElement::FixedUpdate);
  if (status < ST_FADEOUT) mask->FixedUpdate();
}

bool FTEStepView::touched() {
  using engine::Input, engine::TouchPhase;
  // A tap counts when the finger lifts, with a mouse as with a touch: the press that ends the typing must not go on
  // to the arrow it brings up, which would take the lift as its own click and skip the words just written out.
  if (!engine::device::isMobile()) return Input::pointerReleased();
  if (Input::touchCount() == 0) return false;
  const TouchPhase phase = Input::touch(0).phase;
  if (phase == TouchPhase::Stationary) return false;
  return std::exchange(m_bTouch, phase == TouchPhase::Began) && phase == TouchPhase::Ended;
}

void FTEStepView::Update() {
  forEach(simpleUIList, &UIElement::Update);
  const bool typing = typingText && typingText->canEndType();
  if (status != ST_FADEIN_END || !(typing || stepVO->touchNext) || !touched()) return;
  if (!typing) return send(Action::Next);
  typingText->endTyping();
  // The words stand whole now, and the arrow with them, under a finger that may come down again at once: the second
  // tap of a double tap must not go on past words that nobody has read.
  if (MenuMgr::exists()) MenuMgr::Instance().NoteScreenChange();
}

bool FTEStepView::movedToPoint() const {
  constexpr float kLeastOffset = 0.01f;
  return std::abs(elementOffset.x) >= kLeastOffset || std::abs(elementOffset.y) >= kLeastOffset;
}

void FTEStepView::Draw() {
  if (!visible) return;
  followTargets();
  const GuiScope restore;
  Gui::setAlpha(Gui::color().a * alpha);
  Rect area = rect;
  if (movedToPoint()) {
    const Vec2 point = Gui::fromScreen(elementOffset);
    area = rect.moved({point.x, UIConstants::SCREEN_HEIGHT - point.y - std::floor(TipFTEMgr::BoxHeight / 2.f)});
  }
  const GuiGroup group(area);
  forEach(belowMaskList, &UIElement::Draw);
  mask->Draw();
  if (status != ST_FADEIN) forEach(simpleUIList, &UIElement::Draw);
}

// A card keeps its lines of text in the list that other views draw under their mask.
void FTEStoryCardStepView::Init(Shared<StepVO> step, IEventHandler& handler) {
  stepVO = std::move(step);
  stepVO->fadeInEffect = {};
  del = &handler;
  textRect = stepVO->getRect("textRect");
  for (ElementVO& record : stepVO->uiElements) {
    UIElement* element = build(record);
    if (!element) continue;
    // The card's picture fills the screen at its own shape, whatever the phone's.
    if (record.type == ET_Texture) static_cast<SimpleTexture2D*>(element)->cover = true;
    if (auto* button = dynamic_cast<SimpleButton*>(element);
        button && button->clickParam.toString() == Action::SkipToEnd)
      button->visible = FTEMgr::isUserDidSecondFTE();
    if (auto* slide = dynamic_cast<EffectElement*>(element)) slide->startEffect();
    auto* line = dynamic_cast<FTEStoryText*>(element);
    if (line) line->startEffect();
    (line ? belowMaskList : simpleUIList).push_back(element);
  }
  timerArmed = true;
  endAction = Action::Next;
}

void FTEStoryCardStepView::buttonHandler(const std::string& action) {
  if (status >= ST_FADEOUT) return;
  if (action == Action::SkipToEnd) {
    endAction.clear();
    // Taken: the card stays until the tutorial's end has been saved, without a button that would do nothing more.
    for (UIElement* element : simpleUIList)
      if (auto* button = dynamic_cast<SimpleButton*>(element); button && button->clickParam.toString() == action)
        button->visible = false;
  }
  send(action);
}

// The black layer holds while the card fades out, until its step's action lifts it. The dialog asks the card to fade
// out once more when the next step comes, and that must not lay the layer over the city again.
void FTEStoryCardStepView::startFadeOut() {
  if (status != ST_FADEIN_END) return;
  FTEStepView::startFadeOut();
  del->HandleItemAction(Action::Show_GlobalMask, endAction == Action::Next);
}

void FTEStoryCardStepView::onFadedOut() {
  if (!endAction.empty()) send(endAction);
}

void FTEStoryCardStepView::Update() {
  forEach(simpleUIList, &UIElement::Update);
  forEach(belowMaskList, &UIElement::Update);
  advance(engine::clock::deltaTime());
  if (timerFires() && !endAction.empty()) startFadeOut();
}

void FTEStoryCardStepView::FixedUpdate() {
  forEach(simpleUIList, &UIElement::FixedUpdate);
  forEach(belowMaskList, &UIElement::FixedUpdate);
}

void FTEStoryCardStepView::Draw() {
  const GuiScope restore;
  Gui::setAlpha(Gui::color().a * alpha);
  const GuiGroup group(rect);
  forEach(simpleUIList, &UIElement::Draw);
  const GuiGroup lines(textRect);
  forEach(belowMaskList, &UIElement::Draw);
}

}  // namespace vellgard
