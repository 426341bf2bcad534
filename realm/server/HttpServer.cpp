#include "realm/server/HttpServer.h"

#include <httplib.h>

#include <deque>
#include <map>
#include <thread>
#include <vector>

#include "realm/Console.h"
#include "realm/features/Legal.h"
#include "realm/features/Translation.h"
#include "realm/server/Service.h"
#include "realm/server/Turnstile.h"

namespace realm {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr std::size_t kLargestRequest = 1 << 20;
constexpr int kNotFound = 404;
/// How the requests to the stand-in translator are named to the console.
constexpr const char* kTranslator = "translate_a/single";
/// Workers that answer requests at once: eight, as many as httplib starts on a machine of up to nine cores. Left to
/// itself it starts one more for each core beyond, and each keeps a heap of its own once it has answered, though a
/// realm's few players ask no more of a larger machine.
constexpr std::size_t kWorkers = 8;

/// The ticket of the connection that this worker is answering.
thread_local std::uint64_t ticket = Turnstile::kNoTicket;

class TicketedPool;
/// The pool of the worker on this thread.
thread_local TicketedPool* pool = nullptr;

/// Gives each connection a ticket as it is accepted, in the order in which the client opened them, and passes it when
/// its worker is done with it, whether or not it asked for its turn. A worker whose request the console holds is not
/// counted among the pool's: another starts in its place, so that however many are held, as many workers as ever
/// answer the rest; once it is let go, the first worker to find no request waiting leaves.
class TicketedPool : public httplib::TaskQueue {
 public:
  TicketedPool(std::size_t workers, Turnstile& turnstile) : workers_(workers), turnstile_(turnstile) {
    const std::lock_guard lock(mutex_);
    while (threads_.size() < workers_) start();
  }
  TicketedPool(const TicketedPool&) = delete;
  TicketedPool& operator=(const TicketedPool&) = delete;
  ~TicketedPool() override { shutdown(); }

  void enqueue(std::function<void()> work) override {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back([&turnstile = turnstile_, work = std::move(work), own = turnstile_.take()] {
        ticket = own;
        work();
        turnstile.pass(std::exchange(ticket, Turnstile::kNoTicket));
      });
    }
    ready_.notify_one();
  }

  void shutdown() override {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    ready_.notify_all();
    for (;;) {
      std::vector<std::thread> ending;
      {
        const std::lock_guard lock(mutex_);
        for (auto& [id, thread] : threads_) ending.push_back(std::move(thread));
        threads_.clear();
        ending.insert(ending.end(), std::make_move_iterator(left_.begin()), std::make_move_iterator(left_.end()));
        left_.clear();
      }
      if (ending.empty()) return;
      for (std::thread& thread : ending) thread.join();
    }
  }

  /// The worker on this thread waits for the console from now on, until `letGo`.
  void holding() {
    {
      const std::lock_guard lock(mutex_);
      ++held_;
      if (!stopping_ && threads_.size() < workers_ + held_) start();
    }
  }
  void letGo() {
    const std::lock_guard lock(mutex_);
    --held_;
  }

 private:
  /// Holds the lock.
  void start() {
    for (std::thread& thread : std::exchange(left_, {})) thread.join();
    std::thread thread([this] { work(); });
    const auto id = thread.get_id();
    threads_.emplace(id, std::move(thread));
  }

