// What the game asked of the phone's plug-in, which records every call in place of a phone.
#include <fmt/format.h>

#include <algorithm>

#include "account/bridge/NativeCaller.h"
#include "app/GameMain.h"
#include "engine/device/GameServices.h"
#include "engine/device/Plugin.h"
#include "engine/device/Store.h"
#include "purchases/stores/GooglePlayPayment.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

// The call as one line, "Class.method(first, second)", used both for searching and for the failure
// messages.
std::string describe(const engine::plugin::Call& call) {
  std::vector<std::string> arguments;
  for (const engine::Value& argument : call.arguments) arguments.push_back(argument.toString());
  return fmt::format("{}.{}({})", call.className, call.method, fmt::join(arguments, ", "));
}

VG_VERB(native,
        "native METHOD [TEXT...] [without TEXT...]: the plug-in was asked for that method, with arguments that hold "
        "each text before `without`, and no such call held one of those after it; the calls seen so far are then "
        "forgotten") {
  if (step.size() < 1) throw UsageFailure("which method of the plug-in?");
  std::vector<std::string> held, shunned;
  for (std::size_t i = 1; i < step.size(); ++i) {
    // Only a bare `without` divides the texts; in quotes it is a text to look for like any other.
    // The inner loop takes all the remaining words, so a second `without` is itself a shunned
    // text.
    if (!step.quoted(i) && step.word(i) == "without") {
      for (++i; i < step.size(); ++i) shunned.push_back(step.word(i));
      if (shunned.empty()) throw UsageFailure("without what?");
      break;
    }
    held.push_back(step.word(i));
  }
  std::string seen, refused;
  bool asked = false;
  for (const auto& call : engine::plugin::recentCalls()) {
    std::string all = describe(call);
    // Calls of other methods are listed too, so that a failure shows what was asked instead.
    seen += "\n  " + all;
    if (call.method != step.word(0)) continue;
    // A text that the game's language wrote, an argument or a line of one, as the phone's reminders come in one
    // each between its quotes, holds what a journey names in English where its English does.
    std::vector<std::string> english;
    // Adds the English forms of a text to `english`, with its single quotes set aside for the
    // reading and put back after: a quoted French text gives its English in the same quotes. A
    // text with nothing between its quotes is dropped.
    const auto read = [&](std::string_view written) {
      const std::size_t lead = written.starts_with('\'') ? 1 : 0, trail = written.ends_with('\'') ? 1 : 0;
      if (written.size() <= lead + trail) return;
      for (const std::string& said : englishForms(written.substr(lead, written.size() - lead - trail)))
        english.push_back(std::string(written.substr(0, lead)) + said +
                          std::string(written.substr(written.size() - trail)));
    };
    // Each argument is read whole and then line by line, since a text may be known as a whole or
    // only as one of its lines.
    for (const engine::Value& argument : call.arguments) {
      const std::string written = argument.toString();
      read(written);
      for (std::size_t from = 0, end = 0; from < written.size(); from = end + 1) {
        end = std::min(written.find('\n', from), written.size());
        read(std::string_view(written).substr(from, end - from));
      }
    }
    // A text counts if it stands in the call as it was made, class and method names included, or
    // in one of the English readings.
    const auto holds = [&](const std::string& text) {
      return all.find(text) != std::string::npos || std::ranges::any_of(english, [&](const std::string& said) {
               return said.find(text) != std::string::npos;
             });
    };
    // Shunned texts are looked for only in calls that hold every wanted one: `native show Gold
    // without Gems` lets another `show` without "Gold" mention "Gems".
    if (!std::ranges::all_of(held, holds)) continue;
    asked = true;
    // One entry for each call, with the first shunned text found in it.
    if (const auto found = std::ranges::find_if(shunned, holds); found != shunned.end())
      refused += fmt::format("\n  \"{}\" in {}", *found, all);
  }
  if (!refused.empty()) throw Failure("the plug-in was asked with a text it should not hold:" + refused);
  if (!asked)
    throw Failure("no such call of the plug-in; it was asked for:" + (seen.empty() ? std::string(" nothing") : seen));
  // Reached only when the check passed; after a failure the calls are still recorded.
  engine::plugin::forgetCalls();
}

VG_VERB(store,
        "store cancel | decline | again: the player cancels the next purchase on the store's sheet, or the store "
        "declines its payment, and the purchase after it goes through again; or the store hands the game the receipt "
        "of the last purchase on this device once more, consumed or not, as a copy of it would") {
  // The outcome is set ahead and nothing happens on the screen yet, so there is nothing to settle,
  // unlike `again`.
  if (step.word(0) == "cancel") {
    engine::store::setNextOutcome(engine::store::Outcome::Cancelled);
  } else if (step.word(0) == "decline") {
    engine::store::setNextOutcome(engine::store::Outcome::Failed);
  } else if (step.word(0) == "again") {
    const auto last = engine::store::lastBought();
    if (!last) throw Failure("nothing was bought on this device");
    // The receipt travels as one string, the signature first and the signed data after the
    // separator, so the order matters.
    vellgard::GameMain::instance().node().send(
        "VerifyPayment", last->signature + vellgard::GooglePlayPayment::kSeparator + last->signedData);
    driver.settle();
  } else {
    throw Failure("the store can only cancel or decline the next purchase, or hand back the last");
  }
}

VG_VERB(
    gamecenter,
    "gamecenter ID \"ALIAS\": the owner of the device signs in to the phone's game service as that player, who stays "
    "signed in on this device; the service tells the game at once") {
  if (step.size() < 2) throw Failure("the game service needs an id and an alias");
  engine::gameServices::signIn(step.word(0), step.word(1));
  // Called after the sign-in, so that the game asks about the new player and not the one before.
  vellgard::NativeCaller::getInstance().AuthehticatLocalUser();
  driver.frame();
  driver.settle();
}

}  // namespace
}  // namespace drive
