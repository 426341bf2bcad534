#include "realm/Realm.h"

#include <fstream>
#include <utility>

#include "realm/Console.h"
#include "realm/server/HttpServer.h"
#include "realm/server/Service.h"
#include "realm/server/SocketServer.h"

namespace realm {

namespace {

/// Where a realm that keeps its data notes the ports of its sockets. The clients learn them when they sign in, and
/// come back to them when the realm has been started again on the same data; a realm that took new ones would leave
/// them knocking at doors that another program may hold by then.
std::filesystem::path portsFile(const Options& options) {
  return options.dataDir.empty() ? std::filesystem::path() : options.dataDir / "sockets.ports";
}

std::pair<int, int> keptPorts(const Options& options) {
  std::pair<int, int> ports{0, 0};
  if (const auto file = portsFile(options); !file.empty()) {
    std::ifstream in(file);
    if (!(in >> ports.first >> ports.second)) ports = {0, 0};
  }
  return ports;
}

void keepPorts(const Options& options, int push, int chat) {
  if (const auto file = portsFile(options); !file.empty()) std::ofstream(file) << push << ' ' << chat << '\n';
}

}  // namespace

struct Realm::Services {
  Services(const Options& options, std::pair<int, int> kept)
      : service(options),
        sockets(service, kept.first, kept.second),
        console(service, sockets),
        http(service, console, options.port) {
    keepPorts(options, sockets.pushPort(), sockets.chatPort());
    service.open({http.port(), sockets.pushPort(), sockets.chatPort()}, [this](const Push& push) {
      sockets.send(push, push.isSystemNotice ? packets::Channel::Chat : packets::Channel::Push);
    });
    sockets.start(options.tickingByTheMachine);
    http.start();
  }

  Service service;
  SocketServer sockets;
  Console console;
  HttpServer http;
};

Realm::Realm(Options options) : services_(std::make_unique<Services>(options, keptPorts(options))) {}

Realm::~Realm() = default;

int Realm::port() const { return services_->http.port(); }

std::string Realm::url() const { return "http://127.0.0.1:" + std::to_string(port()) + "/w"; }

Console& Realm::console() { return services_->console; }

}  // namespace realm