  void work() {
    pool = this;
    std::unique_lock lock(mutex_);
    for (;;) {
      ready_.wait(lock, [&] { return !jobs_.empty() || stopping_ || threads_.size() > workers_ + held_; });
      // A waiting request goes first: a worker woken for it that left instead would leave it to wait for the next
      // wake, which may be that of the one let go, once it has sent its answer.
      if (jobs_.empty()) {
        if (stopping_) return;
        // One too many since a worker was let go: this one leaves, and whoever starts the next joins it.
        if (const auto own = threads_.find(std::this_thread::get_id()); own != threads_.end()) {
          left_.push_back(std::move(own->second));
          threads_.erase(own);
        }
        return;
      }
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  const std::size_t workers_;
  Turnstile& turnstile_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  std::map<std::thread::id, std::thread> threads_;
  /// Workers that have left, to be joined.
  std::vector<std::thread> left_;
  std::size_t held_ = 0;
  bool stopping_ = false;
};

/// Waits for the console to let this request go, on a worker that the pool has replaced meanwhile.
void hold(Console& console) {
  if (pool) pool->holding();
  console.hold();
  if (pool) pool->letGo();
}

/// Tells the console that the request it admitted has been dealt with, once the last copy goes: an answer that is held
/// while its bytes are sent keeps one until then.
class Answering {
 public:
  explicit Answering(Console& console) : console_(console) {}
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;
  ~Answering() { console_.answered(); }

 private:
  Console& console_;
};

/// Promises a body and closes the connection instead, which the client sees as a failed transfer.
void breakOff(httplib::Response& response) {
  response.set_content_provider(1, kContentType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

/// Sends what `produce` gives, unless the console has other plans for this request. The turn ends once the request has
/// been applied, or as it is held before that, so that what comes after it is not kept waiting.
void respond(Console& console, Turnstile& turnstile, const Interference& plan, httplib::Response& response,
             const std::shared_ptr<Answering>& answering, const std::function<std::string()>& produce) {
  if (plan.kind == Interference::Hang || plan.kind == Interference::Delay) {
    turnstile.pass(ticket);
    hold(console);
    if (plan.kind == Interference::Hang) return breakOff(response);
  }
  const std::string body = produce();
  turnstile.pass(ticket);
  if (plan.kind == Interference::Late) hold(console);
  if (plan.kind == Interference::Drop) return breakOff(response);
  if (plan.kind == Interference::Stall) {
    const std::size_t sent = static_cast<std::size_t>(std::clamp(plan.share, 0.0, 1.0) * double(body.size()));
    response.set_content_provider(
        body.size(), kContentType,
        [&console, answering, part = body.substr(0, sent)](std::size_t, std::size_t, httplib::DataSink& sink) {
          if (!part.empty()) sink.write(part.data(), part.size());
          hold(console);
          return false;
        });
    return;
  }
  response.set_content(body, kContentType);
}

}  // namespace

HttpServer::HttpServer(Service& service, Console& console, int port)
    : service_(service),
      console_(console),
      turnstile_(std::make_unique<Turnstile>()),
      server_(std::make_unique<httplib::Server>()) {
  // The client opens a connection per request, and each one left open would occupy a worker.
  server_->set_keep_alive_max_count(1);
  // A device's requests are applied in the order in which it sent them, as the workers would take them in any order:
  // a second one that depends on the first finds it done, and a journey plays the same each time.
  server_->new_task_queue = [this] { return new TicketedPool(kWorkers, *turnstile_); };
  server_->set_tcp_nodelay(true);
  server_->set_payload_max_length(kLargestRequest);
  // With a content reader, httplib neither parses the form nor applies its small limit on forms.
  server_->Post(R"(/w(\d*)/ajax/(\S+) ?)", [this](const httplib::Request& request, httplib::Response& response,
                                                  const httplib::ContentReader& read) {
    // Its head has come: however long the body takes to come and be opened, no later request goes first.
    turnstile_->arrived(ticket);
    std::string body;
    const auto append = [&](const char* bytes, std::size_t size) {
      return body.append(bytes, size).size() <= kLargestRequest;
    };
    const std::string world = request.matches[1];
    // A number too long for a world is no world at all, and is refused as one that does not exist.
    const int number = world.empty() ? 1 : world.size() > 6 ? 0 : std::stoi(world);
    if (!request.is_multipart_form_data() && read(append))
      post(request.matches[2], body, response, number, request.remote_addr);
  });
  server_->Get("/cdn/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
    getBundle(request.matches[1], response);
  });

  server_->Get("/translate_a/single", [this](const httplib::Request& request, httplib::Response& response) {
    translate(request.get_param_value("q"), request.get_param_value("tl"), response);
  });

  server_->Get("/legal/(.+)", [](const httplib::Request& request, httplib::Response& response) {
    if (const auto page = legalPage(request.matches[1], request.get_param_value("lang")))
      response.set_content(*page, "text/html; charset=utf-8");
    else
      response.status = kNotFound;
  });

  const auto listener = std::make_shared<socket_t>();
  server_->set_socket_options([listener](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    *listener = socket;
  });
  port_ = port == 0 ? server_->bind_to_any_port(kLoopback) : server_->bind_to_port(kLoopback, port) ? port : -1;
  if (port_ < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  // httplib queues five connections, and a first start asks for some thirty tables at once.
  ::listen(*listener, SOMAXCONN);
}

void HttpServer::start() {
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  console_.close();
  turnstile_->open();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void HttpServer::post(const std::string& endpoint, const std::string& body, httplib::Response& response, int world,
                      const std::string& peer) {
  // Install tracking is meant for a host outside the game, and so is neither signed nor read.
  if (endpoint == "trackingInstall.php") return response.set_content("{}", kContentType);

  Form form;
  try {
    form = service_.envelope().open(endpoint, body);
    form.world = world;
    form.peer = peer;
  } catch (const Refusal& refusal) {
    service_.report(endpoint + ": " + refusal.what());
    return response.set_content(service_.answer(endpoint, refusal), kContentType);
  }
  turnstile_->await(ticket);
  const Interference plan = console_.admit({endpoint, form.fields(), body});
  const auto answering = std::make_shared<Answering>(console_);
  if (plan.kind == Interference::Twice) service_.answer(endpoint, form);
  respond(console_, *turnstile_, plan, response, answering, [&] {
    if (plan.kind == Interference::Garble) return service_.seal(endpoint, form, R"({"ok":true,"seed":{"cities":[[)");
    return plan.kind == Interference::Answer ? service_.seal(endpoint, form, plan.text)
                                             : service_.answer(endpoint, form, plan.edit);
  });
}

/// The stand-in translator can be told to fail, as the one that the game asks out there can.
void HttpServer::translate(const std::string& text, const std::string& target, httplib::Response& response) {
  const Interference plan = console_.admit({kTranslator, {{"tl", target}}});
  respond(console_, *turnstile_, plan, response, std::make_shared<Answering>(console_), [&] {
    if (plan.kind == Interference::Answer) return plan.text;
    const std::string answer = translationAnswer(text, target);
    if (plan.kind == Interference::Garble) return answer.substr(0, answer.size() / 2);
    return plan.edit ? plan.edit(answer) : answer;
  });
}

void HttpServer::getBundle(const std::string& name, httplib::Response& response) {
  const auto bytes = service_.bundle(name);
  if (!bytes) {
    response.status = kNotFound;
    return;
  }
  const Interference plan = console_.admit({name});
  respond(console_, *turnstile_, plan, response, std::make_shared<Answering>(console_),
          [&] { return plan.kind == Interference::Garble ? bytes->substr(0, bytes->size() / 2) : *bytes; });
}

}  // namespace realm
