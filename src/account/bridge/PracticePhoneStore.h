#pragma once

// Stands in for the phone store's side of a purchase: its purchase sheet, its queue of open transactions, the
// validation list of what it sells, and the verification of each receipt with the server, whose answer it hands to
// the game. It takes no money.

namespace vellgard::PracticePhoneStore {

/// Gives the store observer's methods their behaviour.
void install();

}  // namespace vellgard::PracticePhoneStore
