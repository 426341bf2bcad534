#include "items/MyItems.h"
#include "tools/drive/Verb.h"

namespace drive {

VG_VERB(use, "use ITEM [COUNT]: uses an owned item, as its row in the inventory would") {
  using vellgard::MyItems;
  const int id = int(step.number(0)), count = step.size() > 1 ? int(step.number(1)) : 1;
  if (count == 1 || MyItems::IsOtherBatchCategory(id))
    MyItems::instance().Use(id, true, count, {});
  else
    MyItems::instance().UseBulk(id, count);
  driver.settle();
}

}  // namespace drive
