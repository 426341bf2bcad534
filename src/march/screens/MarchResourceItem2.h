// A row in which the player picks an amount: of a troop (`TroopInfo`) or of a resource (`ResourceVO`).
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

class InputText;
class ResourceVO;
class Slider;
class UnitIcon;
struct TroopInfo;

class MarchResourceItem2 : public ListItem {
  VG_CLASS(MarchResourceItem2, ListItem)

  static constexpr char kTroopChosen[] = "march_troop_select", kResourceChosen[] = "march_resource_select";

  void Init() override;
  void SetRowData(const Value& data) override;
  void UpdateData() override;
  void UpdateTroopLimit();
  /// For donations: names the most that may be given, after `format`, in place of what the city has; captions the
  /// amount as the donation and tells what the city keeps of the resource after it.
  void ShowDonateTips(bool show, std::string format);

 private:
  std::int64_t chosen() const;
  void choose(std::int64_t count);
  void report(const char* action, const Value& param = {}) const;

  Ref<UnitIcon> unitIcon;
  Ref<Slider> slider;
  Ref<InputText> amount;
  Ref<Label> remainedTip, donatedTip;

  Shared<TroopInfo> troop;
  Shared<ResourceVO> resource;
  std::optional<std::string> limitFormat;
};

}  // namespace vellgard
