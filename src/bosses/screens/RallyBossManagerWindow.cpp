/*
 * Shows one rally team and carries out what the player does with it. OnInitWithData asks the
 * request object in rbmwCJ for the team; the answer comes back through a callback that Init sets,
 * and fills the labels, the rows and the countdown. Taps go to rbmwCJ with the ids that the window
 * or the tapped row holds, and leaving, dismissing and calling off pass through a confirm dialog
 * first. A granted request, the close button and the end of the countdown all meet in
 * NowCloseThisWindow, which acts once for each opening.
 */
#include "bosses/screens/RallyBossManagerWindow.h"

#include <algorithm>

#include "Views/Common/VistaMenuPane.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "bosses/WarHallController.h"
#include "bosses/WarHallDataController.h"
#include "bosses/screens/PaneRows.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
namespace {

// kLight opens a colour and kEnd closes it. The labels put kLight before a whole phrase and kEnd
// at the front of its first argument, so the colour ends where the phrase places that value.
constexpr char kLight[] = "[F2F2CCFF]", kEnd[] = "[-]";
// The values that data.join is compared with. The enumerator JoinButton hides the enum type of the
// same name, so plain JoinButton means the value 1.
enum JoinButton { NoButton = 0, JoinButton = 1, CancelButton = 2 };
constexpr int kJoinTeamMarch = 25;

std::string T(std::string_view key) { return Datas::getArString(key); }

// Looks at the pane that is current at the time of the call, so the window has to be popped first;
// otherwise the name does not match and the hall keeps its old list.
void refreshWarHallBelow() {
  const auto pane = MenuMgr::Instance().GetCurVistaMenu();
  if (!pane || pane->MenuName != "WarHall") return;
  if (const auto controller = pane->node().get<WarHallController>()) controller->RefreshFromManagerWindow();
}

}  // namespace

VG_DESCRIBE(RallyBossManagerWindowCallJS) {}
VG_DESCRIBE(RallyBossManagerWindowJ) {}
VG_DESCRIBE(RallyBossManagerWindow) {
  VG_FIELDS(lbTitle, lbTeam, lbTime, lbTarget, lbTeamBonus, panel_rbmItem, uiTable_rallyBossManagerItem, btnJoin,
            btnCancel, btnClose, rallyBossManagerItemPrefab, rbmwCJ);
}

// There is room for one listener: a new one replaces the last, and registered == false drops
// whatever is set, without looking at the action passed.
void RallyBossManagerWindowCallJS::RegisterRallyBossManagerWindowData(std::function<void(const Hash&, int)> action,
                                                                      bool registered) {
  onRefreshRallyBossManagerWindowData = registered ? std::move(action) : nullptr;
}
void RallyBossManagerWindowCallJS::RegisterRallyBossCancelRally(std::function<void()> action, bool registered) {
  onRallyBossCancelRally = registered ? std::move(action) : nullptr;
}
void RallyBossManagerWindowCallJS::InvokeRallyBossManagerWindowData(const Hash& dataObj, int bossId) const {
  if (onRefreshRallyBossManagerWindowData) onRefreshRallyBossManagerWindowData(dataObj, bossId);
}
void RallyBossManagerWindowCallJS::InvokeRallyBossCancelRally() const {
  if (onRallyBossCancelRally) onRallyBossCancelRally();
}

// Requests.

void RallyBossManagerWindowJ::ReqGetRallyBossManagerWindowData(int bossId) {
  // bossId is captured so that the answer reaches the window together with the id it was asked
  // for; the window takes its own bossId from there.
  LoomNet::reqRallyBossManage_GetRallyBossManagerWindowData(
      {"troop_details", bossId}, guard([this, bossId](const Hash& answer) {
        if (answer["ok"].toBool()) InvokeRallyBossManagerWindowData(answer.at("data.info"), bossId);
      }),
      // Any failure closes the window and says why; opened again, it asks again.
      hearingLostAnswers([](const std::string& error, const std::string& code) {
        // The pane is popped before the hall is refreshed, because refreshWarHallBelow works on
        // the pane in front. The error comes last, over the hall.
        MenuMgr::Instance().PopVistaMenuPane();
        refreshWarHallBelow();
        // The server's own words are seldom sent; the player reads what the code means instead of an empty box.
        ErrorMgr::instance().PushError(
            "", code == LoomNet::NET_ERROR ? T("Error.Network_error") : LoomNet::localError(code, error));
      }));
}

