#pragma once

// Stands in for the native side of a phone. It answers from this machine's facts, and nothing leaves the machine.

namespace vellgard::PracticePhone {

/// The plug-in class of the tablet store's purchases.
inline constexpr char kTabletStoreClass[] = "com.tablet.iap.PurchasingService";

/// Gives the Android plug-in's queries their answers; its other methods are only recorded.
void install();
/// Puts the device facts into the preference store, as the native side does on the other platforms.
void storeDeviceFacts();

}  // namespace vellgard::PracticePhone
