#include "alliance/screens/AllianceWall.h"

#include <algorithm>

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/AndroidChat.h"
#include "chat/GoogleTrans.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/device/Device.h"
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
                    colorAllianceNotice = Global::RGB(234, 90, 90), colorAllianceNoticeBoard = Global::RGB(235, 18, 27),
                    warSpeakerColor = Global::RGB(150, 20, 20), warInfoColor = Global::RGB(92, 64, 40);

/// The message keeps clear of the delete and edit buttons at the row's right end.
constexpr float kMessageX = 100, kMessageWidth = 420;

/// The wall's own field, in the numbering that the phone's keyboard reports back with.
constexpr int kWallInputKind = 2;

Picture officerPicture(int title) {
  static constexpr const char* kRanks[] = {"chat_rank_chancellor", "chat_rank_vice_chancellor", "chat_rank_officer",
                                           "chat_rank_defense_minister", "chat_rank_deputy_defense_minister"};
  const Picture rank = title >= 1 && title <= 5 ? Picture::find(kRanks[title - 1]) : Picture();
  return rank ? rank : Picture::find("hud_chat_alliance");
}

bool translationOn() { return GameMain::exists() && GameMain::instance().CurTranslate(); }

}  // namespace

// A row.

VG_DESCRIBE(AllianceWallItem) {
  VG_FIELDS(l_name, l_time, l_message, l_officer, l_edge, l_sep1, l_sep2, l_translate, btn_delete, btn_edit,
            btn_translate, area_Btn);
}

void AllianceWallItem::report(const char* action) {
  if (handlerDelegate) handlerDelegate->HandleItemAction(action, Value(Ref<AllianceWallItem>(this)));
}

void AllianceWallItem::handleDelete() { report("alliancewall_delete_item"); }

void AllianceWallItem::handleEdit() {
  if (messageType == AllianceWallType::NOTICE) report("alliancewall_edit_item");
}

void AllianceWallItem::handleClick() { report("alliancewall_click_item"); }

void AllianceWallItem::Init() {
  Super::Init();
  btn_delete->OnClick = guard([this] { handleDelete(); });
  btn_edit->OnClick = guard([this] { handleEdit(); });
  area_Btn->OnClick = guard([this] { handleClick(); });
  btn_translate->OnClick = guard([this] { translateClick(); });
}

void AllianceWallItem::SetRowData(const Value& data) {
  item = data.as<AllianceWallItemData>();
  l_translate->txt = text("Chat.Translate_Text1");
  messageId = item.Id;
  msgUserId = item.UserId;
  messageType = item.Type;
  msgAllianceTitle = item.UserTitle;
  l_name->txt = item.UserName;
  l_time->txt = Global::DateTime(item.LastUpdatedTime);
  l_message->txt = item.Message;
  bDeleteVisible = item.DeleteVisible;
  bEditVisible = item.EditVisible;

  btn_delete->visible = btn_edit->visible = l_sep1->visible = l_sep2->visible = false;
  l_edge->visible = true;
  l_message->rect.x = kMessageX;
  l_message->rect.width = kMessageWidth;

  if (const auto& own = Alliance::getInstance().myAlliance()) setAdmin(own->isAdmin());
  translateMessageText = item.Message;
  translateMessageNum = 0;
  langType = item.LangType;
  isLangEqual = !langType.empty() && langType != Datas::Instance().GetLanguageAb();

  // What members write is shown as written; only the realm's war entries carry colours.
  l_message->mystyle.text.markup = item.Type == AllianceWallType::WARINFO;
  if (item.Type == AllianceWallType::WARINFO) {
    l_name->SetTextColor(warSpeakerColor);
    l_message->SetTextColor(warInfoColor);
    l_time->SetTextColor(warInfoColor);
    btn_delete->visible = bDeleteVisible;
    l_officer->SetBackground(officerPicture(1));
  } else if (item.Type == AllianceWallType::NOTICE) {
    l_officer->SetBackground(officerPicture(1));
    l_message->SetTextColor(colorAllianceNotice);
    l_time->SetTextColor(colorAllianceNotice);
    l_name->SetTextColor(colorAllianceNoticeBoard);
    l_name->txt = text("Alliance.NoticeBoard");
    l_sep1->visible = l_sep2->visible = true;
    btn_edit->visible = bEditVisible;
    l_edge->visible = false;
  } else {
    const bool own = item.UserId == Datas::Instance().tvuid();
    l_name->SetTextColor(own ? colorSelfName : colorOtherName);
    l_time->SetTextColor(own ? colorSelfName : colorOtherName);
    l_message->SetTextColor(own ? colorSelfMessage : colorOtherMessage);
    btn_delete->visible = bDeleteVisible;
    l_officer->SetBackground(officerPicture(item.UserTitle));
  }
  layOut();
}

