/*
 * Words a request and totals its amounts: ToString picks the text by Type and leaves the amounts
 * to ResString, which skips resources that ResValues still lists.
 */
#include "alliance/AllianceRequest.h"

#include <numeric>

#include "app/Datas.h"
#include "core/Global.h"

namespace vellgard {

std::string AllianceRequest::ToString() const {
  const std::string place = "(" + std::to_string(X) + "," + std::to_string(Y) + ")";
  if (Type == 1) return Datas::getArString("Alliance.iNeed", {ResString(Res), place});
  return Datas::getArString("Alliance.NeedReinforcement") + " " + place;
}

std::string AllianceRequest::ResString(const std::vector<std::int64_t>& resources) {
  std::string pieces;
  // The index is the resource id: {0, 500} yields only the "ResourceName.a1" piece, since amounts
  // of zero or less are left out.
  for (std::size_t id = 0; id < resources.size(); ++id)
    if (resources[id] > 0)
      pieces +=
          Global::NumSimlify(resources[id]) + " " + Datas::getArString("ResourceName.a" + std::to_string(id)) + ",";
  while (!pieces.empty() && pieces.back() == ',') pieces.pop_back();
  return pieces;
}

std::string AllianceRequest::ResValues() const {
  std::string values;
  for (const std::int64_t amount : Res) values += std::to_string(amount) + ",";
  // Only the last comma goes, so zeros keep their place: {5, 0} becomes "5,0".
  if (!values.empty()) values.pop_back();
  return values;
}

std::int64_t AllianceRequest::Sum() const { return std::accumulate(Res.begin(), Res.end(), std::int64_t{0}); }

}  // namespace vellgard
