// Loads the templates of 3D models: from a bundle once it has arrived, and from the built-in content until then.
#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Templates.h"
#include "ui/menus/UIWinMgr.h"

namespace vellgard {

class ModelLoaderMgr {
 public:
  static ModelLoaderMgr& Instance();

  /// Empty when the model is missing. Only a call with a handler starts the download of the bundle.
  engine::templates::Held LoadModel(const std::string& modelName, const std::string& bundleName = {},
                                    const std::string& defultPath = {},
                                    std::shared_ptr<IMsgHandler> handle = nullptr) const;
};

/// Calls back when a bundle of models has arrived.
class ModelLoadHandles : public IMsgHandler {
 public:
  std::string MsgType() const override { return "modelOTA"; }
  void Handle() override;
  void SetCallBackFunc(std::function<void()> callBack) { callBackFunc_ = std::move(callBack); }

 private:
  std::function<void()> callBackFunc_;
};

/// Puts a built-in model into the scene.
class ModelPref : public engine::Component {
  VG_CLASS(ModelPref, engine::Component)

  engine::Ref<engine::Node> gModel;

  void LoadModel(const std::string& modelName);
  void Start() override { gModel = nullptr; }
};

}  // namespace vellgard
