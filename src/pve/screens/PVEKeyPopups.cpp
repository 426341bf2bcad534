// The pop-ups of a map's keys and a level's drops: buying or using the keys that open the next map, and the list of
// what a level can drop.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "core/Text.h"
#include "gear/Arm.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "items/ItemPic.h"
#include "items/MyItems.h"
#include "knights/GeneralIcon.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "pve/PVEManager.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

// OnPush works out the two key items from the map's campaign and reads the keys gathered so far
// from the map before it, lastMap. Using a key and buying with gems both go through post; the
// answer's count is written to the map, and UpdateMenu then refreshes the pop-up and the page
// behind it.
class PVEBuyKeyMenu : public PopMenu {
  VG_CLASS(PVEBuyKeyMenu, PopMenu)

  void Init() override {
    Super::Init();
    lblTitle->txt = Datas::getArString("Pve.UnlockNextMapNow");
    parentMap = nullptr;
    btnBuyKey->changeToGreen();
    btnBuyKey->txt = Datas::getArString("Pve.BuyKeyBtn");
    btnBuyKey->OnClick = guard([this] { BuyAndUseKey(); });
    for (const auto& button : {btnUseMaster, btnUseFrag}) {
      button->txt = Datas::getArString("Common.Use_button");
      button->changeToGrey();
    }
    btnUseMaster->OnClick = guard([this] { UsePVEMasterKey(); });
    btnUseFrag->OnClick = guard([this] { UsePVEFragKey(); });
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    parentMap = param.as<PVEMapItem*>();
    if (!parentMap || !parentMap->map) return;
    const PVEMap& map = *parentMap->map;
    mapID = map.Id;
    campaignType = GetCampaignType(map.campaignType);
    // The fragment's id is one below the master key's: an elite map uses 384 and 383, an epic one
    // 386 and 385, and the rest 382 and 381.
    MASTERKEY_ID = campaignType == CampaignType::Elite ? 384 : campaignType == CampaignType::Epic ? 386 : 382;
    FRAGKEY_ID = MASTERKEY_ID - 1;
    lblMasterKey->SetId(MASTERKEY_ID);
    lblKeyFrag->SetId(FRAGKEY_ID);
    // Keys are counted on the map before the one to be opened, so without such a map there is no
    // price or count to show.
    lastMap = PVEManager::instance().getPreMap(mapID, map.campaignType);
    if (!lastMap) return;
    keyCost = lastMap->unlock_nextmap_gem;
    allKeys = lastMap->unlock_next_keys;
    curKeys = lastMap->curKeys;
    showCount();
    priceLabel->txt = std::to_string(keyCost);
    lblKeyName->txt = Datas::getItemName(MASTERKEY_ID);
    lblKeyFragName->txt = Datas::getItemName(FRAGKEY_ID);
    showOwned();
    const bool sells = campaignType == CampaignType::Normal;
    btnBuyKey->SetVisible(sells);
    // A cost of -1 means that the keys have no gem price: the price is hidden and the button
    // greyed. Outside the normal campaign both are hidden whatever the cost.
    priceLabel->SetVisible(sells && keyCost != -1);
    if (keyCost == -1) btnBuyKey->changeToGrey();
    if (lastMap->hasAllKeys()) greyAll();
  }

 private:
  /// The campaign whose keys and requests the map uses: the time-period chapter's are the normal campaign's.
  static int GetCampaignType(int mapCampaign) {
    return mapCampaign == CampaignType::Elite  ? CampaignType::Elite
           : mapCampaign == CampaignType::Epic ? CampaignType::Epic
                                               : CampaignType::Normal;
  }

  void UsePVEMasterKey() { useKey(MASTERKEY_ID); }
  void UsePVEFragKey() { useKey(FRAGKEY_ID); }

  // The count is capped at the number needed, so 12 keys gathered of 10 read as (10/10).
  void showCount() {
    lblKeyNum->txt =
        fmt::format("({}/{}) ", std::min(curKeys, allKeys), allKeys) + Datas::getArString("Pve.CollectKeys");
  }

  void showOwned() {
    const auto show = [](int item, Label& count, Button& button) {
      const std::int64_t owned = MyItems::instance().countForItem(item);
      count.txt = captioned("Common.Owned", Global::NumFormat(owned));
      owned > 0 ? button.changeToBlue() : button.changeToGrey();
    };
    show(MASTERKEY_ID, *lblMasterKeyNum, *btnUseMaster);
    show(FRAGKEY_ID, *lblKeyFragNum, *btnUseFrag);
  }

  // In OnPush and useKey this comes after showOwned, which turns a button blue while its key is
  // owned and would undo the grey.
  void greyAll() {
    for (const auto& button : {btnUseMaster, btnUseFrag, btnBuyKey}) button->changeToGrey();
    // Nothing is left to buy.
    priceLabel->SetVisible(false);
  }

