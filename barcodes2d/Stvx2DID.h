#pragma once
// IDs of the two-dimensional barcode plug-in OrvaneStavix2DModel. These
// numbers are written into documents and resources and do not change.
#include "host/base/IDs.h"

constexpr PluginID kStvx2DPluginID{0x145A00};

// Classes
constexpr ClassID kStvx2DPatternProviderBoss{0x145A01};
constexpr ClassID kStvx2DErrorMessageProviderBoss{0x145A02};

// Implementations
constexpr ImplementationID kStvx2DPatternProviderImpl{0x145A01};
constexpr ImplementationID kStvx2DServiceProviderImpl{0x145A02};
constexpr ImplementationID kStvx2DErrorMessageProviderImpl{0x145A07};
