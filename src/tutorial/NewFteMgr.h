// The short tutorials that introduce single features.
#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "net/http/Request.h"

namespace vellgard {

class ToolBar;

class NewFteMgr : public engine::Tracked {
 public:
  static NewFteMgr& Instance() { return PerSession<NewFteMgr>::get(); }

  static bool exists() { return PerSession<NewFteMgr>::exists(); }
  void InitDatas() { VG_UNBUILT(); }
  void Free() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void Draw() { VG_UNBUILT(); }
  void OnTabChangedIndex(ToolBar& /*bar*/, int /*index*/) { VG_UNBUILT(); }
  void OnClickWorldMap(const Hash& /*tile*/) { VG_UNBUILT(); }
  bool IsDoingFte() {
    VG_UNBUILT();
    return {};
  }
  bool IsForbidMenuEvent() {
    VG_UNBUILT();
    return {};
  }
  bool IsAllFteCompleted() {
    VG_UNBUILT();
    return true;
  }
  bool IsNotFTEComplete(int /*fteId*/) {
    VG_UNBUILT();
    return {};
  }
  bool IsInDoingList(int /*fteId*/) {
    VG_UNBUILT();
    return {};
  }
  Value GetCurrentFte() {
    VG_UNBUILT();
    return {};
  }
  void OnFteDone(const Value& /*fte*/) { VG_UNBUILT(); }
  /// Told where a dragged arm or stone was let go: "Scroll", "Blank", "Knight" or "Move".
  void OnTraceDragDropDone(const Value& /*dragged*/, const std::string& /*target*/) { VG_UNBUILT(); }
  bool CheckNeedFteLocalServer(const std::string& /*url*/, const Form& /*form*/, const OkFunc& /*okFunc*/,
                               const ErrorFunc& /*errorFunc*/) {
    VG_UNBUILT();
    return {};
  }
  static inline bool IsEnterGame = false;
};

}  // namespace vellgard
