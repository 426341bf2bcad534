#include "alliance/screens/AllianceWall.h"

#include <algorithm>

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/render/Picture.h"
#include "engine/runtime/Clock.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

const engine::Color colorSelfName = Global::RGB(30, 164, 127), colorSelfMessage = Global::RGB(30, 164, 127),
                    colorOtherName = Global::RGB(255, 149, 0), colorOtherMessage = Global::RGB(145, 99, 21),
                    colorAllianceNotice = Global::RGB(120, 52, 20), colorAllianceNoticeBoard = Global::RGB(176, 40, 24),
                    warSpeakerColor = Global::RGB(150, 20, 20), warInfoColor = Global::RGB(92, 64, 40);

Picture officerPicture(int title) {
  static constexpr const char* kRanks[] = {"chat_rank_chancellor", "chat_rank_vice_chancellor", "chat_rank_officer",
                                           "chat_rank_defense_minister", "chat_rank_deputy_defense_minister"};
  const Picture rank = title >= 1 && title <= 5 ? Picture::find(kRanks[title - 1]) : Picture();
  return rank ? rank : Picture::find("hud_chat_alliance");
}

}  // namespace

VG_DESCRIBE(AllianceWallItem) {
  VG_FIELDS(l_name, l_time, l_message, l_officer, l_edge, l_sep1, l_sep2, btn_delete, btn_edit, area_Btn);
}

void AllianceWallItem::Init() {
  Super::Init();
  const auto report = [this](const char* action) {
    return guard([this, action] {
      if (handlerDelegate) handlerDelegate->HandleItemAction(action, Value(Ref<AllianceWallItem>(this)));
    });
  };
  btn_delete->OnClick = report("alliancewall_delete_item");
  btn_edit->OnClick = report("alliancewall_edit_item");
  area_Btn->OnClick = report("alliancewall_click_item");
}

void AllianceWallItem::SetRowData(const Value& data) {
  item = data.as<AllianceWallItemData>();
  l_name->txt = item.UserName;
  l_time->txt = Global::DateTime(item.LastUpdatedTime);
  l_message->txt = item.Message;
  btn_delete->visible = btn_edit->visible = l_sep1->visible = l_sep2->visible = false;
  l_edge->visible = true;
  l_message->rect.x = 100;
  l_message->rect.width = 455;
  l_officer->SetBackground(officerPicture(item.UserTitle));
  // What members write is shown as written; only the realm's war entries carry colours.
  l_message->mystyle.text.markup = item.Type == 3;
  if (item.Type == 3) {
    l_name->SetTextColor(warSpeakerColor);
    l_message->SetTextColor(warInfoColor);
    l_time->SetTextColor(warInfoColor);
    btn_delete->visible = item.DeleteVisible;
    l_officer->SetBackground(officerPicture(1));
  } else if (item.Type == 2) {
    l_officer->SetBackground(officerPicture(1));
    l_message->SetTextColor(colorAllianceNotice);
    l_time->SetTextColor(colorAllianceNotice);
    l_name->SetTextColor(colorAllianceNoticeBoard);
    l_name->txt = text("Alliance.NoticeBoard");
    l_sep1->visible = l_sep2->visible = true;
    btn_edit->visible = item.EditVisible;
    l_edge->visible = false;
  } else {
    const bool own = item.UserId == Datas::Instance().tvuid();
    l_name->SetTextColor(own ? colorSelfName : colorOtherName);
    l_time->SetTextColor(own ? colorSelfName : colorOtherName);
    l_message->SetTextColor(own ? colorSelfMessage : colorOtherMessage);
    btn_delete->visible = item.DeleteVisible;
  }
  layOut();
}

