// The first-time tutorial: decides at sign-in whether it is still to be played, and hands over to the game after it.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace engine {
class WebForm;
}

namespace vellgard {

class FTEMgr : public engine::Tracked {
 public:
  enum State { ST_INIT, ST_CHECKING, ST_INITED, ST_STARTED, ST_COMPLETED, ST_LASTEND };
  static constexpr int LAST_STEP = 9999;

  /// Null outside a running game.
  static FTEMgr* GetInstance();
  static bool isFTERuning();
  static bool isUserStartFTE(int userId, int worldId);
  static bool isUserDidSecondFTE(int userId);
  static bool isUserDidSecondFTE();
  /// For testers: the tutorial starts at its closing words.
  static void skipFTE();
  static void restartSetFTE() { debugStep = cache_debugStep; }

  void PreInit();
  void Init();
  void firstInitStep();
  void startFTE();

  State Status() const { return status; }
  bool isInited() const { return status >= ST_INITED; }
  bool isFinished() const { return status >= ST_COMPLETED; }
  bool isAllowContentTouch() const { return status >= ST_LASTEND; }
  bool isForbiddenMenuMgrEvent() const { return status >= ST_STARTED && status < ST_LASTEND; }
  bool isDidFTE() const { return didFTE; }
  bool isCurrentCompleteFTE() const;

  void Update() { VG_UNBUILT(); }
  void FixedUpdate() { VG_UNBUILT(); }
  void Draw() { VG_UNBUILT(); }
  /// The tutorial's own answer to a request, if it has one.
  Hash doRequest(const std::string& /*url*/, const engine::WebForm& /*form*/) {
    VG_UNBUILT();
    return {};
  }

  /// Stands in for the device's id until the next restart, when not empty.
  static inline std::string MobileID;
  int curStep = 0;

  void showFTENext(int /*step*/) { VG_UNBUILT(); }
  void hideFTE(int /*step*/) { VG_UNBUILT(); }
  void checkNextFTE(int /*step*/) { VG_UNBUILT(); }

 private:
  void checkFTE();
  void checkFinished();

  static inline bool debugStep = false;
  static inline bool cache_debugStep = false;
  static inline int FTE_INIT_STEP = 301;
  State status = ST_INIT;
  bool didFTE = false;
};

}  // namespace vellgard
