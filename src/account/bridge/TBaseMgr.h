#pragma once

// The base of a manager that drives one Android plug-in class: numbered actions go out, "id:payload" texts come back.

#include <string>
#include <vector>

#include "engine/runtime/Node.h"

namespace vellgard {

class TBaseMgr;

class IActionHandler {
 public:
  virtual ~IActionHandler() = default;
  virtual void handleAction(const std::string& type, const engine::Value& data, const engine::Value& sender) = 0;
};

/// The scene object to which the plug-in sends its callbacks.
class TBaseBehaviour : public engine::Component {
  VG_CLASS(TBaseBehaviour, engine::Component)

  void OnCreate() override;
  void javaCallBack(const std::string& content);

  engine::Ref<TBaseMgr> manager;
};

class TBaseMgr : public engine::Tracked {
 public:
  static constexpr char CALL_BACK_FUNC[] = "javaCallBack";
  static constexpr char SET_LOOM_PARAMS[] = "setLoomParams";
  static constexpr char CALL_ACTION[] = "callAction";
  static constexpr char GET_INSTANCE[] = "getInstance";

  TBaseMgr(const TBaseMgr&) = delete;
  ~TBaseMgr() override;

  template <class T>
  static T& createInstance(const std::string& behaviourName) {
    return engine::Node::create(behaviourName).add<T>();
  }

  void setAcitionHandler(IActionHandler* handler) { handler_ = handler; }
  void setJavaCallBackParams(const std::string& loomObj, const std::string& loomFunc);

  virtual void javaCallBack(const std::string& /*text*/) {}
  virtual void javaCallBack(int /*type*/, const std::string& /*content*/) {}

 protected:
  TBaseMgr(std::string javaClassName, const std::string& behaviourName);

  /// Both do nothing off Android.
  engine::Value callAndroid(std::string_view method, std::vector<engine::Value> args);
  void callAndroidAction(int action, const std::vector<engine::Value>& args);
  /// The plug-in class's shared instance, asked for afresh at every call, as the plug-in may have made a new one.
  engine::Value getJavaObject();

  IActionHandler* handler_ = nullptr;

 private:
  std::string javaClassName_;
  engine::Ref<TBaseBehaviour> behaviour_;
};

}  // namespace vellgard
