// The alliance wall: its notice above the members' posts and the realm's war entries, a line to write on, and the
// marks that let an officer delete a post or rewrite the notice.
#pragma once

#include <deque>
#include <functional>

#include "alliance/AllianceWallData.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class AndroidChat;
class Button;
class InputText;
class Label;
class ScrollView;

class AllianceWallItem : public ListItem {
  VG_CLASS(AllianceWallItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;
  const AllianceWallItemData& data() const { return item; }

  void handleDelete();
  void handleEdit();
  void handleClick();
  /// Each tap asks for a translation anew; every second one shows the words as written.
  void translateClick();
  void callbackMessage(bool isScuess, const std::string& la, const std::string& transInfo);
  /// A mark for the wall's officers; nothing on the row depends on it.
  void setAdmin(bool admin) { bIsAdmin = admin; }
  bool isAdmin() const { return bIsAdmin; }
  /// Whether the words are in another language than the player's.
  bool offersTranslation() const { return isLangEqual; }

  Ref<Label> l_name, l_time, l_message, l_officer, l_edge, l_sep1, l_sep2, l_translate;
  Ref<Button> btn_delete, btn_edit, btn_translate, area_Btn;
  /// Whether the wall's line is being typed in: only then does a tap on the row close the keyboard.
  std::function<bool()> isTyping;

  int messageType = 0, msgUserId = 0, msgAllianceTitle = 0;
  std::int64_t messageId = 0;
  bool bDeleteVisible = false, bEditVisible = false;
  std::string translateMessageText, langType;
  int translateMessageNum = 0;

 private:
  void layOut();
  void report(const char* action);

  AllianceWallItemData item;
  bool isLangEqual = false, bIsAdmin = false;
};

class AllianceWallCon : public ComposedUIObj, public IEventHandler {
  VG_CLASS(AllianceWallCon, ComposedUIObj)

 public:
  static constexpr int g_MessageMaxNum = 50, numLoadWallPF = 2, maxStep = 5;
  /// The list's height while the line rests at the bottom.
  static constexpr float VIEW_HEIGHT = 600;
  static constexpr float kInsertDelay = 0.5f;

  void Init() override;
  void Update() override;
  void Draw() override;
  void HandleItemAction(const std::string& action, const Value& data) override;

  /// The line put back at the bottom, and the wall loaded.
  void PreUIShow();
  /// Empties the line and the phone's bar; with a text given, only while they still hold it.
  void clearInput(const std::string& sent = {});
  /// The keyboard put away and the wall emptied.
  void AfterUIClose();
  void getWallContext();
  void ClearWall();
  void getWallContextResult(const Hash& answer);
  void addWallMessage(const AllianceWallItemData& message);
  void SortWallByMessageId();
  void addComponentToWallScrollView();
  /// Takes the first waiting message of that id off the queue.
  bool delWallMessage(std::int64_t messageId);
  void handleBtnSend();
  void sendWallText();
  void sendWallTextResult(const AllianceWallItemData& newItem);
  void EditAlliceNotice(Ref<AllianceWallItem> item);
  void editAllianceNoticeResult(const AllianceWallItemData& newItem);
  void setWallItemAdmin(int idx, bool bIsAdmin);

  /// The phone's own chat bar stands in for the wall's line there.
  void SetAndroidChat(AndroidChat* chat);
  void SendChat(const std::string& message);
  bool IsGlobal() const { return true; }
  bool IsJoinAlliance() const { return false; }
  void handleNotification(const std::string& type, const Value& body);

  // The keyboard: a phone reports its height, its hiding and its return key through the menu, and the line slides up
  // above it, a fifth of the way each frame, and back down.
  void handleClickText();
  void InputBoxKeyboard_OnOut();
  void letGoOfEmptyRewrite(const std::string& typed);
  void Return();
  void Hide();
  void setMoveSpeed(float keyboardHeight);
  void resetBottomOriginalPos();
  void moveBottomUpAndDown();
  void AdjustInputLayout_AfterInputModeChanged(float keyboardHeight);
  void InitScrollViewPos();
  /// Where the phone's own field goes over the line, in screen pixels.
  Rect RealInputRect() const;
  bool IsKeyBoardOpen() const;

  std::size_t pendingCount() const { return wallMessageList.size(); }
  int rowCount() const;
  Ref<AllianceWallItem> rowAt(int index) const;
  bool isEditing() const { return bIsEditMode; }
  bool isSliding() const { return isMoveComponent; }
  bool isAtTop() const { return componentMoveIsTop; }
  /// How far the line has risen to make room for the keyboard.
  float lineRise() const { return OriginalYPosition - componentMove->rect.y; }

  Ref<ScrollView> wall_Scrollview;
  Ref<AllianceWallItem> wallItem;
  Ref<ComposedUIObj> componentMove;
  Ref<Label> g_bgBottom, inputImply;
  Ref<InputText> input;
  Ref<Button> btn_send;

 private:
  Ref<AllianceWallItem> makeRow(const AllianceWallItemData& data);
  /// What is typed, in the phone's bar there, without the blanks at its ends.
  std::string typedText() const;
  void slideBy(float delta);

  std::deque<AllianceWallItemData> wallMessageList;
  Ref<AllianceWallItem> noticeObject, editItem;
  bool bNeedAddNotice = false, bIsEditMode = false;
  float timeDelay = 0;
  AndroidChat* androidChat = nullptr;

  float moveSpeed = 0, OriginalYPosition = 0, keyboardViewHeight = 0;
  int moveStep = 0;
  bool isMoveComponent = false, isMoveUp = true, componentMoveIsTop = false;
};

}  // namespace vellgard