/// Each row is as tall as its message, at least 50.
void AllianceWallItem::layOut() {
  l_message->rect.y = l_name->rect.y + l_name->GetTxtHeight() + 15;
  l_edge->rect.y = l_message->rect.y - 15;
  l_message->rect.height = std::max(50.0f, l_message->GetTxtHeight() + 10);
  const float bottom = l_message->rect.y + l_message->rect.height;
  l_translate->rect.y = bottom - 17;
  btn_translate->rect.y = bottom - 54;
  btn_delete->rect.y = btn_edit->rect.y = bottom - 65;
  l_edge->rect.height = l_message->rect.height + 28;
  l_sep2->rect.y = bottom + 20;
  rect.height = (l_sep2->visible ? l_sep2->rect.y + l_sep2->rect.height : l_edge->rect.y + l_edge->rect.height) + 5;
  area_Btn->rect.height = rect.height;
}

void AllianceWallItem::translateClick() {
  GoogleTrans::instance().Trans(translateMessageText,
                                guard([this](bool ok, const std::string& la, const std::string& translated) {
                                  callbackMessage(ok, la, translated);
                                }));
  ++translateMessageNum;
}

void AllianceWallItem::callbackMessage(bool isScuess, const std::string& la, const std::string& transInfo) {
  if (!isScuess) {
    l_message->txt = text("Error.err_67");
    return;
  }
  const bool translated = translateMessageNum % 2 == 1;
  l_translate->txt = translated ? la : text("Chat.Translate_Text1");
  l_message->txt = translated ? transInfo : translateMessageText;
}

void AllianceWallItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_sep1, l_edge, l_name, l_time, l_message);
  if (isLangEqual && translationOn()) drawAll(l_translate, btn_translate);
  drawAll(l_sep2, l_officer, btn_edit, btn_delete);
  // Over the whole row, and so over its buttons, while the keyboard is up.
  if (isTyping && isTyping()) area_Btn->Draw();
}

// The wall.

VG_DESCRIBE(AllianceWallCon) {
  VG_FIELDS(wall_Scrollview, wallItem, componentMove, g_bgBottom, inputImply, input, btn_send);
}

void AllianceWallCon::Init() {
  Super::Init();
  wall_Scrollview->Init();
  wallItem->visible = false;
  input->type = kWallInputKind;
  input->handleTextClicked = guard([this] { handleClickText(); });
  inputImply->txt = text("Alliance.WallHint");
  btn_send->txt = text("Common.Send_button");
  btn_send->OnClick = guard([this] { handleBtnSend(); });
  OriginalYPosition = componentMove->rect.y;
}

int AllianceWallCon::rowCount() const { return wall_Scrollview->numUIObject(); }

Ref<AllianceWallItem> AllianceWallCon::rowAt(int index) const {
  return index >= 0 && index < rowCount() ? wall_Scrollview->getUIObjectAt(index).as<AllianceWallItem>()
                                          : Ref<AllianceWallItem>();
}

void AllianceWallCon::PreUIShow() {
  resetBottomOriginalPos();
  getWallContext();
}

