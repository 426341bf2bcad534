// Small things that the item models and screens share.
#pragma once

#include <string>

#include "app/Datas.h"
#include "core/Constant.h"
#include "core/HashObject.h"
#include "gamedata/tables/CustomChestControl.h"
#include "gamedata/tables/MystryChestControl.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::items {

namespace Category = Constant::ItemCategory;

inline constexpr char kPopUp[] = "trans_pop";

inline std::string keyOf(int itemId) { return "i" + std::to_string(itemId); }
/// From "i7" or "7".
int idOf(std::string_view key);
inline std::string nameOf(int itemId) { return Datas::getItemName(itemId); }
inline std::string descriptionOf(int itemId) { return Datas::getItemDesc(itemId); }

inline auto& mysteryChests() { return QVR::DataTable::MystryChestControl::Instance(); }
inline auto& customChests() { return QVR::DataTable::CustomChestControl::Instance(); }

/// The seed's "castar" entry.
Hash castar();
/// Takes the balance from an answer that names one.
void storeCastarBalance(const Hash& answer);
/// "Protected for ...", or that the castar is open to raids.
std::string castarProtectionText();
std::string colored(std::string_view color, std::string_view text);

inline void toast(std::string_view key) { MenuMgr::Instance().PushMessage(Datas::getArString(key)); }
inline void toastUsed() { toast("ToastMsg.UseItem"); }
inline void notify(const std::string& type, const Value& body = {}) {
  MenuMgr::Instance().sendNotification(type, body);
}
void showError(const std::string& text);
/// A message with one button, which closes it and then runs `then`.
void tell(const std::string& text, std::function<void()> then = {});
/// A question; OK closes it and then runs `yes`.
void ask(const std::string& text, std::function<void()> yes);

void applySeedUpdate(const Hash& answer);

}  // namespace vellgard::items
