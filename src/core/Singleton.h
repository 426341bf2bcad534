#pragma once

// The shapes of the game's single instances. They differ in what they are and in what a soft restart does to them.

#include <memory>
#include <typeinfo>
#include <utility>

#include "core/RestartEventTrigger.h"
#include "engine/runtime/Scene.h"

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

/// What the component singletons of every type share.
class SingletonNodes {
 public:
  /// A new child of the lasting "SingletonsContainer" node. Throws once the application is quitting.
  static engine::Node& makeInContainer(const std::type_info& type);
  static engine::Node& makeLasting(const std::type_info& type);
};

/// The base of a single component that survives scene loads and is destroyed by a soft restart.
template <class T>
class SingletonComponent : public engine::Component {
 public:
  /// Nothing is made while the application quits: code that runs then asks `HaveInstance` first.
  static T& Instance() {
    if (!instance_) create();
    return *instance_;
  }

  static bool HaveInstance() { return static_cast<bool>(instance_); }
  static void OnRestart() { engine::destroyNodeOf(std::exchange(instance_, {})); }

  void OnCreate() override { Init(); }

 protected:
  virtual void Init() {}

 private:
  static void create() {
    engine::Node& home = SingletonNodes::makeInContainer(typeid(T));
    for (const T* stale : engine::scene::findAll<T>()) engine::destroyNodeOf(stale);
    std::unique_ptr<T> made(new T);
    instance_ = made.get();  // Recorded first, so that Init may ask for the instance.
    RestartEventTrigger::RegisterEvent(OnRestart);
    home.attach(std::move(made));
  }

  static inline engine::Ref<T> instance_;
};

namespace Assets::Script::Common {

/// The base of a single component that is found in the scene or made, and never dropped.
template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    if (!instance_) instance_ = engine::scene::findFirst<T>();
    if (!instance_) instance_ = SingletonNodes::makeLasting(typeid(T)).template add<T>();
    return *instance_;
  }

  void OnCreate() override { engine::scene::keep(node()); }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Assets::Script::Common

}  // namespace vellgard