  // A request carries either a key or a price, with -1 in the place of the other: useKey sends no
  // gems and BuyAndUseKey no item. The caller must have checked lastMap, since its id is read here
  // without a test. The folded campaign type picks the request, so a time-period map goes out as a
  // normal one.
  void post(int item, int gems, const OkFunc& ok) {
    const ErrorFunc refused =
        afterRefusalDialog(guard([this](const std::string&, const std::string&) { readKeysAgain(); }));
    if (campaignType == CampaignType::Elite) return LoomNet::UseElitePVEKey(item, gems, lastMap->Id, ok, refused);
    if (campaignType == CampaignType::Epic) return LoomNet::UseEpicPVEKey(item, gems, lastMap->Id, ok, refused);
    LoomNet::UsePVEKey(item, gems, lastMap->Id, ok, refused);
  }

  /// The realm turned the keys down, as when the ruler's other device has used or bought them meanwhile: the keys are
  /// read again from the history of their map's chapter, and the bag from the seed, so that the pop-up and the page
  /// behind it offer what the realm holds, the opening of the map once its keys are all in.
  void readKeysAgain() {
    if (!lastMap) return;
    // The bag and the key history are asked for separately and may answer in either order, so each
    // callback refreshes its own part of the pop-up.
    UpdateSeed::instance().update_seed_ajax(true, guard([this] { showOwned(); }));
    // The chapter is looked up by the map's own campaign type, not by the folded one kept in
    // campaignType.
    const int type = lastMap->campaignType;
    const auto chapter = PVEManager::instance().GetPveChapter(lastMap->curChapterId, type);
    if (!chapter) return;
    chapter->CheckPastPveData(chapter->Id, type, guard([this] {
                                // The map is tested again because another OnPush may have changed
                                // it while the answer was on its way.
                                if (!lastMap) return;
                                curKeys = lastMap->curKeys;
                                showCount();
                                if (lastMap->hasAllKeys()) greyAll();
                                if (parentMap) parentMap->UpdateUI();
                              }));
  }

  void useKey(int item) {
    // The request holds the screen until it is answered; a refusal reads the keys again.
    if (!lastMap) return;
    // The map takes its new total from the answer before UpdateMenu runs, because UpdateMenu reads
    // the count from a map and not from the answer. The used key is taken out of the bag before
    // showOwned, so that the owned number is already the lower one.
    post(item, -1, guard([this, item](const Hash& answer) {
           if (const auto previous = PVEManager::instance().getPreMap(mapID, campaignType))
             previous->curKeys = answer["collected_keys"].toInt();
           MyItems::instance().subtractItem(item);
           showOwned();
           UpdateMenu(item);
         }));
  }

  void BuyAndUseKey() {
    // The tests run from left to right, so the gems are checked only for a real price; any
    // negative cost ends the purchase here.
    if (!lastMap || keyCost < 0 || !Payment::instance().CheckGems(keyCost)) return;
    post(-1, keyCost, guard([this](const Hash& answer) {
      if (const auto previous = PVEManager::instance().getPreMap(mapID, campaignType))
        previous->curKeys = answer["collected_keys"].toInt();
      // With no key item involved, -1 is passed on. The bag is not changed by hand as in useKey;
      // the seed is read again instead.
      UpdateMenu(-1);
      UpdateSeed::instance().update_seed_ajax(true);
    }));
  }

  // The count kept on lastMap wins over the one worked out from the kind of key. It must be in
  // place before showCount writes it out.
  void UpdateMenu(int keyId) {
    curKeys = keyId == FRAGKEY_ID ? curKeys + 1 : allKeys;
    if (lastMap) curKeys = lastMap->curKeys;
    showCount();
    if (lastMap && lastMap->hasAllKeys()) greyAll();
    if (parentMap) parentMap->UpdateUI();
  }

  Ref<Label> lblTitle, lblKeyNum, priceLabel, lblKeyName, lblMasterKeyNum, lblKeyFragName, lblKeyFragNum;
  Ref<ItemPic> lblMasterKey, lblKeyFrag;
  Ref<Button> btnBuyKey, btnUseMaster, btnUseFrag;
  int MASTERKEY_ID = 382, FRAGKEY_ID = 381;
  // The cost starts at -1, so nothing can be bought before OnPush has read a price.
  int mapID = 0, curKeys = 0, allKeys = 0, keyCost = -1, campaignType = 0;
  PVEMapItem* parentMap = nullptr;  ///< Not owned: the page behind the pop-up.
  Shared<PVEMap> lastMap;
};

