// The short tutorials that introduce single features: which the player has finished, which may start when a menu,
// pane, tab or map tile opens, those that run, and what the rest of the client may do while they do.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "net/http/Request.h"
#include "tutorial/feature/NewFte.h"
#include "tutorial/feature/NewFteData.h"

namespace vellgard {

class NuvexMenu;
class ToolBar;
class UIObject;
struct NewFteFakeDataTransmit;
namespace Views::Common {
class VistaMenuPane;
}

class NewFteMgr : public engine::Tracked {
 public:
  using DragBegin = std::function<void(const std::string& dragObjMemName, const Value& parent)>;
  using DragDone = std::function<void(const Value& dragged, const std::string& target)>;
  using Transmit = std::function<bool(int fteId, const Shared<NewFteRewards>& fakeData)>;

  /// One manager for the whole game; a restart frees it, and the next start-up arms it again.
  static NewFteMgr& Instance() { return PerSession<NewFteMgr>::get(); }
  static bool exists() { return PerSession<NewFteMgr>::exists(); }

  static inline bool IsOpenFte = true;
  /// Set for a game run by `InitDatas`: only then does the request task ask for canned answers.
  static inline bool IsEnterGame = false;

  NewFteMgr();
  ~NewFteMgr() override;
  void Init() { InitVariables(); }
  void InitVariables();
  /// Starts a game run: asks the server which tutorials are done and listens to the menus.
  void InitDatas();
  void Free();

  // The server's view of the tutorials, through "fteT.php".
  void LoomNetReqGetFteDatas();
  void ReqGetFteDatasOk(const Hash& result);
  void ReqGetFteDatasError(const std::string& msg, const std::string& errorCode);
  /// Tells the server of a finished step. For the tutorial's last step the finish follows once that answer is in:
  /// the two requests travel apart, and a finish that overtook the step would have the step refused.
  void LoomNetReqFteStepFinish(int fteId, int stepId, bool lastStep = false);
  void LoomNetReqFteFinish(int fteId);
  void ReqFteFinishOk(const Hash& result);

  // The list file.
  void LoadFromLocalFile();
  void LoadFromJson(const Hash& tree);
  void FilterNotCompleteDatas();

  // Events of the menus and panes.
  void RegisterMenuEvents();
  void OnMenuOnPushPrev(NuvexMenu* menu);
  void OnMenuOnPush(NuvexMenu* menu);
  void OnMenuOnPushOver(NuvexMenu* menu);
  void OnMenuOnPopPrev(NuvexMenu* /*menu*/) {}
  void OnMenuOnPop(NuvexMenu* menu);
  void OnMenuOnPopOver(NuvexMenu* menu);
  void OnVistaMenuOnPushPrev(Views::Common::VistaMenuPane* /*pane*/) {}
  void OnVistaMenuOnPush(Views::Common::VistaMenuPane* pane);
  void OnVistaMenuOnPushOver(Views::Common::VistaMenuPane* pane);
  void OnVistaMenuOnPopPrev(Views::Common::VistaMenuPane* /*pane*/) {}
  void OnVistaMenuOnPop(Views::Common::VistaMenuPane* pane);
  void OnVistaMenuOnPopOver(Views::Common::VistaMenuPane* pane);
  /// Every tab change of every tab bar.
  void OnTabChangedIndex(ToolBar& toolbar, int index);
  /// The world map's tile pop-up shows a tile.
  void OnClickWorldMap(const Hash& slotInfo);

  // The candidates for a start.
  Shared<NewFteData> CheckNewFteDataByMenu(bool pane) const;
  Shared<NewFteData> CheckNewFteDataBySwitchTab() const;
  Shared<NewFteData> CheckNewFteDataByClickMap() const;
  Shared<NewFteData> CheckNewFteDataByDoneFte() const;

