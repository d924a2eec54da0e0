#pragma once
// IDs of the decorative plug-in OrvaneQuiltra. These numbers are written
// into documents and resources and do not change.
#include "host/base/IDs.h"

constexpr PluginID kQltr1PluginID{0xF8900};

// Classes
constexpr ClassID kQltr1PatternProviderBoss{0xF8901};

// Implementations
constexpr ImplementationID kQltr1PatternProviderImpl{0xF8901};
constexpr ImplementationID kQltr1ServiceProviderImpl{0xF8904};
