// The HUD over the city and the world map.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class MainChrom : public NuvexMenu {
  VG_CLASS(MainChrom, NuvexMenu)

 public:
  void Draw() override { VG_UNBUILT(); }
  void OnUpdateSeed() { VG_UNBUILT(); }
  void UpdateWorldMerge() { VG_UNBUILT(); }
  void UpdatePVEIcon() { VG_UNBUILT(); }
  void UpdateShopIcon() { VG_UNBUILT(); }
  void updateSalesIcon() { VG_UNBUILT(); }
  void setLadderWarFlag() { VG_UNBUILT(); }
  void SetView(int /*level*/) { VG_UNBUILT(); }
  void InitAfterChangeCity() { VG_UNBUILT(); }
  void OpenShare() { VG_UNBUILT(); }
  void SetBtnMoneyStyle(int /*style*/) { VG_UNBUILT(); }
  void OpenMission(const Value& /*param*/ = {}) { VG_UNBUILT(); }
  void OpenPayment(const Value& /*param*/ = {}) { VG_UNBUILT(); }
  void AddBuildProgress(const Value& /*queueItem*/) { VG_UNBUILT(); }
  void addMarchProgress(const Value& /*queueItem*/) { VG_UNBUILT(); }
  void addResearchProgress(const Value& /*queueItem*/) { VG_UNBUILT(); }
  void AddTrainProgress() { VG_UNBUILT(); }
  void AddTreatProgress() { VG_UNBUILT(); }
  void openAlliance() { VG_UNBUILT(); }
  void showCoordinates(int /*x*/, int /*y*/) { VG_UNBUILT(); }
  float headBottom(bool /*onWorldMap*/) {
    VG_UNBUILT();
    return 130;
  }
  void lockButtonStrip(bool /*locked*/) { VG_UNBUILT(); }
  engine::Vec2 getProgressAreaTopLeft() {
    VG_UNBUILT();
    return {};
  }
  bool isClickAlert(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  bool isClickBuff(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  bool isClickOffer(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  bool isClickUrgentNotice(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  bool isClickBtnSignup(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  bool isClickShowHide(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  bool isClickWorldMerge(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  bool isClickMiniGames(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  bool isClickEventCenter(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  bool CheckIsClickedUIObjects(float /*x*/, float /*y*/) {
    VG_UNBUILT();
    return {};
  }
  Hash offer1;
  Hash offer2;
  Hash offer4;
  int topOfferType = 8;
  Ref<engine::Node> MoonFbxObjColone;
  bool enableUpdateMoon = false;
};

}  // namespace vellgard
