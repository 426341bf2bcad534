// Mounts by the realm's rules: what the stables turn back into a bridle.
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

class Stables : public RealmClient {
 protected:
  /// The unique id of the first mount that nobody rides.
  std::string freeMount() {
    const Json list = post("knightMounts.php").at("mountList");
    for (const auto& [key, mount] : list.items())
      if (mount.value("knightId", 0) == 0) return key.substr(1);
    ADD_FAILURE() << "every mount is ridden";
    return {};
  }
  void setStar(const std::string& uid, int star) {
    ask([&](Player& player) {
      player.own("mounts")["list"]["m" + uid]["star"] = star;
      return 0;
    });
  }
  Json reshape(const std::string& type, const std::string& uid) {
    return post("mountBacktrace.php", "mobileid=one&type=" + type + "&mountUniqueId=" + uid);
  }
};

// The stables offer the reshape only for a mount without a star: one with stars would come back as a bridle for each
// star and one more, so many mounts for one.
TEST_F(Stables, AMountWithAStarIsNotReshaped) {
  const std::string uid = freeMount();
  setStar(uid, 2);
  for (const char* type : {"reshapeConfig", "reshape"}) EXPECT_NE(refusal(reshape(type, uid)), "ok") << type;
  EXPECT_TRUE(post("knightMounts.php").at("mountList").contains("m" + uid)) << "the mount stays in the stables";

  setStar(uid, 0);
  const Json offer = reshape("reshapeConfig", uid);
  ASSERT_EQ(refusal(offer), "ok");
  EXPECT_EQ(offer.at("num"), 1);
  EXPECT_EQ(refusal(reshape("reshape", uid)), "ok");
  EXPECT_FALSE(post("knightMounts.php").at("mountList").contains("m" + uid));
}

}  // namespace
}  // namespace realm
