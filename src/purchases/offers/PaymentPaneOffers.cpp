#include "purchases/offers/PaymentPaneOffers.h"

namespace vellgard::Payments {

VG_DESCRIBE(BuyEventListItem) {}

}  // namespace vellgard::Payments