VG_DESCRIBE(PVEBuyKeyMenu) {
  VG_FIELDS(lblTitle, lblKeyNum, priceLabel, lblKeyName, lblMasterKeyNum, lblKeyFragName, lblKeyFragNum, lblMasterKey,
            lblKeyFrag, btnBuyKey, btnUseMaster, btnUseFrag);
}

/// One item that a level can drop.
class PVEDropItem : public ListItem {
  VG_CLASS(PVEDropItem, ListItem)

  void SetRowData(const Value& data) override {
    itemId = data.toInt();
    itemIcon->SetId(itemId);
    title->txt = Datas::getItemName(itemId);
    description->txt = Datas::getItemDesc(itemId);
  }

 private:
  Ref<ItemPic> itemIcon;
  int itemId = 0;
};

VG_DESCRIBE(PVEDropItem) { VG_FIELDS(itemIcon); }

// Lists what a level can drop and, while the level's hero is on show, the hero with its item and
// required gear above the list. Closing it leads on to the march menu for the same level.
class PVEDroplistPop : public PopMenu {
  VG_CLASS(PVEDroplistPop, PopMenu)

  void Init() override {
    Super::Init();
    scroll->Init();
    tip->txt = Datas::getArString("PveDrop.Droplist");
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    level = param.as<Shared<PVELevel>>();
    // The time is taken once on opening, so the layout set below and the later drawing test the
    // hero against the same moment.
    localTime = GameMain::unixtime();
    // Without a level the list is emptied, so that the rows of an earlier one do not stay.
    if (!level) return scroll->ClearData();
    const bool hero = !level->displayHero.empty();
    // The hero's texts are filled in whenever the level names a hero; whether they are drawn is
    // decided apart from this, by heroShows.
    if (hero) {
      genTip->txt = Datas::getArString("PveDrop.GenTip");
      requiredGearTitle->txt = Datas::getArString("PveDrop.RequiredGearTitle");
      std::string names;
      for (const int gear : level->displayGear) {
        auto arm = makeShared<Arm>();
        arm->SetGDSID(gear);
        // The names are joined with commas and no space, so two pieces of gear read as "A,B".
        names += (names.empty() ? "" : ",") + GearManager::GetArmName(arm);
      }
      requiredGearInfo->txt = names;
      curGenItem->SetId(level->displayItem);
      showDisplayHero(*genIcon, level->displayHero);
      heroName->txt = GearManagerCommon::getHeroName(level->displayHero);
    }
    const bool showHero = heroShows();
    // The hero takes the upper part of the pop-up, so the list moves down and gets shorter: it
    // runs from 489 to 839 with the hero and from 173.5 to 823.5 without.
    tip->rect.y = showHero ? 414 : 86;
    scroll->rect.y = showHero ? 489 : 173.5f;
    scroll->rect.height = showHero ? 350 : 650;
    scroll->SetData(level->DropItemIds);
    scroll->ResetPos();
    title->txt = Datas::getArString("PveDrop.Title", {level->Name()});
  }

  void Update() override {
    Super::Update();
    scroll->Update();
  }

  void DrawItem() override {
    tip->Draw();
    scroll->Draw();
    if (heroShows()) drawAll(curGenItem, genTip, requiredGearTitle, requiredGearInfo, genIcon, heroName);
  }

  // The rows are dropped on closing but the level is kept, since it is handed to the march menu
  // here. If no level was given, nothing opens.
  void OnPopOver() override {
    Super::OnPopOver();
    scroll->ClearData();
    if (level) MenuMgr::Instance().PushMenu("PVEMarchMenu", Value(level), "trans_pop");
  }

 private:
  bool heroShows() const { return level && level->heroShowsAt(localTime); }

  Ref<Label> tip, genTip, requiredGearTitle, requiredGearInfo, heroName;
  Ref<ScrollList> scroll;
  Ref<ItemPic> curGenItem;
  Ref<GeneralIcon> genIcon;
  Shared<PVELevel> level;
  std::int64_t localTime = 0;
};

VG_DESCRIBE(PVEDroplistPop) {
  VG_FIELDS(tip, genTip, requiredGearTitle, requiredGearInfo, heroName, scroll, curGenItem, genIcon);
}

// The hero's text must have three parts joined by underscores, which are handed over in reverse
// order. "3_2_4005" gives the name "4005", then 2 and 3, and 4 from the whole division of 4005 by
// 1000. With any other number of parts the icon is set to an empty knight.
void showDisplayHero(GeneralIcon& icon, const std::string& displayHero) {
  const std::vector<std::string> parts = Text::split(displayHero, '_');
  if (parts.size() != 3) return icon.InitKnightData("", 0, 0, 0);
  const int name = std::atoi(parts[2].c_str());
  icon.InitKnightData(parts[2], std::atoi(parts[1].c_str()), std::atoi(parts[0].c_str()), name / 1000);
}

}  // namespace vellgard