/// Each row is as tall as its message, at least 50.
void AllianceWallItem::layOut() {
  l_message->rect.y = l_name->rect.y + l_name->GetTxtHeight() + 15;
  l_edge->rect.y = l_message->rect.y - 15;
  l_message->rect.height = std::max(50.0f, l_message->GetTxtHeight() + 10);
  const float bottom = l_message->rect.y + l_message->rect.height;
  btn_delete->rect.y = btn_edit->rect.y = bottom - 65;
  l_edge->rect.height = l_message->rect.height + 28;
  l_sep2->rect.y = bottom + 20;
  rect.height = (l_sep2->visible ? l_sep2->rect.y + l_sep2->rect.height : l_edge->rect.y + l_edge->rect.height) + 5;
  area_Btn->rect.height = rect.height;
}

void AllianceWallItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_sep1, l_edge, l_name, l_time, l_message, l_sep2, l_officer, btn_edit, btn_delete);
  // Over the whole row, and so over its buttons, while the keyboard is up.
  if (isTyping && isTyping()) area_Btn->Draw();
}

VG_DESCRIBE(AllianceWallCon) { VG_FIELDS(scroll_view, rowTemplate, input, btn_send, l_hint, l_bar); }

void AllianceWallCon::Init() {
  Super::Init();
  scroll_view->Init();
  rowTemplate->visible = false;
  l_hint->txt = text("Alliance.WallHint");
  btn_send->txt = text("Common.Send_button");
  btn_send->OnClick = guard([this] { handleBtnSend(); });
}

int AllianceWallCon::rowCount() const { return scroll_view->numUIObject(); }

void AllianceWallCon::showWall() {
  InputBoxKeyboard_OnOut();
  ClearWall();
  Alliance::getInstance().reqGetWallText(guard([this](const Hash& answer) { getWallContextResult(answer); }));
}

void AllianceWallCon::ClearWall() {
  wallMessageList.clear();
  bNeedAddNotice = false;
  noticeRow = nullptr;
  editItem = nullptr;
  timeDelay = 0;
  scroll_view->Clear();
  scroll_view->AutoLayout();
}

Ref<AllianceWallItem> AllianceWallCon::makeRow(const AllianceWallItemData& data) {
  AllianceWallItem& row = engine::clone(*rowTemplate, &scroll_view->node());
  row.visible = true;
  row.Init();
  row.handlerDelegate = this;
  row.isTyping = [input = input] { return input && input->isActiveTarget(); };
  row.SetRowData(Value::box(data));
  return Ref<AllianceWallItem>(&row);
}

void AllianceWallCon::getWallContextResult(const Hash& answer) {
  const std::vector<Hash> values = answer.child("messages").values();
  ClearWall();
  if (values.empty()) return;
  for (const Hash& entry : values) {
    const AllianceWallItemData data = AllianceWallItemData::fromAnswer(entry);
    if (data.Type == 1 || data.Type == 3) {
      addWallMessage(data);
    } else if (data.Type == 2) {
      bNeedAddNotice = true;
      if (noticeRow) TryDestroy(noticeRow);
      noticeRow = makeRow(data);
    }
  }
  std::stable_sort(wallMessageList.begin(), wallMessageList.end(), AllianceWallItemData::Compare);
  scroll_view->AutoLayout();
}

void AllianceWallCon::addWallMessage(const AllianceWallItemData& message) {
  if (wallMessageList.size() >= g_MessageMaxNum - 1) wallMessageList.pop_front();
  wallMessageList.push_back(message);
}

void AllianceWallCon::addComponentToWallScrollView() {
  for (int added = 0; added < numLoadWallPF && !wallMessageList.empty(); ++added) {
    scroll_view->UnshiftUIObject(makeRow(wallMessageList.front()));
    wallMessageList.pop_front();
    scroll_view->AutoLayout();
  }
  if (wallMessageList.empty() && std::exchange(bNeedAddNotice, false) && noticeRow) {
    scroll_view->UnshiftUIObject(noticeRow);
    scroll_view->AutoLayout();
  }
}

