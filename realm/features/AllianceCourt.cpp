// The court of an empire's house: a ruler who starts with an empire leads an alliance of many rulers, its officers
// among them, each with a might of his own, so that its rosters, boards and pages run long.
#include <array>

#include "realm/Feature.h"
#include "realm/features/AllianceMembers.h"

namespace realm {
namespace {

using namespace alliance;

struct Courtier {
  const char* name;
  int rank;
};

/// Twenty-four rulers with the chancellor make two pages of members, and leave room in a house of the second level for
/// a few who ask to join.
constexpr std::array<Courtier, 24> kCourt{{
    {"Aldric Thorne", ViceChancellor}, {"Beatrix Vale", Officer},
    {"Cedric Holloway", Officer},      {"Daria Flint", Minister},
    {"Edmund Crane", Deputy},          {"Fiona Larkspur", Member},
    {"Gareth Stone", Member},          {"Helena Brook", Member},
    {"Ivo Ashcombe", Member},          {"Jora Wren", Member},
    {"Kasimir Dray", Member},          {"Lysa Corwin", Member},
    {"Magnus Fairweather", Member},    {"Nessa Quill", Member},
    {"Orrin Blackwood", Member},       {"Perpetua Hale", Member},
    {"Quentin Rook", Member},          {"Rowena Sedge", Member},
    {"Silas Merriweather", Member},    {"Tilda Greaves", Member},
    {"Ulric Penhallow", Member},       {"Vera Kestrel", Member},
    {"Wystan Ford", Member},           {"Yolanda Birch", Member},
}};

/// The might of the courtiers falls from the first to the last, the first of them a powerful ruler in his own right.
constexpr Amount kFirstMight = 480'000'000, kMightStep = 19'000'000;

void gatherCourt(Player& ruler) {
  if (!ruler.isHuman() || ruler.scenario() != Scenario::Empire) return;
  const int house = allianceOf(ruler);
  if (house == 0) return;
  World& world = ruler.world();
  Amount might = kFirstMight;
  for (std::size_t index = 0; index < kCourt.size(); ++index) {
    const Courtier& courtier = kCourt[index];
    Player& member = world.createPlayer(Scenario::Fresh, 1 + static_cast<int>(index % 2), courtier.name);
    member.addMight(might - member.might());
    might -= kMightStep;
    enrol(world, allianceRecord(world, house), member.id(), courtier.rank);
  }
}

const Feature feature("allianceCourt", [](Feature& feature) {
  // After the war that such a ruler arrives in, which is laid out for the house as it stood.
  feature.after = {"alliances", "allianceWarScenario"};
  feature.newPlayer = gatherCourt;
});

}  // namespace
}  // namespace realm
