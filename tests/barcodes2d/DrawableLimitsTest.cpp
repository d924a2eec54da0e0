// Every numeric parameter of every two-dimensional or composite barcode at its minimum and its
// maximum, on a small and a large frame: refused with its name, or drawn.
#include <gtest/gtest.h>

#include "tests/barcodes2d/Barcodes2DTest.h"
#include "tests/harness/DrawableValues.h"
#include "barcodes2d/Stvx2DCatalogue.h"

namespace barcodes2d_test {
namespace {

class MatrixLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(MatrixLimits, AreRefusedWithTheirNameOrDrawAt300Dpi) {
  ExpectEveryLimitRefusedOrDrawn(GetParam().key, GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MatrixLimits,
                         ::testing::ValuesIn(LimitsCases(stvx2d::kModifierMapOrder, [](char const* key) { return key; })),
                         [](::testing::TestParamInfo<LimitsCase> const& info) { return info.param.name; });

}  // namespace
}  // namespace barcodes2d_test
