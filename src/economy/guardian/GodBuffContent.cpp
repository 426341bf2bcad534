/*
 * Runs one row of the guardian's list: a buff's level and percent, the items that its next level
 * costs, and the show that plays when the player claims it. A tap takes the row from Idle to
 * Playing; when the show is over, the exchange is sent and the row goes to Waiting. UpdateData
 * brings it back to Idle, either when the wait runs out or when the row is given data again. While
 * it plays, text and drawing both take their values from UpgradeShow at the same showTimer, which
 * keeps them in step.
 */
#include "economy/guardian/GodBuffContent.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "engine/gui/Theme.h"
#include "engine/runtime/Clock.h"
#include "items/ItemPic.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

/// How long the show's result stays up for the answer. After that the row tells the truth again.
constexpr float kPatience = 1.5f;
constexpr float kBarRim = 3, kFlareStrength = 0.55f;

// Family 5 has the first title and family 7 the third. A title's place in the list ties it to its
// family, so new ones belong at the end.
constexpr int kFirstFamily = 5;
constexpr std::array kFamilyTitles{"CityGuardian.MountedTroopBuff",
                                   "CityGuardian.ArcherTroopBuff",
                                   "CityGuardian.InfantryTroopBuff",
                                   "unitName.u131",
                                   "unitName.u141",
                                   "unitName.u161",
                                   "unitName.u121",
                                   "unitName.u181",
                                   "unitName.u151",
                                   "unitName.u101",
                                   "unitName.u111",
                                   "unitName.u191",
                                   "unitName.u201",
                                   "unitName.u211",
                                   "unitName.u221",
                                   "unitName.u1000",
                                   "unitName.u1001",
                                   "unitName.u1002",
                                   "unitName.u1003",
                                   "unitName.u1004",
                                   "unitName.u1005",
                                   "unitName.u1006"};
constexpr std::array kEffectNames{"CityGuardian.BuffName1", "CityGuardian.BuffName2",
                                  "Gear.EquipmentAttributeAtkdebuff", "Gear.EquipmentAttributeLifdebuff"};

/// The string keys and the picture number of a buff.
struct Look {
  std::string name, subject;
  int picture;
};

// Family 0 takes its keys and picture from the type itself: type 3 gives BuffName3 and picture 3.
// Other families combine an effect with a title: family 8 with effect 1 gives BuffName2, the title
// unitName.u131 and picture 8. A family or effect outside the tables throws std::out_of_range.
Look lookOf(int type) {
  const auto [family, effect] = GodBuffData::targetOf(type);
  if (family == 0)
    return {fmt::format("CityGuardian.BuffName{}", type), fmt::format("CityGuardian.CraftInSageTower{}", type), type};
  return {kEffectNames.at(std::size_t(effect)), kFamilyTitles.at(std::size_t(family - kFirstFamily)), family};
}

engine::Paint faded(float alpha, engine::Effect effect = engine::Effect::None) {
  return {Color::white().withAlpha(alpha), effect};
}

}  // namespace

VG_DESCRIBE(GodBuffContent) {
  VG_FIELDS(buffName, subject, level, percent, gain, stock, item_bg, maxCaption, maxNote, item_icon, claim, item_btn);
  VG_FIELDS(barRect, plateRect, emblemRect, plate, plateFill, ring);
}

void GodBuffContent::SetRowData(const Value& data) {
  bufferData = data.as<Shared<CityBufferStr>>();
  const Look look = lookOf(bufferData->bufferType);
  buffName->txt = Datas::getArString(look.name);
  subject->txt = Datas::getArString(look.subject);
  emblem = Picture::load(fmt::format("Textures/UI/PVE/buff{}", look.picture));
  claim->OnClick = guard([this] { click(); });
  item_btn->OnClick = guard([this] { clickItem(); });
  item_icon->Init();
  UpdateData();
}

