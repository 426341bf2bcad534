/*
 * Ties a manager to one Android plug-in class through a scene node of its own. The constructor
 * makes the node and gives the plug-in its name as the callback target. Texts arriving there are
 * split and passed to the manager's virtual overloads, while calls out fetch the plug-in's
 * instance first.
 */
#include "account/bridge/TBaseMgr.h"

#include "core/Engine.h"
#include "core/Util.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"

namespace vellgard {

VG_DESCRIBE(TBaseBehaviour) { VG_MESSAGES(javaCallBack); }

void TBaseBehaviour::OnCreate() { engine::scene::keep(node()); }

void TBaseBehaviour::javaCallBack(const std::string& content) {
  engine::log::info("Java CallBack Content:{}", content);
  // A callback that comes before the constructor has set the manager is logged and dropped.
  if (!manager) return;
  try {
    // Only the first colon splits: "12:a:b" gives type 12 and content "a:b", while ":a" or "a"
    // goes whole to the text overload.
    const std::size_t colon = content.find(':');
    if (colon == std::string::npos || colon == 0)
      manager->javaCallBack(content);
    else
      manager->javaCallBack(Util::ToInt32(content.substr(0, colon)), content.substr(colon + 1));
  } catch (const std::exception& error) {
    engine::log::warning("javaCallBack:{}", error.what());
  }
}

TBaseMgr::TBaseMgr(std::string javaClassName, const std::string& behaviourName)
    : javaClassName_(std::move(javaClassName)), behaviour_(createInstance<TBaseBehaviour>(behaviourName)) {
  setJavaCallBackParams(behaviourName, CALL_BACK_FUNC);
  behaviour_->manager = this;
}

TBaseMgr::~TBaseMgr() { engine::destroyNodeOf(behaviour_); }

void TBaseMgr::setJavaCallBackParams(const std::string& loomObj, const std::string& loomFunc) {
  callAndroid(SET_LOOM_PARAMS, {loomObj, loomFunc});
}

Value TBaseMgr::callAndroid(std::string_view method, std::vector<Value> args) {
  if (!engine::device::isAndroid()) return {};
  engine::log::info("call Android:{}params:{}", method, args.size());
  getJavaObject();
  return engine::plugin::call(javaClassName_, method, std::move(args));
}

void TBaseMgr::callAndroidAction(int action, const std::vector<Value>& args) {
  if (!engine::device::isAndroid()) return;
  auto texts = _Global::CollectArray(args, [](const Value& argument) { return Global::GetString(argument); });
  getJavaObject();
  // The texts are boxed into one value, so the plug-in method gets two arguments however many were
  // passed.
  engine::plugin::call(javaClassName_, CALL_ACTION, {action, Value::box(std::move(texts))});
}

Value TBaseMgr::getJavaObject() { return engine::plugin::call(javaClassName_, GET_INSTANCE); }

}  // namespace vellgard