void AllianceWallCon::Update() {
  if (!visible) return;
  timeDelay += engine::clock::deltaTime();
  if (timeDelay >= kInsertDelay) {
    timeDelay = 0;
    addComponentToWallScrollView();
  }
  scroll_view->Update();
  l_hint->visible = !input->isActiveTarget() && input->txt.empty();
}

void AllianceWallCon::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(scroll_view, l_bar, input, l_hint, btn_send);
}

std::string AllianceWallCon::takeInput() {
  std::string typed(Text::trim(input->txt));
  input->txt.clear();
  input->setKeyboardTxt("");
  return typed;
}

void AllianceWallCon::handleBtnSend() {
  if (editItem) return EditAlliceNotice(std::exchange(editItem, nullptr));
  sendWallText();
}

void AllianceWallCon::sendWallText() {
  const std::string message = takeInput();
  if (message.empty()) return;
  InputBoxKeyboard_OnOut();
  Alliance::getInstance().reqSendWallText(
      message, guard([this](const AllianceWallItemData& posted) { sendWallTextResult(posted); }));
}

void AllianceWallCon::sendWallTextResult(const AllianceWallItemData& posted) {
  const bool noticeOnTop = noticeRow && rowCount() > 0 && scroll_view->getUIObjectAt(0).get() == noticeRow.get();
  if (noticeOnTop) scroll_view->removeUIObject(noticeRow.get());
  scroll_view->UnshiftUIObject(makeRow(posted));
  if (noticeOnTop) scroll_view->UnshiftUIObject(noticeRow);
  scroll_view->AutoLayout();
}

void AllianceWallCon::EditAlliceNotice(Ref<AllianceWallItem> notice) {
  editItem = nullptr;
  if (!notice) return;
  const std::string message = takeInput();
  if (message.empty()) return;
  InputBoxKeyboard_OnOut();
  Alliance::getInstance().reqEditAllianceNotice(
      notice->data().Id, message,
      guard([this](const AllianceWallItemData& changed) { editAllianceNoticeResult(changed); }));
}

void AllianceWallCon::editAllianceNoticeResult(const AllianceWallItemData& notice) {
  if (!noticeRow) return;
  noticeRow->SetRowData(Value::box(notice));
  scroll_view->AutoLayout();
}

void AllianceWallCon::delWallMessage(std::int64_t id) {
  std::erase_if(wallMessageList, [id](const AllianceWallItemData& message) { return message.Id == id; });
}

void AllianceWallCon::HandleItemAction(const std::string& action, const Value& data) {
  const auto row = data.as<Ref<AllianceWallItem>>();
  if (!row) return;
  if (action == "alliancewall_delete_item") {
    if (input->isActiveTarget() || row->data().Type == 2) return;
    const std::int64_t id = row->data().Id;
    Alliance::getInstance().reqDelAllianceWallText(
        id, guard([this, row, id] {
          delWallMessage(id);
          scroll_view->DestroyUIObject(row.get());
          scroll_view->AutoLayout();
          MenuMgr::Instance().PushMessage(text("Alliance.ReportsDeletedToast"));
        }));
  } else if (action == "alliancewall_edit_item") {
    if (input->isActiveTarget()) return;
    editItem = row;
    input->openKeyboard();
  } else if (action == "alliancewall_click_item") {
    if (input->isActiveTarget()) InputBoxKeyboard_OnOut();
  }
}

void AllianceWallCon::InputBoxKeyboard_OnOut() {
  editItem = nullptr;
  if (input->isActiveTarget()) input->setDone();
}

// A phone's keyboard covers the lower screen; the wall keeps its line above it and scrolls as before.
void AllianceWallCon::setMoveSpeed(float /*keyboardHeight*/) {}

void AllianceWallCon::Hide() { InputBoxKeyboard_OnOut(); }

void AllianceWallCon::Return() {
  handleBtnSend();
  InputBoxKeyboard_OnOut();
}

}  // namespace vellgard
