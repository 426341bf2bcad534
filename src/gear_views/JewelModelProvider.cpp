/*
 * Creates a screen's jewel models on first request and connects them to each other and to the
 * shared socket manager. Wiring hands the container to the combine model and the manager, and the
 * manager to the gear model. Hiding or destroying the screen undoes those links, and showing it
 * again restores them with the same models.
 */
#include "gear_views/JewelModelProvider.h"

#include "core/Global.h"

namespace vellgard {

VG_DESCRIBE(JewelModelProviderBase) {}
VG_DESCRIBE(JewelModelProviderGame) {}

namespace {

template <class T>
std::unique_ptr<T> made(std::string_view name) {
  // Looks the class up by its described name and gives null when the name is unknown, so the
  // getters built on it may return null too.
  const auto* type = Global::GetType(name);
  return type ? type->createAs<T>() : nullptr;
}

}  // namespace

JewelModelProviderBase* JewelModelProviderBase::Find(const Node& from) {
  // The search starts at the node itself, so a provider on it wins over one further up.
  for (const Node* node = &from; node; node = node->parent())
    if (auto* provider = node->get<JewelModelProviderBase>()) return provider;
  return nullptr;
}

void JewelModelProviderGame::TryInit() {
  if (initialized) return;
  // The flag is set before wiring because wire calls the getters, and they call TryInit again; set
  // afterwards, it would let them recurse without end.
  initialized = true;
  wire();
}

void JewelModelProviderGame::wire() {
  // An enable that comes before the first TryInit does nothing here, and one that follows a
  // finished wiring does not register twice.
  if (wired || !initialized) return;
  auto* container = GetJewelContainerModel();
  if (auto* combine = GetJewelCombineModel()) combine->RegisterContainerModel(container);
  sockets = &JewelSocketsManager::Instance();
  sockets->RegisterContainerModel(container);
  if (auto* gear = GetGearViewObjectModel()) gear->RegisterSocketModel(sockets.get());
  wired = true;
}

IJewelContainerModel* JewelModelProviderGame::GetJewelContainerModel() {
  TryInit();
  if (!containerModel) containerModel = made<JewelContainerModelBase>("JewelContainerModelImpl");
  return containerModel.get();
}

IJewelSocketModel* JewelModelProviderGame::GetJewelSocketModel() {
  TryInit();
  return &JewelSocketsManager::Instance();
}

IJewelCombineModel* JewelModelProviderGame::GetJewelCombineModel() {
  TryInit();
  if (!combineModel) combineModel = made<JewelCombineModelBase>("JewelCombineModel");
  return combineModel.get();
}

Models::Gear::IGearViewObjectModel* JewelModelProviderGame::GetGearViewObjectModel() {
  TryInit();
  if (!gearModel) gearModel = std::make_unique<Models::Gear::GearViewObjectModel>();
  return gearModel.get();
}

void JewelModelProviderGame::unwire() {
  if (!wired) return;
  wired = false;
  IJewelContainerModel* container = containerModel.get();
  if (combineModel) combineModel->UnRegisterContainerModel(container);
  // After a restart the sockets are another manager's, which never knew this container.
  if (sockets) sockets->UnRegisterContainerModel(container);
  if (gearModel) gearModel->UnRegisterSocketModel(sockets.get());
}

void JewelModelProviderGame::OnDestroy() {
  // The links are cut before the models are freed, since the shared manager outlives this screen
  // and would otherwise keep a pointer to a deleted container.
  unwire();
  combineModel.reset();
  containerModel.reset();
  gearModel.reset();
}

JewelModelProviderGame::~JewelModelProviderGame() {
  // A provider that never joined the scene still leaves no container behind in the shared sockets.
  unwire();
}

}  // namespace vellgard
