/*
 * Fills the layers of the panel and its wheel with faces, taking sizes and uvs by name from the uv
 * store. Init must come first, as the other steps work through the pointers it sets; InitUI then
 * lays the fixed parts and InitWheel those that depend on the game's data. Fixed faces go straight
 * into panel layers, while the table, prizes and highlight are queued on the wheel and placed when
 * it next applies its changes.
 */
#include "minigames/wheel/WheelUIBuilder.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "gamedata/assets/TextureMgr.h"
#include "ui/widgets/QVRSprite.h"

namespace vellgard {
namespace {

constexpr float kDegree = glm::pi<float>() / 180;
constexpr float kChestBackScale = 3.14f;
constexpr float kDoorOverlap = 15, kLowerDoorRise = 2;
constexpr float kFlyKeyWidth = 60;
constexpr float kArrowScale = 0.8f, kArrowRise = 59;
constexpr float kSmallCircle = 0.8f, kBigCircle = 1.05f;
constexpr float kTableQuarter = WheelUIBuilder::kWheelRadius, kTableDistance = 155.91704f;
constexpr float kKeyWidth = 50, kKeyDistance = 135, kChestDistance = 155, kNarrowChest = 75, kWideChest = 90;
constexpr float kTallChest = 0.8f;
constexpr float kKeyHoleRing = 100, kKeyHoleSize = 45, kOpenHoleRise = 26, kLockHeight = 30;
constexpr float kJackpotWidth = 135;
constexpr float kHighlightSize = 250, kHighlightDistance = 128;
constexpr Vec2 kDefaultAvatarOffset{30, 280};

/// A picture's rectangle as the layers want it: shares of its texture, counted from the bottom left.
Rect uvOf(const engine::Picture& picture) {
  const Rect uv = picture.uv();
  // A top-based y of 0.1 with a height of 0.3 becomes 1 - 0.1 - 0.3 = 0.6, the bottom edge counted
  // from below.
  return {uv.x, 1 - uv.y - uv.height, uv.width, uv.height};
}

}  // namespace

// Each centre builds on the one before, so chestCenter must be declared ahead of claimChestCenter:
// members are initialised in the order of declaration. `footDrop` moves the claim chest alone.
WheelUIBuilder::WheelUIBuilder(Vec2 center, float footDrop)
    : wheelCenter(center),
      chestCenter(center + kChestOffset),
      claimChestCenter(chestCenter + kClaimChestOffset + Vec2(0, footDrop)) {}

// The panel and store are borrowed and must outlive the builder's use of them. The map is emptied
// because its numbers are layer indices of one particular wheel.
void WheelUIBuilder::Init(WheelPanelRenderer* panelRenderer, TexturePtr texture, const WheelUVStore* store) {
  wheelPanelRenderer = panelRenderer;
  wheelTexture = std::move(texture);
  uvStore = store;
  wheelRenderer = &panelRenderer->Wheel();
  itemLayersMap.clear();
}

// Scales the height with the width: a uv 0.1 wide and 0.2 high at width 60 gives 120. The shares
// match the picture's proportions when its texture is square. An empty uv gives 0 and avoids the
// division.
float WheelUIBuilder::CalcHeight(float width, const Rect& uvRect) {
  return uvRect.width == 0 ? 0 : uvRect.height / uvRect.width * width;
}

// `offset` is in shares of the scaled size: (-0.5, -0.5) centres the picture on `pos`, (0, 0) puts
// its top left corner there.
void WheelUIBuilder::AddFaceToLayer(WheelRenderLayer& layer, const std::string& name, Vec2 pos, Vec2 scale,
                                    Vec2 offset) {
  const Vec2 size = uvStore->GetSize(name) * scale;
  layer.AddFace(
      {.rect = {pos.x + offset.x * size.x, pos.y + offset.y * size.y, size.x, size.y}, .uv = uvStore->GetUv(name)});
}

// Lays the face around zero and lets the location carry the centre. A layer turns and scales
// before it moves, so the picture spins about the wheel's centre.
void WheelUIBuilder::AddLayerToWheelCenter(WheelRenderLayer& layer, const std::string& name, float scale) {
  layer.SetLocation(wheelCenter);
  const Vec2 size = uvStore->GetSize(name) * scale;
  layer.AddFace({.rect = {-size.x / 2, -size.y / 2, size.x, size.y}, .uv = uvStore->GetUv(name)});
}

// Prizes with the same texture share one wheel layer; a texture seen for the first time adds a
// layer above those already there.
int WheelUIBuilder::GetItemLayer(const TexturePtr& texture) {
  if (const auto found = itemLayersMap.find(texture); found != itemLayersMap.end()) return found->second;
  return itemLayersMap[texture] = wheelRenderer->AddLayer(texture);
}

void WheelUIBuilder::InitRenderLayer(WheelRenderLayer& layer, const std::string& name) {
  // A name with a texture of its own uses that, anything else the common one. Uvs are shares of a
  // texture, so the faces added afterwards must take theirs from the same name or from the common
  // texture.
  const TexturePtr own = uvStore ? uvStore->GetTexture(name) : nullptr;
  layer.SetSourceImage(own ? own : wheelTexture);
}

// Adds faces without clearing the layers, so a second call on the same panel would lay every face
// twice.
void WheelUIBuilder::InitUI() {
  WheelPanelRenderer& panel = *wheelPanelRenderer;
  for (const auto& [layer, name] : {std::pair{&panel.LayerChestBack(), WheelUVStore::UV_CHEST_BACK},
                                    {&panel.LayerBackGround(), WheelUVStore::UV_TITLE_BAR},
                                    {&panel.LayerChestUp(), WheelUVStore::UV_CHEST_DOOR_UP},
                                    {&panel.LayerChestDown(), WheelUVStore::UV_CHEST_DOOR_DOWN},
                                    {&panel.LayerFlyKey(), WheelUVStore::UV_KEY},
                                    {&panel.LayerArrow(), WheelUVStore::UV_ARROW},
                                    {&panel.LayerSmallRollingCircle(), WheelUVStore::UV_CIRCLE},
                                    {&panel.LayerBigRollingCircle(), WheelUVStore::UV_CIRCLE}})
    InitRenderLayer(*layer, name);
  AddFaceToLayer(panel.LayerChestBack(), WheelUVStore::UV_CHEST_BACK, chestCenter, {kChestBackScale, kChestBackScale},
                 {-0.5f, -0.5f});

  // The title bar is stretched across the logical screen's width and keeps its own height.
  const Vec2 logic = WheelGameScreenAdapter::LogicScreenSize();
  panel.LayerBackGround().AddFace({.rect = {0, 0, logic.x, uvStore->GetSize(WheelUVStore::UV_TITLE_BAR).y},
                                   .uv = uvStore->GetUv(WheelUVStore::UV_TITLE_BAR)});

  const Vec2 up = uvStore->GetSize(WheelUVStore::UV_CHEST_DOOR_UP),
             down = uvStore->GetSize(WheelUVStore::UV_CHEST_DOOR_DOWN);
  // The upper door ends 15 below the chest's centre and the lower one starts 2 above it, so the
  // closed doors overlap by 17 and leave no gap.
  panel.LayerChestUp().AddFace({.rect = {chestCenter.x - up.x / 2, chestCenter.y - up.y + kDoorOverlap, up.x, up.y},
                                .uv = uvStore->GetUv(WheelUVStore::UV_CHEST_DOOR_UP)});
  panel.LayerChestDown().AddFace({.rect = {chestCenter.x - down.x / 2, chestCenter.y - kLowerDoorRise, down.x, down.y},
                                  .uv = uvStore->GetUv(WheelUVStore::UV_CHEST_DOOR_DOWN)});

  const Rect keyUv = uvStore->GetUv(WheelUVStore::UV_KEY);
  const float keyHeight = CalcHeight(kFlyKeyWidth, keyUv);
  // Centred on zero, so the layer's location is the key's middle and moving the key needs no new
  // face.
  panel.LayerFlyKey().AddFace({.rect = {-kFlyKeyWidth / 2, -keyHeight / 2, kFlyKeyWidth, keyHeight}, .uv = keyUv});
  panel.LayerFlyKey().SetLocation(wheelCenter);

  const Vec2 arrow = uvStore->GetSize(WheelUVStore::UV_ARROW) * kArrowScale;
  // Unlike the key, the arrow has its screen position in the face itself, 59 above the wheel's
  // centre.
  panel.LayerArrow().AddFace(
      {.rect = {wheelCenter.x - arrow.x / 2, wheelCenter.y - arrow.y / 2 - kArrowRise, arrow.x, arrow.y},
       .uv = uvStore->GetUv(WheelUVStore::UV_ARROW)});

  AddLayerToWheelCenter(panel.LayerSmallRollingCircle(), WheelUVStore::UV_CIRCLE, kSmallCircle);
  AddLayerToWheelCenter(panel.LayerBigRollingCircle(), WheelUVStore::UV_CIRCLE, kBigCircle);
}

// The table goes first because the wheel draws its layers in the order they were added: table,
// highlight, then the new prize layers on top.
void WheelUIBuilder::InitWheel(const WheelGameData& data) {
  AddWheelTable(data.wheelType);
  AddAvatarLayer(data.heroType);
  // The map's key is not used; AddWheelGamePrize places a prize by its own wheelSlot.
  for (const auto& [slot, prize] : data.prizes) AddWheelGamePrize(prize);
  UpdateKeyHoleStatus(data.keyHoleStatus);
  AddJackpot(data.jackpot);
}

void WheelUIBuilder::AddWheelTable(int wheelType) {
  Rect table = uvStore->GetUv(WheelUVStore::UV_WHEEL_TABLE);
  layerWheelTable = wheelRenderer->AddLayer(wheelTexture);
  const auto skin = WheelUVStore::tableTypes().find(wheelType);
  TextureMgr& textures = TextureMgr::instance();
  // A type without a skin, or whose image does not exist, keeps the default table. Otherwise the
  // uv and the layer change together, and the layer made above stays empty and draws nothing.
  if (skin != WheelUVStore::tableTypes().end() && textures.IsTileExist(skin->second)) {
    const auto sprite = textures.FetchSpriteByImageName(skin->second);
    const engine::Picture frame = sprite->frame(skin->second);
    table = sprite->GetRelativeSourceRect(skin->second);
    layerWheelTable = wheelRenderer->AddLayer(frame.texture());
  }
  // One quarter picture is laid four times. The one at 45 degrees sits 110.25 right of and below
  // the centre; its turn of 45 + 90 less the 45 of the extra rotation is 90, so the quarters stand
  // square to each other.
  for (const float angle : {45.f, 135.f, 225.f, 315.f})
    wheelRenderer->AddItem(layerWheelTable, table, {kTableQuarter, kTableQuarter}, angle, kTableDistance,
                           -glm::quarter_pi<float>());
  // The index is kept for AddHighlight and ClearHighlight, which therefore need this method to
  // have run.
  layerHighlight = wheelRenderer->AddLayer(wheelTexture);
  wheelRenderer->EnableLayer(layerHighlight, true);
}

void WheelUIBuilder::AddAvatarLayer(int heroType) {
  WheelRenderLayer& layer = wheelPanelRenderer->LayerAvatar();
  InitRenderLayer(layer);
  Rect uv = uvStore->GetUv(WheelUVStore::UV_GIRL);
  Vec2 size = uvStore->GetSize(WheelUVStore::UV_GIRL), offset = kDefaultAvatarOffset;
  if (const auto avatar = WheelUVStore::heroTypes().find(heroType); avatar != WheelUVStore::heroTypes().end()) {
    // A hero still on its way leaves the default one standing.
    if (const engine::Picture picture = TextureMgr::instance().LoadTextureByOTA(avatar->second)) {
      // Texture and uv have to change together, since the uv is in shares of the hero's own
      // picture.
      layer.SetSourceImage(picture.texture());
      uv = uvOf(picture);
      // Seluna is drawn at the default avatar's size, other heroes at the size of their picture.
      if (heroType != WheelConstants::Seluna) size = picture.size();
      // at() throws on a missing key, so a hero listed in heroTypes needs an entry in heroPos as
      // well.
      offset = WheelUVStore::heroPos().at(heroType);
    }
  }
  // The offset counts left and up: the default one puts the left edge at x = -30 and the top 280
  // above the wheel's centre.
  layer.AddFace({.rect = {-offset.x, wheelCenter.y - offset.y, size.x, size.y}, .uv = uv});
}

void WheelUIBuilder::AddWheelGamePrize(const WheelGamePrize& prize) {
  const Vec2 frame = uvStore->GetSize(prize.uvName);
  // An empty frame gives 0, and so a prize of no height, in place of a division by zero.
  const float aspect = frame.x == 0 ? 0 : frame.y / frame.x;
  const bool isKey = prize.prizeType == WheelGamePrize::Key;
  // Keys are 50 wide. Other prizes go by shape: a 100 by 90 frame has aspect 0.9 and is drawn 75
  // by 67.5, while a 100 by 60 frame has 0.6 and is drawn 90 by 54.
  const float width = isKey ? kKeyWidth : aspect > kTallChest ? kNarrowChest : kWideChest;
  wheelRenderer->AddItem(GetItemLayer(prize.texture), uvStore->GetUv(prize.uvName), {width, aspect * width},
                         GetWheelAngleFromSlot(prize.wheelSlot), isKey ? kKeyDistance : kChestDistance);
}

// With y growing downwards the angle runs clockwise from the right: 0 lies 100 to the right of the
// chest's centre, 90 lies 100 below it.
Vec2 WheelUIBuilder::GetKeyHolePos(int hole) const {
  const float angle = GetKeyHoleAngle(hole) * kDegree;
  return chestCenter + kKeyHoleRing * Vec2(std::cos(angle), std::sin(angle));
}

void WheelUIBuilder::UpdateKeyHoleStatus(const std::map<int, bool>& keyHoleStatus) {
  WheelPanelRenderer& panel = *wheelPanelRenderer;
  WheelRenderLayer &holes = panel.LayerKeyHole(), &open = panel.LayerKeyHoleOpen(), &locks = panel.LayerKeyLock();
  // All three layers are emptied before they are refilled, so this can be called again whenever
  // the status changes.
  for (WheelRenderLayer* layer : {&holes, &open, &locks}) {
    layer->Clear();
    InitRenderLayer(*layer);
  }
  const Rect openUv = uvStore->GetUv(WheelUVStore::UV_KEY_HOLE_OPEN);
  // Height is fixed at 45 and the width follows the uv: 0.2 by 0.3 gives 30.
  const float openWidth = openUv.height == 0 ? 0 : kKeyHoleSize * openUv.width / openUv.height;
  for (int hole = 0; hole < WheelConstants::KEY_HOLE_COUNT; ++hole) {
    const auto status = keyHoleStatus.find(hole);
    // A hole absent from the map counts as closed.
    const bool opened = status != keyHoleStatus.end() && status->second;
    const Vec2 at = GetKeyHolePos(hole);
    // Each hole adds a fifth of a turn, so hole 2 is turned by 144 degrees. The turn applies to
    // the open hole and the lock, not to the plain hole beneath.
    const float turn = 72.f * float(hole) * kDegree;
    holes.AddFace({.rect = {at.x - kKeyHoleSize / 2, at.y - kKeyHoleSize / 2, kKeyHoleSize, kKeyHoleSize},
                   .uv = uvStore->GetUv(WheelUVStore::UV_KEY_HOLE)});
    // Lifted by 26 where half the height is 22.5, so the picture, and the point it turns about,
    // sits 3.5 above the hole's middle.
    if (opened)
      open.AddFace({.rect = {at.x - openWidth / 2, at.y - kOpenHoleRise, openWidth, kKeyHoleSize}, .uv = openUv}, turn);
    // A lock is drawn at both kinds of hole; the status picks its picture.
    const std::string lock = opened ? WheelUVStore::UV_KEY_LOCK_UNLOCKED : WheelUVStore::UV_KEY_LOCK_LOCKED;
    const Rect lockUv = uvStore->GetUv(lock);
    const float lockWidth = lockUv.height == 0 ? 0 : kLockHeight * lockUv.width / lockUv.height;
    locks.AddFace({.rect = {at.x - lockWidth / 2, at.y - kLockHeight / 2, lockWidth, kLockHeight}, .uv = lockUv}, turn);
  }
}

void WheelUIBuilder::AddJackpot(const WheelGamePrize& prize) {
  WheelRenderLayer& layer = wheelPanelRenderer->LayerJackpot();
  // The old jackpot's face has to go before the texture changes, or its uvs would cut a piece out
  // of the new picture.
  layer.Clear();
  layer.SetSourceImage(prize.texture);
  const Rect uv = uvStore->GetUv(prize.uvName);
  const float height = CalcHeight(kJackpotWidth, uv);
  layer.AddFace(
      {.rect = {chestCenter.x - kJackpotWidth / 2, chestCenter.y - height / 2, kJackpotWidth, height}, .uv = uv});
}

void WheelUIBuilder::AddHighlight(int wheelSlot) {
  // Removes the faces of an earlier highlight, so that the marks do not pile up. The new one is
  // queued with the slot's angle and turns with the wheel like a prize.
  wheelRenderer->ClearLayer(layerHighlight);
  wheelRenderer->AddItem(layerHighlight, uvStore->GetUv(WheelUVStore::UV_HIGH_LIGHT), {kHighlightSize, kHighlightSize},
                         GetWheelAngleFromSlot(wheelSlot), kHighlightDistance);
  // Needed because ClearHighlight leaves the layer disabled.
  wheelRenderer->EnableLayer(layerHighlight, true);
}

void WheelUIBuilder::ClearHighlight() {
  wheelRenderer->ClearLayer(layerHighlight);
  wheelRenderer->EnableLayer(layerHighlight, false);
}

void WheelUIBuilder::AddSpinButtonLayer(const std::string& name) {
  WheelRenderLayer& layer = wheelPanelRenderer->LayerSpinButton();
  // Lets the button be swapped for another picture by calling this again with a new name.
  layer.Clear();
  InitRenderLayer(layer);
  AddLayerToWheelCenter(layer, name, 1);
}

void WheelUIBuilder::addBanner(float y, const std::string& end, float inset, float pieceWidth, float step) {
  WheelRenderLayer& layer = wheelPanelRenderer->LayerMiddle();
  const Vec2 size = uvStore->GetSize(end);
  const Rect uv = uvStore->GetUv(end);
  // The left end stops `inset` short of the centre; the right end starts as far beyond it and is
  // mirrored, so one picture serves both.
  layer.AddFace({.rect = {chestCenter.x - inset - size.x, y, size.x, size.y}, .uv = uv});
  layer.AddFace({.rect = {chestCenter.x + inset, y, size.x, size.y},
                 .uv = uv,
                 .uvMirrorDirection = UVMirrorDirection::Horizontal});
  const float pieceHeight = uvStore->GetSize(WheelUVStore::UV_BANNER_CENTER).y;
  // The pieces bridge the gap between the ends. With inset 140, width 72 and step 70 they start at
  // -141, -71, -1 and 69 from the centre and the last ends at 141: neighbours overlap by 2 and the
  // outer ones reach 1 under each end's edge. This fits while four steps equal twice the inset and
  // a piece is 2 wider than a step.
  for (int i = 0; i < 4; ++i)
    layer.AddFace({.rect = {chestCenter.x - inset + step * float(i) - 1, y, pieceWidth, pieceHeight},
                   .uv = uvStore->GetUv(WheelUVStore::UV_BANNER_CENTER),
                   .uvMirrorDirection = UVMirrorDirection::Horizontal});
}

void WheelUIBuilder::AddMiddleLayer() {
  InitRenderLayer(wheelPanelRenderer->LayerMiddle());
  // Both banners share one layer and texture. Each call keeps the proportions addBanner needs: 4 ×
  // 70 = 2 × 140 here, 4 × 72 = 2 × 144 below.
  addBanner(wheelCenter.y - 330, WheelUVStore::UV_BANNER_UP, 140, 72, 70);
  addBanner(wheelCenter.y + 457, WheelUVStore::UV_BANNER_DOWN, 144, 74, 72);
}

void WheelUIBuilder::AddSquareBlackLayer() {
  WheelRenderLayer& layer = wheelPanelRenderer->LayerSquareBlack();
  InitRenderLayer(layer);
  // The layer multiplies by default, so white leaves the picture's colours alone and 0.6 makes it
  // translucent.
  layer.SetMulColor({1, 1, 1, 0.6f});
  // The zero offset makes (0, 870) the top left corner; the picture is stretched to 100 times its
  // width and 10 times its height.
  AddFaceToLayer(layer, WheelUVStore::UV_SQUARE_BLACK, {0, 870}, {100, 10}, {0, 0});
}

}  // namespace vellgard
