/*
 * Puts a link to each legal page into the player's seed and renders the page when it is asked for
 * by name; both halves read one table, so a link always carries a name that the lookup knows.
 */
#include "realm/features/Legal.h"

#include "realm/Feature.h"
#include "realm/Speech.h"

namespace realm {
namespace {

// `seedKey` files the link under the seed's "staticUrl", while `name` is the link's last path
// segment: the two may differ, as "servicTerms" and "terms" do.
struct Page {
  const char* seedKey;
  const char* name;
  // Title and text go into the HTML unescaped, so a literal "<" or "&" needs its entity.
  const char* title;
  const char* text;
};

constexpr Page kPages[] = {
    {"privacyPolicy", "privacy", "Privacy Policy",
     "This is a practice realm that runs on your own machine. It keeps your progress and an id of your device in its "
     "data folder, and sends nothing anywhere else. Delete that folder, and it has forgotten you."},
    {"servicTerms", "terms", "Service Terms",
     "This is a practice realm that runs on your own machine. Nothing in it costs money, and nothing in it has any "
     "value outside the game."},
};

const Feature legal("legal", [](Feature& feature) {
  feature.seed = [](Player& player, Json& seed) {
    // The port and language are read for each seed, so a player in "fr" gets links ending in
    // "?lang=fr".
    for (const Page& page : kPages)
      seed["staticUrl"][page.seedKey] = fmt::format("http://127.0.0.1:{}/legal/{}?lang={}", player.world().ports().http,
                                                    page.name, player.language());
  };
});

}  // namespace

std::optional<std::string> legalPage(const std::string& name, const std::string& language) {
  // `name` is a std::string, so this compares characters, not pointers, and case counts: "Terms"
  // finds nothing.
  const auto page = std::ranges::find(kPages, name, &Page::name);
  if (page == std::end(kPages)) return {};
  // Only the realm's own words reach the page, whatever language is asked for.
  return fmt::format(R"(<!doctype html><meta charset="utf-8"><title>{0}</title>)"
                     R"(<body style="max-width:36em;margin:4em auto;font:1.2em serif"><h1>{0}</h1><p>{1}</p>)",
                     spoken(language, page->title), spoken(language, page->text));
}

}  // namespace realm
