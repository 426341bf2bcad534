/*
 * Shows a hammer with its count or gem price, lets it be selected or bought, and announces the
 * result of a strengthening. Row data passes through Data into the three-argument UpdateItemDatas,
 * which decides from the bag and the shop which buttons and labels appear; the other overloads
 * repeat that decision with stored values. Buying and using a hammer change the bag and then bring
 * the entry into line with it. The show state must be set before the data, because it affects what
 * is shown. The banner is independent of the entries: it stays hidden until told a result, grows,
 * waits and hides itself.
 */
#include "gear/screens/StrengthenItem.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "gear/GearManager.h"
#include "gear/screens/GearWidgets.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

/// Hammers up to this one are sold for gems in the forge itself.
constexpr int kGemHammers = 5003;

}  // namespace

VG_DESCRIBE(StrengthenItem) {
  VG_FIELDS(itemBackgroundBtn, btnSelection, btnBuy, itemIcon, itemCnt, itemGems, emptyBg, hilight);
}
VG_DESCRIBE(StrengthenSuccFail) {
  VG_FIELDS(frameBackground, succFailPicLH, succFailPicRH, succFailText, succEffectBG, mightText, bottomText);
}

void StrengthenItem::Init() {
  ListItem::Init();
  if (itemBackgroundBtn) {
    itemBackgroundBtn->rect.x = itemBackgroundBtn->rect.y = 0;
    itemBackgroundBtn->setNorAndActBG("Equipment_bg", "Equipment_bg2");
  }
  if (emptyBg) GearManager::SetImage(emptyBg.get(), "Equipment_bg");
  if (btnSelection) btnSelection->txt = Datas::getArString("Common.Select");
  if (btnBuy) {
    btnBuy->txt = Datas::getArString("Common.Buy");
    // Hidden until UpdateItemDatas finds a hammer that is missing from the bag and can be bought
    // here.
    btnBuy->SetVisible(false);
    btnBuy->OnClick = guard([this] { BuyRune(); });
  }
  if (hilight) {
    hilight->Init();
    GearManager::SetImage(hilight.get(), "icon-frame_light");
    hilight->from = 0.1f;
    hilight->to = 0.7f;
    hilight->SetTimes(1000);
  }
  Darken();
  runeId = -1;
  isCanUse = true;
}

void StrengthenItem::SetRowData(const Value& data) {
  // Data that is not a Row leaves the entry unchanged.
  if (const auto* row = data.find<Row>()) Data(*row);
}

void StrengthenItem::Data(const Row& row) {
  dataArray = row;
  runeId = row[0];
  // An id of -1 marks an empty entry. For a real hammer the fourth number of the row is not used:
  // the price is worked out again from the shop.
  if (runeId == -1)
    emptyLook();
  else
    UpdateItemDatas(row[0], row[1], row[2]);
}

void StrengthenItem::emptyLook() {
  Darken();
  // An empty entry gives no pressed look; UpdateItemDatas puts the picture back when a hammer
  // arrives.
  if (itemBackgroundBtn) itemBackgroundBtn->mystyle.active.background = Picture();
  if (itemIcon) {
    itemIcon->SetTileName({});
    itemIcon->SetVisible(false);
  }
  for (const Ref<UIObject>& part : {Ref<UIObject>(itemCnt), Ref<UIObject>(itemGems), Ref<UIObject>(btnBuy)})
    if (part) part->SetVisible(false);
  // An empty list entry keeps its select button, while an empty forge slot has none.
  if (btnSelection) btnSelection->SetVisible(mShowState == ShowState::normal);
}

