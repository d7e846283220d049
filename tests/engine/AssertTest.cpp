#include <gtest/gtest.h>

#include "engine/Assert.h"

TEST(AssertDeathTest, FailedCheckStopsNamingTheUnitAndTheLine) {
  const int line = __LINE__ + 1;
  EXPECT_DEATH(DREL_ASSERT(1 + 1 == 3, "UnitCard"),
               "Assertion failure \\(UnitCard, line " + std::to_string(line) + "\\)");
}

TEST(AssertDeathTest, PassingCheckDoesNothing) {
  DREL_ASSERT(1 + 1 == 2, "UnitCard");
  SUCCEED();
}
