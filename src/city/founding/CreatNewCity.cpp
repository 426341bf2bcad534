/*
 * Takes the player from a slot to a founded city. `open` hands the slot to the menu, whose
 * `OnPush` starts with the list of plains, or with the name page when the plain is known already.
 * A tapped plain comes back through `HandleItemAction`, which pushes the name page with the slot's
 * order and the tile id. That page sends the request, and a successful answer leads to a message
 * that offers a restart. The order is carried along because it decides the picture, the saved
 * values and the text of that message.
 */
#include "city/founding/CreatNewCity.h"

#include "account/LocaleHelper.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/CityCastle.h"
#include "core/Constant.h"
#include "core/Text.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Every order from REEDMERE upwards counts, so this rests on how the values of CityType are
// arranged.
bool isRaceCity(int order) { return order >= Constant::CityType::REEDMERE; }

}  // namespace

// A race city has a picture of its own, by order; any other city shows the one of the player's
// race.
std::string cityPictureOf(int order) {
  return isRaceCity(order) ? fmt::format("city_mini_{}", order)
                           : fmt::format("pic_city_{}", Datas::Instance().getRaceId());
}

VG_DESCRIBE(PlainItem) {}

void PlainItem::SetRowData(const Value& data) {
  const Hash plain = data.as<Hash>();
  title->txt = withLevel(Datas::getArString("Common.Plain"), plain["tileLevel"].toInt());
  description->txt = fmt::format("({},{})", plain["xCoord"].toInt(), plain["yCoord"].toInt());
  btnDefault.OnClick = guard([this, id = plain["tileId"].toInt()] { handlerDelegate->HandleItemAction("plain", id); });
}

VG_DESCRIBE(ChoosePlain) { VG_FIELDS(scrollList, emptyTip); }

void ChoosePlain::OnPush(const Value&) {
  const Hash seed = GameMain::getSeed();
  std::vector<Hash> plains;
  // Wilds are stored by city, so the first element of a city's entry completes the path: 12 leads
  // to "wilderness.city12". The plains of all the cities end up in one list.
  for (const Hash& city : seed["cities"].items())
    for (const Hash& wild : seed.at("wilderness.city" + city[0].toText()).values())
      if (wild.child("tileType").toInt() == CityCastle::kPlainTile) plains.push_back(wild);
  emptyTip->visible = plains.empty();
  scrollList->SetData(plains);
  scrollList->ResetPos();
}

VG_DESCRIBE(SetCityName) { VG_FIELDS(btnCreat, cityIcon, nameTextfiled); }

void SetCityName::OnPush(const Value& param) {
  const Hash request = param.as<Hash>();
  citySequence = request["city"].toInt();
  plainId = request["plainId"].toInt();
  cityIcon->image = Picture::load(cityPictureOf(citySequence));
  nameTextfiled->maxChar = LocaleHelper::GetMaxNameLimit();
  nameTextfiled->ClearField();
  btnCreat->OnClick = guard([this] { BuildCity(); });
}

void SetCityName::BuildCity() const {
  const std::string name(Text::trim(nameTextfiled->txt));
  if (!LocaleHelper::IsNameAllowed(name))
    return ErrorMgr::instance().PushError("", Datas::getArString("Error.NameNotAllowed"));
  // The order is bound by value and the callback is static, so the answer doesn't need this page
  // to be still there.
  LoomNet::BuildCity(GameMain::instance().getCurCityId(), plainId, name, citySequence,
                     std::bind_front(BuildSuccess, citySequence));
}

void SetCityName::BuildSuccess(int order, const Hash& answer) {
  GameMain& game = GameMain::instance();
  game.CancelUpdateSeed();
  // A race city becomes the saved city, and this must be done before the message below, whose
  // button restarts the game. For other orders the saved values stay as they are.
  if (isRaceCity(order)) {
    Datas::saveCityId(answer["cityId"].toInt());
    Datas::saveCityOrder(order);
    game.ignoreSaveLevel = true;
  }
  // The phrase is chosen by order: 3 uses "AdditionalCity.RestartNotif3", so an order that can be
  // founded needs a phrase of its own.
  ErrorMgr::instance().PushError("", Datas::getArString(fmt::format("AdditionalCity.RestartNotif{}", order)), false,
                                 Datas::getArString("AdditionalCity.Restart"), GameMain::restartFromAnywhere);
}

VG_DESCRIBE(CreatNewCity) { VG_FIELDS(choosePlain, cityName); }

void CreatNewCity::open(const Shared<City>& slot) {
  MenuMgr::Instance().PushMenu("CreatNewCity", Hash{{"buildCity", slot}}, "trans_pop");
}

void CreatNewCity::Init() {
  Super::Init();
  btnClose->OnClick = guard([this] { close(); });
  choosePlain->Init(this);
  choosePlain->scrollList->itemDelegate = this;
  choosePlain->scrollList->Init();
  cityName->Init(this);
}

void CreatNewCity::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash request = param.as<Hash>();
  city = request["buildCity"].value().as<Shared<City>>()->citySequence;
  const bool hasPlain = request["plainId"].hasValue();
  // With the plain already chosen, the name page comes first and has no page to go back to.
  cityName->btnBack->visible = !hasPlain;

  // The first page stands where a tab would, so that the back key closes the pop-up from it.
  const Ref<SubMenu> first = hasPlain ? Ref<SubMenu>(cityName) : Ref<SubMenu>(choosePlain);
  tabArray = {first};
  first->setXY(0, 0);
  first->SetVisible(true);
  first->OnPush(Hash{{"city", city}, {"plainId", request["plainId"].toInt()}});
}

// The action's name is ignored, because the rows of this list send only "plain".
void CreatNewCity::HandleItemAction(const std::string&, const Value& plainId) {
  PushSubMenu(cityName.get(), Hash{{"city", city}, {"plainId", plainId}});
}

void CreatNewCity::Update() {
  Super::Update();
  choosePlain->scrollList->Update();
}

void CreatNewCity::DrawMask() {
  Gui::label({0, 0, UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT}, "", themeStyle("shade"));
}

void CreatNewCity::drawBody() {
  Super::drawBody();
  btnClose->Draw();
}

void CreatNewCity::OnPopOver() { choosePlain->scrollList->Clear(); }

}  // namespace vellgard
