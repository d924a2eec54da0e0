/*
 * Compile-time constants by which the host's code names interfaces, classes and services. A number
 * has meaning only within its kind: 0x126 is both an interface and a service here, and 0x8A both
 * an interface and a class.
 */
#pragma once
// IDs of the host's own classes, interfaces and services.
#include "host/base/IDs.h"

constexpr PluginID kHostPluginID{0x1};

// Interfaces
constexpr PMIID IID_ISESSION{0x8A};
constexpr PMIID IID_IOBJECTMODEL{0x104};
constexpr PMIID IID_IPLUGINLIST{0x10E};
constexpr PMIID IID_ISUBJECT{0x119};
constexpr PMIID IID_IK2SERVICEREGISTRY{0x120};
constexpr PMIID IID_IK2SERVICEPROVIDER{0x124};
constexpr PMIID IID_ISTARTUPSHUTDOWN{0x126};
constexpr PMIID IID_IERRORSTRINGSERVICE{0x127};
constexpr PMIID IID_IWORKSPACE{0x2201};

// Classes
constexpr ClassID kSessionBoss{0x8A};
constexpr ClassID kUtilsBoss{0x8B};

// Services
constexpr ServiceID kStartupShutdownService{0x126};
constexpr ServiceID kErrorStringService{0x127};
