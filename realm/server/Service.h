#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "realm/Feature.h"
#include "realm/Realm.h"
#include "realm/server/Envelope.h"
#include "realm/server/Store.h"

namespace realm {

/// The realm without its network: routes requests to the features, one at a time, each as one transaction.
class Service {
 public:
  explicit Service(const Options& options);

  /// Tells it where it is reached and how to push. Before any other thread calls it.
  void open(const Ports& ports, std::function<void(const Push&)> sendPush);

  const Envelope& envelope() const { return envelope_; }
  using Edit = std::function<std::string(const std::string&)>;

  /// The answer to an opened request, as it goes on the wire. Failures become error answers.
  std::string answer(const std::string& endpoint, const Form& form, const Edit& edit = {});
  /// The error answer to a request that was turned down before it could be opened.
  std::string answer(const std::string& endpoint, const Refusal& refusal) const;
  /// The plain text of the answer to an opened request, a refusal's included, as it stands before sealing.
  std::string plainAnswer(const std::string& endpoint, const Form& form);
  /// Like `answer`, with a given text.
  std::string seal(const std::string& endpoint, const Form& form, const std::string& text) const;

  /// Runs `work` on the present world and commits what it changed, unless it throws.
  void transact(const std::function<void(World&)>& work);
  /// Lets the events happen that have fallen due.
  void tick();
  std::optional<std::string> bundle(const std::string& name);
  void report(const std::string& problem) const;
  /// The heap that the database and its cached documents hold.
  std::size_t documentBytes();
  /// The heap that the content read so far holds.
  std::size_t contentBytes();

 private:
  void route(const Feature& feature);
  Time now();
  void catchUp();
  void commit(World& world, const std::optional<Store::Receipt>& receipt = {});
  World snapshot() { return {store_, content_, ports_, scenario_, time_}; }
  Json dispatch(const std::string& endpoint, Call& call) const;
  /// The answer's plain text.
  std::string act(const std::string& endpoint, const Form& form);
  Json refuse(const Refusal& refusal, const Form& form);
  /// The answer's plain text, a refusal's or a failure's included; `granted` tells which.
  std::string handle(const std::string& endpoint, const Form& form, const Edit& edit, bool& granted);

  const Options options_;
  const Scenario scenario_;
  Content content_;
  const Envelope envelope_;
  Store store_;
  Ports ports_;
  std::function<void(const Push&)> sendPush_;

  std::map<std::string, std::vector<Feature::Choice>> endpoints_;
  std::map<std::string, Feature::Download> downloads_;
  std::map<std::string, Json> closed_;

  std::mutex mutex_;
  Time time_ = 0;
};

}  // namespace realm