void AllianceWallCon::AfterUIClose() {
  InputBoxKeyboard_OnOut();
  ClearWall();
}

void AllianceWallCon::getWallContext() {
  Alliance::getInstance().reqGetWallText(guard([this](const Hash& answer) { getWallContextResult(answer); }));
}

void AllianceWallCon::ClearWall() {
  wallMessageList.clear();
  const bool noticeShown = noticeObject && !bNeedAddNotice;
  wall_Scrollview->Clear();
  if (noticeObject && !noticeShown) TryDestroy(noticeObject.get());
  noticeObject = nullptr;
  bNeedAddNotice = false;
  timeDelay = 0;
  wall_Scrollview->AutoLayout();
}

Ref<AllianceWallItem> AllianceWallCon::makeRow(const AllianceWallItemData& data) {
  AllianceWallItem& row = engine::clone(*wallItem, &wall_Scrollview->node());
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
    const AllianceWallItemData data = AllianceWallItemData::CreateFromHashObject(entry);
    if (data.Type == AllianceWallType::NORMAL || data.Type == AllianceWallType::WARINFO) {
      addWallMessage(data);
    } else if (data.Type == AllianceWallType::NOTICE) {
      bNeedAddNotice = true;
      if (noticeObject) TryDestroy(noticeObject.get());
      noticeObject = makeRow(data);
    }
  }
  SortWallByMessageId();
  wall_Scrollview->AutoLayout();
  wall_Scrollview->MoveToTop();
}

void AllianceWallCon::addWallMessage(const AllianceWallItemData& message) {
  if (wallMessageList.size() >= g_MessageMaxNum - 1) wallMessageList.pop_front();
  wallMessageList.push_back(message);
}

void AllianceWallCon::SortWallByMessageId() {
  std::ranges::stable_sort(wallMessageList, [](const AllianceWallItemData& a, const AllianceWallItemData& b) {
    return AllianceWallItemData::Compare(a, b) < 0;
  });
}

void AllianceWallCon::addComponentToWallScrollView() {
  for (int added = 0; added < numLoadWallPF && !wallMessageList.empty(); ++added) {
    wall_Scrollview->UnshiftUIObject(makeRow(wallMessageList.front()));
    wallMessageList.pop_front();
    wall_Scrollview->AutoLayout();
    wall_Scrollview->MoveToTop();
  }
  if (wallMessageList.empty() && std::exchange(bNeedAddNotice, false) && noticeObject) {
    wall_Scrollview->UnshiftUIObject(noticeObject);
    wall_Scrollview->AutoLayout();
    wall_Scrollview->MoveToTop();
  }
}

bool AllianceWallCon::delWallMessage(std::int64_t messageId) {
  const auto found = std::ranges::find(wallMessageList, messageId, &AllianceWallItemData::Id);
  if (found == wallMessageList.end()) return false;
  wallMessageList.erase(found);
  return true;
}

void AllianceWallCon::setWallItemAdmin(int idx, bool bIsAdmin) {
  if (const auto row = rowAt(idx)) row->setAdmin(bIsAdmin);
}

void AllianceWallCon::Update() {
  if (!visible) return;
  timeDelay += engine::clock::deltaTime();
  if (timeDelay >= kInsertDelay) {
    timeDelay = 0;
    addComponentToWallScrollView();
  }
  if (isMoveComponent) moveBottomUpAndDown();
  btn_send->SetDisabled(isMoveComponent);
  wall_Scrollview->Update();
  inputImply->visible = !IsKeyBoardOpen() && input->txt.empty();
}

void AllianceWallCon::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  wall_Scrollview->Draw();
  // The phone's own chat bar takes the line's place there.
  if (androidChat && engine::device::isAndroid()) return;
  componentMove->Draw();
  inputImply->Draw();
}