void GodBuffContent::UpdateData() {
  const GodBuffData& model = GodBuffData::getInstance();
  state = State::Idle;
  // Read again each time, because the cost, the item and the percent shown below and in Update all
  // come from it.
  next = model.nextLevel(bufferData->bufferType);
  isMax = model.isBuffMax(bufferData->bufferType);
  // At least 1, so that the division below is never by zero. Level 3 of 10 fills 0.3 of the bar,
  // and a level above the highest is held at 1.
  const int highest = std::max(1, GodBuffData::highestLevel(bufferData->bufferType));
  reached = std::min(1.f, float(bufferData->bufferLevel) / float(highest));
  level->txt = Datas::getArString("CityGuardian.Level", {bufferData->bufferLevel});
  showPercent(bufferData->bufferPer);

  for (UIObject* offer : std::initializer_list<UIObject*>{claim.get(), item_icon.get(), item_btn.get(), title.get(),
                                                          stock.get(), gain.get()})
    offer->SetVisible(!isMax);
  maxCaption->visible = maxNote->visible = isMax;
  item_icon->SetId(next.itemId);
  title->txt = next.itemId > 0 ? items::nameOf(next.itemId) : "";
  gain->txt = Datas::getArString("CityGuardian.NextLevel", {next.percent});
  // Brings count, colour and button up to date without waiting for a frame. Update may itself have
  // called this method, but the state is Idle by now, so it does not come back here.
  Update();
}

void GodBuffContent::showPercent(int value) { percent->txt = withPercent(std::to_string(value)); }

void GodBuffContent::showCount(std::int64_t count) {
  stock->txt = fmt::format("{}/{}", Global::NumFormat(count), next.cost);
}

void GodBuffContent::Update() {
  if (!bufferData) return;
  pic_timer += engine::clock::deltaTime();
  showTimer += engine::clock::deltaTime();
  item_bg->visible = !isMax && Datas::GuardianItemShake() != 0;
  item_bg->alpha = UpgradeShow::itemPulse(pic_timer);

  // Playing and Waiting both leave before the part below, which would put the real count back and
  // turn the button on again in the middle of the show.
  if (state == State::Playing) return play();
  // If no new data has come by then, UpdateData puts back the percent and count that the row
  // really has.
  if (state == State::Waiting) return showTimer > kPatience ? UpdateData() : void();
  const std::int64_t owned = MyItems::instance().countForItem(next.itemId);
  // A cost of 0 never counts as affordable, although any stock would cover it. Owning exactly the
  // cost is enough.
  const bool affordable = next.cost > 0 && owned >= next.cost;
  showCount(owned);
  stock->SetTextColor(engine::Theme::color(affordable ? "ink" : "red"));
  claim->EnableBlueButton(affordable);
}

// Only starts the show; nothing is sent to the server until play has finished it.
void GodBuffContent::click() {
  claim->changeToGrey();
  state = State::Playing;
  showTimer = 0;
  // The count runs down from this fixed number, so a change in the stock during the show does not
  // make it jump.
  ownedAtTap = MyItems::instance().countForItem(next.itemId);
}

void GodBuffContent::play() {
  const UpgradeShow show = UpgradeShow::at(showTimer);
  // Rounded up, so the first item goes as soon as the show begins to spend. With 20 owned and a
  // cost of 5, half spent is 2.5, taken as 3, and shows 17; fully spent shows 15.
  showCount(ownedAtTap - std::int64_t(std::ceil(double(show.spent) * next.cost)));
  if (show.showsNewPercent) showPercent(next.percent);
  if (showTimer <= UpgradeShow::kSeconds) return;
  // Set before the exchange, so that a row reset by an answer is not overwritten here, and the
  // next frame cannot send a second exchange.
  state = State::Waiting;
  showTimer = 0;
  GodBuffData::getInstance().exchange(bufferData->bufferType);
}