void StrengthenItem::UpdateItemDatas(int itemId, int needItemId, int needItemCnt) {
  runeCount = needItemCnt;
  needId = needItemId;
  runeId = itemId;
  if (itemBackgroundBtn) itemBackgroundBtn->setNorAndActBG("Equipment_bg", "Equipment_bg2");
  if (itemIcon) {
    itemIcon->useTile = true;
    itemIcon->SetTileName(fmt::format("i{}", itemId));
    itemIcon->SetVisible(true);
  }
  const std::int64_t owned = MyItems::instance().countForItem(itemId);
  // The shop is asked for its stock only once it is known to exist.
  const bool sold = Shop::exists() && Shop::instance().IsItemExistInShop(itemId);
  // A hammer that is on sale counts as usable even when none is owned, so a true IsCanUse does not
  // mean that the bag holds one.
  isCanUse = sold || owned >= 1;
  runePrice = 0;
  if (btnSelection) {
    btnSelection->SetVisible(true);
    btnSelection->changeToBlue();
  }
  bool priced = false;
  // A price is shown only for a hammer on sale of which none is owned. At a price of 50, hammer
  // 5003 shows 50 gems and the buy button, while 5004 shows neither, just a grey select button.
  // With three owned, either one shows the count 3 and a blue select button.
  if (sold && owned < 1) {
    if (btnSelection) btnSelection->SetVisible(false);
    runePrice = Shop::instance().getPriceOfItem(itemId);
    if (runePrice > 0) {
      priced = true;
      if (itemCnt) {
        itemCnt->SetVisible(true);
        itemCnt->txt.clear();
      }
      if (itemId > kGemHammers) {
        if (itemGems) itemGems->SetVisible(false);
        if (btnBuy) btnBuy->SetVisible(false);
        if (btnSelection) {
          btnSelection->SetVisible(true);
          btnSelection->changeToGrey();
        }
      } else {
        Darken();
        if (itemGems) {
          itemGems->SetVisible(true);
          itemGems->txt = Global::NumFormat(runePrice);
          itemGems->image = Picture::find(TexturePath::ICON + "resource_icon_gems");
        }
        if (btnBuy) btnBuy->SetVisible(true);
      }
    }
  }
  // Reached with hammers in the bag, with one that is not on sale, or with one whose shop price is
  // not above 0.
  if (!priced) {
    if (owned == 0 && btnSelection) btnSelection->changeToGrey();
    if (itemCnt) {
      itemCnt->SetVisible(true);
      itemCnt->txt = Global::NumFormat(owned);
    }
    if (itemGems) itemGems->SetVisible(false);
    if (btnBuy) btnBuy->SetVisible(false);
  }
  // The row is rebuilt with the price just found, so that Data() and GetCostGems() agree with what
  // is displayed.
  dataArray = {itemId, needItemId, needItemCnt, runePrice};
  // The forge slot shows its hammer without a number.
  if (mShowState == ShowState::selectArea && itemCnt && itemCnt->visible) itemCnt->txt.clear();
}

void StrengthenItem::UpdateItemDatas() {
  // Reads the bag and shop again for the same hammer; an empty entry stays empty.
  if (runeId != -1) UpdateItemDatas(runeId, needId, runeCount);
}

void StrengthenItem::UpdateItemDatas(int needItemId, int needItemCnt) {
  if (runeId != -1) UpdateItemDatas(runeId, needItemId, needItemCnt);
}

void StrengthenItem::SetOnClickDelegate(Callback del, Callback selectFunc) {
  // An empty entry takes no handlers, so the data has to be set before this is called.
  if (runeId == -1) return;
  if (itemBackgroundBtn) itemBackgroundBtn->OnClick = guard([this, del] { del(this); });
  if (btnSelection) btnSelection->OnClick = guard([this, selectFunc] { selectFunc(this); });
}

void StrengthenItem::Hilighten() {
  if (!hilight) return;
  hilight->SetVisible(true);
  hilight->Begin();
  // The button's wording follows the highlight: the chosen hammer offers to cancel, and Darken
  // turns it back to select. Without a highlight label neither method touches the text.
  if (btnSelection) btnSelection->txt = Datas::getArString("Common.Cancel");
}

void StrengthenItem::Darken() {
  if (!hilight) return;
  hilight->SetVisible(false);
  if (btnSelection) btnSelection->txt = Datas::getArString("Common.Select");
}

void StrengthenItem::OnlyShowHammer() {
  for (const Ref<UIObject>& part :
       {Ref<UIObject>(itemBackgroundBtn), Ref<UIObject>(itemCnt), Ref<UIObject>(itemGems), Ref<UIObject>(btnBuy),
        Ref<UIObject>(btnSelection), Ref<UIObject>(emptyBg), Ref<UIObject>(hilight)})
    if (part) part->SetVisible(false);
  if (!itemIcon) return;
  // The entry shrinks to its picture.
  itemIcon->SetVisible(true);
  // The icon's offset moves into the entry, so the picture stays where it was: an entry at x 100
  // with its icon at 10 becomes an entry at 110 with its icon at 0. A second call therefore shifts
  // nothing.
  rect = {rect.x + itemIcon->rect.x, rect.y + itemIcon->rect.y, itemIcon->rect.width, itemIcon->rect.height};
  itemIcon->rect.x = itemIcon->rect.y = 0;
}

