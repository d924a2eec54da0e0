#pragma once
// IDs of the linear barcode plug-in OrvaneStavix. These numbers are written
// into documents and resources and do not change.
#include "host/base/IDs.h"

constexpr PluginID kStvxPluginID{0xFFD00};

// Classes
constexpr ClassID kStvxPatternProviderBoss{0xFFD01};

// Implementations
constexpr ImplementationID kStvxPatternProviderImpl{0xFFD01};
constexpr ImplementationID kStvxServiceProviderImpl{0xFFD02};
