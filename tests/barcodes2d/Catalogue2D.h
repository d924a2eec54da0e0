/*
 * Gives the catalogue's name keys as one list, from which parameterized tests make a case for each
 * pattern.
 */
#pragma once
// The two-dimensional catalogue's name keys in catalogue order.
#include <string>
#include <vector>

#include "barcodes2d/Stvx2DCatalogue.h"

namespace barcodes2d_test {

// Test names are cut from these keys, so each may appear only once. Being inline, the vector is
// one object however many test files include the header.
inline std::vector<std::string> const kCatalogueKeys = {
    stvx2d::kDataBarStacked,   stvx2d::kDataBarExpanded,   stvx2d::kPDF417,
    stvx2d::kMicroPDF417,      stvx2d::kDataMatrix,        stvx2d::kQRCode,
    stvx2d::kAztecCode,        stvx2d::kMaxiCode,          stvx2d::kExpandedStacked,
    stvx2d::kOmniComposite,    stvx2d::kStackedComposite,  stvx2d::kTruncatedComposite,
    stvx2d::kLimitedComposite, stvx2d::kExpandedComposite, stvx2d::kExpandedStackedComposite,
    stvx2d::kGS1128Composite,  stvx2d::kGS1DataMatrix,     stvx2d::kEAN13Composite,
    stvx2d::kEAN8Composite,    stvx2d::kUPCAComposite,     stvx2d::kUPCEComposite,
    stvx2d::kCodeOne};

}  // namespace barcodes2d_test
