#pragma once
// The main job: apply a pattern to a new frame through the selection suite,
// as the panel would, and show what a document holds.
namespace tessaly {
int Apply(int argc, char** argv);
int Show(int argc, char** argv);
}  // namespace tessaly