std::string AllianceWallCon::takeInput() {
  const bool phoneBar = androidChat && engine::device::isAndroid();
  std::string typed(Text::trim(phoneBar ? androidChat->GetText() : input->txt));
  input->txt.clear();
  input->setKeyboardTxt("");
  if (androidChat) androidChat->SetText("");
  return typed;
}

void AllianceWallCon::handleBtnSend() {
  if (isMoveComponent && !(androidChat && engine::device::isAndroid())) return;
  if (bIsEditMode) return EditAlliceNotice(editItem);
  sendWallText();
}

void AllianceWallCon::sendWallText() {
  const std::string message = takeInput();
  if (message.empty()) return;
  InputBoxKeyboard_OnOut();
  Alliance::getInstance().reqSendWallText(
      message, guard([this](const AllianceWallItemData& posted) { sendWallTextResult(posted); }));
}

void AllianceWallCon::sendWallTextResult(const AllianceWallItemData& newItem) {
  const bool noticeOnTop = noticeObject && rowCount() > 0 && rowAt(0).get() == noticeObject.get();
  if (noticeOnTop) wall_Scrollview->removeUIObject(noticeObject.get());
  wall_Scrollview->UnshiftUIObject(makeRow(newItem));
  if (noticeOnTop) wall_Scrollview->UnshiftUIObject(noticeObject);
  wall_Scrollview->AutoLayout();
  wall_Scrollview->MoveToTop();
  if (androidChat) androidChat->ShowChatBar(false);
}

void AllianceWallCon::EditAlliceNotice(Ref<AllianceWallItem> item) {
  bIsEditMode = false;
  editItem = nullptr;
  if (!item) return;
  const std::string message = takeInput();
  if (message.empty()) return;
  InputBoxKeyboard_OnOut();
  Alliance::getInstance().reqEditAllianceNotice(
      item->data().Id, message,
      guard([this](const AllianceWallItemData& changed) { editAllianceNoticeResult(changed); }));
  resetBottomOriginalPos();
  if (androidChat) androidChat->ShowChatBar(false);
}

void AllianceWallCon::editAllianceNoticeResult(const AllianceWallItemData& newItem) {
  if (!noticeObject) return;
  noticeObject->SetRowData(Value::box(newItem));
  wall_Scrollview->AutoLayout();
  wall_Scrollview->MoveToTop();
}

void AllianceWallCon::HandleItemAction(const std::string& action, const Value& data) {
  const auto row = data.as<Ref<AllianceWallItem>>();
  if (!row) return;
  if (action == "alliancewall_delete_item") {
    if (IsKeyBoardOpen() || row->data().Type == AllianceWallType::NOTICE) return;
    const std::int64_t id = row->data().Id;
    Alliance::getInstance().reqDelAllianceWallText(
        id, guard([this, row, id] {
          delWallMessage(id);
          if (row) wall_Scrollview->DestroyUIObject(row.get());
          wall_Scrollview->AutoLayout();
          MenuMgr::Instance().PushMessage(text("Alliance.ReportsDeletedToast"));
        }));
  } else if (action == "alliancewall_edit_item") {
    if (androidChat) androidChat->ShowKeyboard(true);
    if (IsKeyBoardOpen()) return;
    bIsEditMode = true;
    editItem = row;
    input->openKeyboard();
    handleClickText();
    wall_Scrollview->MoveToTop();
  } else if (action == "alliancewall_click_item") {
    if (IsKeyBoardOpen()) InputBoxKeyboard_OnOut();
    if (androidChat && engine::device::isAndroid()) androidChat->ShowChatBar(false);
  }
}

void AllianceWallCon::SetAndroidChat(AndroidChat* chat) {
  androidChat = chat;
  if (!chat) return;
  chat->allianceRequestPop = nullptr;
  chat->SetChatHistoryHeight = nullptr;
  chat->GetViewY = nullptr;
  chat->GetViewHeight = nullptr;
  chat->sendChat = guard([this](const std::string& message) { SendChat(message); });
  chat->IsGlobal = [this] { return IsGlobal(); };
  chat->IsJoinAlliance = [this] { return IsJoinAlliance(); };
}

