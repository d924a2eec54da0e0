#pragma once
// tessaly panel: the pattern panel as it stands for a selection, as text and as a picture.
namespace tessaly {
int Panel(int argc, char** argv);
}  // namespace tessaly