  // Running tutorials.
  /// None when a tutorial of that id runs already.
  NewFte* CreateFte(const Shared<NewFteData>& data);
  void OnFteDone(NewFte& fte);
  void Update();
  void Draw();

  // What the rest of the client asks.
  bool IsAllFteCompleted() const { return isAllFteCompleted; }
  /// A tutorial shows something or waits for its timer.
  bool IsDoingFte() const;
  bool IsAskingInDialog() const;
  /// The tutorial's mask covers the menus.
  bool IsForbidMenuEvent() const;
  bool IsNotFTEComplete(int fteId) const;
  bool IsFteCompleted(int fteId) const { return completedFteDataMap.contains(fteId); }
  bool IsInDoingList(int fteId) const;
  /// The first running tutorial that is active.
  NewFte* GetCurrentFte() const;
  const std::vector<Shared<NewFteData>>& AllFteDatas() const { return allFteDataMap; }
  const std::vector<Shared<NewFteData>>& NotCompletedFteDatas() const { return notCompletedFteDataMap; }
  const std::vector<std::shared_ptr<NewFte>>& DoingFtes() const { return doingFteList; }

  // Drag and drop, which the gear screens report and the drag step listens to.
  /// Each returns the token that takes the listener off again.
  int RegisterDragDropBegin(DragBegin listener);
  void UnregisterDragDropBegin(int token);
  int RegisterDragDropDone(DragDone listener);
  void UnregisterDragDropDone(int token);
  void OnTraceDragDropBegin(const std::string& dragObjMemName, const Value& parent);
  /// Told where a dragged arm or stone was let go: "Scroll", "Blank", "Knight" or "Move".
  void OnTraceDragDropDone(const Value& dragged, const std::string& target);

  // Widgets by member path: "Menu.field.field.arrayItem2".
  /// Throws std::invalid_argument when no menu has the path's first name.
  static Ref<UIObject> GetMenuMemberObject(const std::string& path);
  static Value GetClassMemberObject(const Value& parent, const std::string& name);
  static Ref<UIObject> GetTilePopupObject(const std::string& path);
  /// Lets the lists that a traced row held still scroll and refresh again.
  static void ReleaseHeldLists();

  // Made-up data for the screens that a tutorial teaches.
  NewFteFakeDataTransmit& RegisterDataTransmit(const Value& entry, const std::string& kind, Transmit callback);
  void UnregisterDataTransmit(const NewFteFakeDataTransmit& transmit);
  void CheckDataTransmitByMenu(NuvexMenu& menu);

  /// Answers or swallows a request while a step asks for it; true when it must not be posted.
  bool CheckNeedFteLocalServer(const std::string& url, const Form& form, const OkFunc& okFunc,
                               const ErrorFunc& errorFunc);

 private:
  void StartCandidate(const Shared<NewFteData>& candidate);
  /// Each running tutorial is switched on while its conditions of the kind hold; the last one wins.
  void ReevaluatePass(std::string_view kind);
  void AfterPane();
  void TrimByPoppedName(const std::string& name);
  Shared<NewFteData> Candidate(std::string_view presence, std::string_view reach) const;

  bool isAllFteCompleted = true;
  std::vector<Shared<NewFteData>> allFteDataMap;
  std::vector<Shared<NewFteData>> notCompletedFteDataMap;
  std::map<int, Shared<NewFteData>> completedFteDataMap;
  std::vector<std::shared_ptr<NewFte>> doingFteList;
  /// Tutorials that ended this frame: their own calls may still be on the stack.
  std::vector<std::shared_ptr<NewFte>> endedFtes;
  std::vector<std::shared_ptr<NewFteFakeDataTransmit>> fakeDataTransmitList;
  std::vector<std::pair<int, DragBegin>> onDragDropBeginDels;
  std::vector<std::pair<int, DragDone>> onDragDropDoneDels;
  int lastListener = 0;
  /// The game run whose menus these handlers listen to.
  int run = 0;
};

}  // namespace vellgard
