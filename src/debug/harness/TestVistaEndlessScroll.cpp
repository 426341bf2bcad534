/*
 * Keeps a vector of words and an endless list in step. The list knows only how many rows there are
 * and asks `UpdateItem` for the content of each, which is read from `dataSource` by position. The
 * input fields merely store a position; the buttons check it against the current size, change the
 * vector and then tell the list about the same position.
 */
#include "debug/harness/TestVistaEndlessScroll.h"

#include <charconv>

namespace vellgard {
namespace {

/// A position typed into a field, or nothing for a text that is no whole number.
std::optional<int> positionIn(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: "abc" and an empty text give an error, while "12a" parses as 12 but
  // stops before the end. A number too large for an int is an error too.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

VG_DESCRIBE(ItemTestEndlessScroll) { VG_FIELDS(dataIndexLab, dataContentLab); }

void ItemTestEndlessScroll::Init(int dataIndex, const std::string& content) {
  dataIndexLab->text = std::to_string(dataIndex);
  dataContentLab->text = content;
}

VG_DESCRIBE(TestVistaEndlessScroll) {
  VG_FIELDS(endLessScroll, inputDelItemDataIndex, inputAddItemDataIndex, addItemBtn, delItemBtn);
}

// "castle" stands at 2 and again at 30, so the two rows differ only in the index they show.
TestVistaEndlessScroll::TestVistaEndlessScroll()
    : dataSource{"apple",  "bread",  "castle", "dragon",  "ember",  "falcon", "garnet",  "harbour",
                 "iron",   "jester", "kettle", "lantern", "meadow", "nectar", "orchard", "pewter",
                 "quill",  "raven",  "saddle", "timber",  "umber",  "velvet", "willow",  "yarrow",
                 "zephyr", "C++",    "Python", "Lua",     "SQLite", "YAML",   "castle",  "anvil"} {}

void TestVistaEndlessScroll::Start() {
  startTask(initLater());
  inputAddItemDataIndex->onChange.set(guard([this] { OnAddItemDataIndex(); }));
  addItemBtn->onClick.set(guard([this] { OnAddItemBtn(); }));
  inputDelItemDataIndex->onChange.set(guard([this] { OnDelItemDataIndex(); }));
  delItemBtn->onClick.set(guard([this] { OnDelItemBtn(); }));
}

engine::Task TestVistaEndlessScroll::initLater() {
  // The list gets its rows one frame after `Start`, when the handlers are already connected.
  co_await engine::nextFrame();
  InitScroll();
}

void TestVistaEndlessScroll::InitScroll() {
  endLessScroll->Init(int(dataSource.size()), guard([this](Views::Common::VistaEndLessScrollView& scroll,
                                                           Views::Common::ItemVistaEndLessScroll& item,
                                                           int index) { UpdateItem(scroll, item, index); }));
}

void TestVistaEndlessScroll::UpdateItem(Views::Common::VistaEndLessScrollView&,
                                        Views::Common::ItemVistaEndLessScroll& item, int dataIndex) {
  auto* row = dynamic_cast<ItemTestEndlessScroll*>(&item);
  if (!row) return;
  // A position outside the vector shows as a text in the row instead of reading past the end.
  const bool known = dataIndex >= 0 && dataIndex < int(dataSource.size());
  row->Init(dataIndex, known ? dataSource[std::size_t(dataIndex)] : "Wrong dataIndex");
}

// A text that is no whole number leaves the position as it was.
void TestVistaEndlessScroll::OnAddItemDataIndex() {
  if (const auto position = positionIn(inputAddItemDataIndex->text)) mAddItemDataIndex = *position;
}

void TestVistaEndlessScroll::OnDelItemDataIndex() {
  if (const auto position = positionIn(inputDelItemDataIndex->text)) mDelItemDataIndex = *position;
}

// Outside the list, an insertion is refused rather than made where the list cannot hold it.
void TestVistaEndlessScroll::OnAddItemBtn() {
  // The size itself is allowed and appends: with the 32 starting words, 32 goes in after the last
  // and 33 is refused.
  if (mAddItemDataIndex < 0 || mAddItemDataIndex > int(dataSource.size())) return;
  // The vector changes before the list hears of it, because rows that the list fills from then on
  // read their words here.
  dataSource.insert(dataSource.begin() + mAddItemDataIndex, kInserted);
  endLessScroll->AddItem(mAddItemDataIndex);
}

void TestVistaEndlessScroll::OnDelItemBtn() {
  // Unlike an insertion, a deletion needs an existing row, so the size is refused; on an empty
  // list that covers 0 as well.
  if (mDelItemDataIndex < 0 || mDelItemDataIndex >= int(dataSource.size())) return;
  dataSource.erase(dataSource.begin() + mDelItemDataIndex);
  endLessScroll->RemoveItem(mDelItemDataIndex);
}

}  // namespace vellgard
