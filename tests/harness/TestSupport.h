#pragma once
// Helpers for tests that work on real documents.
#include <vector>

#include "host/model/Documents.h"
#include "tests/harness/TempDir.h"
#include "host/model/ISelection.h"
#include "host/model/Layout.h"

namespace host::test {

UIDRef NewDocument();
// A rectangle frame on a layer (1: the first layer for items) of the first
// spread, made with the path utilities (one command, one undo step).
UIDRef AddRectangleFrame(const UIDRef& doc, const PMRect& r, int32 layer = 1);
// A group of items (moved out of their parents) on layer 1 of the first spread.
UIDRef AddGroup(const UIDRef& doc, const UIDList& items);
// A placed graphic as the frame's first child.
UIDRef AddPlacedGraphic(const UIDRef& frame, ClassID cls = kEPSItem, const PMString& fileName = PMString("placed.eps"),
                        std::vector<uchar> bytes = {'%', '!', 'P', 'S'});
// Text frames on layer 1 that one story with `text` runs through, in order.
std::vector<UIDRef> AddThreadedTextFrames(const UIDRef& doc, const std::vector<PMRect>& rects, const PMString& text);
UID AddSwatch(const UIDRef& doc, const SwatchSpec& desc);
// Every page item of every spread, parents before children.
std::vector<UIDRef> AllPageItems(const UIDRef& doc);

void SelectFrames(const UIDList& frames);
// Selects a frame's first child (its placed graphic).
void SelectFrameContent(const UIDRef& frame);
// A text caret in the story shown by a text frame.
void SelectTextCaret(const UIDRef& frame, int32 index);

}  // namespace host::test
