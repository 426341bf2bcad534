// vellgard-realm: the practice realm on its own, for several clients to share.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "realm/Realm.h"

namespace {

constexpr int kDefaultPort = 8410;

// An empty XDG_DATA_HOME counts as unset. Without HOME either, the path starts at the working
// directory.
std::filesystem::path defaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "vellgard-realm";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/vellgard-realm";
}

}  // namespace

int main(int argc, char** argv) {
  realm::Options options;
  options.port = kDefaultPort;
  options.dataDir = defaultDataDir();
  // Resolved through the running executable's own link, so the content is found beside the binary
  // whatever directory it is started from.
  options.contentDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";

  CLI::App app("The Vellgard practice realm. It listens on the loopback address only.");
  app.add_option("--port", options.port, "HTTP port; 0 takes any free one")->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.dataDir, "Where the realm is saved");
  app.add_option("--scenario", options.scenario,
                 "What new accounts start with: fresh, beginner, established or empire");
  app.add_option("--keys", options.keysFile, "The keys shared with the clients")->check(CLI::ExistingFile);
  // The defaults must be set before this, as parsing overwrites only the options that were given.
  // The macro returns from main itself on --help or a bad argument.
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that only sigwait receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  try {
    const realm::Realm server(options);
    fmt::print("The realm is open. Join it with: vellgard --server {}\n", server.url());
    // Output to a pipe is buffered, so without the flush a launching program would not see the
    // address while sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    // The main thread sleeps here until SIGINT or SIGTERM; returning then destroys the server on
    // the way out.
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "vellgard-realm: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
