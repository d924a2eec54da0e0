#pragma once
// Symbols of the host layer that plug-ins (built with hidden visibility) call.
#define HOST_API __attribute__((visibility("default")))
