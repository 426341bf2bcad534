#include "account/WorldItem.h"

#include <fmt/format.h>

#include "account/AnalyticsManager.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "bosses/DragonBossMarchController.h"
#include "bosses/RallyBossMarchController.h"
#include "core/Text.h"
#include "engine/gui/Theme.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "net/http/LoomNet.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kCityLevel = 3;
constexpr float kLongDialogWidth = 600, kLongDialogHeight = 440;

}  // namespace

VG_DESCRIBE(WorldItem) { VG_FIELDS(playerName, time, curWorld, population, capactityPre, l_bg, playerLevel); }

// Green, yellow and red as inks for the row's paper: the bright light-table shades of the three vanish on it.
std::optional<Color> WorldItem::bandColour(int band) {
  static constexpr const char* kInks[] = {"green", "amber", "red"};
  if (band < 0 || band >= std::ssize(kInks)) return std::nullopt;
  return engine::Theme::color(kInks[band]);
}

void WorldItem::SetRowData(const Value& data) {
  worldInfo = data.as<Shared<WorldInfo>>();
  const WorldInfo& world = *worldInfo;
  title->txt = world.worldName;
  playerName->txt = engine::Markup::escape(world.playerName);
  time->txt = world.worldDate;
  bCurWorld = world.worldId == Datas::Instance().worldid();
  curWorld->txt = Datas::getArString("Common.CurrentWorld");
  capactityPre->txt = withColon(Datas::getArString("ChangWorld.Capacity"));
  // An empty name is a world without a character, where one may be begun.
  hasCharacter = !world.playerName.empty();
  if (hasCharacter) {
    btnSelect->txt = Datas::getArString("Common.Return");
    playerLevel->txt = captioned("Common.Level", std::to_string(world.playerLevel));
  } else {
    btnSelect->txt = Datas::getArString("Common.Create");
  }
  playerLevel->SetVisible(hasCharacter);
  btnSelect->OnClick = guard([this] { ReturnWorld(); });
  const std::string path =
      world.playerRace < 1 ? "Textures/ui/map/w_51_3_1" : fmt::format("Textures/ui/map/w_51_3_1_{}", world.playerRace);
  icon->image = TextureMgr::instance().LoadTextureByPath(path, TextureType::MAP);
  static const char* const kBands[] = {"ChangWorld.CapacityLow", "ChangWorld.CapacityMedian",
                                       "ChangWorld.CapacityHigh"};
  // A row is used again for other worlds as the list scrolls: a band that the client does not know shows none, and
  // no caption without it.
  const auto colour = bandColour(world.population);
  population->txt = colour ? Datas::getArString(kBands[world.population]) : std::string();
  if (colour) population->mystyle.normal.textColor = *colour;
  capactityPre->SetVisible(colour.has_value());
  const float prefixWidth = capactityPre->mystyle.widthOf(capactityPre->txt);
  population->rect.x = capactityPre->rect.x + prefixWidth + 5;
}

void WorldItem::Draw() {
  engine::GuiGroup group(rect);
  for (Label* label : {l_bg.get(), icon.get(), capactityPre.get(), population.get(), title.get(), playerName.get(),
                       time.get(), playerLevel.get()})
    if (label) label->Draw();
  if (bCurWorld)
    curWorld->Draw();
  else
    btnSelect->Draw();
}

void WorldItem::UpdateData() {
  if (!bCurWorld) return;
  playerName->txt =
      engine::Markup::escape(GameMain::getSeed().at(fmt::format("players.u{}.n", Datas::Instance().tvuid())).toText());
}

void WorldItem::ReturnWorld() {
  const bool create = !hasCharacter;
  const WorldInfo& world = *worldInfo;
  MenuMgr& menus = MenuMgr::Instance();
  std::string warning;
  if (world.isTest && !world.isPvPServer)
    warning = Datas::getArString("SpeciallWorld.Entrance_Desc");
  else if (world.isPvPServer && create)
    warning = Text::replaceAll(Datas::getArString("SpeciallWorld.Warning_Desc"), "{0}",
                               std::to_string(Datas::Instance().worldid()));
  if (warning.empty()) return signUp(create);
  const auto dialog = menus.getConfirmDialog();
  dialog->setLayout(kLongDialogWidth, kLongDialogHeight);
  dialog->setDefaultButtonText();
  menus.PushConfirmDialog(warning, Datas::getArString("SpeciallWorld.Entrance_Title"),
                          guard([this, create] { signUp(create); }), nullptr, true);
}

void WorldItem::signUp(bool create) {
  // The row may show another world, or be gone, when the answer comes; the realm has switched all the same.
  const int worldId = worldInfo->worldId;
  LoomNet::signup(
      worldId, [worldId](const Hash& answer) { SwitchWorldOk(worldId, answer); }, {}, create);
}

void WorldItem::SwitchWorldOk(int worldId, const Hash& answer) {
  Datas& datas = Datas::Instance();
  // The story of the first tutorial offers its skip to a ruler who has played it through in the world he leaves.
  FTEMgr::carryDoneFTE(datas.tvuid(), answer["tvuid"].toInt());
  NativeCaller::getInstance().RoleLogout(std::to_string(datas.tvuid()));
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.EndTimeTrackEvent("logout");
  analytics.ClearAccountID();
  analytics.ClearSuperProperties();
  datas.setWorldid(worldId);
  datas.setScenceLevel(kCityLevel);
  Datas::saveCityOrder(1);
  DragonBossMarchController::instance().ClearMarchDic();
  RallyBossMarchController::instance().ClearMarchDic();
  GameMain::instance().SwitchWorldRestartGame();
}

}  // namespace vellgard
