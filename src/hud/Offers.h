// Reads the slots "t1" to "t4" of the seed's "activity" into the parameters of the offer screens.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard::offers {

inline bool isRunning(const Hash& offerSlot) { return offerSlot.child("isRunning").toInt() == 1; }
inline bool isTop(const Hash& offerSlot) { return offerSlot["isTop"].toInt() == 1; }

// Renames the offer's keys to those its screen takes: "rewardChestID" becomes "chestId" and
// "chestWorth" becomes "worth".
inline Hash chestOffer(const Hash& offer) {
  return {{"chestId", offer["rewardChestID"].value()},
          {"offerId", offer["offerId"].value()},
          {"stringID", offer["stringId"].value()},
          {"worth", offer["chestWorth"].value()},
          {"buyDirect", offer["buyDirect"].value()},
          {"pricePoint", offer["pricePoint"].value()},
          {"pricePointType", offer["pricePointType"].value()}};
}

// The offer id "-1" forces the type to 1, whatever "offerType" the slot holds. Otherwise the type
// comes from the slot around the offer, as the end time does, while the id is read from the offer
// itself.
inline Hash universalOffer(const Hash& slot) {
  const Hash offer = slot["offer"];
  const bool forBeginners = offer["offerId"].toText() == "-1";
  return {{"offer", offer},
          {"offerType", forBeginners ? Value(1) : slot["offerType"].value()},
          {"endTime", slot["endTime"].value()},
          {"offerId", offer["offerId"].value()}};
}

}  // namespace vellgard::offers
