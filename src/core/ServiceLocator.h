#pragma once

// Where features find the tutorial managers and a few controllers without knowing their concrete classes.

#include <memory>
#include <vector>

#include "core/RestartEventTrigger.h"

namespace vellgard {

class FTEMgr;
class General;
class GearSysController;
class MoonRuneFTEMgr;
class Museum;
class NewFteMgr;
class TipFTEMgr;

/// A getter gives null until something is registered. A later registration replaces the earlier one.
class ServiceLocator {
 public:
  static void RegisterFteMgr(std::shared_ptr<FTEMgr> manager) { store(std::move(manager)); }
  static void EnableFteMgr(bool enabled) { fteMgrEnabled_ = enabled; }
  static FTEMgr* GetFteMgr() { return fteMgrEnabled_ ? slot<FTEMgr>().get() : nullptr; }

  static void RegisterNewFteMgr(std::shared_ptr<NewFteMgr> manager) { store(std::move(manager)); }
  static NewFteMgr* GetNewFteMgr() { return slot<NewFteMgr>().get(); }

  static void RegisterMoonRuneFteMgr(std::shared_ptr<MoonRuneFTEMgr> manager) { store(std::move(manager)); }
  static MoonRuneFTEMgr* GetMoonRuneFteMgr() { return slot<MoonRuneFTEMgr>().get(); }

  static void RegisterTipFteMgr(std::shared_ptr<TipFTEMgr> manager) { store(std::move(manager)); }
  static TipFTEMgr* GetTipFteMgr() { return slot<TipFTEMgr>().get(); }

  static void RegisterGearSysController(std::shared_ptr<GearSysController> gates) { store(std::move(gates)); }
  static GearSysController* GetGearSysController() { return slot<GearSysController>().get(); }

  static void RegisterMuseum(std::shared_ptr<Museum> museum) { store(std::move(museum)); }
  static Museum* GetMuseum() { return slot<Museum>().get(); }

  static void RegisterGeneral(std::shared_ptr<General> general) { store(std::move(general)); }
  static General* GetGeneral() { return slot<General>().get(); }

  /// For registering a service that owns itself, such as a singleton. Such a service withdraws itself when it goes.
  template <class T>
  static std::shared_ptr<T> unowned(T& service) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &service);
  }

  /// Empties every entry, as though nothing had been registered; an entry added later is emptied too.
  static void WithdrawAll() {
    for (const auto empty : emptiers()) empty();
  }

  /// Empties the entry of `T` if it still holds `service`; a successor registered meanwhile stays.
  template <class T>
  static void Withdraw(const T& service) {
    if (slot<T>().get() == &service) store<T>(nullptr);
  }

 private:
  /// One for each entry that has been asked for, which empties it.
  static std::vector<void (*)()>& emptiers() {
    static auto& all = *new std::vector<void (*)()>;
    return all;
  }

  template <class T>
  static std::shared_ptr<T>& slot() {
    static auto& service = []() -> std::shared_ptr<T>& {
      emptiers().push_back([] { store<T>(nullptr); });
      return *new std::shared_ptr<T>;
    }();
    return service;
  }

  template <class T>
  static void store(std::shared_ptr<T> service) {
    RestartEventTrigger::retire(std::exchange(slot<T>(), std::move(service)));
  }

  static inline bool fteMgrEnabled_ = false;
};

}  // namespace vellgard
