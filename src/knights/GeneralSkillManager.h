// The skills that knights learn. So far, only whether the server offers them.
#pragma once

namespace vellgard {

class GeneralSkillManager {
 public:
  static bool SysOpen() { return open_; }
  static void SetSysOpen(bool open) { open_ = open; }

 private:
  static inline bool open_ = false;
};

}  // namespace vellgard
