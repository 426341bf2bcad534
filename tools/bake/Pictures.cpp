/*
 * Collects drawn and recipe-made SVG pictures, assigns them to sheets and writes those sheets with
 * an index. The constructor settles everything but the pixels: `add` reads sizes and attributes,
 * `addAlias` adds further names, and `layOut` packs each group. `products` then picks the wanted
 * paths, and painted pixels reach it through the cache, both for the average colours and for the
 * sheets. `paths` and the sheets point into the map `pictures`, whose nodes do not move when
 * others are added.
 */
#include "Pictures.h"

#include "Icons.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <sstream>

namespace bake {

namespace {

/// Part of every key: change it when the same SVG is to give other pixels.
constexpr const char* kRevision = "pictures-1";
constexpr float kUsualScale = 2;
constexpr int kSheetSide = 2048;
// A picture with a longer side than this gets a sheet to itself.
constexpr int kLargestShared = 1024;
constexpr int kLargestSide = 4096;
constexpr int kMargin = 4;  // one texel of the coarsest mipmap, to whose grid the pictures also keep

std::string takeDefinitions(Sources& sources) {
  const auto files = sources.take("art/definitions.svg", "");
  return files.empty() ? "" : files.front().bytes;
}

/// "left top right bottom" from four numbers, or from one that stands for all.
std::string fourSides(const std::string& border) {
  std::istringstream in(border);
  std::vector<float> sides{std::istream_iterator<float>(in), {}};
  // The braces make a copy: `assign` must not be given a reference to an element of the same
  // vector.
  if (sides.size() == 1) sides.assign(4, float{sides.front()});
  if (sides.size() != 4) throw std::runtime_error("data-border takes one number or four");
  return fmt::format("{}", fmt::join(sides, " "));
}

}  // namespace

// The initialiser asks for the definitions before the body asks for every `.svg`. Recipes are read
// after the drawn files and join the same list.
Pictures::Pictures(Sources& sources, const fs::path& glyphFile, const Cache& cache)
    : cache(cache), painter(glyphFile, takeDefinitions(sources)) {
  IconBook icons;
  icons.pictures = sources.take("", ".svg");
  for (const Source& recipes : sources.take("", ".icons.yaml")) icons.read(recipes);
  for (const Source& file : icons.pictures) {
    // A picture that fails is reported and left out, while the others go on.
    try {
      add(file);
    } catch (const std::exception& error) {
      reportProblem(file.origin + ": " + error.what());
    }
  }
  // Aliases wait until all pictures are in, so the order of the files does not matter to their
  // targets. Laying out comes last because it needs the complete groups.
  for (const auto& alias : icons.aliases) addAlias(lowerCase(alias.path), lowerCase(alias.target), alias.origin);
  layOut();
}

// Throws on a bad picture before anything is stored, so a failure leaves no half-filled entry.
void Pictures::add(const Source& file) {
  const std::string path = lowerCase(withoutExtension(file.path));
  if (pictures.contains(path))
    throw std::runtime_error(fmt::format("'{}' is already drawn by {}", path, pictures.at(path).origin));
  SvgTag root(file.bytes, "svg");
  Picture picture;
  picture.designWidth = root.takeNumber("width", 0);
  picture.designHeight = root.takeNumber("height", 0);
  const float scale = root.takeNumber("data-scale", kUsualScale);
  // A width of 96 at the usual scale gives 192 texels. The test is written as a negation so that
  // NaN fails too, and a missing width arrives as 0 and is refused.
  const auto texels = [&](float designLength) {
    const float length = std::round(designLength * scale);
    if (!(length >= 1 && length <= kLargestSide))
      throw std::runtime_error(fmt::format("<svg> needs a width and a height, of at most {} texels", kLargestSide));
    return static_cast<int>(length);
  };
  picture.width = texels(picture.designWidth);
  picture.height = texels(picture.designHeight);
  picture.origin = file.origin;
  picture.svg = painter.withDefinitions(file.bytes);
  // The key is made from the text with the definitions applied, so a change to that text gives a
  // new key and a new painting.
  picture.key = digest(kRevision + picture.svg);
  picture.border = fourSides(root.takeText("data-border", "0"));
  picture.caption = root.takeText("data-caption");
  // The caption is the last field of an index line, with this word after the key when it belongs
  // in the middle. A tab or line break inside it would break up that line, hence the check below.
  if (root.takeText("data-caption-at") == "middle") picture.caption += " middle";
  if (picture.caption.find_first_of("\t\r\n") != std::string::npos)
    throw std::runtime_error("data-caption is the key of a string, on one line");
  picture.repeats = root.takeText("data-repeat") == "true";
  picture.group = lowerCase(root.takeText("data-sheet"));
  picture.sheetSide = root.takeText("data-wide") == "true" ? kLargestSide : kSheetSide;
  // `pack` gives a group of one a sheet of exactly the picture's size, without margin. A repeating
  // picture needs this so that its opposite edges meet, and so it overrides `data-sheet`.
  if (picture.repeats || std::max(picture.width, picture.height) > kLargestShared)
    picture.group = path + "-alone";
  else if (picture.group.empty())
    picture.group = folderOf(path);
  paths[path] = &(pictures[path] = std::move(picture));
}

// A target is tried as a full path first, then as the end of one: `coin` finds `atlas/icons/coin`,
// and of several matches the first in alphabetical order wins. Earlier aliases are in `paths` too,
// so they can serve as targets.
void Pictures::addAlias(const std::string& path, const std::string& target, const std::string& origin) {
  auto found = paths.find(target);
  if (found == paths.end())
    found = std::find_if(paths.begin(), paths.end(), [&](const auto& p) { return p.first.ends_with('/' + target); });
  if (found == paths.end())
    reportProblem(fmt::format("{}: there is no picture '{}'", origin, target));
  else if (!paths.emplace(path, found->second).second)
    reportProblem(fmt::format("{}: '{}' is already a picture ({})", origin, path, paths.at(path)->origin));
}

void Pictures::layOut() {
  std::map<std::string, std::vector<Picture*>> groups;
  for (auto& [path, picture] : pictures) groups[picture.group].push_back(&picture);
  for (auto& [group, members] : groups) pack(group, std::move(members));
}

/// Fills shelves from the top, tallest pictures first. A picture on its own is its whole sheet.
void Pictures::pack(const std::string& group, std::vector<Picture*> members) {
  // With the tallest first, the first picture on a shelf sets its height and later ones fit below
  // that line. The stable sort keeps pictures of equal height in path order, so the same input
  // gives the same layout.
  std::stable_sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->height > b->height; });
  const int margin = members.size() > 1 ? kMargin : 0;
  // Adds a margin on both sides and rounds up to a multiple of the margin: 190 + 8 = 198 becomes
  // 200. As each room is such a multiple, each picture also starts on one.
  const auto roomFor = [&](int side) { return margin ? (side + 3 * margin - 1) / margin * margin : side; };
  int sheetCount = 0;
  int x = 0;
  int y = 0;
  for (Picture* picture : members) {
    const int width = roomFor(picture->width);
    const int height = roomFor(picture->height);
    // The row is full. The sheet's height so far is the bottom of the current shelf, and there the
    // next one starts.
    if (x > 0 && x + width > picture->sheetSide) {
      x = 0;
      y = sheets.back().height;
    }
    // The first picture opens a sheet whatever its size, which lets a lone picture exceed the
    // usual side.
    if (sheetCount == 0 || y + height > picture->sheetSide) {
      sheets.push_back(
          {.path = fmt::format("sheets/{}-{}.png", group, ++sheetCount), .pictures = {}, .margin = margin});
      x = y = 0;
    }
    Sheet& sheet = sheets.back();
    sheet.pictures.push_back(picture);
    // Kept as an index, not a pointer, because `sheets` still grows and may move its elements.
    picture->sheet = sheets.size() - 1;
    picture->x = x + margin;
    picture->y = y + margin;
    x += width;
    sheet.width = std::max(sheet.width, x);
    sheet.height = std::max(sheet.height, y + height);
  }
}

