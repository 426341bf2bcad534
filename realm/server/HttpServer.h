#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace realm {

class Console;
class Service;
class Turnstile;

/// Serves the endpoints under /w<world>/ajax/, the bundles under /cdn/ and two pages under /legal/.
class HttpServer {
 public:
  /// Binds the port, or throws.
  HttpServer(Service& service, Console& console, int port);
  ~HttpServer();

  void start();
  int port() const { return port_; }

 private:
  void post(const std::string& endpoint, const std::string& body, httplib::Response& response, int world,
            const std::string& peer);
  void getBundle(const std::string& name, httplib::Response& response);
  void translate(const std::string& text, const std::string& target, httplib::Response& response);

  Service& service_;
  Console& console_;
  std::unique_ptr<Turnstile> turnstile_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace realm
