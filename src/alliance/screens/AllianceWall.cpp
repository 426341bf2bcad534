#include "alliance/screens/AllianceWall.h"

#include <algorithm>

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/AndroidChat.h"
#include "chat/GoogleTrans.h"
#include "core/Constant.h"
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

/// The wall's own field, in the numbering that the phone's keyboard reports back with.
constexpr int kWallInputKind = 2;

}  // namespace

VG_DESCRIBE(AllianceWallCon) {
  VG_FIELDS(wall_Scrollview, wallItem, componentMove, g_bgBottom, inputImply, input, btn_send);
}

void AllianceWallCon::Init() {
  Super::Init();
  wall_Scrollview->Init();
  wallItem->visible = false;
  input->type = kWallInputKind;
  // As long as a line of the phone's chat bar, in which the wall is written on Android.
  input->maxChar = Constant::AllianceWallMaxLength;
  input->handleTextClicked = guard([this] { handleClickText(); });
  input->endInput = guard([this](const std::string& typed) {
    // The press that put the keyboard away fell on the line itself, to write there: the keyboard comes back for the
    // same line, and the rewrite of the notice goes on.
    if (input->pressedOnItself()) return;
    letGoOfEmptyRewrite(typed);
  });
  inputImply->txt = Datas::getArString("Alliance.WallHint");
  btn_send->txt = Datas::getArString("Common.Send_button");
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
  // The answer's object yields its messages by key, so "m100" comes before "m95": sorted by id first, the oldest are
  // the ones that the list's limit drops.
  std::vector<AllianceWallItemData> messages;
  for (const Hash& entry : values) {
    AllianceWallItemData data = AllianceWallItemData::CreateFromHashObject(entry);
    if (data.Type == AllianceWallType::NORMAL || data.Type == AllianceWallType::WARINFO) {
      messages.push_back(std::move(data));
    } else if (data.Type == AllianceWallType::NOTICE) {
      bNeedAddNotice = true;
      if (noticeObject) TryDestroy(noticeObject.get());
      noticeObject = makeRow(data);
    }
  }
  std::ranges::stable_sort(messages, [](const AllianceWallItemData& a, const AllianceWallItemData& b) {
    return AllianceWallItemData::Compare(a, b) < 0;
  });
  for (const AllianceWallItemData& data : messages) addWallMessage(data);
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

std::string AllianceWallCon::typedText() const {
  const bool phoneBar = androidChat && engine::device::isAndroid();
  return std::string(Text::trim(phoneBar ? androidChat->GetText() : input->txt));
}

void AllianceWallCon::clearInput(const std::string& sent) {
  if (!sent.empty() && typedText() != sent) return;
  input->txt.clear();
  input->setKeyboardTxt("");
  if (androidChat) androidChat->SetText("");
}

void AllianceWallCon::handleBtnSend() {
  if (isMoveComponent && !(androidChat && engine::device::isAndroid())) return;
  if (bIsEditMode) return EditAlliceNotice(editItem);
  sendWallText();
}

// The words stay in the line until the realm has taken them: a refusal or a lost answer leaves them there to be sent
// again, and the answer clears them only if nothing else has been typed meanwhile.
void AllianceWallCon::sendWallText() {
  const std::string message = typedText();
  if (message.empty()) return clearInput();
  InputBoxKeyboard_OnOut();
  Alliance::getInstance().reqSendWallText(message, guard([this, message](const AllianceWallItemData& posted) {
                                            clearInput(message);
                                            sendWallTextResult(posted);
                                          }));
}

void AllianceWallCon::sendWallTextResult(const AllianceWallItemData& newItem) {
  // While the loaded rows are still coming in, each goes in front of those shown; the new line waits as the newest of
  // them, or the older rows would end above it.
  if (!wallMessageList.empty()) {
    addWallMessage(newItem);
    if (androidChat) androidChat->ShowChatBar(false);
    return;
  }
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
  const std::string message = typedText();
  if (message.empty()) return clearInput();
  InputBoxKeyboard_OnOut();
  Alliance::getInstance().reqEditAllianceNotice(item->data().Id, message,
                                                guard([this, message](const AllianceWallItemData& changed) {
                                                  clearInput(message);
                                                  editAllianceNoticeResult(changed);
                                                }));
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
          MenuMgr::Instance().PushMessage(Datas::getArString("Alliance.ReportsDeletedToast"));
        }));
  } else if (action == "alliancewall_edit_item") {
    if (androidChat) androidChat->ShowKeyboard(true);
    if (IsKeyBoardOpen()) return;
    bIsEditMode = true;
    editItem = row;
    // On a phone the new words are typed in its chat bar, whose keyboard was asked for above.
    if (!(androidChat && engine::device::isAndroid())) input->openKeyboard();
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
  chat->keyboardHidden = guard([this] { letGoOfEmptyRewrite(typedText()); });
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

// A touch anywhere puts the keyboard away before the button under it is clicked, so the rewrite of the notice only
// ends with the focus when nothing was written for it: words already typed still go to the notice with the send.
void AllianceWallCon::letGoOfEmptyRewrite(const std::string& typed) {
  if (!bIsEditMode || !Text::trim(typed).empty()) return;
  bIsEditMode = false;
  editItem = nullptr;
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