void RallyBossManagerWindowJ::ReqRallyBossJoinTeamMarch(int boss_LX, int boss_LY, int bossId) {
  // The march menu's parameters carry the boss's place but not its id, so the id is left in
  // RallyBossDataManager before the menu is pushed.
  RallyBossDataManager::instance().SetCurrentRallyBossIdData(bossId);
  MenuMgr::Instance().PushMenu("MarchMenu",
                               Hash{{"x", boss_LX},
                                    {"y", boss_LY},
                                    {"type", kJoinTeamMarch},
                                    {"showCastarProTime", true},
                                    {"warHallRallyHallJoinTeam", 1}},
                               "trans_pop");
}

void RallyBossManagerWindowJ::confirmThenPost(const char* questionKey, int bossId, Params fields) {
  // Tells the two kinds of post apart by their length: {"cancel_rally", bossId} has 2 values and
  // gives false, {"dismiss", bossId, marchId} has 3 and gives true. A new action that adds a march
  // id would therefore go to DeleteTeam as well.
  const bool deletes = fields.size() > 2;
  MenuMgr::Instance().PushConfirmDialog(
      T(questionKey), "", guard([this, bossId, fields = std::move(fields), deletes] {
        MenuMgr::Instance().PopMenu();
        // The callback leads to NowCloseThisWindow. An answer whose "ok" is false leaves the
        // window open as it is.
        const auto done = guard([this](const Hash& answer) {
          if (answer["ok"].toBool()) InvokeRallyBossCancelRally();
        });
        // A member who is no longer in the team, as when he has brought his troops home meanwhile, is refused; the
        // team is then read again, so that the window shows it as it now stands.
        const ErrorFunc refused = afterRefusalDialog(guard(
            [this, bossId](const std::string&, const std::string&) { ReqGetRallyBossManagerWindowData(bossId); }));
        // Both requests share `done`, but `refused` goes with DeleteTeam alone, so calling the
        // rally off does not read the team again through it.
        if (deletes)
          LoomNet::reqRallyBossManage_DeleteTeam(fields, done, refused);
        else
          LoomNet::reqRallyBossManage_GetRallyBossManagerWindowData(fields, done);
      }),
      nullptr);
}

void RallyBossManagerWindowJ::ReqRallyBossCancelRally(int bossId) {
  confirmThenPost("WarHall.Tips_Text10", bossId, {"cancel_rally", bossId});
}

void RallyBossManagerWindowJ::ReqRallyBossDismiss(int bossId, int marchId) {
  confirmThenPost("WarHall.Tips_Text5", bossId, {"dismiss", bossId, marchId});
}

void RallyBossManagerWindowJ::ReqRallyBossRecall(int bossId, int marchId) {
  confirmThenPost("WarHall.Tips_Text6", bossId, {"recall", bossId, marchId});
}

void RallyBossManagerWindowJ::CloseRallyBossManagerWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

// The window.

void RallyBossManagerWindow::Init() {
  Super::Init();
  // Arms NowCloseThisWindow again for this opening; with the flag still set from an earlier one,
  // the window could not be closed.
  closed_ = false;
  if (!rbmwCJ) return;
  // Remembered once here and handed to each member row in RefreshList.
  if (panel_rbmItem) depth_panel_rbmItem = panel_rbmItem->depth;
  rbmwCJ->onRefreshRallyBossManagerWindowData =
      guard([this](const Hash& data, int id) { RefreshRallyBossManagerWindowDatas(data, id); });
  rbmwCJ->onRallyBossCancelRally = guard([this] { NowCloseThisWindow(); });
  // Wired before any answer: a window whose team could not be read still closes.
  if (btnClose) btnClose->onClick.set(guard([this] { ClickCloseRallyBossManagerWindow(); }));
}

void RallyBossManagerWindow::OnInitWithData(const Value& obj) {
  const Hash parameters = obj.as<Hash>();
  if (!parameters) return;
  if (parameters.has("bossId") && rbmwCJ) {
    // The window waits on the screen for the team it asks for, from before it shows.
    NoteOnScreen();
    // The answer starts the countdown if IsOnScreen() holds, which is why the window is noted as
    // on the screen before the request goes out.
    rbmwCJ->ReqGetRallyBossManagerWindowData(parameters["bossId"].toInt());
  }
  // Decides whether closing runs the hall's delegate actions. Without the key the flag keeps its
  // value, false at first.
  if (parameters.has("isWarHall")) isWarHall = parameters["isWarHall"].toBool();
}

void RallyBossManagerWindow::OnLeaveScreen() { countdown_.stop(); }

// Data that cannot be converted leaves rbmwData null and the labels, rows and countdown as they
// were.
void RallyBossManagerWindow::RefreshRallyBossManagerWindowDatas(const Hash& data, int id) {
  rbmwData = nullptr;
  rbmwData = RallyBossVO::RallyBossManagerWindowData::ConvertTo_RallyBossManagerWindowData(data);
  if (rbmwData) RefreshByRallyBossManagerWindowData(*rbmwData, id);
}

