/*
 * Copies what is typed on the device keyboard into a label and hands the result to a callback.
 * InitData sets the hint, limit and starting text and opens the keyboard; each Update then takes
 * over the typed text, until a finished or inactive keyboard leads to OnInputDone. While nothing
 * is typed, mContent holds the hint itself, so code that reads it has to compare it with mHintTxt.
 */
#include "Views/Common/TextInputPop.h"

#include "core/Text.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(TextInputPop) {
  VG_FIELDS(bgGo, contentBg, contentLab, limitLab);
  VG_MESSAGES(OnInputDone);
}

void TextInputPop::Init() {
  Super::Init();
  bgGo->onClick.set([this] { OnInputDone(); });
  contentBg->onClick.set([this] { OpenKeyBoard(mContent); });
}

void TextInputPop::InitData(std::string hintTxt, std::string_view content, int maxTextLen,
                            std::function<void(const std::string&)> doneAction) {
  mHintTxt = std::move(hintTxt);
  // Set before FilterInput, which cuts to this limit; a negative limit counts as 0.
  mMaxTextLen = std::max(maxTextLen, 0);
  mOriginContent = FilterInput(content);
  SetContent(mOriginContent.empty() ? mHintTxt : mOriginContent);
  OpenKeyBoard(mContent);
  mDoneAction = std::move(doneAction);
}

void TextInputPop::SetContent(std::string content) {
  contentLab->text = mContent = std::move(content);
  limitLab->text = fmt::format("{0}/{1}", Text::length(mContent), mMaxTextLen);
}

std::string TextInputPop::FilterInput(std::string_view text) const { return Text::substring(text, 0, mMaxTextLen); }

void TextInputPop::OpenKeyBoard(const std::string& text) {
  if (!keyboard || !keyboard->active())
    keyboard = engine::Keyboard::open(text == mHintTxt ? "" : text, {.staysOpen = true});
}

void TextInputPop::SetKeyBoardTxt(std::string text) {
  if (keyboard) keyboard->setText(std::move(text));
}

void TextInputPop::Update() {
  if (!keyboard) return;
  const std::string typed = FilterInput(keyboard->text());
  if (typed != keyboard->text()) SetKeyBoardTxt(typed);
  SetContent(typed.empty() ? mHintTxt : typed);
  // Put away in any way, by Enter, the back key or the device itself, the keyboard leaves what was typed so far as
  // the answer; only the pop-up's own cancel brings the old text back.
  if (keyboard->done() || !keyboard->active()) OnInputDone();
}

void TextInputPop::OnInputDone() {
  // The hint is no answer. Emptied first, a field that began empty and stayed so equals
  // mOriginContent and runs no callback.
  if (mContent == mHintTxt) SetContent("");
  // Taken out of the member before it runs, so a callback that leads back here cannot run twice.
  if (const auto done = std::exchange(mDoneAction, nullptr); done && mContent != mOriginContent) done(mContent);
  CloseMenu();
}

void TextInputPop::OnInputCancel() {
  SetContent(mOriginContent);
  CloseMenu();
}

void TextInputPop::CloseMenu() {
  if (keyboard) std::exchange(keyboard, nullptr)->close();
  mDoneAction = nullptr;
  Super::CloseMenu();
}

}  // namespace vellgard::Views::Common
