// The two ways to move the current city with a portal: to a place that is typed in, or into a province.
#include "account/ProvinceItem.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/InputUtil.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

// What both portal menus share: the item's name and icon, the current city's record, and the
// question before the move. A subclass fills its own fields in OnPush() and hands confirm() the
// action to run on a yes.
class TeleportMenu : public PopMenu {
  VG_CLASS(TeleportMenu, PopMenu)

 protected:
  // Hides the free function of the same name inside these menus: this one gives the city's record,
  // not its id. The menus read the coordinates from places 2 and 3 and the province from place 4.
  static Hash currentCity() { return GameMain::instance().GetCityInfo(GameMain::instance().getCurCityId()); }

  void showItem(int itemId) {
    title->txt = items::nameOf(itemId);
    icon->SetTileName(fmt::format("i{}", itemId));
  }

  /// The menu stays open until the move has been accepted.
  static void confirm(const std::string& destination, ClickAction teleport) {
    const auto dialog = MenuMgr::Instance().getConfirmDialog();
    // The dialog is sized before it is pushed with its text.
    dialog->setLayout(600, 320);
    dialog->setContentRect(70, 75, 460, 140);
    MenuMgr::Instance().PushConfirmDialog(Datas::getArString("Teleport.TeleportConfirm") + "\n" + destination, "",
                                          std::move(teleport), nullptr, true);
  }

  Ref<Label> icon;
  Ref<Button> btnSubmit, btnCancel;
};

VG_DESCRIBE(TeleportMenu) { VG_FIELDS(icon, btnSubmit, btnCancel); }

class TeleportLocation : public TeleportMenu {
  VG_CLASS(TeleportLocation, TeleportMenu)

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    // The parameter is the item's id itself, kept for submit() because this menu serves whichever
    // portal it was opened with.
    itemId = Global::INT32(param);
    showItem(itemId);
    const Hash city = currentCity();
    curCoord->txt = Datas::getArString("Common.CurrentCoordinates") + "\n";
    // Without a city record the caption stands alone, with no coordinates after it.
    if (city) curCoord->txt += fmt::format("({}, {})", city[2].toText(), city[3].toText());
    for (const auto& field : {xField, yField}) {
      // The same lowest coordinate that read() enforces.
      field->SetTxt("1");
      field->filterInputFunc = InputUtil::MapLocationInputHandler;
      field->inputDoneFunc = InputUtil::MapLocationInputFinishHandler;
    }
    btnSubmit->OnClick = guard([this] { submit(); });
  }

 private:
  /// A field may be empty while it is being typed in.
  static int read(const TextField& field) { return std::max(1, Global::INT32(field.txt)); }

  void submit() const {
    const int x = read(*xField), y = read(*yField);
    // The numbers are copied into the action, so the move goes to the place that the question
    // named, whatever the fields hold later. A typed 0 has become 1 by then, in the question and
    // in the move alike.
    confirm(fmt::format("({},{})", x, y), [id = itemId, x, y] { MyItems::instance().useTeleportDo(id, x, y); });
  }

  Ref<TextField> xField, yField;
  Ref<Label> curCoord;
  int itemId = 0;
};

VG_DESCRIBE(TeleportLocation) { VG_FIELDS(xField, yField, curCoord); }

// Lists the provinces as radio rows. The rows and this menu share the Province objects, so
// select() changes what a row shows by setting the flag on its object.
class TeleportProvince : public TeleportMenu, public IEventHandler {
  VG_CLASS(TeleportProvince, TeleportMenu)

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    showItem(kItemId);
    curProvince->txt = withColon(Datas::getArString("Common.CurrentProvince")) + " " +
                       Datas::getArString("provinceName.p" + currentCity()[4].toText());
    // Emptied first, so that opening the menu again does not list the provinces twice.
    provinceData.clear();
    for (const std::string& key : Datas::Instance().provinceNames().keys()) {
      // The reference is to the shared object and not to its slot in the vector, so it would
      // outlast the vector's growth.
      Province& province = *provinceData.emplace_back(makeShared<Province>());
      province.id = UpdateSeed::idInKey(key);
      province.name = Datas::getArString("provinceName." + key);
    }
    // The first province starts out chosen, before the list gets the data; with no provinces the
    // choice is null and submit() does nothing.
    select(provinceData.empty() ? Shared<Province>() : provinceData.front());
    provinceList->itemDelegate = this;
    provinceList->Init();
    provinceList->SetData(provinceData);
    provinceList->ResetPos();
    btnSubmit->OnClick = guard([this] { submit(); });
  }

  void Update() override { provinceList->Update(); }

  void OnPopOver() override {
    provinceList->Clear();
    provinceData.clear();
  }

  void HandleItemAction(const std::string& action, const Value& param) override {
    if (action == RadioItem::kSelect) select(param.as<Shared<Province>>());
  }

 private:
  static constexpr int kItemId = 911;

  void select(Shared<Province> chosen) {
    selectedProvince = std::move(chosen);
    // Compares pointers, not ids, so the chosen object alone is marked and a null choice unmarks
    // them all.
    for (const auto& province : provinceData) province->selected = province == selectedProvince;
  }

  void submit() const {
    if (!selectedProvince) return;
    // The id is copied, so a later choice in the list does not change the move being confirmed.
    confirm(selectedProvince->name,
            [id = selectedProvince->id] { MyItems::instance().useTeleportProvinceDo(kItemId, id); });
  }

  Ref<ScrollList> provinceList;
  Ref<Label> curProvince;
  std::vector<Shared<Province>> provinceData;
  Shared<Province> selectedProvince;
};

VG_DESCRIBE(TeleportProvince) { VG_FIELDS(provinceList, curProvince); }

}  // namespace vellgard
