// The tutorial of the moon runes: once their first phase is over, a hint points at the HUD's moon button, and a tap on
// it lets a scholar explain them. It plays once for each player.
#pragma once

#include <memory>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class FTEDialog;
class StepVO;

/// Plays nothing; the game's own tutorial derives from it.
class MoonRuneFTEMgr : public engine::Tracked, public IEventHandler {
 public:
  void HandleItemAction(const std::string&, const Value&) override {}
  virtual void Init() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void Draw() {}
  virtual bool isAllowContentTouch() { return false; }
  virtual bool isStarted() { return false; }
  virtual bool isFinished() { return false; }
  virtual bool isRunning() { return false; }
  virtual void startFTE() {}
};

class MoonRuneFTEMgrImpl : public MoonRuneFTEMgr {
 public:
  static constexpr int kHint = 0, kExplanation = 2001, kDone = 9999;

  MoonRuneFTEMgrImpl();
  ~MoonRuneFTEMgrImpl() override;

  /// The two step tables: the notched phones' keeps the hint clear of the notch.
  static Hash steps(bool notched);

  void HandleItemAction(const std::string& action, const Value& param) override;
  void Init() override;
  void FixedUpdate() override;
  void Update() override;
  void Draw() override;
  bool isAllowContentTouch() override { return !isRunning(); }
  bool isStarted() override { return status > kHint; }
  bool isFinished() override { return status > kDone - 1; }
  bool isRunning() override { return status >= 1 && status <= kDone - 1; }
  void startFTE() override;
  int Status() const { return status; }

 private:
  bool isVisible();
  void finish();

  int status = kHint;
  std::unique_ptr<FTEDialog> fteDlg, retired;
  Shared<StepVO> curSVO;
};

}  // namespace vellgard
