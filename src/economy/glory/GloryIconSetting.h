// The pane in which the player picks at most one glory badge of each kind. Its parameter is a `GloryIconSettingList`.
#pragma once

#include <array>

#include "Views/Common/Panes.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaScrollView.h"
#include "economy/glory/GloryNet.h"

namespace vellgard {

struct GloryIconSettingVo : engine::Record {
  int id = 0;  ///< Its place in the list, from 1.
  std::string iconName;
  std::string gloryTitle;  ///< A string key.
  int gloryType = 0;       ///< A `Constant::GloryIconsType`.
  std::int64_t startTime = 0;
  int arrayIndex = -1;  ///< What the server calls it.
  bool isSelected = false;
  bool isForever = false;      ///< Held for good, not only until the next ranking.
  bool isDrawSelected = true;  ///< It has its tick box when the pane opens.
};

struct GloryIconSettingList : engine::Record {
  std::vector<Shared<GloryIconSettingVo>> list;

  /// For each glory kind, the last badge marked as chosen among the kind's temporary badge and its permanent ones
  /// becomes the chosen one; the others of that kind lose their tick box. `temporaryOfKind` gives, for kinds 1 to 3,
  /// the entry that stands for the kind's temporary badge, or null.
  void chooseSelections(const std::array<Shared<GloryIconSettingVo>, 3>& temporaryOfKind);
};

namespace Glory {

class GloryItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(GloryItem, Views::Common::VistaScrollViewItem)

  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void OnClick();
  /// A row without its tick box ignores taps.
  void showTickBox(bool shown);

  Shared<GloryIconSettingVo> badge;
  bool isSelected = false;
  std::function<void()> onClicked;

 private:
  Ref<engine::PaneImage> icon, selected;
  Ref<engine::PaneLabel> title, time;
};

class GloryIconSetting : public Views::Common::VistaMenuPane {
  VG_CLASS(GloryIconSetting, Views::Common::VistaMenuPane)

  void OnInitWithData(const Value& obj) override;
  void SaveData();
  void CloseWindow();
  /// Made on first use.
  IGloryNet& GloryNetObject();

 private:
  /// While a badge is ticked, the others of its kind cannot be.
  void showTickBoxes();
  const GloryItem* tickedOfKind(int gloryType) const;

  Ref<Views::Common::VistaScrollView> itemView, ownItemView;
  Ref<engine::PaneLabel> noForeverList, noOwnerList;
  std::vector<Ref<GloryItem>> rows;
  /// Shared with an answer on its way, which is kept even if the pane has gone.
  std::shared_ptr<IGloryNet> gloryNet;
};

}  // namespace Glory
}  // namespace vellgard
