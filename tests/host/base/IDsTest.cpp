/*
 * Checks, mostly while compiling, that IDs of different spaces neither convert nor assign to each
 * other, while IDs of one space compare by number.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "host/base/IDs.h"

namespace {

// The same number in different ID spaces must not mix.
static_assert(!std::is_convertible_v<PMIID, ClassID>);
static_assert(!std::is_convertible_v<ClassID, ImplementationID>);
static_assert(!std::is_convertible_v<ServiceID, PMIID>);
static_assert(!std::is_convertible_v<unsigned, PMIID>);
static_assert(!std::is_assignable_v<PMIID&, ClassID>);

TEST(StrongIds, CompareWithinTheirOwnSpace) {
  constexpr PMIID a{0xA9B0C};
  constexpr PMIID b{0xA9B0C};
  EXPECT_EQ(a, b);
  EXPECT_LT(PMIID{1}, PMIID{2});
  EXPECT_FALSE(PMIID{}.IsValid());
  // Get() gives the bare number, which is how two spaces can be compared.
  EXPECT_EQ(ClassID{0xA9B0C}.Get(), a.Get());
}

}  // namespace
