// The game: reads its options, starts a practice realm unless a server is named, and runs the client in a window.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/Client.h"
#include "core/Global.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/PictureIndex.h"
#include "engine/content/Resources.h"
#include "engine/device/ChildProcess.h"
#include "engine/device/Credentials.h"
#include "engine/device/Device.h"
#include "engine/gui/Theme.h"
#include "engine/net/WebRequest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Heap.h"
#include "engine/runtime/Log.h"
#include "engine/window/App.h"
#include "engine/window/Window.h"
#include "realm/Realm.h"

namespace {

void declareOptions(CLI::App& parser, vellgard::ClientOptions& options) {
  parser.add_option("--data-dir", options.dataDir, "Where the game is saved (default: the XDG data folder)")
      ->type_name("DIR");
  parser.add_option("--scenario", options.scenario, "How a new player starts: fresh, beginner, established or empire")
      ->type_name("NAME");
  parser.add_option("--server", options.serverUrl, "Play on this server and start no practice realm")->type_name("URL");
  parser.add_option("--config", options.configFile, "Replaces the built-in configuration")->type_name("FILE");
  parser.add_option("--keys", options.keysFile, "The keys shared with the server")->type_name("FILE");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& size) { options.setSize(size); },
          "The size of the window (default: the largest 2:3 that fits)")
      ->type_name("WxH");
  parser.add_option("--platform", options.platform, "What the game believes it runs on")
      ->type_name("android|amazon|ios|desktop");
  parser.add_flag("--internal", options.internal, "Run the tester's build");
  parser.add_flag("--mute", options.mute, "Play no sound");
}

/// The practice realm runs beside the game as a program of its own, as a server would, so that the game's memory and
/// threads are the game's alone. Where that program is missing or does not open, the realm runs within the game.
class PracticeRealm {
 public:
  /// Starts the realm beside the game, and leaves it to open while the game opens its window.
  explicit PracticeRealm(realm::Options options) : options_(std::move(options)) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vellgard-realm";
    if (!std::filesystem::exists(program)) return;
    try {
      beside_.emplace(program, arguments(options_));
    } catch (const std::exception& failure) {
      engine::log::warning("The practice realm could not start beside the game: {}", failure.what());
    }
  }

  /// Waits for the realm to open, the first time.
  const std::string& url() {
    if (!url_.empty()) return url_;
    if (beside_) {
      try {
        url_ = awaitOpening(*beside_);
        return url_;
      } catch (const std::exception& failure) {
        engine::log::warning("The practice realm could not start beside the game: {}", failure.what());
      }
    }
    beside_.reset();
    within_.emplace(options_);
    url_ = within_->url();
    return url_;
  }

 private:
  static std::vector<std::string> arguments(const realm::Options& options) {
    std::vector<std::string> words{"--port", "0", "--data-dir", options.dataDir.string()};
    if (!options.scenario.empty()) words.insert(words.end(), {"--scenario", options.scenario});
    if (!options.keysFile.empty()) words.insert(words.end(), {"--keys", options.keysFile.string()});
    return words;
  }

  /// The address that the realm names once it is open.
  static std::string awaitOpening(engine::ChildProcess& realm) {
    constexpr std::string_view kMark = "--server ";
    while (const auto line = realm.readLine(std::chrono::seconds(60)))
      if (const std::size_t at = line->find(kMark); at != std::string::npos) return line->substr(at + kMark.size());
    throw std::runtime_error("it ended or fell silent before it was open");
  }

  realm::Options options_;
  std::optional<engine::ChildProcess> beside_;
  std::optional<realm::Realm> within_;
  std::string url_;
};

void play(vellgard::ClientOptions options) {
  // Declared first, so that the realm outlasts the client's last requests.
  std::optional<PracticeRealm> practiceRealm;
  vellgard::Client client(options);
  engine::credentials::useKeyring(true);
  if (options.serverUrl.empty())
    practiceRealm.emplace(realm::Options{.dataDir = engine::device::dataFolder() / "realm",
                                         .contentDir = engine::resources::root(),
                                         .keysFile = options.keysFile,
                                         .scenario = options.scenario});
  // The window and its renderer take longest to open. Meanwhile the realm opens; the index of the pictures and the
  // theme are read and the libraries of the first request and of the keyring opened, before the window's own need
  // the loader; the first frame is made and its pictures are decoded.
  engine::Window::Opening opening({.title = "Vellgard", .size = {options.width, options.height}});
  engine::PictureIndex::builtIn();
  engine::Theme::read();
  engine::WebRequest::openLibrary();
  engine::credentials::openKeyring();
  if (practiceRealm) options.serverUrl = practiceRealm->url();
  client.start(options);
  const glm::ivec2 pixels = opening.pixelSize();
  engine::Screen::setSize(pixels.x, pixels.y);
  vellgard::Global::fitToScreen();
  engine::App::frame(0);
  engine::Rasteriser::prefetch(engine::DrawList::current());
  const std::unique_ptr<engine::Window> window = opening.window();
  // Opening the loudspeaker can take a sound server some time, and a sound begins with the frames after this one.
  engine::App::run(*window, true, [&] {
    if (!options.mute) engine::audio::open();
  });
  engine::audio::close();
}

}  // namespace

int main(int argc, char** argv) {
  engine::heap::configure();
  // VELLGARD_LOG=info prints the whole log, such as the moment of the first frame, which tools/figures reads.
  if (const char* level = std::getenv("VELLGARD_LOG"); level && std::string_view(level) == "info")
    engine::log::setPrintLevel(engine::log::Level::Info);
  vellgard::ClientOptions options;
  CLI::App parser("Vellgard: raise a city, train an army and take your place in the realm.", "vellgard");
  try {
    declareOptions(parser, options);
    parser.parse(argc, argv);
    play(options);
    return 0;
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "vellgard: {}\n", failure.what());
    return 1;
  }
}
