/*
 * Checks how Library reports failure, using one name that cannot be opened and the C library of a
 * glibc Linux system, which must be present for the second test.
 */
#include "engine/device/Library.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace engine {
namespace {

TEST(SharedLibrary, AMissingOneIsNotOpenAndHandsOutNothing) {
  Library absent("libvellgard-none-such.so.1");
  EXPECT_FALSE(absent.opened());
  EXPECT_NE(absent.failure(), "");
  EXPECT_EQ(absent.find<std::size_t(const char*)>("strlen"), nullptr);
}

TEST(SharedLibrary, OneThatLacksAFunctionCountsAsNotOpenInsteadOfFailingItsUser) {
  Library c("libc.so.6");
  ASSERT_TRUE(c.opened()) << c.failure();
  // This lookup has to come before the missing name is asked for, since one failed find makes
  // later ones return null, even for strlen.
  const auto length = c.find<std::size_t(const char*)>("strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("four"), 4u);
  // As an older version of a library lacks what the program's header declares.
  EXPECT_EQ(c.find<void()>("vellgard_no_such_function"), nullptr);
  EXPECT_FALSE(c.opened());
  EXPECT_NE(c.failure().find("vellgard_no_such_function"), std::string::npos) << c.failure();
  EXPECT_EQ(c.find<std::size_t(const char*)>("strlen"), nullptr) << "its user does without it from then on";
}

}  // namespace
}  // namespace engine