// The cache holds only compressed texels without their size, so they must be unpacked with the
// same width and height they were painted with.
Image Pictures::pixelsOf(const Picture& picture) const {
  const auto paint = [&] {
    try {
      return painter.paint(picture.svg, picture.width, picture.height).compressed();
    } catch (const std::exception& error) {
      throw std::runtime_error(picture.origin + ": " + error.what());
    }
  };
  return Image::fromCompressed(cache.bytes(picture.key, paint), picture.width, picture.height);
}

std::string Pictures::middleOf(const Picture& picture) const {
  return cache.bytes(picture.key + "-middle", [&] {
    std::istringstream sides(picture.border);
    float left = 0, top = 0, right = 0, bottom = 0;
    sides >> left >> top >> right >> bottom;
    const float scale = picture.designWidth > 0 ? float(picture.width) / picture.designWidth : kUsualScale;
    // The border is in design units. With 12 on both sides, scale 2 and 192 texels, this gives 24
    // to 168. The clamps leave at least one texel even if the borders meet, so `count` below is
    // never zero.
    const auto inside = [&](float from, float to, int side) {
      const int first = std::clamp(int(std::lround(from * scale)), 0, side - 1);
      const int last = std::clamp(side - int(std::lround(to * scale)), first + 1, side);
      return std::pair{first, last};
    };
    const auto [x0, x1] = inside(left, right, picture.width);
    const auto [y0, y1] = inside(top, bottom, picture.height);
    const Image pixels = pixelsOf(picture);
    double red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint32_t pixel = pixels.row(y)[x];
        // Weighting by opacity keeps the hidden colour of clear texels out of the average. Half
        // opaque red and half clear gives "ff000080": full red, at half the opacity.
        const double opacity = double(pixel >> 24) / 255;
        red += double(pixel & 0xff) * opacity;
        green += double((pixel >> 8) & 0xff) * opacity;
        blue += double((pixel >> 16) & 0xff) * opacity;
        alpha += opacity;
      }
    const double count = double(x1 - x0) * double(y1 - y0);
    const auto channel = [&](double sum) { return alpha > 0 ? int(std::lround(sum / alpha)) : 0; };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", channel(red), channel(green), channel(blue),
                       int(std::lround(alpha / count * 255)));
  });
}

