#pragma once

// Stands in for the native side of a phone. It answers from this machine's facts, and nothing leaves the machine.

#include <functional>
#include <string>

#include "core/HashObject.h"

namespace vellgard::PracticePhone {

/// The plug-in class of the tablet store's purchases.
inline constexpr char kTabletStoreClass[] = "com.tablet.iap.PurchasingService";

/// Gives the Android plug-in's queries their answers; its other methods are only recorded.
void install();
/// Puts the device facts into the preference store, as the native side does on the other platforms.
void storeDeviceFacts();

/// A message of the native side to the game's root object, as a phone sends it.
void tellGame(std::string message, std::string text = {});
/// The phone store's purchase sheet, answered at once as the practice store was told: a cancelled sheet or a
/// declined payment is told to the game, and a purchase that goes through is left to `bought`.
void answerSheet(const std::string& productId, const std::function<void()>& bought);
/// The catalogue answer that the game hands to a store, and its packages; nothing for any other text.
Hash catalogueOf(const std::string& answerText);

}  // namespace vellgard::PracticePhone
