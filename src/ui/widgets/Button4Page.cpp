/*
 * Turns clicks on the navigator, or a typed page and Go, into a target page that goToPage clamps
 * and stores. It calls pageChangedHandler only if the page differs, then refreshes texts and
 * dimmed buttons through setPages. An owner that calls setPages itself triggers no such report.
 * Input2Page overrides setPages and dimEnds, so the shared flow keeps its field and Go button up
 * to date too.
 */
#include "ui/widgets/Button4Page.h"

#include <algorithm>

#include "app/Datas.h"
#include "ui/widgets/InputUtil.h"

namespace vellgard {

VG_DESCRIBE(Button4Page) { VG_FIELDS(btn_l1, btn_l2, btn_r1, btn_r2, l_label, step1); }
VG_DESCRIBE(Input2Page) { VG_FIELDS(it_page, b_go, grayLabel); }

void Button4Page::Init() {
  for (const auto& [button, name] : {std::pair{btn_l1, "L1"}, {btn_l2, "L2"}, {btn_r1, "R1"}, {btn_r2, "R2"}}) {
    button->clickParam = name;
    button->OnClick = guard([this](const Value& param) { buttonHandler(param); });
  }
  // Virtual: under Input2Page::Init this already writes the page field, so it_page must be set by
  // then.
  setPages(1, 1);
}

void Button4Page::Draw() {
  const WidgetGroup group(*this);
  drawAll(btn_l1, btn_l2, btn_r1, btn_r2, l_label);
}

void Button4Page::setPages(int current, int total) {
  curPage = current;
  totalPage = total;
  if (l_label) l_label->txt = Datas::getArString("Common.PagesOf", {current, total});
  dimEnds();
}

void Button4Page::dimEnds() {
  // Without this return, a setPages call on a greyed-out navigator would enable its buttons again.
  if (greyedOut) return;
  for (const auto& button : {btn_l1, btn_l2})
    if (button) button->SetDisabled(curPage <= 1);
  for (const auto& button : {btn_r1, btn_r2})
    if (button) button->SetDisabled(curPage >= totalPage);
}

void Button4Page::setAllButtonVisible(bool flag) {
  for (const auto& button : {btn_l1, btn_l2, btn_r1, btn_r2}) button->SetVisible(flag);
}

void Button4Page::buttonHandler(const Value& clickParam) {
  const std::int64_t page = curPage;
  // The names must match the clickParam values given in Init. On page 9 of 10 with step1 at 5, R1
  // asks for 14 and lands on 10, and L1 goes to 4. The sums are 64-bit, so a large step cannot
  // overflow before the clamp.
  const std::pair<std::string_view, std::int64_t> targets[] = {
      {"L1", page - step1}, {"L2", 1}, {"R1", page + step1}, {"R2", totalPage}};
  for (const auto& [name, target] : targets)
    if (name == clickParam.text()) return goToPage(target);
  goToPage(page);
}

int Button4Page::clampPage(std::int64_t page) const {
  // The upper bound is applied last, so a total of 0 gives page 0; std::clamp would be undefined
  // with its low bound above the high one.
  return int(std::min<std::int64_t>(std::max<std::int64_t>(page, 1), totalPage));
}

void Button4Page::goToPage(std::int64_t page) {
  const int before = std::exchange(curPage, clampPage(page));
  if (curPage != before && pageChangedHandler) pageChangedHandler(curPage);
  // Reads the members afresh, so a page count that the handler set through setPages is kept.
  setPages(curPage, totalPage);
}

int Input2Page::TypedPage(std::string_view text, int last) {
  return int(std::clamp<std::int64_t>(InputUtil::digitsValue(text), 1, std::max(1, last)));
}

std::string Input2Page::PageTyped(std::string_view text, int last) {
  // TypedPage returns at least 1, so without the digit test an emptied field would at once show a
  // number again.
  return text.find_first_of("0123456789") == text.npos ? "" : std::to_string(TypedPage(text, last));
}

void Input2Page::Init() {
  Button4Page::Init();
  // The field's callbacks look up totalPage when they run, so they follow later setPages calls.
  const auto pageText = [self = Ref(this)](const std::string& text) {
    return self ? std::to_string(self->clampPage(InputUtil::digitsValue(text))) : text;
  };
  it_page->type = InputText::kNumberPad;
  it_page->inputDoneFunc = pageText;
  it_page->filterInputFunc = [self = Ref(this)](const std::string&, const std::string& typed) {
    return self ? PageTyped(typed, self->totalPage) : typed;
  };
  b_go->OnClick = guard([this] { onGoClick(); });
  showInput = true;
}

void Input2Page::Draw() {
  const WidgetGroup group(*this);
  drawAll(btn_l1, btn_l2, btn_r1, btn_r2);
  if (showInput)
    drawAll(it_page, b_go);
  else
    drawAll(grayLabel);
}

void Input2Page::setPages(int current, int total) {
  Button4Page::setPages(current, total);
  setShowPage(current);
}

// Greyed out, the navigator still tells the page it stands on; a dash only while it has none yet.
void Input2Page::setShowPage(int value) {
  it_page->txt = std::to_string(value);
  if (grayLabel) grayLabel->txt = value > 0 ? it_page->txt : "–";
}

void Input2Page::onGoClick() { goToPage(InputUtil::digitsValue(it_page->txt)); }

void Input2Page::setUsable(bool usable) {
  struct Faces {
    Ref<Button> button;
    std::string_view normal, grey;
  };
  const Faces all[] = {{btn_l1, "button_flip_left_normal", "button_flip_left_gray"},
                       {btn_l2, "button_flip2_left_normal", "button_flip2_left_gray"},
                       {btn_r1, "button_flip_right_normal", "button_flip_right_gray"},
                       {btn_r2, "button_flip2_right_normal", "button_flip2_right_gray"},
                       {b_go, "icon_go", "icon_gray"}};
  for (const auto& [button, normal, grey] : all) {
    button->SetDisabled(!usable);
    button->SetBackground(Picture::load(fmt::format("Textures/UI/button/{}", usable ? normal : grey)));
  }
  if (grayLabel) grayLabel->SetVisible(!usable);
  showInput = usable;
  greyedOut = !usable;
  // Must come after greyedOut is set: on the way back to normal the loop has enabled all five
  // buttons, and this dims again those that lead nowhere.
  dimEnds();
}

void Input2Page::dimEnds() {
  Button4Page::dimEnds();
  if (!greyedOut && b_go) b_go->SetDisabled(totalPage <= 1);
}

void Input2Page::setAllComponentVisible(bool flag) {
  it_page->SetVisible(flag);
  b_go->SetVisible(flag);
  setAllButtonVisible(flag);
}

}  // namespace vellgard
