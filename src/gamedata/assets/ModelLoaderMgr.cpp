/*
 * Holds model templates from a bundle or the built-in content, and lets a component instantiate a
 * built-in one.
 */
#include "gamedata/assets/ModelLoaderMgr.h"

#include "core/Engine.h"
#include "engine/content/Bundle.h"
#include "gamedata/assets/OTAManager.h"

namespace vellgard {

ModelLoaderMgr& ModelLoaderMgr::Instance() {
  static ModelLoaderMgr loader;
  return loader;
}

engine::templates::Held ModelLoaderMgr::LoadModel(const std::string& modelName, const std::string& bundleName,
                                                  const std::string& defultPath,
                                                  std::shared_ptr<IMsgHandler> handle) const {
  // Once the bundle is there its answer is final: a model it lacks is not sought in the built-in
  // content. Without a bundle name the handler is not used.
  if (!bundleName.empty())
    if (const auto bundle = OTA::OTAManager::Instance().GetAssetBundleWithHandle(bundleName, std::move(handle)))
      return bundle->findTemplate(modelName);
  return engine::templates::hold(defultPath + modelName);
}

void ModelLoadHandles::Handle() {
  if (callBackFunc_) callBackFunc_();
}

VG_DESCRIBE(ModelPref) {
  VG_FIELDS(gModel);
  VG_MESSAGES(LoadModel);
}

void ModelPref::LoadModel(const std::string& modelName) {
  // The new node replaces the reference in gModel; the earlier node is not destroyed here.
  gModel = engine::templates::instantiate("Prefabs/Modle/" + modelName);
}

}  // namespace vellgard
