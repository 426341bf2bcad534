// The alliance wall: its notice above the members' posts and the realm's war entries, a line to write on, and the
// marks that let an officer delete a post or rewrite the notice.
#pragma once

#include <deque>

#include "alliance/AllianceWallData.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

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

  Ref<Label> l_name, l_time, l_message, l_officer, l_edge, l_sep1, l_sep2;
  Ref<Button> btn_delete, btn_edit, area_Btn;
  /// Whether the wall's line is being typed in: only then does a tap on the row close the keyboard.
  std::function<bool()> isTyping;

 private:
  void layOut();
  AllianceWallItemData item;
};

class AllianceWallCon : public ComposedUIObj, public IEventHandler {
  VG_CLASS(AllianceWallCon, ComposedUIObj)

 public:
  static constexpr int g_MessageMaxNum = 50, numLoadWallPF = 2;
  static constexpr float kInsertDelay = 0.5f;

  void Init() override;
  void Update() override;
  void Draw() override;
  void HandleItemAction(const std::string& action, const Value& data) override;

  /// Resets the input and loads the wall.
  void showWall();
  /// Ends the input and empties the wall.
  void ClearWall();
  void getWallContextResult(const Hash& answer);
  void addWallMessage(const AllianceWallItemData& message);
  void addComponentToWallScrollView();
  void handleBtnSend();
  void sendWallText();
  void sendWallTextResult(const AllianceWallItemData& posted);
  void EditAlliceNotice(Ref<AllianceWallItem> notice);
  void editAllianceNoticeResult(const AllianceWallItemData& notice);
  void delWallMessage(std::int64_t id);
  void InputBoxKeyboard_OnOut();
  // The keyboard of a phone reports its height, its hiding and its return key through the menu.
  void setMoveSpeed(float keyboardHeight);
  void Hide();
  void Return();

  std::size_t pendingCount() const { return wallMessageList.size(); }
  int rowCount() const;
  bool isEditing() const { return static_cast<bool>(editItem); }

  Ref<ScrollView> scroll_view;
  Ref<AllianceWallItem> rowTemplate;
  Ref<InputText> input;
  Ref<Button> btn_send;
  Ref<Label> l_hint, l_bar;

 private:
  Ref<AllianceWallItem> makeRow(const AllianceWallItemData& data);
  std::string takeInput();

  std::deque<AllianceWallItemData> wallMessageList;
  Ref<AllianceWallItem> noticeRow, editItem;
  bool bNeedAddNotice = false;
  float timeDelay = 0;
};

}  // namespace vellgard
