/*
 * Keeps the bosses of one kind by tile key, and their models under a node that the kinds share. A
 * full list is reconciled with bossDic: its bosses are added or renewed, then DelAllNotUseBoss
 * drops those it lacks. A single message goes through applyOne. Arrival makes no model by itself;
 * RefreshBossObj does that tile by tile, for keys bossDic already holds. Changes raise one counter
 * common to the kinds.
 */
#include "bosses/BossOnMap.h"

#include "app/GameMain.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Templates.h"
#include "gamedata/assets/ModelLoaderMgr.h"

namespace vellgard {

namespace {

constexpr char kParent[] = "WorldBossListObj";
std::uint64_t changes = 0;

void showNewcomers() {
  // The map places models as it builds its tiles, so it builds them again.
  if (GameMain::exists()) GameMain::instance().RefreshMap();
}

}  // namespace

std::uint64_t bossModels::revision() { return changes; }
void bossModels::changed() { ++changes; }

Node& bossModels::parent() {
  if (Node* found = engine::scene::find(kParent)) return *found;
  return Node::create(kParent);
}

Node* bossModels::modelAt(const std::string& key) {
  // Looks the node up instead of calling parent(), so that asking for a model never creates the
  // parent.
  Node* parent = engine::scene::find(kParent);
  return parent ? parent->find(key) : nullptr;
}

Node* bossModels::place(Node& tileModel, const std::string& templatePath, const std::string& key, Vec3 offset,
                        float scale) {
  Node& common = parent();
  const engine::templates::Held look = ModelLoaderMgr::Instance().LoadModel(templatePath);
  if (!look) return nullptr;
  Node& model = engine::clone(*look, &tileModel);
  // The clone starts at the tile's origin, and the move to the common parent keeps that world
  // place. Offset and scale come after the move, so they count in the common parent's space and
  // not in the tile's.
  model.setLocalPosition({0, 0, 0});
  model.name = key;
  model.setParent(&common, /*keepWorldPlace=*/true);
  model.setActive(true);
  model.setLocalPosition(model.localPosition() + offset);
  model.setLocalScale(Vec3(scale));
  return &model;
}

Shared<MapBoss> BossOnMap::GetWorldBossInfo(const std::string& key) const {
  const auto found = bossDic.find(key);
  return found == bossDic.end() ? Shared<MapBoss>() : found->second;
}

void BossOnMap::applyList(const std::vector<MapBoss>& list) {
  bossList.clear();
  for (const MapBoss& boss : list) {
    const std::string key = bossTileKey(boss.boss_LX, boss.boss_LY);
    if (bossDic.contains(key)) {
      bossDic[key] = makeShared<MapBoss>(boss);
      applyOne(boss);
    } else if (!boss.isGone()) {
      // A boss that died while the connection was down must not stand on the map as a ghost.
      bossDic[key] = makeShared<MapBoss>(boss);
      // The record has to be in bossDic before this, since RefreshBossObj makes no model for a
      // tile without one.
      showNewcomers();
    }
    bossList[key] = boss;
  }
  // Compares against bossList, so it must follow the loop that fills it. An empty list removes
  // every boss in bossDic.
  DelAllNotUseBoss();
  bossModels::changed();
}

void BossOnMap::applyOne(const MapBoss& boss) {
  bossModels::changed();
  const std::string key = bossTileKey(boss.boss_LX, boss.boss_LY);
  if (!bossDic.contains(key)) {
    if (!boss.isGone()) {
      bossDic[key] = makeShared<MapBoss>(boss);
      showNewcomers();
    }
    return;
  }
  if (boss.isGone()) return killSingle(boss.boss_LX, boss.boss_LY);
  // The record is shared with open pop-ups, which follow it.
  *bossDic[key] = boss;
}

void BossOnMap::killSingle(int x, int y) {
  const std::string key = bossTileKey(x, y);
  // The node named after the tile is tried first; the held reference serves when the common parent
  // has no such node.
  if (Node* model = bossModels::modelAt(key))
    engine::destroy(model);
  else if (const auto held = bossObjDic.find(key); held != bossObjDic.end() && held->second)
    engine::destroy(held->second.get());
  bossDic.erase(key);
  bossObjDic.erase(key);
  bossModels::changed();
}

void BossOnMap::DelAllNotUseBoss() {
  // killSingle erases from bossDic, which would break a loop over it, so the tiles are collected
  // first.
  std::vector<std::pair<int, int>> dropped;
  for (const auto& [key, boss] : bossDic)
    if (!bossList.contains(key)) dropped.emplace_back(boss->boss_LX, boss->boss_LY);
  for (const auto& [x, y] : dropped) killSingle(x, y);
}

void BossOnMap::KillAllBoss() {
  Node* parent = engine::scene::find(kParent);
  if (!parent) return;
  bossDic.clear();
  bossObjDic.clear();
  engine::destroy(parent);
  bossModels::changed();
}

void BossOnMap::RefreshBossObj(Node& tileModel, int x, int y) {
  const std::string key = bossTileKey(x, y);
  if (!bossDic.contains(key)) {
    bossObjDic.erase(key);
    return;
  }
  // A model that went with the map's scene is made again.
  if (const auto held = bossObjDic.find(key); held != bossObjDic.end() && held->second) return;
  // When the template does not load, nothing is stored, so a later refresh of the tile tries
  // again.
  if (Node* model = bossModels::place(tileModel, look_.templatePath, key, look_.offset, look_.scale))
    bossObjDic[key] = model;
}

}  // namespace vellgard
