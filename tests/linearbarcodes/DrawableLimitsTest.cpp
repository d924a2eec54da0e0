// Every numeric parameter of every linear barcode at its minimum and its
// maximum, on a small and a large frame: refused with its name, or drawn.
#include <gtest/gtest.h>

#include "tests/linearbarcodes/LinearEnvironment.h"
#include "linearbarcodes/StvxCatalogue.h"
#include "tests/harness/DrawableValues.h"

namespace linear_test {
namespace {

class LinearLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(LinearLimits, AreRefusedWithTheirNameOrDrawAt300Dpi) {
  ExpectEveryLimitRefusedOrDrawn(GetParam().key, GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LinearLimits,
                         ::testing::ValuesIn(LimitsCases(stvx::kModifierMapOrder, [](stvx::CatalogueEntry const& e) { return e.key; })),
                         [](::testing::TestParamInfo<LimitsCase> const& info) { return info.param.name; });

}  // namespace
}  // namespace linear_test
