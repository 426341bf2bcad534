/*
 * Puts a text field inside a scroll view, in front of a frame that stays put while the field grows
 * with its text. `Init` wires the three together, `scrollSetting` refits the field, and `Update`
 * repeats that while the field is being edited.
 */
#include "ui/widgets/InputTextArea.h"

namespace vellgard {
namespace {

/// Room kept free under the text, to go on typing in.
constexpr float kAdditionalHeight = 100;
constexpr float kInset = 10;

}  // namespace

VG_DESCRIBE(InputTextArea) { VG_FIELDS(lblFrame, scroll, Text, activeBackground, normalBackground); }

void InputTextArea::Init() {
  UIObject::Init();
  if (!lblFrame) ensureChild(lblFrame, "lblFrame").SetBackground(Picture::load(normalBackground));
  if (!Text) {
    ensureChild(Text, "Text").mystyle = themeStyle("textAreaContent");
    Text->setKeyboardMultiLine();
  }
  ensureChild(scroll, "scroll").rect = {rect.x + kInset, rect.y + kInset, rect.width - 1.5f * kInset,
                                        rect.height - 2 * kInset};
  lblFrame->rect = rect;

  Text->Init();
  Text->rect = {0, 0, rect.width - 2 * kInset, rect.height - 2 * kInset};
  // Set after `Text->Init()`, which turns it on. The frame shows the backgrounds here, through the
  // two callbacks below.
  Text->AutoChangeStatus = false;
  originalHeight = Text->rect.height;
  Text->inputDoneFunc = [self = Ref(this)](const std::string& text) {
    return self && self->inputDoneFunc ? self->inputDoneFunc(text) : text;
  };
  Text->startInput = guard([this] { lblFrame->SetBackground(Picture::load(activeBackground)); });
  Text->endInput = guard([this](const std::string&) {
    scrollSetting();
    lblFrame->SetBackground(Picture::load(normalBackground));
  });

  scroll->Init();
  scroll->addUIObject(Text);
  scrollSetting();
}

// With a `rect` 200 high, the scroll view and `originalHeight` are 180: a text of 60 needs 160 and
// the field stays at 180, while one of 90 needs 190, so the field grows to that and scrolls.
void InputTextArea::scrollSetting() {
  const float needed = Text->GetTxtHeight() + kAdditionalHeight;
  scroll->scrollAble = needed > scroll->rect.height;
  Text->rect.height = scroll->scrollAble ? needed : originalHeight;
  scroll->AutoLayout();
  if (!scroll->scrollAble) scroll->MoveToTop();
}

void InputTextArea::SetTextContent(std::string content) {
  Text->txt = std::move(content);
  Text->setKeyboardTxt(Text->txt);
  scrollSetting();
}

void InputTextArea::Update() {
  if (!scroll) return;
  if (Text->isActiveTarget()) {
    const float before = Text->rect.height;
    scrollSetting();
    // Follows the end only when the field has just grown and the text, without the spare room, is
    // taller than the box.
    if (Text->rect.height > before && Text->GetTxtHeight() > originalHeight) scroll->MoveToBottom();
  }
  scroll->Update();
}

void InputTextArea::Draw() { drawAll(lblFrame, scroll); }

}  // namespace vellgard
