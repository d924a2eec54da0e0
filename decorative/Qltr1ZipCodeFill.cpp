// The Zip Code fill: a ZIP or ZIP+4 code as a POSTNET bar code in a fixed
// 200 by 14 point box.
#include "contracts/ITslMgrData.h"
#include "decorative/Qltr1Fill.h"

namespace quiltra {

namespace {

using T = ITslMgrData;

// Shown by the fill in place of bars, and by the parameters when they refuse a value.
constexpr const char* kDigitsOnlyKey = "0xF8900kZipCodeDigitsErrorKey";

// The five bars of each digit, tall (tpa9) and short (tpb9), in POSTNET's order.
std::string DigitProcedures() {
  static const char* const kBars[10] = {"11000", "00011", "00101", "00110", "01001",
                                        "01010", "01100", "10001", "10010", "10100"};
  std::string procs;
  for (int d = 0; d < 10; ++d) {
    procs += "/" + std::to_string(d) + " {";
    for (const char* b = kBars[d]; *b; ++b) procs += *b == '1' ? " tpa9" : " tpb9";
    procs += " } bind def ";
  }
  return procs;
}

}  // namespace

std::vector<Fill> ZipCodeFills() {
  // After each bar the origin moves 3.1 points right, snapped to the device grid.
  // Nothing is drawn outside the box: the message starts at its left edge.
  std::string body =
      "/tpn9 { 3.1 0 transform 0.25 sub round 0.25 add exch 0.25 sub round 0.25 add exch itransform translate } "
      "bind def /tpa9 { 0 0 moveto 0 9 lineto tpn9 } bind def /tpb9 { 0 0 moveto 0 3.6 lineto tpn9 } bind def " +
      DigitProcedures() +
      "/tpc9 { ( ) dup 0 4 -1 roll put cvn cvx exec } bind def "
      "/tpd9 { true exch { dup 48 lt exch 57 gt or { pop false } if } forall } bind def "
      "/tpg9 { /tpy9 exch def /tpz9 exch def tpz9 length tpy9 length add string dup 0 tpz9 putinterval dup tpz9 "
      "length tpy9 putinterval } bind def "
      "/tpf9 { gsave 0 0 200 14 rectclip newpath 3 1 translate /tpq9 exch def tpq9 length dup 5 eq exch 9 eq or tpq9 tpd9 and { 1.5 "
      "setlinewidth tpa9 /tps9 0 def tpq9 { dup 48 sub tps9 add /tps9 exch def tpc9 } forall 10 tps9 10 mod sub 10 "
      "mod 48 add tpc9 tpa9 stroke } { /Courier findfont 9 scalefont setfont -3 0 moveto (Zip Code must be either 5 "
      "or 9 digits) show } ifelse grestore } bind def "
      "(~!~1) (~!~2) tpg9 tpf9 ";
  // Only digits reach the PostScript: the fill draws nothing else.
  const std::vector<mossgate::ParamRule> digitsOnly = {{"[^0-9]", false, kDigitsOnlyKey}};
  return {{"0xA9B00kQltr1ZipCodeStringKey",
           body,
           {{"0xA9B00kQltr1ZipCodeStringKey", T::kTextParam, "10001", {}, 10000, 99999, 0, -40, 5, 5, {}, digitsOnly},
            {"0xA9B00kTslMgr4DigitSuffixKey", T::kTextParam, "", {}, 0, 9999, 0, 0x3C, 4, 4, {}, digitsOnly}},
           "200 14 "}};
}

}  // namespace quiltra