// buffType is an index into kKinds, valid from 1 to 7: 3 gives "Gear.EquipmentAttributeDeAttack",
// while 0, 8 or a negative number gives an empty key. A new kind needs its word at the matching
// place in the table.
std::string RallyBossManagerWindow::GetBuffNameKey(int buffType) {
  static constexpr const char* kKinds[] = {"", "Attack", "Life", "DeAttack", "DeLife", "Load", "Speed", "TroopLimit"};
  return buffType >= 1 && buffType < std::ssize(kKinds) ? std::string("Gear.EquipmentAttribute") + kKinds[buffType]
                                                        : "";
}

std::string RallyBossManagerWindow::GetBuffName(int buffType) {
  const std::string key = GetBuffNameKey(buffType);
  // An empty key is returned as it is, so no phrase is looked up for an unknown kind.
  return key.empty() ? key : Datas::getArString(key);
}

void RallyBossManagerWindow::RefreshByRallyBossManagerWindowData(const RallyBossVO::RallyBossManagerWindowData& data,
                                                                 int id) {
  // These copies serve the taps, the list and the countdown later on, so they are set before
  // RefreshList, which reads bossId and teamMaxNum.
  boss_x = data.boss_LX;
  boss_y = data.boss_LY;
  bossId = id;
  teamNum = data.teamNum;
  teamMaxNum = data.teamMaxNum;
  if (lbTitle) lbTitle->text = Datas::getArString("WarHall.Team_Title", {engine::Markup::escape(data.leader)});
  if (lbTeam)
    lbTeam->text =
        kLight + Datas::getArString("WarHall.RallyBoss_Text2", {kEnd + std::to_string(data.teamNum), data.teamMaxNum});
  // Stopped even when no new countdown follows, so the time of the earlier answer cannot run on
  // and close the window.
  countdown_.stop();
  countdownNum = data.rallyCountdown;
  // An answer that comes after the window left starts no countdown: at 0 it would close whatever pane is then in front.
  if (IsOnScreen()) startGatheringCountdown();
  if (lbTarget) lbTarget->text = fmt::format("{}{}{}{},{}", kLight, T("WarHall.Team_Text1"), kEnd, boss_x, boss_y);
  // The bonus arrives as a fraction: 0.05 is multiplied to 5 before it is formatted and given its
  // percent sign. For an unknown kind the name is empty and the value still shows.
  if (lbTeamBonus)
    lbTeamBonus->text = kLight + Datas::getArString("WarHall.Team_buff",
                                                    {kEnd + GetBuffName(data.teamBonus_buffType),
                                                     withPercent(Global::NumGeneral(data.teamBonus_bonusValue * 100))});
  // 0 hides both buttons, 1 shows Join and 2 shows Cancel. Another value, such as 3, leaves both
  // as they were.
  if (data.join == NoButton || data.join == JoinButton || data.join == CancelButton) {
    if (btnJoin) btnJoin->node().setActive(data.join == JoinButton);
    if (btnCancel) btnCancel->node().setActive(data.join == CancelButton);
  }
  RefreshList(data.rallyBossManagerItemDatas);
  // Wired after the fields above are filled, so that a tap cannot send a boss id or place that has
  // not arrived yet.
  if (btnJoin) btnJoin->onClick.set(guard([this] { ClickJoinTeamButton(); }));
  if (btnCancel) btnCancel->onClick.set(guard([this] { ClickCancelRallyButton(); }));
  if (btnClose) btnClose->onClick.set(guard([this] { ClickCloseRallyBossManagerWindow(); }));
}

// The list is taken by value, so sorting it leaves the order in the team's record alone. An empty
// list returns before clearTable, and rows already on show stay.
void RallyBossManagerWindow::RefreshList(std::vector<RallyBossVO::RallyBossManagerItemData> list) {
  if (!rallyBossManagerItemPrefab || !uiTable_rallyBossManagerItem || list.empty()) return;
  clearTable();
  // Members stand in the order they joined; equal numbers keep the order in which they were sent.
  std::ranges::stable_sort(list, {}, &RallyBossVO::RallyBossManagerItemData::joinNumber);
  const auto addRow = [this]() -> RallyBossManagerItem& {
    return addPaneRow(rallyBossManagerItemPrefab, uiTable_rallyBossManagerItem->node());
  };
  for (const auto& entry : list) {
    RallyBossManagerItem& row = addRow();
    // The handlers hold a reference to the row component itself, not to a slot of the vector, so
    // push_back does not disturb it. It is good until clearTable destroys the row.
    if (row.btnOpen) row.btnOpen->onClick.set(guard([this, &row] { OpenItem(row); }));
    if (row.btnHide) row.btnHide->onClick.set(guard([this, &row] { CloseItem(row); }));
    if (row.btnDisMiss)
      row.btnDisMiss->onClick.set(guard([this, &row] { InvokeClickItem_ClickRallyBossManagerDismissButton(row); }));
    if (row.btnReturn)
      row.btnReturn->onClick.set(guard([this, &row] { InvokeClickItem_ClickRallyBossManagerReturnButton(row); }));
    // The row carries the id from here on; a dismissal or recall reads it back from the row.
    row.SetBossId(bossId);
    row.SetData(entry, depth_panel_rbmItem);
    rallyBossManagerItems.push_back(&row);
  }
  // Fills the team up to its limit: with teamMaxNum 5 and 3 members, 2 empty rows are added after
  // theirs, and with 5 or more members none. They get no handlers and are kept in a list of their
  // own.
  for (int empty = teamMaxNum - static_cast<int>(list.size()); empty > 0; --empty) {
    RallyBossManagerItem& row = addRow();
    row.SetNull();
    rallyBossManagerNullItems.push_back(&row);
  }
  repositionTable();
}

