// vellgard-bake: turns the sources under content/ into the files that the game loads. See docs/content.md.
#include "Bundles.h"
#include "Sounds.h"
#include "Strings.h"

#include <fmt/format.h>

namespace bake {
namespace {

struct Options {
  fs::path content;
  fs::path icons;
  fs::path out;
  fs::path cache = Cache::usualFolder();
};

Options parseOptions(const std::vector<std::string>& words) {
  Options options;
  const std::map<std::string, fs::path*> paths{{"--content", &options.content},
                                               {"--icons", &options.icons},
                                               {"--out", &options.out},
                                               {"--cache", &options.cache}};
  size_t next = 0;
  for (; next + 1 < words.size() && paths.contains(words[next]); next += 2)
    *paths.at(words[next]) = fs::absolute(words[next + 1]);
  if (next != words.size() || options.content.empty() || options.icons.empty() || options.out.empty())
    throw std::runtime_error("usage: vellgard-bake --content DIR --icons FILE --out DIR [--cache DIR]");
  return options;
}

void append(Products& products, Products more) { std::move(more.begin(), more.end(), std::back_inserter(products)); }

void run(const Options& options) {
  const Cache cache(options.cache);
  Sources sources(options.content, cache);
  const Bundles bundles(sources);
  const Pictures pictures(sources, options.icons, cache);

  Products products = bakeStrings(sources);
  append(products, bakeSounds(sources, cache));
  for (Source& file : sources.take("", "")) products.push_back(Product::fromBytes(file.path, std::move(file.bytes)));

  Products archives = bundles.products(products, pictures);
  std::erase_if(products, [&](const Product& product) { return bundles.keepsOutOfClient(product.path); });
  append(products, pictures.products([&](const std::string& path) { return !bundles.keepsOutOfClient(path); }));
  append(products, std::move(archives));

  if (install(products, options.out) > 0) cache.prune();
}

}  // namespace
}  // namespace bake

/// The libraries that paint SVG keep their caches until the process ends, which the leak checker would report.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  // Pictures are painted side by side already; a thread pool inside the SVG library would only fight over the cores.
  setenv("RAYON_NUM_THREADS", "1", true);
  try {
    bake::run(bake::parseOptions({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    bake::reportProblem(error.what());
  }
  return bake::problemCount() == 0 ? 0 : 1;
}
