#pragma once
// `tessaly patterns`: the pattern store's catalogue.
namespace tessaly {
int ListPatterns();
}
