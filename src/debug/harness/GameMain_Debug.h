// A stand-in for the game root in a test scene of a tester's build: it starts only what one screen needs, on a seed
// of the realm's or a small local one, puts a bare menu at the bottom of the menus and shows the pane under test.
#pragma once

#include "app/GameMain.h"

namespace engine {
class Camera;
}

namespace vellgard {

class NuvexMenu;

namespace Views::Common {
class VistaPaneBase;
}

class GameMain_Debug : public GameMain {
  VG_CLASS(GameMain_Debug, GameMain)

 public:
  /// The test servers by the names of the client's server table.
  enum class Server { server1, server2, server3, server4, server5, qa2, qa3 };

  static constexpr char INIT_FINISH_MSG[] = "GameMain_Debug_JS Inited!";

  /// What the next harness scene starts with, in place of what its scene says; the tester's command sets it.
  struct Launch {
    bool needConnectServ = false;
    /// An entry of the server table; empty for the one the game used.
    std::string server;
  };
  static void prepare(Launch launch) { pending = std::move(launch); }
  static const char* nameOf(Server server);

  bool needConnectServ = false;
  Server loginServer = Server::qa3;
  /// When not empty, the entry of the server table to sign up with, whatever `loginServer` says.
  std::string serverName;
  std::string loginMid = "ft001";
  /// Rendered once in every repaint of the GUI, where the scene's own cameras do not draw the screen under test.
  Ref<engine::Camera> drawCamera;
  Ref<Views::Common::VistaPaneBase> vistaPaneBase;
  Ref<NuvexMenu> fakeMainChrome;

  Hash getSeed() const { return seed; }
  virtual void Init();
  virtual void UpdateSecond();
  /// Shows the pane under test, if the scene names one.
  void ShowPaneUnderTest();

  void signupOk(const Hash& answer);
  void reqSeed(const Hash& answer);
  void getSeedOk(const Hash& answer);

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnGuiPass() override;
  void OnPause(bool) override {}
  void OnQuit() override {}
  void OnDestroy() override {}

 private:
  engine::Task showPane();

  static inline std::optional<Launch> pending;
  Hash seed;
  float updateTime = 0;
};

}  // namespace vellgard
