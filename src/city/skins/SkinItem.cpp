/*
 * Fills the rows of the two skin lists and sends the request to put a skin on. SetRowData takes a
 * record, asks the virtual hooks for its picture, name and effect numbers, and ends in Update,
 * which later calls repeat to move the countdown. MarchSkinItem replaces just those hooks, so both
 * kinds share one layout. A tap on the box leads to wear, whose answer comes back as a whole new
 * list through showSkins rather than as a change to the row.
 */
#include "city/skins/SkinItem.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/CityCastle.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "engine/gui/Theme.h"
#include "march/MarchSkinDataManager.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

/// The ends of the pictures' names, for the codes "A" to "Z" and "A1" to "L1".
constexpr std::array kCastlePictures{"96",   "97",   "98",   "95",   "94",   "93", "92", "91", "90",   "89_1",
                                     "88_1", "87_1", "86_1", "85_1", "84_1", "83", "82", "81", "80_1", "79_1",
                                     "78",   "77",   "76",   "75",   "74",   "73", "72", "71", "70",   "69",
                                     "68",   "67",   "66",   "65",   "64",   "63", "62", "61"};

// The last part of the text's key, and what the raw number is divided by before it is shown.
struct EffectText {
  const char* name;
  int divisor = 1;
};
/// By type, from 1.
constexpr EffectText kEffects[] = {{"attack"},           {"life"},        {"marchspeed", 100}, {"populationcap"},
                                   {"dragonmarch"},      {"revival", 10}, {"vaults"},          {"trainingSpeed"},
                                   {"increasecapacity"}, {"risingspeed"}};

// Zero or less once a skin has run out. A negative expiredTime counts as 0, so it reads as long
// past.
std::int64_t secondsLeft(const SkinData& skin) {
  return std::max<std::int64_t>(skin.expiredTime, 0) - GameMain::unixtime();
}

}  // namespace

void showSkins(SkinKind kind, const Value& list) {
  if (const auto castle = MenuMgr::Instance().getMenu("NewCastleMenu"))
    castle->SendMenuMessage(kind == CastleSkinKind ? "UpdateSkin" : "UpdateMarchSkin", list);
}

VG_DESCRIBE(SkinItem) { VG_FIELDS(skinIcon, skinName, skinBuff, skinBuff2, leftTime, sellBtn, btnGoto); }

SkinItem::Look SkinItem::castleLook(const SkinData& skin) {
  constexpr int kLetters = 26;
  if (skin.isPermanent()) {
    // Tile levels up to 5 give tier 1, 6 to 9 give tier 2, and 10 upwards tier 3.
    const int tier = skin.tileLevel < 6 ? 1 : skin.tileLevel < 10 ? 2 : 3;
    return {fmt::format("portrait_w51_{}_1_{}", tier, skin.race), "CastleSkin.Default"};
  }
  // Builds each code in turn until one matches. "C1" is index 28, past the 26 plain letters, so it
  // gets picture 70 and CastleSkin.NameText29.
  for (int index = 0; index < std::ssize(kCastlePictures); ++index) {
    if (skin.skinType != fmt::format("{:c}{}", 'A' + index % kLetters, index < kLetters ? "" : "1")) continue;
    return {fmt::format("portrait_w51_1_1_{}", kCastlePictures[index]),
            fmt::format("CastleSkin.NameText{}", index + 1)};
  }
  return {};
}

void SkinItem::SetRowData(const Value& data) {
  const auto skin = skinItemData = data.as<Shared<SkinData>>();
  const Look look = lookOf(*skin);
  skinIcon->image = Picture::load(look.picture);
  skinName->txt = look.nameKey.empty() ? "" : Datas::getArString(look.nameKey);
  showEffect(*skinBuff, skin->effects[0]);
  showEffect(*skinBuff2, skin->effects[1]);

  sellBtn->image = Picture::load(skin->inUse ? "check_on" : "check_off");
  sellBtn->OnClick = guard([this, skin] {
    // The time is read at the tap, so a skin that ran out while the row was on show is not
    // requested.
    if (!skin->inUse && (skin->isPermanent() || secondsLeft(*skin) > 0)) wear(skin->skinType);
  });
  btnGoto->visible = !skin->isPermanent();
  // The table has the two keys that SkinList::OnPush reads.
  btnGoto->OnClick = [request = Hash{{"skinType", kind()}, {"skinItemObj", skin->skinItemObj}}] {
    MenuMgr::Instance().sendNotification(Constant::Notice::SKIN_LOAD, request.toValue());
  };
  Update();
}

void SkinItem::showEffect(Label& label, SkinData::Effect effect) const {
  const int type = effectType(effect.type);
  // The range test keeps the index below inside kEffects, and a type of 0 hides the label. Type 3
  // at 250 picks marchspeed and prints 2.5.
  label.visible = !skinItemData->isPermanent() && effect.percent != 0 && type >= 1 && type <= std::ssize(kEffects);
  if (!label.visible) return;
  const auto [name, divisor] = kEffects[type - 1];
  label.txt = Datas::getArString(fmt::format("effect.castleskin.{}", name),
                                 {fmt::format("{}", double(effect.percent) / divisor)});
}

void SkinItem::Update() {
  if (!skinItemData) return;
  const std::int64_t left = secondsLeft(*skinItemData);
  const bool isPermanent = skinItemData->isPermanent();
  // Time left is tested first; a permanent skin with no expiry has a negative count and falls
  // through to its own text.
  if (left > 0)
    leftTime->txt = Global::timeFormatStr(left);
  else
    leftTime->txt = isPermanent ? "<color=#4C9E57>permanent</color>" : "<color=#AA283E>inactive</color>";
  skinName->SetTextColor(engine::Theme::color(left > 0 || isPermanent ? "ink" : "inkSoft"));
}

void SkinItem::wear(const std::string& code) const {
  // The callback holds nothing of the row, which may show another skin or be gone when the answer
  // comes.
  LoomNet::reqCastleSkins({GameMain::instance().getCurCityId(), code}, [](const Hash& answer) {
    if (answer["ok"].toBool()) showSkins(CastleSkinKind, Value::box(readSkins<CityCastle::SkinItemData>(answer)));
  });
}

VG_DESCRIBE(MarchSkinItem) {}

SkinItem::Look MarchSkinItem::lookOf(const SkinData& skin) const {
  const int id = skin.isPermanent() ? 0 : skin.skinId;
  return {fmt::format("march_skin_{}", id), fmt::format("MarchSkin.NameText{}", id)};
}

int MarchSkinItem::effectType(int type) const {
  // Marches have no effects on population and revival, so the later types stand lower.
  constexpr std::array kCastleTypes{0, 1, 2, 3, 5, 7, 8, 9, 10};
  // The cast turns a negative type into a huge number, so one comparison rejects both ends. March
  // type 4 becomes 5, dragonmarch, and 5 becomes 7, vaults.
  return std::size_t(type) < kCastleTypes.size() ? kCastleTypes[type] : 0;
}

void MarchSkinItem::wear(const std::string& code) const {
  MarchSkinDataManager::instance().getMarchSkins(
      code, [] { showSkins(MarchSkinKind, Value::box(MarchSkinDataManager::instance().GetMarchSkinItemDataList())); });
}

}  // namespace vellgard