void AllianceWallCon::SendChat(const std::string& message) {
  if (androidChat) androidChat->SetText(message);
  handleBtnSend();
  if (androidChat) androidChat->ShowKeyboard(false);
}

void AllianceWallCon::handleNotification(const std::string& type, const Value& body) {
  if (androidChat) androidChat->handleNotification(type, body);
}

// The keyboard and the line.

bool AllianceWallCon::IsKeyBoardOpen() const { return input->isActiveTarget(); }

void AllianceWallCon::handleClickText() {
  if (!engine::device::isAndroid() || componentMoveIsTop) return;
  isMoveUp = true;
  isMoveComponent = true;
}

void AllianceWallCon::InputBoxKeyboard_OnOut() {
  bIsEditMode = false;
  editItem = nullptr;
  resetBottomOriginalPos();
  if (IsKeyBoardOpen()) input->setDone();
}

void AllianceWallCon::Return() {
  handleBtnSend();
  if (IsKeyBoardOpen()) input->setDone();
}

void AllianceWallCon::Hide() {
  if (componentMoveIsTop || moveStep > 0) {
    isMoveUp = false;
    isMoveComponent = true;
  }
  if (IsKeyBoardOpen()) input->setDone();
}

void AllianceWallCon::setMoveSpeed(float keyboardHeight) {
  moveSpeed = keyboardHeight / maxStep;
  if (!componentMoveIsTop) {
    isMoveUp = true;
    isMoveComponent = true;
  } else if (keyboardViewHeight <= 0 && IsKeyBoardOpen()) {
    // The line rose before the keyboard told its height: it makes up the rest at once.
    slideBy(keyboardHeight - (OriginalYPosition - componentMove->rect.y));
  }
  AdjustInputLayout_AfterInputModeChanged(keyboardHeight);
  keyboardViewHeight = keyboardHeight;
}

void AllianceWallCon::resetBottomOriginalPos() {
  isMoveComponent = false;
  componentMoveIsTop = false;
  moveStep = 0;
  keyboardViewHeight = 0;
  componentMove->rect.y = OriginalYPosition;
  wall_Scrollview->rect.height = VIEW_HEIGHT;
  wall_Scrollview->AutoLayout();
  wall_Scrollview->MoveToTop();
}

/// The list gives up what the line rises by.
void AllianceWallCon::slideBy(float delta) {
  wall_Scrollview->rect.height -= delta;
  wall_Scrollview->AutoLayout();
  wall_Scrollview->MoveToBottom();
  componentMove->rect.y -= delta;
}

void AllianceWallCon::moveBottomUpAndDown() {
  if (isMoveUp) {
    if (++moveStep <= maxStep) return slideBy(moveSpeed);
    moveStep = maxStep;
    isMoveComponent = false;
    componentMoveIsTop = true;
    return;
  }
  if (--moveStep > 0) return slideBy(-moveSpeed);
  resetBottomOriginalPos();
}

void AllianceWallCon::AdjustInputLayout_AfterInputModeChanged(float keyboardHeight) {
  if (!IsKeyBoardOpen() || keyboardViewHeight <= 0 || !componentMoveIsTop || componentMove->rect.y >= OriginalYPosition)
    return;
  slideBy(keyboardHeight - keyboardViewHeight);
}

void AllianceWallCon::InitScrollViewPos() {
  wall_Scrollview->rect.height = IsKeyBoardOpen() ? VIEW_HEIGHT - moveSpeed * maxStep : VIEW_HEIGHT;
  wall_Scrollview->AutoLayout();
  wall_Scrollview->MoveToBottom();
}

Rect AllianceWallCon::RealInputRect() const {
  const Rect& bar = componentMove->rect;
  const Rect& field = input->rect;
  return Global::LoomSizeToReal({bar.x + field.x + 10, bar.y + field.y + 240, field.width - 20, field.height});
}

}  // namespace vellgard
