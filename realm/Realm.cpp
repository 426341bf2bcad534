#include "realm/Realm.h"

#include "realm/Console.h"
#include "realm/server/HttpServer.h"
#include "realm/server/Service.h"
#include "realm/server/SocketServer.h"

namespace realm {

struct Realm::Services {
  explicit Services(const Options& options)
      : service(options), sockets(service), console(service, sockets), http(service, console, options.port) {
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

Realm::Realm(Options options) : services_(std::make_unique<Services>(options)) {}

Realm::~Realm() = default;

int Realm::port() const { return services_->http.port(); }

std::string Realm::url() const { return "http://127.0.0.1:" + std::to_string(port()) + "/w"; }

Console& Realm::console() { return services_->console; }

}  // namespace realm