void GodBuffContent::clickItem() {
  if (!Building::instance().hasBuildingbyType(GameMain::instance().GetFirstCityId(), Constant::Building::MUSEUM))
    return ErrorMgr::instance().PushError("", Datas::getArString("MessagesModal.BuildGuardian"));
  // Every row reads this one setting, so the others lose their highlight too, on their next
  // update. This row hides its own at once.
  Datas::SetGuardianItemShake(0);
  item_bg->visible = false;
  MenuMgr::Instance().PushMenu("ItemDescDialog", std::to_string(next.itemId), "trans_pop");
}

void GodBuffContent::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // Outside Playing the drawing methods get a default show, so the row needs no second way of
  // drawing.
  const UpgradeShow show = state == State::Playing ? UpgradeShow::at(showTimer) : UpgradeShow();
  if (!isMax) drawBar(show);
  drawPlate(show);
  DrawFields();
  drawFlourish(show);
}

void GodBuffContent::drawBar(const UpgradeShow& show) const {
  drawStyled(barRect, {}, themeStyle("bar"));
  const Rect lane = barRect.inset(kBarRim);
  if (reached > 0) drawStyled({lane.x, lane.y, lane.width * reached, lane.height}, {}, themeStyle("barBlue"));
  if (show.barTo <= show.barFrom) return;
  // The stretch being gained, as fractions of the lane: in a lane 200 wide, 0.3 to 0.4 starts 60
  // from the left and is 20 wide. It is painted twice, the second time additively, to make it
  // glow.
  const Rect lit{lane.x + lane.width * show.barFrom, lane.y, lane.width * (show.barTo - show.barFrom), lane.height};
  const Picture& gold = themeStyle("barGold").normal.background;
  Gui::picture(lit, gold);
  Gui::picture(lit, gold, faded(show.highlightAlpha, engine::Effect::Additive));
}

void GodBuffContent::drawPlate(const UpgradeShow& show) const {
  Gui::picture(plateRect, plate);
  if (show.iconFill > 0) {
    engine::Paint rising = faded(show.iconAlpha);
    // The part of the picture matches the part of the plate that it covers, so the fill rises from
    // the bottom without stretching. At 0.25 on a plate 80 high, the lowest quarter of the picture
    // covers the lowest 20.
    rising.part = {0, 1 - show.iconFill, 1, show.iconFill};
    const float height = plateRect.height * show.iconFill;
    Gui::picture({plateRect.x, plateRect.yMax() - height, plateRect.width, height}, plateFill, rising);
  }
  Gui::picture(emblemRect, emblem);
  if (show.flare <= 0) return;
  // Plate and emblem are drawn a second time with additive paint, which brightens them; a flare of
  // 1 does so at an opacity of 0.55.
  const engine::Paint flare = faded(kFlareStrength * show.flare, engine::Effect::Additive);
  Gui::picture(plateRect, plate, flare);
  Gui::picture(emblemRect, emblem, flare);
}

void GodBuffContent::drawFlourish(const UpgradeShow& show) const {
  // Half of the missing width comes off each side, which keeps the ring centred: at scale 0.5 on a
  // plate 80 wide, the inset is 20 and the ring is 40 wide.
  if (show.ringAlpha > 0)
    Gui::picture(plateRect.inset(plateRect.width * (1 - show.ringScale) / 2), ring, faded(show.ringAlpha));
  if (show.digitAlpha <= 0) return;
  // Limits the opacity and the scaling below to the digits; otherwise whatever is drawn next would
  // take them on.
  const GuiScope restore;
  Gui::setAlpha(show.digitAlpha);
  // They grow upwards, to stay inside the row.
  Gui::transformAround({percent->rect.center().x, percent->rect.yMax()}, 0, Vec2(show.digitScale));
  const std::string digits = std::to_string(next.percent);
  drawStyled(percent->rect, {digits}, themeStyle("guardianDigits"));
}

}  // namespace vellgard
