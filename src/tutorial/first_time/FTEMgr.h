// The first-time tutorial: a chain of numbered steps laid over the real screens of a new player's city. While it runs
// the tutorial answers the game's requests itself; its end is committed to the server, which builds the real city.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "ui/widgets/IEventHandler.h"

namespace engine {
class WebForm;
}

namespace vellgard {

class FTEDialog;
class FTELocalServer;
class StepVO;

class FTEMgr : public engine::Tracked, public IEventHandler {
 public:
  enum State { ST_INIT, ST_CHECKING, ST_INITED, ST_STARTED, ST_COMPLETED, ST_LASTEND, ST_INVALID = 999 };
  static constexpr int LAST_STEP = 9999;
  static inline std::string FTE_PATH = "Data/fteSteps";

  FTEMgr();
  ~FTEMgr() override;

  /// Null outside a running game.
  static FTEMgr* GetInstance();
  static bool isFTERuning();
  static bool isUserStartFTE(int userId, int worldId);
  static bool isUserDidSecondFTE(int userId);
  static bool isUserDidSecondFTE();
  /// A character begun in another world is the same ruler: what he has been through goes with him.
  static void carryDoneFTE(int fromUserId, int toUserId);
  /// For testers: the tutorial starts at its closing words.
  static void skipFTE();
  static void restartSetFTE() { debugStep = cache_debugStep; }

  void PreInit();
  void Init();
  void ParseFteSteps();
  void firstInitStep();
  void startFTE();

  State Status() const { return status; }
  bool isInited() const { return status >= ST_INITED; }
  bool isFinished() const { return status >= ST_COMPLETED; }
  bool isAllowContentTouch() const { return status >= ST_LASTEND; }
  bool isForbiddenMenuMgrEvent() const { return status >= ST_STARTED && status < ST_LASTEND; }
  bool isDidFTE() const { return didFTE; }
  bool isCurrentCompleteFTE() const;

  void Update();
  void FixedUpdate();
  void Draw();
  /// The tutorial's own answer to a request, if it has one.
  Hash doRequest(const std::string& url, const engine::WebForm& form);
  void HandleItemAction(const std::string& action, const Value& param) override;

  bool checkNextFTE(int step);
  bool checkNextFTE(std::initializer_list<int> steps);
  bool checkNextFTE(int fromStep, int step) { return fromStep == curStep && checkNextFTE(step); }
  /// 0: not a way on from `cur`; 1: its next step; 2: a step that it jumps to.
  int isNextStep(int cur, int next) const;
  /// -1 when the script has no such step.
  int getNextStepBy(int step) const;
  void hideFTE(int step);
  /// The screen of this step, if it is the current one, has closed by itself with nothing left for its tap to do:
  /// the tutorial goes on to the next step.
  void skipFTE(int step);
  /// What this step, if it is the current one, waits for has happened: it goes on as its own time would have taken
  /// it, with the step's action.
  void waitOver(int step);
  void showFTENext(int step);
  void showFTENext(std::initializer_list<int> steps);
  void loadStep(int step);
  void commitFTE();
  void sendCurBI() const;
  void handlerStepAction(int step);
  /// For testers: prepares the city for every step up to `step`, and goes there.
  void Debug_SkipTo(int step);

  /// Stands in for the device's id until the next restart, when not empty.
  static inline std::string MobileID;
  int curStep = 0;

 private:
  void checkFTE();
  void checkFTECallBack(const Hash& result);
  void readyForNextStep(int step);
  void advanceAfter(int step);
  void commitSucess(const Hash& result);
  void commitFailed(const std::string& message, const std::string& code);
  void checkFinished();
  bool setUserDoneFTE(int userId);
  void showGlobalMask(const Value& param);
  static std::string stepKey();

  static inline bool debugStep = false;
  static inline bool cache_debugStep = false;
  static inline int FTE_INIT_STEP = 301;
  static inline int cache_FTE_INIT_STEP = 301;

  bool fteEnabled = true;
  int commitRetry = 3;
  bool didFTE = false;
  int lastNT = 0;
  FTELocalServer* fteLS = nullptr;
  /// A dialog that has ended goes at the next frame, as it may be the one that told of its end.
  std::unique_ptr<FTEDialog> fteDlg, retiredDlg;
  Shared<StepVO> curSVO;
  State status = ST_INIT;
  Hash fteSteps;
};

}  // namespace vellgard
