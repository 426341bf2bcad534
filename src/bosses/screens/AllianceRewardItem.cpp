/*
 * Fills one reward row and counts its claim time down. SetRowData stores the time left together
 * with the moment it was read, and Update moves both forward as a pair, so neither may be changed
 * alone.
 */
#include "bosses/screens/AllianceRewardItem.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/ItemPic.h"
#include "pve/AllianceBossGDS.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(AllianceRewardItem) {
  VG_FIELDS(itemMask, fromLabelBack, iconDesc, fromLabelTitle, bossIcon, remainTimeTitle, remainTime, iconReward);
}

void AllianceRewardItem::SetRowData(const Value& data) {
  m_data = data.as<Hash>();
  if (!m_data) return;
  _CurRewardId = m_data.child("reward").toInt();
  iconReward->SetVisible(_CurRewardId != 0);
  if (_CurRewardId != 0) iconReward->SetId(_CurRewardId);
  iconDesc->txt = Datas::getItemName(_CurRewardId);
  // The realm tells how many of the item wait, which the name alone would hide.
  if (const int count = m_data.child("count").toInt(); count > 1) iconDesc->txt += " x" + std::to_string(count);
  m_time = m_data.child("alive_time").toLong();
  remainTimeTitle->txt = Datas::getArString("Allianceboss.timeleft");
  // When no boss is found for the type, the row still shows the drop line, without a name, and an
  // empty picture.
  const auto boss = AllianceBossGDS::GetBossByID(m_data.child("boss_type").toInt());
  fromLabelTitle->txt =
      Datas::getArString("Allianceboss.drop", {"", " " + (boss ? Datas::getArString(boss->name) : std::string()), ""});
  remainTime->txt = Global::timeFormatStr(m_time);
  bossIcon->image = boss ? TextureMgr::instance().LoadTexture("Textures/UI/decoration/" + boss->headIcon) : Picture();
  createTime = GameMain::unixtime();
}

void AllianceRewardItem::Update() {
  Super::Update();
  if (m_time < 1) {
    remainTime->txt.clear();
    return;
  }
  const std::int64_t now = GameMain::unixtime();
  m_time = std::max<std::int64_t>(0, m_time + createTime - now);
  remainTime->txt = Global::timeFormatStr(m_time);
  // The base moves along with the remaining time, or elapsed time would be taken off twice. With
  // 100 left at 1000, the clock at 1003 gives 97 and at 1005 gives 95; with the old base it would
  // give 92.
  createTime = now;
}

void AllianceRewardItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(itemMask, iconDesc, fromLabelBack, iconReward, bossIcon, fromLabelTitle, remainTimeTitle, remainTime);
}

}  // namespace vellgard
