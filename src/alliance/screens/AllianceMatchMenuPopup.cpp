/*
 * Shows the might and level that an alliance asks of applicants, and lets its chairman change
 * them. Opening fills the boxes and fields from the alliance's record and locks them for everyone
 * else. Done turns the fields back into numbers and sends them, and the record changes only after
 * an answer with "ok". A limit of 0 means no limit throughout: its box is unticked and its field
 * empty.
 */
#include "alliance/screens/AllianceMatchMenuPopup.h"

#include "alliance/AllianceVO.h"
#include "app/Datas.h"
#include "engine/text/Markup.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

// Drops separators, signs and letters alike: "1,250,000" becomes "1250000".
std::string digitsOf(const std::string& text) {
  std::string digits;
  for (const char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

// Text without digits gives 0, and a number too large gives the highest 64-bit value instead of
// wrapping round.
std::int64_t numberOf(const std::string& text) {
  const std::string digits = digitsOf(text);
  std::int64_t value = 0;
  for (const char c : digits) {
    // Tested before multiplying, as signed overflow is undefined. At 922337203685477580 a next
    // digit of 7 still fits and gives exactly INT64_MAX; an 8 lowers the bound to
    // 922337203685477579, so the function returns here.
    if (value > (INT64_MAX - (c - '0')) / 10) return INT64_MAX;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

VG_DESCRIBE(AllianceMatchMenuPopup) {
  VG_FIELDS(cbMight, cbLevel, input_Might, input_Level, l_might, l_level, tips, line1, line2, btnDone);
}

std::string AllianceMatchMenuPopup::handlerFilterInputFunc(const std::string&, const std::string& typed) {
  // The text is rebuilt from its number, so leading zeros vanish, a plain "0" empties the field,
  // and anything above kHighestLevel turns into kHighestLevel.
  const std::int64_t level = std::min<std::int64_t>(numberOf(typed), kHighestLevel);
  return level == 0 ? std::string() : std::to_string(level);
}

void AllianceMatchMenuPopup::Init() {
  Super::Init();
  tips->txt = Datas::getArString("Alliance.InfoReqDesc");
  l_might->txt = Datas::getArString("Common.Might");
  l_level->txt = Datas::getArString("Common.Level");
  for (InputText* input : {input_Might.get(), input_Level.get()}) {
    input->Init();
    input->type = InputText::kNumberPad;
    input->txt.clear();
  }
  input_Might->filterInputFunc = &InputText::FilterInputForNumber;
  input_Level->filterInputFunc = &AllianceMatchMenuPopup::handlerFilterInputFunc;
  btnDone->txt = Datas::getArString("Common.Done");
  btnDone->OnClick = guard([this] { btnDone_OnClick(); });
}

void AllianceMatchMenuPopup::OnPush(const Value& param) {
  Super::OnPush(param);
  alliance = param.as<Shared<AllianceVO>>();
  title->txt = alliance ? engine::Markup::escape(alliance->name) : std::string();
  // The null check comes first, so a popup opened without an alliance is simply read-only, with no
  // limits shown.
  const bool editable = alliance && alliance->isChairman();
  const std::int64_t might = alliance ? alliance->matchMight : 0;
  const int level = alliance ? alliance->matchLevel : 0;
  cbMight->SetSelected(might > 0);
  cbLevel->SetSelected(level > 0);
  input_Might->txt = might > 0 ? std::to_string(might) : std::string();
  input_Level->txt = level > 0 ? std::to_string(level) : std::string();
  for (Widget* widget :
       std::initializer_list<Widget*>{cbMight.get(), cbLevel.get(), input_Might.get(), input_Level.get()})
    widget->SetDisabled(!editable);
  btnDone->SetVisible(editable);
  // Without the button, the limits are all there is to read: the frame ends under them, with no rule and no band of
  // empty paper below.
  line2->SetVisible(editable);
  if (!editable) endUnder(*input_Level);
}

void AllianceMatchMenuPopup::btnDone_OnClick() {
  if (!alliance) return;
  // An unticked box sends 0, whatever number is still in its field.
  const std::int64_t might = cbMight->selected() ? numberOf(input_Might->txt) : 0;
  // The cap is applied in 64 bits before the cast, because numberOf can return values that an int
  // cannot hold.
  const int level =
      cbLevel->selected() ? static_cast<int>(std::min<std::int64_t>(numberOf(input_Level->txt), kHighestLevel)) : 0;
  // The answer handler carries the record and both numbers itself, so the record is updated even
  // if the popup was closed in the meantime. Only the closing step uses the popup, which is why it
  // is wrapped in guard on its own.
  LoomNet::UpdateAllianceMatch(level, might,
                               [vo = alliance, level, might, close = guard([this] {
                                                               // The player may have closed the popup before the
                                                               // answer came.
                                                               if (visible)
                                                                 MenuMgr::Instance().PopMenu("AllianceMatchMenuPopup");
                                                             })](const Hash& answer) {
                                 // A refusal leaves the record as it was and the popup open with
                                 // what was typed.
                                 if (!answer.child("ok").toBool()) return;
                                 // The record is shared with the alliance page, which shows the new limits at once.
                                 vo->matchLevel = level;
                                 vo->matchMight = might;
                                 close();
                                 MenuMgr::Instance().PushMessage(Datas::getArString("Common.actionSucess"));
                               });
}

void AllianceMatchMenuPopup::Update() {
  Super::Update();
  btnDone->Update();
}

}  // namespace vellgard