void RallyBossManagerWindow::clearTable() {
  for (const auto& row : rallyBossManagerItems) {
    if (!row) continue;
    // Handlers that refer to the row are dropped before its node is destroyed, so no later click
    // can reach a row that is gone.
    for (const auto& button : {row->btnOpen, row->btnHide, row->btnDisMiss, row->btnReturn})
      if (button) button->onClick.clear();
    engine::destroyNodeOf(row.get());
  }
  for (const auto& row : rallyBossManagerNullItems)
    if (row) engine::destroyNodeOf(row.get());
  rallyBossManagerItems.clear();
  rallyBossManagerNullItems.clear();
}

void RallyBossManagerWindow::repositionTable() { repositionAtEndOfFrame(uiTable_rallyBossManagerItem, &node()); }

void RallyBossManagerWindow::startGatheringCountdown() {
  // At 0 or below the window closes and no time is written; true is returned as long as there is
  // time left.
  countdown_.start(countdownNum, [this](std::int64_t left) {
    if (left <= 0) {
      NowCloseThisWindow();
      return false;
    }
    if (lbTime)
      lbTime->text =
          kLight + Datas::getArString("WarHall.Team_Text2",
                                      {afterColon(std::string(kEnd) + Global::timeFormatShortStr(left, true))});
    return true;
  });
}

void RallyBossManagerWindow::NowCloseThisWindow() {
  // The countdown, a granted request and a tap can each get here. A second pass would pop one more
  // pane, the one beneath, so the flag is set and tested in one step.
  if (std::exchange(closed_, true)) return;
  clearTable();
  rbmwData = nullptr;
  if (btnJoin) btnJoin->onClick.clear();
  if (btnCancel) btnCancel->onClick.clear();
  // WarHallMenuPane registers its controller's refresh among these actions, so the hall's lists
  // are brought up to date when a window opened from there closes.
  if (isWarHall) WarHallDataController::instance().RunDelegateActions();
  if (rbmwCJ) rbmwCJ->CloseRallyBossManagerWindow();
}

void RallyBossManagerWindow::ClickJoinTeamButton() {
  // Compares the numbers of the last answer: at 5 of 5 the player gets a message and no march menu
  // opens. A place freed since then shows after the next refresh.
  if (teamNum == teamMaxNum) return GUICommon::Instance().ToastMsg(T("WarHall.Tips_Text8"));
  if (rbmwCJ) rbmwCJ->ReqRallyBossJoinTeamMarch(boss_x, boss_y, bossId);
}

void RallyBossManagerWindow::ClickCancelRallyButton() {
  if (rbmwCJ) rbmwCJ->ReqRallyBossCancelRally(bossId);
}

// The table is laid out again whenever a row is opened or closed, here and in CloseItem.
void RallyBossManagerWindow::OpenItem(RallyBossManagerItem& row) {
  row.SetOpen(true);
  repositionTable();
}

void RallyBossManagerWindow::CloseItem(RallyBossManagerItem& row) {
  row.SetOpen(false);
  repositionTable();
}

// Both ids come from the tapped row, so the post names the member whose button was pressed. The
// recall below works the same way.
void RallyBossManagerWindow::InvokeClickItem_ClickRallyBossManagerDismissButton(const RallyBossManagerItem& row) {
  if (rbmwCJ) rbmwCJ->ReqRallyBossDismiss(row.bossId, row.marchId);
}

void RallyBossManagerWindow::InvokeClickItem_ClickRallyBossManagerReturnButton(const RallyBossManagerItem& row) {
  if (rbmwCJ) rbmwCJ->ReqRallyBossRecall(row.bossId, row.marchId);
}

}  // namespace vellgard
