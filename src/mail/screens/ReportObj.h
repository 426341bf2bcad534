// The report view: one stored report of any march kind, drawn from its header with no request.
#pragma once

#include "core/HashObject.h"
#include "core/Unbuilt.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class ReportObj : public UIObject {
  VG_CLASS(ReportObj, UIObject)
  void Init() override { Super::Init(); }
  void setData(const Hash& /*header*/) { VG_UNBUILT(); }
  void setObjColor(float /*r*/, float /*g*/, float /*b*/, float /*a*/) { VG_UNBUILT(); }
  void Clear() { VG_UNBUILT(); }
  void Update() override { VG_UNBUILT(); }
  void Draw() override { VG_UNBUILT(); }
};

/// Adds up what a knight's arms, suits, skills, jewels and mount give each troop type.
class GearReport {
 public:
  static GearReport& Instance() {
    static GearReport instance;
    return instance;
  }
  void ParseSelf(const Hash& /*boxContent*/, int /*side*/) { VG_UNBUILT(); }
  void ParseEnemy(const Hash& /*boxContent*/, int /*side*/) { VG_UNBUILT(); }
};

}  // namespace vellgard

namespace vellgard {

/// A battle's troop-by-troop detail: each side's rows of fought, survived, lost and revived.
class NewDetailObj : public UIObject {
  VG_CLASS(NewDetailObj, UIObject)
  void Init() override { Super::Init(); }
  void setData(const Hash& /*param*/) { VG_UNBUILT(); }
  void clearComponent() { VG_UNBUILT(); }
  void Update() override { VG_UNBUILT(); }
  void Draw() override { VG_UNBUILT(); }
};

}  // namespace vellgard
