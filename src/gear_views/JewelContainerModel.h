// The jewels that the player owns, as the jewel screens count them, and the requests that combine them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/Engine.h"
#include "gear_views/JewelGDS.h"

namespace vellgard {

/// One kind of jewel and how many of it the player holds.
struct JewelUserData {
  JewelRow data;
  int count = 0;
  JewelUserData Clone() const { return *this; }
};

class IJewelContainerModelObserver {
 public:
  virtual ~IJewelContainerModelObserver() = default;
  virtual void OnAddJewelUserData(const JewelUserData& newData) = 0;
  virtual void OnUpdateJewelUserData(const JewelUserData& newUserData) = 0;
  virtual void OnDestoryJewelUserData(int jewelId) = 0;
};

class IJewelContainerModel {
 public:
  virtual ~IJewelContainerModel() = default;
  /// The entries in the order of their ids.
  virtual const std::map<int, JewelUserData>& GetJewelUserDataList() = 0;
  virtual void RegisterObserver(IJewelContainerModelObserver* observer) = 0;
  virtual void RemoveObserver(IJewelContainerModelObserver* observer) = 0;
  /// A copy of the entry after the change; none for an id that is no jewel. Throws for a count below 1.
  virtual std::optional<JewelUserData> AddJewel(int jewelId, int count) = 0;
  virtual bool DestoryJewel(int jewelId, int count) = 0;
  /// Takes the counts that the bag holds now, as after a refresh, and tells the observers of each that changed.
  virtual void FollowBag() {}
};

/// Tells whether a model that an observer registered with is still there, so that it may leave it.
inline engine::Lifeline lifelineOf(const void* model, const engine::Tracked* tracked) {
  return model && tracked ? engine::Lifeline(tracked) : engine::Lifeline();
}
template <class Model>
engine::Lifeline lifelineOf(Model* model) {
  return lifelineOf(model, dynamic_cast<const engine::Tracked*>(model));
}

/// Calls each observer that is still registered when its turn comes.
template <class Observer, class Call>
void notifyObservers(const std::vector<Observer*>& observers, const Call& call) {
  const auto snapshot = observers;
  for (Observer* observer : snapshot)
    if (std::find(observers.begin(), observers.end(), observer) != observers.end()) call(*observer);
}

template <class Observer>
void addObserver(std::vector<Observer*>& observers, Observer* observer) {
  if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end())
    observers.push_back(observer);
}

template <class Observer>
void removeObserver(std::vector<Observer*>& observers, Observer* observer) {
  std::erase(observers, observer);
}

/// A container that keeps its own counts.
class JewelContainerModelBase : public engine::Described, public engine::Tracked, public IJewelContainerModel {
  VG_CLASS(JewelContainerModelBase, engine::Described)

 public:
  static constexpr char kUseDestroy[] = "Use DestoryJewel to substract item";
  static constexpr char kUseAdd[] = "Use AddJewel to add item";

  const std::map<int, JewelUserData>& GetJewelUserDataList() override;
  void RegisterObserver(IJewelContainerModelObserver* observer) override { addObserver(observerList, observer); }
  void RemoveObserver(IJewelContainerModelObserver* observer) override { removeObserver(observerList, observer); }
  std::optional<JewelUserData> AddJewel(int jewelId, int count) override { return DoAddJewel(jewelId, count); }
  bool DestoryJewel(int jewelId, int count) override { return DoDestoryJewel(jewelId, count); }

  virtual void Init() {}

 protected:
  virtual void ReloadJewelMap();
  virtual std::optional<JewelUserData> DoAddJewel(int jewelId, int count);
  virtual bool DoDestoryJewel(int jewelId, int count);
  std::map<int, JewelUserData>& map();
  void added(const JewelUserData& entry);
  void updated(const JewelUserData& entry);
  void destroyed(int jewelId);

  std::optional<std::map<int, JewelUserData>> jewelMap;

 private:
  std::vector<IJewelContainerModelObserver*> observerList;
};

/// The container that the bag holds: it counts what the inventory counts.
class JewelContainerModelImpl : public JewelContainerModelBase {
  VG_CLASS(JewelContainerModelImpl, JewelContainerModelBase)

 public:
  void FollowBag() override;

 protected:
  void ReloadJewelMap() override;
  std::optional<JewelUserData> DoAddJewel(int jewelId, int count) override;
  bool DoDestoryJewel(int jewelId, int count) override;
};

class IJewelCombineModelObserver {
 public:
  virtual ~IJewelCombineModelObserver() = default;
  virtual void OnJewelCombineSucceed(const JewelRow& sourceJewelData, int count) = 0;
  virtual void OnJewelCombineFailed(const JewelRow& sourceJewelData, int count) = 0;
};

class IJewelCombineModel {
 public:
  virtual ~IJewelCombineModel() = default;
  virtual void RegisterContainerModel(IJewelContainerModel* container) = 0;
  virtual void UnRegisterContainerModel(IJewelContainerModel* container) = 0;
  /// Asks for `count` jewels of the next level, made of jewels of `data`.
  virtual void OnJewelCombine(const JewelRow& data, int count) = 0;
  virtual void RegisterObserver(IJewelCombineModelObserver* observer) = 0;
  virtual void RemoveObserver(IJewelCombineModelObserver* observer) = 0;
};

class JewelCombineModelBase : public engine::Described, public engine::Tracked, public IJewelCombineModel {
  VG_CLASS(JewelCombineModelBase, engine::Described)

 public:
  void RegisterContainerModel(IJewelContainerModel* container) override;
  void UnRegisterContainerModel(IJewelContainerModel* container) override;
  void RegisterObserver(IJewelCombineModelObserver* observer) override { addObserver(observerList, observer); }
  void RemoveObserver(IJewelCombineModelObserver* observer) override { removeObserver(observerList, observer); }

 protected:
  IJewelContainerModel* containerModel = nullptr;
  std::vector<IJewelCombineModelObserver*> observerList;
};

/// Combines through the realm, which decides what is made and what is used up.
class JewelCombineModel : public JewelCombineModelBase {
  VG_CLASS(JewelCombineModel, JewelCombineModelBase)

 public:
  void OnJewelCombine(const JewelRow& data, int count) override;
  /// What an answer to the combine says; public for the tests.
  void ApplyCombineAnswer(const Hash& answer);

 private:
  /// Without a container the bag alone hears of the jewels made and used.
  static void applyToBag(const Hash& result);
};

}  // namespace vellgard
