// What meets the player a moment after he signs in: the login awards, the boxes' free play, the offers.
#pragma once

namespace vellgard {

/// Whether something that a sign-in put off is still to open over the city, where it would take the next tap.
bool isGreetingDue();

}  // namespace vellgard
