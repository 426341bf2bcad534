// Hands the jewel screens their models: one container and one combine model per screen, the shared sockets, and the
// arm that the screen shows. Each view asks the nearest provider above it.
#pragma once

#include <memory>

#include "core/Engine.h"
#include "gear/views/GearViewObject.h"
#include "gear_views/JewelContainerModel.h"
#include "gear_views/JewelSocketsManager.h"

namespace vellgard {

class IJewelModelProvider {
 public:
  virtual ~IJewelModelProvider() = default;
  virtual IJewelContainerModel* GetJewelContainerModel() = 0;
  virtual IJewelSocketModel* GetJewelSocketModel() = 0;
  virtual IJewelCombineModel* GetJewelCombineModel() = 0;
  virtual Models::Gear::IGearViewObjectModel* GetGearViewObjectModel() = 0;
};

class JewelModelProviderBase : public Component, public IJewelModelProvider {
  VG_CLASS(JewelModelProviderBase, Component)

 public:
  /// The nearest provider on this node or above it; none without one.
  static JewelModelProviderBase* Find(const Node& from);
};

class JewelModelProviderGame : public JewelModelProviderBase {
  VG_CLASS(JewelModelProviderGame, JewelModelProviderBase)

 public:
  IJewelContainerModel* GetJewelContainerModel() override;
  IJewelSocketModel* GetJewelSocketModel() override;
  IJewelCombineModel* GetJewelCombineModel() override;
  Models::Gear::IGearViewObjectModel* GetGearViewObjectModel() override;

  void OnCreate() override { TryInit(); }
  /// A screen that is hidden lets go of the shared sockets, so that another may take them.
  void OnEnable() override { wire(); }
  void OnDisable() override { unwire(); }
  void OnDestroy() override;
  ~JewelModelProviderGame() override;

 private:
  /// Wires the models to each other, once.
  void TryInit();
  void wire();
  void unwire();

  std::unique_ptr<JewelCombineModelBase> combineModel;
  std::unique_ptr<JewelContainerModelBase> containerModel;
  std::unique_ptr<Models::Gear::GearViewObjectModel> gearModel;
  Ref<JewelSocketsManager> sockets;
  bool initialized = false, wired = false;
};

}  // namespace vellgard
