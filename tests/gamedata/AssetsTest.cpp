#include "app/GameMain.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/panes/PaneWidget.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "gamedata/assets/ModelLoaderMgr.h"
#include "gamedata/assets/OTAManager.h"
#include "gamedata/assets/TextureMgr.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/QVRSprite.h"

namespace vellgard {
namespace {

using OTA::OTAManager;
using testing::StartsWith;

constexpr char kChests[] = "Atlas_icon_chest.loom3d", kMap[] = "WorldMap.loom3d";

std::string baked(const std::string& bundle) { return engine::resources::read("Bundles/" + bundle).value(); }

struct AssetsTest : Sandbox {
  AssetsTest() {
    // Whatever bundles, failures and waiting screens an earlier test left, each of these begins with none.
    bundles.ReleaseAll();
    bundles.Init(fmt::format("http://127.0.0.1:{}/", server.port()));
  }

  /// Steps past the pause after a failure. A step of exactly the pause can fall short of it, by a rounding of the
  /// clock's sum that depends on how long the tests before this one ran.
  static void pastThePause() { frames(1, OTA::kRetryPause + 0.05); }

  /// The request that the server gets next.
  std::string awaitRequest() {
    const auto step = [] {
      frames(1, 0);
      engine::WebRequest::pump();
    };
    EXPECT_TRUE(eventually(step, [&] { return server.hasCaller(); }));
    server.accept();
    EXPECT_TRUE(eventually(step, [&] { return server.hasBytes(); }));
    return server.read();
  }

