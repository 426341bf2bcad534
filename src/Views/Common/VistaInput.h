// Who takes touches, panes or immediate-mode menus; and the panes' bridge to the game's texts and settings.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"

namespace engine {
class PaneCamera;
}

namespace vellgard {
class NuvexMenu;
}

namespace vellgard::Views::Common {

/// One count of blocks for all panes. Blocks and unblocks come in pairs.
class VistaInputGlobalCtrl : public SingletonComponent<VistaInputGlobalCtrl> {
 public:
  static bool IsVistaInputEnable() { return !HaveInstance() || Instance().blockNum >= 0; }
  static void EnableVistaInput(bool enable);
  /// Moves the count without telling the cameras.
  void SetVistaInputBlockNum(bool enable) { blockNum += enable ? 1 : -1; }

 private:
  int blockNum = 0;
};

/// Lets one tree of panes take touches while neither the global count nor its own blocks them.
class VistaTouchSwitch : public Component {
  VG_CLASS(VistaTouchSwitch, Component)

  Ref<engine::PaneCamera> uicamera;

  void EnableInput(bool enable = true);
  void DisableInput() { EnableInput(false); }
  void DoEnableInput();
  void OnGlobalEnableInput() { DoEnableInput(); }
  bool IsEnableInputLocal() const { return mInputBlockNum >= 0; }
  bool IsEnableInput() const;

  void OnCreate() override;
  void OnEnable() override { DoEnableInput(); }

 private:
  int mInputBlockNum = 0;
};

struct VistaMediator {
  static std::string GetLocalizedString(std::string_view key);
  static std::string GetFormatedNumber(std::int64_t value);
  /// 1 for high, 0 for low.
  static int GetRenderQualityLevel();
  static bool IsVistaInputEnable() { return VistaInputGlobalCtrl::IsVistaInputEnable(); }
  static void EnableVistaInput(bool enable) { VistaInputGlobalCtrl::EnableVistaInput(enable); }
};

/// Keeps the current menu disabled between two messages, even if the menu stack enables it meanwhile.
class VistaDisableGUIMenu : public Component {
  VG_CLASS(VistaDisableGUIMenu, Component)

  void DisableGUIMenu();
  void EnableGUIMenu();
  void Update() override;

 private:
  Ref<NuvexMenu> currentMenu;
};

/// The same, for as long as the component is enabled.
class VistaDisableGUIMenuOnUpdate : public VistaDisableGUIMenu {
  VG_CLASS(VistaDisableGUIMenuOnUpdate, VistaDisableGUIMenu)
  void OnEnable() override { DisableGUIMenu(); }
  void OnDisable() override { EnableGUIMenu(); }
};

}  // namespace vellgard::Views::Common