Product Pictures::productOf(const Sheet& sheet) const {
  // The digest covers the key and place of every picture, so the sheet counts as changed when one
  // is redrawn or moved.
  std::string layout = "sheet";
  for (const Picture* picture : sheet.pictures)
    layout += fmt::format("{} {} {};", picture->key, picture->x, picture->y);
  // The callback holds `this` and a reference into `sheets`, so it may run only while this object
  // lives and its sheets stay as they are.
  return cache.product(sheet.path, digest(layout), [this, &sheet] {
    Image image(sheet.width, sheet.height);
    // Counts the pictures that were really pasted, since `pixelsOf` can throw; a sheet with a gap
    // must not become a file. The pastes can run side by side because `pack` gave each picture its
    // own room, margin included.
    std::atomic<size_t> pasted;
    parallelFor(sheet.pictures.size(), [&](size_t i) {
      const Picture& picture = *sheet.pictures[i];
      image.paste(pixelsOf(picture), picture.x, picture.y, sheet.margin);
      ++pasted;
    });
    if (pasted != sheet.pictures.size()) throw std::runtime_error(sheet.path + " is not made");
    return image.toPng();
  });
}

// A sheet is made whole if even one of its pictures is wanted, but the index lists only the wanted
// paths. An alias gets a line of its own with the same place as its target.
Products Pictures::products(const std::function<bool(const std::string&)>& wanted) const {
  std::vector<std::pair<const std::string*, const Picture*>> listed;
  for (const auto& [path, p] : paths)
    if (wanted(path)) listed.emplace_back(&path, p);
  std::vector<std::string> middles(listed.size());
  // Each task writes only its own element, so no lock is needed.
  parallelFor(listed.size(), [&](size_t i) { middles[i] = middleOf(*listed[i].second); });
  std::map<size_t, std::string> linesBySheet;
  for (size_t i = 0; i < listed.size(); ++i) {
    const auto& [path, p] = listed[i];
    linesBySheet[p->sheet] +=
        fmt::format("picture\t{}\t{} {} {} {} {} {} {} {}{}{}\n", *path, p->x, p->y, p->width, p->height,
                    p->designWidth, p->designHeight, p->border, middles[i], p->caption.empty() ? "" : "\t", p->caption);
  }
  Products products;
  std::string index;
  // Each sheet's line comes before the lines of its pictures. The first picture can answer for the
  // sheet's repeat flag, because `add` groups a repeating picture by its own path.
  for (const auto& [number, lines] : linesBySheet) {
    const Sheet& sheet = sheets[number];
    index += fmt::format("sheet\t{}\t{} {} {:d}\n{}", sheet.path, sheet.width, sheet.height,
                         sheet.pictures.front()->repeats, lines);
    products.push_back(productOf(sheet));
  }
  products.push_back(Product::fromBytes("pictures.index", index));
  return products;
}

}  // namespace bake