  void answer(const std::string& body, int status = 200) {
    const std::jthread writer([&] {
      server.write(
          fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    });
    engine::WebRequest::settle(std::chrono::seconds(10));
    frames(2, 0);
  }

  void deliver(const std::string& bundle) {
    EXPECT_THAT(awaitRequest(), StartsWith(fmt::format("GET /{}.loom3d ", bundle)));
    answer(baked(bundle));
  }

  LoopbackPeer server;
  OTAManager& bundles = OTAManager::Instance();
};

TEST_F(AssetsTest, BundlesComeOneAtATimeAndOncePerVersion) {
  bundles.CheckAndUpdateBundle(kChests, 4);
  bundles.GetAssetBundle(kChests, true);
  bundles.CheckAndUpdateBundle(kMap, 1);
  EXPECT_EQ(engine::WebRequest::inFlight(), 1);
  deliver("Atlas_icon_chest");
  deliver("WorldMap");
  EXPECT_TRUE(bundles.HaveBundleLoaded(" atlas_ICON_chest.loom3d "));
  EXPECT_EQ(engine::preferences::getInt("OTA_Atlas_icon_chest.loom3d"), 4);

  bundles.ReleaseAll();
  EXPECT_FALSE(bundles.HaveBundleLoaded(kChests));
  bundles.CheckAndUpdateBundle(kChests, 4);
  EXPECT_TRUE(bundles.HaveBundleLoaded(kChests)) << "from the cache";

  bundles.CheckAndUpdateBundle(kChests, 5);
  deliver("Atlas_icon_chest");
  EXPECT_EQ(bundles.GetBundleVersion(kChests), 5);
  bundles.UnloadAssetBundle(kChests, true);
  EXPECT_EQ(bundles.GetBundleVersion(kChests), -1);
}

TEST_F(AssetsTest, AFailedDownloadLeavesNothingBehind) {
  const std::string whole = baked("Atlas_icon_chest");
  const std::function<void()> failures[] = {
      [&] { answer(whole, 404); },
      [&] { answer("<html>Sign in to this network</html>"); },
      [&] { answer(whole.substr(0, whole.size() - 1)); },
      [&] { frames(61, 1); },
  };
  for (const auto& fail : failures) {
    pastThePause();
    bundles.CheckAndUpdateBundle(kChests, 2);
    awaitRequest();
    fail();
    EXPECT_FALSE(bundles.HaveBundleLoaded(kChests));
    EXPECT_EQ(bundles.GetBundleVersion(kChests), -1);
  }
  bundles.StartLoadOrDownloadAssetBundle(kChests, 2, false, true);
  frames(61, 1);
  deliver("Atlas_icon_chest");
  EXPECT_TRUE(bundles.HaveBundleLoaded(kChests));
}

TEST_F(AssetsTest, ATaskThatItsCallerDropsFreesTheSlot) {
  {
    Task load = bundles.LoadOrDownloadAssetBundle(kMap, 1, false, true);
    EXPECT_TRUE(load.step());
    awaitRequest();
  }
  bundles.GetAssetBundle(kChests, true);
  deliver("Atlas_icon_chest");
  EXPECT_TRUE(bundles.HaveBundleLoaded(kChests));
}

TEST_F(AssetsTest, ModelsAreBuiltInUntilTheirBundleArrives) {
  int arrivals = 0;
  const auto handler = std::make_shared<ModelLoadHandles>();
  handler->SetCallBackFunc([&] { ++arrivals; });
  const auto load = [&](const char* name) {
    return ModelLoaderMgr::Instance().LoadModel(name, kMap, "Prefabs/", handler);
  };
  EXPECT_TRUE(load("Rain"));
  deliver("WorldMap");
  UIWinMgr::Instance().Update();
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(load("Rain"));
  EXPECT_TRUE(load("hongpingxiaoguo"));
}

TEST_F(AssetsTest, ABundleThatFailedIsAskedForAgainOnlyAfterAPause) {
  int arrivals = 0;
  const auto handler = [&] {
    auto made = std::make_shared<ModelLoadHandles>();
    made->SetCallBackFunc([&] { ++arrivals; });
    return made;
  };
  // As the world map's models and a march's skin do, each frame while the bundle is missing.
  const auto askEachFrameFor = [&](double seconds) {
    for (; seconds > 0; seconds -= 0.25) {
      EXPECT_TRUE(ModelLoaderMgr::Instance().LoadModel("Rain", kMap, "Prefabs/", handler())) << "the built-in one";
      bundles.GetAssetBundleByName(kMap, nullptr);
      frames(1, 0.25);
      engine::WebRequest::pump();
    }
  };
  const std::function<void()> failures[] = {[&] { answer("", 503); }, [&] { frames(61, 1); }};
  for (const auto& fail : failures) {
    // Half a second, so that after a pause the asking goes on past its end by a frame, wherever in a frame the
    // failure was noted and however the clock rounds its sum.
    askEachFrameFor(0.5);
    awaitRequest();
    fail();
    EXPECT_FALSE(bundles.HaveBundleLoaded(kMap));
    askEachFrameFor(OTA::kRetryPause - 1);
    EXPECT_EQ(engine::WebRequest::inFlight(), 0) << "nothing asked again during the pause";
    askEachFrameFor(1);
  }
  deliver("WorldMap");
  UIWinMgr::Instance().Update();
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(ModelLoaderMgr::Instance().LoadModel("Rain", kMap, "Prefabs/", handler())) << "the bundle's";
}

TEST_F(AssetsTest, AskingEachFrameDuringADownloadStartsNoTaskOfItsOwn) {
  int arrivals = 0;
  const auto handler = std::make_shared<ModelLoadHandles>();
  handler->SetCallBackFunc([&] { ++arrivals; });
  const auto askEachFrameFor = [&](int frameCount) {
    for (int i = 0; i < frameCount; ++i) {
      bundles.GetAssetBundle(kMap, true);
      bundles.GetAssetBundleByName(kMap, nullptr);
      bundles.CheckAndUpdateBundle(kMap, 3);
      frames(1, 1);
    }
  };
  for (const bool hangs : {true, false}) {
    EXPECT_FALSE(bundles.GetAssetBundleWithHandle(kMap, handler));
    EXPECT_THAT(awaitRequest(), StartsWith("GET /WorldMap.loom3d "));
    askEachFrameFor(hangs ? 30 : 3);
    EXPECT_EQ(engine::tasks::count(bundles), 1u) << "the download's own, however often it was asked for";
    if (hangs) {
      frames(31, 1);
      EXPECT_EQ(engine::tasks::count(bundles), 0u) << "nobody left waiting after the time-out";
      pastThePause();
    } else {
      answer(baked("WorldMap"));
    }
  }
  UIWinMgr::Instance().Update();
  EXPECT_EQ(arrivals, 1) << "the waiting screen is answered once the one download ends";
  EXPECT_TRUE(bundles.HaveBundleLoaded(kMap));
  EXPECT_EQ(engine::tasks::count(bundles), 0u);

  // Now the map waits for the slot while the chests download.
  bundles.GetAssetBundle(kChests, true);
  EXPECT_THAT(awaitRequest(), StartsWith("GET /Atlas_icon_chest.loom3d "));
  for (int i = 0; i < 3; ++i) {
    bundles.CheckAndUpdateBundle(kMap, 5);
    bundles.StartLoadOrDownloadAssetBundle(kMap, 4, false, false);
    frames(1, 1);
  }
  EXPECT_EQ(engine::tasks::count(bundles), 2u) << "the download's, and one waiting that serves every request";
  answer(baked("Atlas_icon_chest"));
  deliver("WorldMap");
  frames(2, 0);
  EXPECT_TRUE(bundles.HaveBundleLoaded(kChests));
  EXPECT_EQ(engine::tasks::count(bundles), 0u);
}

/// A newer version asked for while an older waits for the slot is the one fetched, once, and whoever waited for the
/// older gets it; so do what the later requests add: a load where the first only downloads, and no time-out.
TEST_F(AssetsTest, ANewerVersionTakesTheWaitingOnesPlace) {
  int arrivals = 0;
  const auto handler = std::make_shared<ModelLoadHandles>();
  handler->SetCallBackFunc([&] { ++arrivals; });
  bundles.GetAssetBundle(kChests, true);
  EXPECT_THAT(awaitRequest(), StartsWith("GET /Atlas_icon_chest.loom3d "));
  bundles.StartLoadOrDownloadAssetBundle(kMap, 2, true, false);
  EXPECT_FALSE(bundles.GetAssetBundleWithHandle(kMap, handler));
  bundles.CheckAndUpdateBundle(kMap, 3);
  Task stepped = bundles.LoadOrDownloadAssetBundle(kMap, 1, false, true);
  EXPECT_TRUE(stepped.step());
  EXPECT_EQ(engine::tasks::count(bundles), 2u) << "the download's, and the one that waits since the first request";

  answer(baked("Atlas_icon_chest"));
  EXPECT_THAT(awaitRequest(), StartsWith("GET /WorldMap.loom3d "));
  for (int second = 0; second < 70; ++second) {
    frames(1, 1);
    stepped.step();
  }
  answer(baked("WorldMap"));
  while (stepped.step()) frames(1, 0);
  UIWinMgr::Instance().Update();
  EXPECT_TRUE(bundles.HaveBundleLoaded(kMap));
  EXPECT_EQ(bundles.GetBundleVersion(kMap), 3);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(engine::WebRequest::inFlight(), 0);
  EXPECT_EQ(engine::tasks::count(bundles), 0u);
}

/// A screen that waited for a bundle as the game restarted is the old game's: the bundle, once it comes, answers the
/// new game's screen that asks for it, at every restart and not only at the first.
TEST_F(AssetsTest, ARestartForgetsTheScreensThatWaitedForABundle) {
  std::string answered;
  const auto screen = [&answered](char name) {
    auto handler = std::make_shared<ModelLoadHandles>();
    handler->SetCallBackFunc([&answered, name] { answered += name; });
    return handler;
  };
  // However many restarts came before.
  GameMain::restartFromAnywhere();
  EXPECT_FALSE(bundles.GetAssetBundleWithHandle(kMap, screen('o')));
  EXPECT_THAT(awaitRequest(), StartsWith("GET /WorldMap.loom3d "));
  GameMain::restartFromAnywhere();
  EXPECT_FALSE(bundles.GetAssetBundleWithHandle(kMap, screen('n')));
  answer(baked("WorldMap"));
  UIWinMgr::Instance().Update();
  EXPECT_EQ(answered, "n");
}

TEST_F(AssetsTest, AnIconOfABundleIsTheDefaultUntilItArrives) {
  IconSpriteManager& icons = IconSpriteManager::Instance();
  auto& sprite = Node::create("icon").add<engine::PaneImage>();
  icons.SetIconSprite(sprite, TextureType::ICON_CHEST, "i10005");
  EXPECT_EQ(sprite.pictureName(), "icon_default");
  deliver("Atlas_icon_chest");
  icons.SetIconSprite(sprite, TextureType::ICON_CHEST, "i10005");
  EXPECT_EQ(sprite.pictureName(), "i10005");
  icons.SetIconSprite(sprite, TextureType::BUILDING, 5);
  EXPECT_EQ(sprite.pictureName(), "i10005");
  icons.SetIconSprite(sprite, "icon_gem");
  EXPECT_EQ(sprite.pictureName(), "icon_gem");
}

TEST_F(AssetsTest, FramesAreFoundInAtlasOrderWithoutAskingTheServer) {
  TextureMgr& textures = TextureMgr::instance();
  EXPECT_EQ(textures.FetchSpriteByImageName("icon_default"), textures.ElseIconSpt());
  EXPECT_EQ(textures.FetchSpriteByImageName("i10005"), textures.ChestSpt());
  EXPECT_EQ(textures.FetchSpriteByImageName("no such frame"), textures.ElseIconSpt());
  EXPECT_TRUE(textures.IsTileExist("TITLE_bar"));
  EXPECT_FALSE(textures.IsTileExist("no such frame"));
  EXPECT_EQ(engine::WebRequest::inFlight(), 0);

  EXPECT_EQ(textures.LoadTexture("no such wall", "Textures/building/").name(), "icon_default");
  EXPECT_EQ(textures.LoadTileNameFromSetting("bi_3", TextureType::BUILDING, 99), "bi_3_99");
  for (const char* name : {"ui_x_2", "icon_5", "big_ui_3_2", "ui_99999999999_2"})
    EXPECT_EQ(TextureMgr::FixIconNameForTactics(name), name);
  EXPECT_THROW(textures.CacheAssetBundle("../escape", "bytes"), std::invalid_argument);
}

}  // namespace
}  // namespace vellgard
