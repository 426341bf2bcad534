#pragma once

// The shapes of the game's single instances. They differ in what they are and in what a soft restart does to them.

#include <memory>
#include <stdexcept>
#include <string>

#include "core/RestartEventTrigger.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Node.h"

namespace vellgard {

/// Holds the one T of a session: made on first use, dropped by a soft restart. For models that name their own
/// accessor: `static Resource& instance() { return PerSession<Resource>::get(); }`.
template <class T>
class PerSession {
 public:
  static T& get() {
    if (!slot()) {
      slot() = std::shared_ptr<T>(new T());
      RestartEventTrigger::RegisterEvent(drop);
    }
    return *slot();
  }

  static bool exists() { return slot() != nullptr; }

  /// The object outlives this call, so a model may drop itself.
  static void drop() {
    if (slot()) RestartEventTrigger::retire(std::exchange(slot(), nullptr));
  }

 private:
  static std::shared_ptr<T>& slot() {
    // Never destroyed: at exit the engine that a model's destructor would call is already gone.
    static auto& instance = *new std::shared_ptr<T>;
    return instance;
  }
};

/// The base of a plain single instance that a soft restart forgets.
template <class T>
class SingletonCS {
 public:
  static T& Instance() { return PerSession<T>::get(); }
  static void OnRestart() { PerSession<T>::drop(); }
};

namespace detail {
/// A new child of the lasting "SingletonsContainer" object.
engine::Ref<engine::Node> makeSingletonNode(std::string_view typeName);
engine::Ref<engine::Node> makeLastingNode(std::string_view name);
}  // namespace detail

/// The base of a single component that survives scene loads and is destroyed by a soft restart.
template <class T>
class SingletonComponent : public engine::Component {
 public:
  /// Throws once the application is quitting; code that runs then asks `HaveInstance` first.
  static T& Instance() {
    if (!instance_) create();
    return *instance_;
  }

  static bool HaveInstance() { return static_cast<bool>(instance_); }

  static void OnRestart() {
    if (instance_) std::exchange(instance_, {})->node().destroy();
  }

 protected:
  virtual void Init() {}

  void Awake() override {
    if (creating_) instance_ = engine::Ref<T>(static_cast<T*>(this));  // So that Init may ask for the instance.
    creating_ = false;
    Init();
  }

 private:
  static void create() {
    if (engine::Scene::isQuitting()) throw std::logic_error("No singleton is made while the application quits");
    for (const auto& stale : engine::Scene::findAll<T>()) stale->node().destroyNow();
    creating_ = true;
    instance_ = detail::makeSingletonNode(engine::typeName<T>())->template add<T>();
    creating_ = false;
    RestartEventTrigger::RegisterEvent(OnRestart);
  }

  static inline engine::Ref<T> instance_;
  static inline bool creating_ = false;
};

namespace Assets::Script::Common {

/// The base of a single component that is found in the scene or made, and never dropped.
template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    if (!instance_) instance_ = engine::Scene::find<T>();
    if (!instance_) instance_ = vellgard::detail::makeLastingNode(engine::typeName<T>())->template add<T>();
    return *instance_;
  }

 protected:
  void Awake() override { node().keepAcrossScenes(); }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Assets::Script::Common

}  // namespace vellgard
