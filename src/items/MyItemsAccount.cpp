// Items that change something beyond the economy: names, places, truces, skins, summons, keys and knights.
#include "Map/bookmarks/Bookmark.h"
#include "Map/data/MapMemCache.h"
#include "account/LocaleHelper.h"
#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/QVRPlayer.h"
#include "bosses/BossTables.h"
#include "chat/SocketConnect.h"
#include "city/Building.h"
#include "city/City.h"
#include "city/CityQueue.h"
#include "city/MyCitiesController.h"
#include "core/Text.h"
#include "economy/BuffAndAlert.h"
#include "engine/device/Preferences.h"
#include "gear/GearManager.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "knights/General.h"
#include "march/MarchSkinDataManager.h"
#include "net/http/LoomNet.h"
#include "pve/PVEManager.h"
#include "quests/Quests.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/ToolBar.h"

namespace vellgard {
namespace {

using namespace items;

// The members of an entry of the seed's "cities".
constexpr char kCityName[] = "a1", kCityX[] = "a2", kCityY[] = "a3", kCityProvince[] = "a4", kCityTile[] = "a5";

/// Nothing happens when the seed no longer lists the city.
void moveCity(int cityId, const Hash& answer, std::optional<int> province = {}) {
  const Hash entry = GameMain::instance().GetCityInfo(cityId);
  if (!entry) return;
  // The province that was asked for is written first, so that a provinceId in the answer replaces
  // it below: asked for 4 and answered 7, the city ends in 7.
  if (province) entry.setLeaf(kCityProvince, std::to_string(*province));
  entry.setLeaf(kCityX, answer["x"].value());
  entry.setLeaf(kCityY, answer["y"].value());
  // An answer without a tile leaves the old tile id in place, whereas the coordinates are always
  // overwritten.
  if (const Hash tile = answer["tileId"]) entry.setLeaf(kCityTile, tile.value());
  if (const Hash province = answer["provinceId"]) entry.setLeaf(kCityProvince, province.value());
  const int x = answer["x"].toInt(), y = answer["y"].toInt();
  // The queue keeps its own copy of the position, which would otherwise still show the old place.
  if (const auto city = CityQueue::instance().GetCity(cityId)) {
    city->x = x;
    city->y = y;
  }
  MenuMgr::Instance().SwitchMenu("MainChrom");
  MenuMgr::Instance().PushMessage(fmt::format("{} ({},{})", Datas::getArString("ToastMsg.TeleportSuccess"), x, y));
  GameMain::instance().moveCityTo(x, y);
}

void openProfile(int tab) { MenuMgr::Instance().PushMenu("PlayerInfo", Hash{{"tab", tab}}); }

/// Shows the error when the answer is no: a name of the wrong length, or one that is not plain, as the realm would
/// refuse it.
bool checkName(const std::string& name, std::string_view errorKey) {
  // Tests the name as given, so callers trim it first and send the trimmed form.
  if (LocaleHelper::IsNameAllowed(name)) return true;
  showError(Datas::getArString(errorKey));
  return false;
}

/// A refusal is told here; a lost answer is retried, as the realm may have taken the writ and given the name. The
/// notice of a refusal carries nothing, that of a rename given its name or its city, so that the screens can tell them
/// apart.
ErrorFunc renameFailed(const char* notification) {
  return [notification](const std::string& message, const std::string& code) {
    showError(LoomNet::localError(code, message));
    notify(notification);
  };
}

void tellChatOfRename(const std::string& name) {
  if (!SocketConnect::isActive()) return;
  GameMain::instance().InitUserInfo();
  SocketConnect::getInstance().RenameUser(name);
  SocketConnect::getInstance().SendRenameMessage();
}

// The options are written to as well as read, so each caller passes a Hash made for this call.
// Whatever a caller put in, such as the inner tab for march skins, travels on to the menu.
void showSkins(const Hash& options) {
  constexpr int kCastle = 0, kSkinsTab = 3;
  MenuMgr::Instance().PopMenu("InventoryMenu");
  const Building& buildings = Building::instance();
  options.set("buildingInfor", buildings.buildingInfo(buildings.getPositionForType(kCastle), kCastle));
  options.set("tabIndex", kSkinsTab);
  MenuMgr::Instance().PushMenu("NewCastleMenu", options);
}

// The answer's type decides what follows: 0 opens the level picker, 1 and 2 report a limit
// together with its number, and other values show nothing. The boss row may be null; only the
// daily limit uses it, and then with an empty name.
void showSummons(const Hash& answer, const Shared<BossConfigRow>& boss) {
  enum Tip { ChooseLevel, UseLimit, DailyLimit };
  engine::preferences::setInt("BossItemBuyAndUseGems", 0);
  const int number = answer.at("data.summonTips.number").toInt();
  switch (answer.at("data.summonTips.type").toInt()) {
    case ChooseLevel:
      return MenuMgr::Instance().PushMenu("SelectPersonalBossLevel", answer["data"], kPopUp);
    case UseLimit:
      return showError(countPhrase("PersonalBoss.Tips_UesLimit", number));
    case DailyLimit: {
      // The table writes the text key with carets: "Boss^Name_3" is looked up as "Boss.Name_3".
      const std::string name = boss ? Datas::getArString(Text::replaceAll(boss->Boss_Name, "^", ".")) : "";
      return showError(countPhrase("PersonalBoss.Tips_DailyLimit", number, {name}));
    }
    default:
      return;
  }
}

// Only the listed codes have a text of their own here; the rest share one. Code "13" shows
// Error.err_13, while "7" shows Error.err_4004.
void keyRefused(const std::string& /*message*/, const std::string& code) {
  const bool isKnown = code == "13" || code == "4003" || code == "4005" || code == "4006";
  toast("Error.err_" + (isKnown ? code : "4004"));
}

}  // namespace

// Only opens the picker, and only for these two ids; nothing is spent until useTeleportDo has its
// answer.
void MyItems::UseTeleport(int itemId) {
  if (itemId == 910 || itemId == 912) MenuMgr::Instance().PushMenu("TeleportLocation", itemId, kPopUp);
}

void MyItems::useTeleportDo(int itemId, int xcoord, int ycoord) {
  // The city is fixed when the request goes out, so the answer moves that one even if the player
  // has switched to another city meanwhile.
  const int cityId = currentCity();
  LoomNet::Relocate(itemId, cityId, xcoord, ycoord, accepted([=, this](const Hash& answer) {
                      subtractItem(itemId);
                      moveCity(cityId, answer);
                    }));
}

void MyItems::UseTeleportProvince(int /*itemId*/) { MenuMgr::Instance().PushMenu("TeleportProvince", {}, kPopUp); }

void MyItems::useTeleportProvinceDo(int itemId, int pId) {
  const int cityId = currentCity();
  LoomNet::RadomRelocate(itemId, cityId, pId, accepted([=, this](const Hash& answer) {
                           subtractItem(itemId);
                           moveCity(cityId, answer, pId);
                           // Has to follow moveCity, which writes the new province and position
                           // into the city's entry.
                           MyCitiesController::Init(seed_);
                         }));
}

void MyItems::ChangeName() { openProfile(0); }

void MyItems::RenameCity() { openProfile(1); }

// Each check comes before the request, so a name turned down here spends no item. An unchanged
// name also sends the notice without a body, just as a refusal by the server does.
void MyItems::changeNameDo(const std::string& typedName) {
  const std::string newName(Text::trim(typedName));
  if (!checkName(newName, "Error.err_51")) return;
  const int userId = Datas::Instance().tvuid();
  const std::string profilePath = fmt::format("players.u{}", userId);
  if (newName == seed_.at(profilePath).child("n").toText()) {
    showError(Datas::getArString("Error.err_50"));
    return notify("ChangeName");
  }
  // Runs only once the server has agreed. The name is kept in several places, so the seed, the
  // current player and the map cache are all changed before the notice tells the screens, and chat
  // hears of it last.
  const auto renamed = accepted([=, this](const Hash&) {
    subtractItem(ItemIds::kPlayerRename);
    seed_.at(profilePath).setLeaf("n", newName);
    QVRPlayer::CurrentPlayer().Name = newName;
    Quests::instance().checkForElse();
    MapMemCache::instance().onUserNameChanged(userId, newName);
    notify("ChangeName", newName);
    toast("ToastMsg.ChangeNameSuccess");
    tellChatOfRename(newName);
  });
  LoomNet::ChangeName(ItemIds::kPlayerRename, currentCity(), newName, renamed, renameFailed("ChangeName"));
}

void MyItems::changeNameBuyAndDo(const std::string& typedName) {
  const std::string newName(Text::trim(typedName));
  // Checked before the purchase, so a name that checkName turns down buys nothing. changeNameDo
  // checks again once the item has been bought.
  if (checkName(newName, "Error.NameNotAllowed"))
    Shop::instance().swiftBuy(ItemIds::kPlayerRename, guard([this, newName] { changeNameDo(newName); }));
}

void MyItems::setNewCityNameBuyAndDo(const std::string& typedName, int cityId) {
  const std::string newName(Text::trim(typedName));
  if (checkName(newName, "Error.NameNotAllowed"))
    Shop::instance().swiftBuy(ItemIds::kCityRename, guard([=, this] { setNewCityName(newName, cityId); }));
}

void MyItems::setNewCityName(const std::string& typedName, int cityId) {
  const std::string newName(Text::trim(typedName));
  if (!checkName(newName, "Error.NameNotAllowed")) return;
  // An unchanged name ends here without an error or a notice, unlike in changeNameDo.
  if (newName == GameMain::instance().GetCityInfo(cityId)[kCityName].toText()) return;
  const auto renamed = accepted([=, this](const Hash&) {
    subtractItem(ItemIds::kCityRename);
    nameCity(cityId, newName);
  });
  LoomNet::RnameCity(ItemIds::kCityRename, cityId, newName, renamed, renameFailed("RenameCity"));
}

void MyItems::takeCityName(int cityId, const std::string& newName) {
  const Hash entry = GameMain::instance().GetCityInfo(cityId);
  // Comparing first keeps a name that is already known from touching the caches and sending
  // another notice.
  if (entry && entry[kCityName].toText() != newName) nameCity(cityId, newName);
}

void MyItems::nameCity(int cityId, const std::string& newName) {
  const Hash entry = GameMain::instance().GetCityInfo(cityId);
  entry.setLeaf(kCityName, newName);
  if (const auto city = CityQueue::instance().GetCity(cityId)) city->cityName = newName;
  // The map cache finds the city by its position, which is read from the same entry.
  MapMemCache::instance().onCityNameChanged(entry[kCityX].toInt(), entry[kCityY].toInt(), newName);
  Bookmark::instance().changeCityName();
  // The city id in the body marks a rename that took place; renameFailed sends this notice without
  // one.
  notify("RenameCity", cityId);
}

void MyItems::UsePeaceDove(int itemId) {
  const auto callTruce = [this](const Hash& answer) {
    constexpr int kInTruce = 3;
    seed_["player"].setLeaf("truceExpireUnixTime", answer["truceExpireUnixTime"].toLong());
    seed_["player"].setLeaf("warStatus", kInTruce);
    // Comes last, so whatever the answer's own seed update holds is applied over the two values
    // set above.
    applySeedUpdate(answer);
  };
  const auto showBuff = [itemId] { BuffAndAlert::instance().updateBuff(Constant::BuffType::BUFF_TYPE_PEASE, itemId); };
  LoomNet::UsePeaceDove(itemId, consuming(itemId, 1, callTruce, showBuff));
}

void MyItems::UseCastleSkinItem(int itemId) {
  // There is nothing to read from the answer, so only the item's removal, the toast and the skins
  // menu follow.
  LoomNet::reqChangeSkin({currentCity(), itemId}, consuming(itemId, 1, {}, [] { showSkins(Hash::make()); }));
}

void MyItems::UseMarchSkinItem(int itemId) {
  // Replaces the whole set of march skins with the answer's, sorted by skin id; an entry that
  // fails to parse is left out. This runs before the menu opens, because consuming leaves its
  // callback to the end.
  const auto readSkins = [](const Hash& answer) {
    MarchSkinDataManager::Skins skins;
    for (const Hash& node : answer["citySkins"].values())
      if (auto skin = makeShared<MarchSkinDataManager::MarchSkinItemData>(); skin->parser(node)) skins.push_back(skin);
    std::ranges::sort(skins, {}, [](const auto& skin) { return skin->skinId; });
    MarchSkinDataManager::instance().setSkinDisplayData(std::move(skins));
  };
  const auto show = [] { showSkins(Hash{{"SkinContentTabIndex", 1}}); };
  LoomNet::reqChangeMarchSkin({currentCity(), itemId}, consuming(itemId, 1, readSkins, show));
}

void MyItems::UsePersonalBossItem(int itemId) {
  // Uses accepted rather than consuming, so the bag's count is not lowered here and no toast for
  // use is shown; the answer only decides which menu or message appears.
  LoomNet::reqPersonalBossItemUse({currentCity(), itemId}, accepted([itemId](const Hash& answer) {
                                    showSummons(answer,
                                                PersonalBossConfigGDS::Instance().GetPersonalBossConfigGDS(itemId));
                                  }));
}

void MyItems::UseRallyBossItem(int itemId) {
  LoomNet::reqRallyBossItemUse({currentCity(), itemId}, accepted([itemId](const Hash& answer) {
                                 showSummons(answer, RallyBossConfigGDS::Instance().GetRallyBossConfigGDS(itemId));
                               }));
}

void MyItems::UsePVEKey(int itemId, bool isElitePVE, bool isEpicPVE) {
  // The map ids of the three campaigns overlap: the key's count goes to a map of the key's own campaign.
  const int campaignType = isElitePVE ? CampaignType::Elite : isEpicPVE ? CampaignType::Epic : CampaignType::Normal;
  const auto applied = accepted([this, itemId, campaignType](const Hash& answer) {
    PVEManager::instance().UpdateCurMapKey(answer["collected_keys"].toInt(), answer["currentMaxMapId"].toInt(),
                                           campaignType);
    subtractItem(itemId);
    if (ItemIds::isIn(std::array{381, 383, 385}, itemId)) toast("ToastMsg.KeyFragApplied");
    if (ItemIds::isIn(std::array{382, 384, 386}, itemId)) toast("ToastMsg.MasterKeyApplied");
  });
  const auto request = isElitePVE ? LoomNet::UseElitePVEKey : isEpicPVE ? LoomNet::UseEpicPVEKey : LoomNet::UsePVEKey;
  // A lost answer is retried, as the realm may have taken the key and opened the map.
  request(itemId, 0, 0, applied, keyRefused);
}

void MyItems::useGeneralUnlock(int itemId) {
  const int cityId = currentCity();
  // The knight is named by the answer, not by the item, and is unlocked in the city that was
  // current when the request went out.
  const auto unlock = [cityId](const Hash& answer) {
    General::instance().UnlockGeneral(cityId, answer["knightId"].toInt());
  };
  // Turned down, as when another device of the ruler's unlocked him first, the hall and the bag are read again.
  LoomNet::UnlockGeneral(itemId, cityId, consuming(itemId, 1, unlock), General::instance().refused());
}

void MyItems::useGeneralAdd(int itemId) {
  const int cityId = currentCity();
  const auto welcome = [this, cityId](const Hash& answer) {
    const Hash knights = seed_.ensure("knights").ensure(keyOfCity(cityId));
    // An answer with id 12 is stored as "knt12" under the city's own key, and both levels above it
    // are created when absent.
    knights.set(fmt::format("knt{}", answer["id"].toInt()), answer["info"]);
    applySeedUpdate(answer);
    // Parses the seed, so it must follow both the new entry and the seed update, or the gear
    // screens would lack the knight.
    GearManager::Instance().GearKnights().Parse(seed_);
  };
  LoomNet::AddGeneral(itemId, cityId, consuming(itemId, 1, welcome), General::instance().refused());
}

// The contents are fixed here and not read from the answer: one 942 becomes five 941. Both changes
// wait for the server's ok, so a refused request leaves the bag as it was.
void MyItems::UnpackFountainPack() {
  static constexpr int kPack = 942, kCoin = 941, kCoinsPerPack = 5;
  LoomNet::UseItemChest(kPack, 0, accepted([this](const Hash&) {
                          subtractItem(kPack);
                          AddItem(kCoin, kCoinsPerPack);
                        }));
}

void MyItems::UseSRMap(int itemId) { LoomNet::UseSRMap(itemId, consuming(itemId, 1, applySeedUpdate)); }

}  // namespace vellgard