void StrengthenItem::SubtractRune() {
  MyItems::instance().subtractItem(runeId, 1);
  // Taking the last hammer can turn the entry from a count to a price, so the whole look is
  // decided again before the slot hides its number.
  UpdateItemDatas();
  if (itemCnt && itemCnt->visible && mShowState == ShowState::selectArea) {
    if (itemGems) itemGems->SetVisible(false);
    itemCnt->SetVisible(false);
  }
}

void StrengthenItem::BuyRune() {
  if (runeId < 0 || !Payment::instance().CheckGems(runePrice)) return;
  // The reply comes later, when the entry may hold another hammer, so the id and price that were
  // ordered are kept for the payment and the bag.
  const int hammer = runeId, price = runePrice;
  LoomNet::BuyInventory(hammer, 1, guard([this, hammer, price](const Hash&) {
                          // Gems and bag change only in the reply, not when the request is sent.
                          Payment::instance().SubtractGems(price, true);
                          MyItems::instance().AddItem(hammer, 1);
                          if (btnSelection) {
                            btnSelection->SetVisible(true);
                            btnSelection->changeToBlue();
                          }
                          if (btnBuy) btnBuy->SetVisible(false);
                          if (itemGems) itemGems->SetVisible(false);
                          if (itemCnt) {
                            itemCnt->SetVisible(true);
                            // The buy button appears only while none is owned, so the purchase
                            // makes exactly one.
                            itemCnt->txt = "1";
                          }
                          // An owned hammer has no price, just as UpdateItemDatas would record it.
                          runePrice = 0;
                          dataArray[3] = 0;
                        }));
}

void StrengthenItem::Draw() {
  if (!visible) return;
  // A guide that points at the material follows where it was drawn.
  prot_calcScreenRect();
  // Taken before the entry's group opens, because rect is relative to the parent, and before the
  // activator, which may read it.
  screenAbsoluteRect = Gui::designRect(drawnAt(rect));
  if (touchableActivated) touchableActivated(this);
  const WidgetGroup group(*this);
  drawAll(emptyBg, itemBackgroundBtn, itemIcon, itemCnt, hilight, btnSelection, btnBuy, itemGems);
}

void StrengthenItem::Update() {
  ListItem::Update();
  if (hilight) hilight->Update();
}

void StrengthenItem::OnClear() {
  if (hilight) hilight->mystyle.normal.background = Picture();
  ListItem::OnClear();
}

// The banner

void StrengthenSuccFail::Init() {
  UIObject::Init();
  if (succEffectBG) {
    succEffectBG->useTile = true;
    succEffectBG->SetTileName("StrengthenSuccessBG");
  }
  // Both halves of the emblem use the same picture.
  for (const Ref<Label>* pic : {&succFailPicLH, &succFailPicRH})
    if (*pic) GearManager::SetImage(pic->get(), "StrengthenSuccess");
  SetVisible(false);
}

void StrengthenSuccFail::SetSuccessOrFail(bool success) {
  SetVisible(true);
  if (succEffectBG) succEffectBG->SetVisible(success);
  if (succFailText)
    succFailText->txt = Datas::getArString(success ? "Gear.LvUpSuccessPopTitle" : "Gear.LvUpFailPopTitle");
  if (bottomText) bottomText->txt = Datas::getArString(success ? "Gear.LvUpSuccessPopDesc" : "Gear.LvUpFailPopDesc");
  SoundMgr::instance().PlayRelativeToGear(success ? "SFX_4_GearUp_Success_v01" : "SFX_5_GearUp_Fail_v01");
  // Set before the animation starts, because that takes the current rectangle as its goal. A
  // banner shown again while still growing would otherwise end at its half-grown size.
  rect = {0, 300, 640, 390};
  // The banner opens for 1.2 seconds, and only when that has finished does the stay begin, after
  // which it hides.
  BothwayExtendAnim::StartAnim(this, BothwayExtendAnim::ExtendStyle::UpDown, 1.2f, guard([this] {
                                 TimeStayAnimation::StartAnim(this, 1, guard([this] { SetVisible(false); }));
                               }));
}

void StrengthenSuccFail::SetMight(int value) {
  // A gain of 25 reads as the word for might followed by +25.
  if (mightText) mightText->txt = fmt::format("{}+{}", Datas::getArString("Common.Might"), value);
}

void StrengthenSuccFail::Draw() {
  if (!visible) return;
  GuiScope scope;
  Gui::setAlpha(alpha);
  const GuiGroup group(rect);
  drawAll(frameBackground, succEffectBG, succFailPicLH, succFailPicRH, succFailText, bottomText, mightText);
}

}  // namespace vellgard
