#pragma once
// A decorative fill as one row of data: its name key, the PostScript of its
// body line, its parameter rows and how its template is laid out. The
// provider turns each row into a pattern; the families below supply them.
#include <string>
#include <vector>

#include "patterndata/ParamValueCheck.h"
#include "patterndata/PatternRows.h"

namespace quiltra {

// What follows the body line.
enum class Ending {
  kSpacedBlock,  // an empty line, then the comment block
  kBlock,        // the comment block at once
  kNone,         // nothing: the body line ends the text
};

struct Fill {
  const char* key;
  std::string body;  // the body line, without its line feed
  std::vector<mossgate::ParamRow> params;
  const char* box = "~!~w ~!~h ";  // of the %%BoundingBox line
  bool documentDataLine = true;
  Ending ending = Ending::kSpacedBlock;
  // How heavy its drawing is for its values and frame; refused at the link above the budget.
  mossgate::LoadRule load = {};
};

// The families, each in its catalogue order.
std::vector<Fill> ShapeFills();       // Dots, Squares, Triangles, Random V's
std::vector<Fill> LineFills();        // Waves, Weave, Wiggles, Sparkles
std::vector<Fill> ProceduralFills();  // Spirals, Concentric Circles, Concentric Circles Grid, Random Lines
std::vector<Fill> ZipCodeFills();     // Zip Code

// PostScript the fills share.
// A procedure that pops the height, then the width, into the two names and
// builds the closed frame path (0,0), (0,h), (w,h), (w,0).
std::string FrameRectangle(const char* name, const char* width = "tpu9", const char* height = "tpv9");
// A procedure turning n into a random number from -n/2 to n/2.
std::string Jitter(const char* name);
// For an angle tpo9 other than 0, turns the frame tpu9 by tpv9 so that rows
// drawn over the new tpu9 by tpv9 cover the whole frame.
std::string CoverRotation();

}  // namespace quiltra
