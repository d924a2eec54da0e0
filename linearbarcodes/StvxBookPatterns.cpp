// The book and serial numbers, ISBN and ISSN, each a row. Their templates
// define their own /isbn procedure between the provider's bracket texts; the
// ISBN procedure's text follows the two barcode options, read at every build.
#include "contracts/ITslMgrBarCodeOptions.h"
#include "linearbarcodes/StvxCatalogue.h"
#include "linearbarcodes/StvxPatternProvider.h"
#include "linearbarcodes/StvxPatternRows.h"
#include "contracts/TslMgrBarCodeOptionKeys.h"
#include "host/model/IDocument.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"

namespace {

using namespace stvx;
using mossgate::BarcodeParamRow;
using mossgate::BarcodePatternRow;
using mossgate::Literal;
using mossgate::ProviderText;
using mossgate::TemplatePiece;
using P = CBarcodePatternProvider;

// Rows name base-class rules; this one is the linear provider's own, and the
// book rows are only ever built by that provider.
auto const kBookNumberRule =
    static_cast<void (P::*)(TslMgrParamInfo&) const>(&StvxPatternProvider::addISBNValidation);

// Shared by the ISBN and ISSN rows, both under the ISBN key. Five characters hold the longer of
// the two add-on lengths, and a minimum of zero lets the field stay empty. This field is separate
// from an add-on typed after a blank in the number itself: the templates hand it to their own
// /ean5 and /ean2 calls, while the typed one is split off inside the /isbn procedure.
BarcodeParamRow const kSuffix{.key = paramkey::kISBNSuffix,
                              .widgetFlags = kWidgetFlagsSuffix,
                              .maxChars = 5,
                              .minChars = 0,
                              .baseRule = &P::addSuffixValidation};

// A run of the ISBN procedure's body; where an option changes it, off and on.
enum class RunOption { kNone, kColon, kOrder };
// A run without an option fills in only the off text, and its on pointer stays null. A run that
// names an option must give both texts, because GetISBNPattern takes the on text as soon as that
// option is set. The two texts of a run stand in the same place in the procedure, so both must
// leave the same braces open and the same names defined for the run that follows.
struct BodyRun {
  char const* off;
  char const* on = nullptr;
  RunOption option = RunOption::kNone;
};
// A colon in the label moves all text behind it by one place, so string lengths and offsets change
// along with the labels and these runs must switch together. Take 1-00000-000, 11 characters, with
// dualnumber set. Without the colon pad has 10 + 11 + 4 = 25 characters: 12 for (ISBN-13 978-),
// the 11 typed, a hyphen at 23 and the check digit at 24. With the colon pad has 26, the typed
// text starts at 13, and the last two go to 24 and 25. The one-line label (ISBN ) has no such
// variant.
constexpr RunOption kColon = RunOption::kColon;
// Swaps which text goes to which height, and only in the two-line layout. The second height,
// isbnpos1, is isbnpos + isbnsize - 9 + 10, so at size 9 the lines are 10 units apart and at size
// 12 they are 13 apart. With the option off, isbntxt (the ISBN-13) sits at isbnpos and isbntxt1
// (the ISBN-10) at isbnpos1; with it on they change places. Neither the strings nor the bars are
// affected.
constexpr RunOption kOrder = RunOption::kOrder;

// The body works by digit count. Subtracting 48 turns a hyphen into -3, which is skipped. For
// 1-00000-000, checksum10 is 10 x 1 = 10, so the ISBN-10 check is (11 - 10) mod 11 = 1; a result
// of 10 is written as 10 + 78 = 88, the letter X. The bars get 978 plus the nine digits,
// 978100000000, and with 12 or 13 digits the first 12 as typed. In dual mode cached13 holds the
// ISBN-13 check: 9 + 21 + 8 + 3 = 41, which gives 9.
BodyRun const kISBNBody[] = {
    {"  /isbnfont isbnfont cvlit def   /isbnsize isbnsize cvr def   /height height cvr def  /addongap addo"
     "ngap cvr def  isbnpos (unset) eq {   /isbnpos height 72 mul 3 add def   } {   /isbnpos isbnpos cvr d"
     "ef   } ifelse  isbntxt ( ) search { /isbntxt exch def pop /addon exch def  } { pop /addon () def } i"
     "felse  /isbn 13 string def   /checksum10 0 def   /checksum13 0 def   /i 0 def /n 0 def   {    /isbnc"
     "har isbntxt i get 48 sub def   isbnchar -3 ne {    isbn n isbnchar 48 add put   /checksum10 checksum"
     "10 10 n sub isbnchar mul add def   n 2 mod 0 eq {   /checksum13 isbnchar checksum13 add def   } {   "
     "/checksum13 isbnchar 3 mul checksum13 add def   } ifelse   /n n 1 add def   } if   /i i 1 add def   "
     "i isbntxt length eq {exit} if   } loop   n 9 eq n 10 eq or {   /checksum 11 checksum10 11 mod sub 11"
     " mod def   /isbn isbn 0 9 getinterval def   } {   /checksum 10 checksum13 10 mod sub 10 mod def   /i"
     "sbn isbn 0 12 getinterval def   } ifelse /numdigits n def  dualnumber { numdigits 11 lt {  /checksum"
     "temp13 0 def  /isbn13 3 isbntxt length add string def  isbn13 0 (978) putinterval  isbn13 3 isbn put"
     "interval /templength numdigits 3 add def numdigits 10 eq { /templength templength 1 sub def } if /n "
     "0 def /i 0 def { /isbnchar isbn13 i get 48 sub def  isbnchar -3 ne {  n 2 mod 0 eq {  /checksumtemp1"
     "3 isbnchar checksumtemp13 add def  } { /checksumtemp13 isbnchar 3 mul checksumtemp13 add def  } ifel"
     "se /n n 1 add def  } if  /i i 1 add def  i templength eq {exit} if  } loop  /cached13 10 checksumtem"
     "p13 10 mod sub 10 mod def  } if  } if    dualnumber {   /i 0 def /n 0 def /m 0 def /res 0 def   {   "
     "/isbnchar isbntxt i get 48 sub def   isbnchar -3 ne {   /n n 1 add def   n 4 eq {   /res m def   } i"
     "f   } {   /m m 1 add def   } ifelse   /i i 1 add def   i isbntxt length eq {exit} if   } loop   } if"
     "  dualnumber {  numdigits 11 lt { /cut 0 def  } {  /cut 3 def  /cut cut res add def  } ifelse   /txt"
     "length isbntxt length def   /txtlength txtlength cut sub def   /isbntxt1 isbntxt cut txtlength getin"
     "terval def } if dualnumber numdigits 13 eq and { /curlength isbntxt1 length def /curlength curlength"
     " 1 sub def /isbntxt1 isbntxt1 0 curlength getinterval def  } if dualnumber {   /checksum10 0 def   /"
     "i 0 def /n 0 def   {   /isbnchar isbntxt1 i get 48 sub def   isbnchar -3 ne {   /checksum10 checksum"
     "10 10 n sub isbnchar mul add def   /n n 1 add def   } if   /i i 1 add def   i isbntxt1 length eq {ex"
     "it} if   } loop   /checksum1 11 checksum10 11 mod sub 11 mod def   /isbn1 isbn 0 9 getinterval def/a"
     "dditional13 0 def  numdigits 9 eq numdigits 10 eq or {  /additional13 4 def  } if numdigits 9 eq num"
     "digits 12 eq or { "},
    {"/pad1 10 isbntxt1 length add string def /pad  10 isbntxt length add additional13 add string def ",
     "/pad1 11 isbntxt1 length add string def /pad  11 isbntxt length add additional13 add string def ", kColon},
    {" }{ 13 numdigits eq { "},
    {"  /pad1 10 isbntxt1 length add string def ",
     "  /pad1 11 isbntxt1 length add string def ", kColon},
    {" } { "},
    {"  /pad1 8 isbntxt1 length add string def ",
     "  /pad1 9 isbntxt1 length add string def ", kColon},
    {" } ifelse 10 numdigits eq { "},
    {"  /pad 9 isbntxt length add additional13 add string def ",
     "  /pad 10 isbntxt length add additional13 add string def ", kColon},
    {" } { "},
    {"  /pad 8 isbntxt length add additional13 add string def ",
     "  /pad 9 isbntxt length add additional13 add string def ", kColon},
    {" } ifelse  } ifelse  }{ numdigits 9 eq numdigits 12 eq or { /pad 7 isbntxt length add string def  } "
     "{   /pad 5 isbntxt length add string def  } ifelse  } ifelse   dualnumber { numdigits 11 lt { "},
    {"pad 0 (ISBN-13 978-) putinterval pad 12 isbntxt putinterval } {   pad 0 (ISBN-13 ) putinterval   pad"
     " 8 isbntxt putinterval   ",
     "pad 0 (ISBN-13: 978-) putinterval pad 13 isbntxt putinterval } {   pad 0 (ISBN-13: ) putinterval   p"
     "ad 9 isbntxt putinterval   ", kColon},
    {"} ifelse "},
    {"  pad1 0 (ISBN-10 ) putinterval   pad1 8 isbntxt1 putinterval   ",
     "  pad1 0 (ISBN-10: ) putinterval   pad1 9 isbntxt1 putinterval   ", kColon},
    {"  } {   pad 0 (ISBN ) putinterval   pad 5 isbntxt putinterval     } ifelse   dualnumber { numdigits "
     "9 eq { "},
    {"pad isbntxt length 12 add 45 put   pad1 isbntxt1 length 8 add 45 put ",
     "pad isbntxt length 13 add 45 put   pad1 isbntxt1 length 9 add 45 put ", kColon},
    {"  checksum 10 eq { "},
    {"  pad1 isbntxt1 length 9 add checksum 78 add put ",
     "  pad1 isbntxt1 length 10 add checksum 78 add put ", kColon},
    {"  } { "},
    {"  pad1 isbntxt1 length 9 add checksum 48 add put ",
     "  pad1 isbntxt1 length 10 add checksum 48 add put ", kColon},
    {"  } ifelse   cached13 10 eq { "},
    {"  pad isbntxt length 13 add cached13 78 add put ",
     "  pad isbntxt length 14 add cached13 78 add put ", kColon},
    {"  } { "},
    {"  pad isbntxt length 13 add cached13 48 add put ",
     "  pad isbntxt length 14 add cached13 48 add put ", kColon},
    {"  } ifelse } if numdigits 10 eq {  /checkchar isbntxt isbntxt length 2 sub get 48 sub def "},
    {"/checkdigitplace 11 def ",
     "/checkdigitplace 12 def ", kColon},
    {"  checkchar -3 ne { "},
    {"pad isbntxt length 11 add 45 put ",
     "pad isbntxt length 12 add 45 put ", kColon},
    {"/checkdigitplace 1 checkdigitplace add def   } { /pad pad 0 pad length 1 sub getinterval def  } ifel"
     "se   cached13 10 eq {   pad isbntxt length checkdigitplace add cached13 78 add put   } {   pad isbnt"
     "xt length checkdigitplace add cached13 48 add put   } ifelse } if numdigits 12 eq { "},
    {"pad isbntxt length 8 add 45 put pad1 isbntxt1 length 8 add 45 put ",
     "pad isbntxt length 9 add 45 put pad1 isbntxt1 length 9 add 45 put ", kColon},
    {"  checksum 10 eq { "},
    {"  pad isbntxt length 9 add checksum 78 add put ",
     "  pad isbntxt length 10 add checksum 78 add put ", kColon},
    {"  } { "},
    {"  pad isbntxt length 9 add checksum 48 add put ",
     "  pad isbntxt length 10 add checksum 48 add put ", kColon},
    {"  } ifelse   checksum1 10 eq { "},
    {"  pad1 isbntxt1 length 9 add checksum1 78 add put ",
     "  pad1 isbntxt1 length 10 add checksum1 78 add put ", kColon},
    {"  } { "},
    {"  pad1 isbntxt1 length 9 add checksum1 48 add put ",
     "  pad1 isbntxt1 length 10 add checksum1 48 add put ", kColon},
    {"  } ifelse } if numdigits 13 eq {   /checkchar isbntxt1 isbntxt1 length 1 sub get 48 sub def "},
    {"/checkdigitplace 8 def ",
     "/checkdigitplace 9 def ", kColon},
    {"  checkchar -3 ne { "},
    {"pad1 isbntxt1 length 8 add 45 put ",
     "pad1 isbntxt1 length 9 add 45 put ", kColon},
    {"/checkdigitplace 1 checkdigitplace add def   } { /pad1 pad1 0 pad1 length 1 sub getinterval def  } i"
     "felse   checksum1 10 eq {   pad1 isbntxt1 length checkdigitplace add checksum1 78 add put   } {   pa"
     "d1 isbntxt1 length checkdigitplace add checksum1 48 add put   } ifelse } if } { numdigits 9 eq numdi"
     "gits 12 eq or {   pad isbntxt length 5 add 45 put   checksum 10 eq {   pad isbntxt length 6 add chec"
     "ksum 78 add put   } {   pad isbntxt length 6 add checksum 48 add put   } ifelse   } if   } ifelse   "
     "/isbntxt pad def   dualnumber{   /isbntxt1 pad1 def   }if  /barcode 12 string def   isbn length 9 eq"
     " {     barcode 0 (978) putinterval   barcode 3 isbn putinterval   } {   barcode 0 isbn putinterval  "
     " } ifelse  addon () ne { 12 addon length add 1 add string  dup 0 barcode putinterval dup 12 ( ) puti"
     "nterval dup 13 addon putinterval /barcode exch def } if options (dontdraw) true put options (addonga"
     "p) addongap put  /args barcode options //ean13 exec def  "},
    // A 979 book number has no ISBN-10: its two-line layout shows the ISBN-13 line alone.
    {"dualnumber numdigits 11 gt and { isbn 0 3 getinterval (979) eq { /dualnumber false def } if } if  "},
    {"includetext {   /isbnxpos -1 def   args (txt) known {   /txt args (txt) get def   dualnumber{   /new"
     "txt txt length 2 add array def   newtxt 0 txt putinterval   /relpos isbnsize 9 sub def   /relpos rel"
     "pos 10 add def   /isbnpos1 isbnpos relpos add def "},
    {"  newtxt newtxt length 2 sub [isbntxt isbnxpos isbnpos isbnfont isbnsize] put   newtxt newtxt length"
     " 1 sub [isbntxt1 isbnxpos isbnpos1 isbnfont isbnsize] put ",
     "  newtxt newtxt length 2 sub [isbntxt1 isbnxpos isbnpos isbnfont isbnsize] put   newtxt newtxt lengt"
     "h 1 sub [isbntxt isbnxpos isbnpos1 isbnfont isbnsize] put ", kOrder},
    {"  }{   /newtxt txt length 1 add array def   newtxt 0 txt putinterval   newtxt newtxt length 1 sub [i"
     "sbntxt isbnxpos isbnpos isbnfont isbnsize] put   } ifelse   args (txt) newtxt put   } {   args (txt)"
     " [ [isbntxt isbnxpos isbnpos isbnfont isbnsize] ] put   } ifelse   } if   args (opt) options put  ar"
     "gs  dontdraw not //renlinear if  end } bind def "},
};

}  // namespace

// Digits and hyphens ending in a digit or X, optionally a blank and a 2- or 5-digit add-on.
void StvxPatternProvider::addISBNValidation(TslMgrParamInfo& parameter) const {
  // Both book rows use this pattern, so it has to accept either kind of number. It matches
  // 1-00000-000, 0123-456-00-0 and 978-1-00000-000 12345, and rejects 1-00000-000- for its last
  // hyphen and a three-digit add-on for its length. The blank matters beyond this test: the /isbn
  // procedures search for it to cut the add-on from the number. The pattern looks at characters
  // only; how many digits there are is what the PostScript code branches on.
  parameter.AddValidation("^[0-9\\-]*[0-9X](\\ ([0-9]{5}|[0-9]{2}))?$", 1, PMString("0xFFD00kISBNInvalidEntry"));
}

// Assembles the template in three steps: the pieces up to the option parser of /isbn, then the
// runs of kISBNBody in the wording the options select, then the closing bracket and the calls.
// Nothing is kept between calls, so a changed option shows in the next pattern built, while
// patterns returned earlier keep the wording they were built with.
TslMgrPatternData StvxPatternProvider::GetISBNPattern() const {
  // Both start off, and stay off when there is no workspace to ask. That gives labels without a
  // colon and the ISBN-13 at isbnpos.
  bool colon = false, order = false;
  // The session's workspace is asked, not that of the active document, so the two options apply
  // across documents.
  if (InterfacePtr<IWorkspace> ws{GetExecutionContextSession()->QueryWorkspace()}) {
    InterfacePtr<ITslMgrBarCodeOptions> options(ws, IID_ITSLMGRBARCODEOPTIONS);
    colon = IsBarCodeOptionOn(options, kTslGuiISBNColonWidgetID);
    order = IsBarCodeOptionOn(options, kTslGuiISBNOrderWidgetID);
  }
  // Order matters in these pieces. The /isbn body names //ean13 and //renlinear, which PostScript
  // looks up while it scans the procedure, so the texts defining them must come earlier. Inside
  // each procedure the defaults come first, then the option parser, then the conversions with cvr
  // and cvlit, so a passed option replaces its default before it is converted. isbnpos starts as
  // (unset) so that the body can tell whether a position was passed: if not, it becomes height x
  // 72 + 3, which is 75 for the default height of 1.
  std::vector<TemplatePiece> pieces{
          ProviderText(&P::m_Header),
          Literal("barcodeDocumentNeededResources1Placeholder"),
          Literal("\n"),
          Literal("barcodeDocumentNeededResources2Placeholder"),
          Literal("\n"),
          ProviderText(&P::m_RenLinear),
          ProviderText(&P::m_EAN5),
          ProviderText(&P::m_EAN2),
          ProviderText(&P::m_EAN13),
          Literal("  /leadean {   0 begin   /options exch def    /leadeanfont /Courier def  /textsize 9 def "),
          ProviderText(&P::m_OptionsParser),
          Literal(" /textsize textsize cvr def   /leadeanfont leadeanfont cvlit def   leadeanfont findfont textsize sca"
          "lefont setfont   0 60 moveto  -90 rotate  (EAN) show   } bind def   /leadean load 0 1 dict put   /st"
          "ripean {   0 begin      /options exch def    /stripxpos 50 def   /stripypos 45 def  /textsize 9 def "
          "  /includestrip false def    /stripfont /Courier def "),
          ProviderText(&P::m_OptionsParser),
          Literal(" /textsize textsize cvr def   /stripfont stripfont cvlit def   /stripxpos stripxpos cvi def   /strip"
          "ypos stripypos cvi def   /eanxpos stripxpos def   /eanypos stripypos def   /trilength 22 def   /eant"
          "rixdiff 17 def   /eantriydiff 25 def   /triypos eanypos eantriydiff sub def   /sqrtthree 1.73 def   "
          "/eanxpos eanxpos stripxpos add def   /trixpos eanxpos eantrixdiff sub def   /trilengthdivtwo trileng"
          "th 2 div def   /difftriy  sqrtthree trilength mul def   /difftriy  difftriy 2 div def   trixpos triy"
          "pos moveto   trixpos trilength add triypos  lineto   trixpos trilengthdivtwo add triypos difftriy ad"
          "d lineto   trixpos triypos lineto   1 setlinewidth   stroke   includestrip{   stripfont findfont tex"
          "tsize scalefont setfont   trixpos trilengthdivtwo add 3 sub triypos trilengthdivtwo add 7 sub moveto"
          "   (S) show   }if   stripfont findfont textsize 6 add scalefont setfont   eanxpos eanypos moveto   9"
          "0 rotate   (EAN) show     } bind def   /stripean load 0 1 dict put     /txtline {     0 begin     /o"
          "ptions exch def      /renderopts options def       /textline exch def     /txtfont /Courier def     "
          "/textsize 9 def     /startrange (unset) def     /endrange (unset)  def     /ypos (unset) def "),
          ProviderText(&P::m_OptionsParser),
          Literal("    /txtfont txtfont cvlit def     /textsize textsize cvr def     /startrange startrange cvr def    "
          " /endrange endrange cvr def     /ypos ypos cvr def     /range endrange startrange sub def     txtfon"
          "t findfont textsize scalefont setfont     textline stringwidth pop     /txtwidth exch def     /xpos "
          "range txtwidth sub 2 div def     xpos ypos moveto textline show     } bind def     /txtline load 0 1"
          " dict put "),
          Literal(m_ISBNBracketOpen.c_str()),
          Literal("/isbn {   20 dict begin   /options exch def     /renderopts options def   /isbntxt exch def    /dont"
          "draw false def  /includetext false def     /dualnumber false def   "),
          Literal("\t"),
          Literal("/guardwhitespace false def    /guardpos (unset) def    /isbnfont /Courier def   /isbnsize 9 def   /i"
          "sbnpos (unset) def   /height 1 def  /addongap 12 def"),
          ProviderText(&P::m_OptionsParser),

  };
  // The runs must stay in table order, since later ones use names set by earlier ones: pad and
  // pad1 are allocated before labels and digits are put into them. The blanks at the ends of the
  // runs separate PostScript tokens where two runs meet, so keep one there when editing. The 979
  // run also depends on its place: it clears dualnumber after the strings are built but before the
  // text lines are added to args. Its test for more than 11 digits keeps a shorter number that
  // happens to begin with 979 out of it.
  for (BodyRun const& run : kISBNBody) {
    // A run marked kNone matches neither half, so it yields its off text whatever the options are,
    // and its null on pointer is not used.
    bool const on = (run.option == kColon && colon) || (run.option == kOrder && order);
    pieces.push_back(Literal(on ? run.on : run.off));
  }
  // After the closing bracket come the lines that call the procedures. The names /isbn, /ean5 and
  // /ean2 are each followed by the provider's m_ResourceCall text, while leadean, stripean and
  // txtline are called directly, as this template defines them itself ahead of the opening
  // bracket. The EAN5 and EAN2 calls take the same parameter and the same position placeholder,
  // and differ in their include placeholder and in the procedure they name.
  pieces.insert(pieces.end(), {
          Literal(m_ISBNBracketClose.c_str()),
          Literal("translateXplaceholder translateYplaceholder moveto (~!~1) /opts << kISBN_WhitespaceBarcodePlaceholde"
          "r kISBN_DualNumberBarcodePlaceholder alttextoption textincludeoption strechfactorplaceholder /isbnfo"
          "nt (barcodeISBNTopFontPlaceholder) /isbnsize ~!~10 barcodeTopFontPosPlaceholder /textfont (barcodeFo"
          "ntPlaceholder)  /textsize ~!~14 barcodeFontYPosPlaceholder /inkspread inkSpreadValuePlaceholder >> d"
          "ef opts /isbn"),
          ProviderText(&P::m_ResourceCall),
          Literal("\n"),
          Literal("kISBN_EAN5IncludeBarcodePlaceholder kISBN_EAN5Placeholdermoveto (~!~4) /opts << kISBN_EAN5Whitespace"
          "BarcodePlaceholder textincludeoption kSuffixTextStrechFactorPlaceholder /textfont (barcodeFontPlaceh"
          "older) /textsize ~!~14 /textyalign (above) /inkspread inkSpreadValuePlaceholder >> def opts /ean5"),
          ProviderText(&P::m_ResourceCall),
          Literal("\n"),
          Literal("kISBN_EAN2IncludeBarcodePlaceholder kISBN_EAN5Placeholdermoveto (~!~4) /opts << kISBN_EAN5Whitespace"
          "BarcodePlaceholder textincludeoption kSuffixTextStrechFactorPlaceholder /textfont (barcodeFontPlaceh"
          "older) /textsize ~!~14 /textyalign (above) /inkspread inkSpreadValuePlaceholder >> def opts /ean2"),
          ProviderText(&P::m_ResourceCall),
          Literal("\n"),
          Literal("kISBN_LeadEANBarcodePlaceholdergsave /opts <<  /leadeanfont (barcodeFontPlaceholder)  /textsize ~!~1"
          "4  >> def opts  leadean  grestore "),
          Literal("\n"),
          Literal("kISBN_StripBarcodePlaceholdergsave /opts << kISBN_StripOptionBarcodePlaceholder kISBN_StripXPosBarco"
          "dePlaceholder kISBN_StripYPosBarcodePlaceholder /textsize ~!~14 /stripfont (barcodeFontPlaceholder) "
          " >> def opts  stripean  grestore "),
          Literal("\n"),
          Literal("kTextLine1EnablePlaceholdergsave (kTextLine1Placeholder) /opts <<  /txtfont (barcodeFontPlaceholder)"
          " /textsize ~!~14 /ypos kTextLine1YPosPlaceholder /startrange 0 /endrange kTextLineEndPlaceholder  >>"
          " def opts  txtline grestore "),
          Literal("\n"),
          Literal("kTextLine2EnablePlaceholdergsave (kTextLine2Placeholder) /opts <<  /txtfont (barcodeFontPlaceholder)"
          " /textsize ~!~14 /ypos kTextLine2YPosPlaceholder /startrange 0 /endrange kTextLineEndPlaceholder  >>"
          " def opts  txtline grestore ")
  });
  // The order of the parameters is tied to the template. Its ~!~ numbers line up with positions in
  // this list counted from one: ~!~1 is the number and ~!~4 the suffix, after alternative text and
  // the dual option. In the ISSN row the suffix comes third, and its template says ~!~3. The font
  // sizes shift likewise, from 10 and 14 here to 7 and 11 there, because this list has three more
  // entries ahead of the fonts: dual, whitespace and lead EAN. Adding or moving an entry means
  // renumbering the template.
  BarcodePatternRow const row{
      patternkey::kISBN,
      std::move(pieces),
      {{.key = paramkey::kISBN, .value = "1-00000-000", .widgetFlags = kWidgetFlagsEntry,
        .baseRule = kBookNumberRule},
       kAltText,
       {.kind = BarcodeParamRow::kBool, .key = paramkey::kDualISBNOption},
       kSuffix,
       kIncludeText,
       kWhitespace,
       {.kind = BarcodeParamRow::kBool, .key = paramkey::kLeadEANOption},
       FixedFont(1, 20, 9, true),
       FixedFont(1, 20, 9),
       kHeight,
       kInkSpread,
       {.kind = BarcodeParamRow::kChoice,
        .key = paramkey::kStrippableOption,
        .value = "No symbol",
        .choices = {"No symbol", "Strippable", "Non-strippable"}},
       {.key = paramkey::kTextLine1, .widgetFlags = kWidgetFlagsSuffix, .maxChars = 255, .minChars = 0},
       {.key = paramkey::kTextLine2, .widgetFlags = kWidgetFlagsSuffix, .maxChars = 255, .minChars = 0},
       {.kind = BarcodeParamRow::kBool, .key = paramkey::kHideTextLine1Option},
       kColor}};
  // The provider is passed along because the ProviderText pieces hold only pointers to members,
  // which need an object to be read from.
  return mossgate::BuildBarcodePattern(*this, row);
}

// The ISSN procedure deals the digits out in turn: seven to issnNR, two to issnSV, one to issnCD,
// with hyphens skipped. For 0123-456-00-0 that is 0123456, 00 and 0. The three tests run in the
// opposite order, check character first, so the digit that fills one string is not also taken by
// the next: when the seventh digit raises y to 7, the test for issnSV has already been passed. The
// procedure is named /isbn here too, so the call below it matches the one in the ISBN template.
TslMgrPatternData StvxPatternProvider::GetISSNPattern() const {
  // A typed check character is printed as it stands; otherwise it is computed with weights 8 down
  // to 2. For 0123456 the sum is 0 + 7 + 12 + 15 + 16 + 15 + 12 = 77, and (11 - 77 mod 11) mod 11
  // = 0, so the text reads ISSN 0123-4560, exactly the 14 characters of pad. A result of 10
  // becomes 40, and 40 + 48 is the letter X. The bars get 977, the seven digits and the two of
  // issnSV: 977012345600. The length limits fit this: nine digits without hyphens at least, and 13
  // characters plus a blank and five digits, 19, at most.
  BarcodePatternRow const row{
      patternkey::kISSN,
      {
          ProviderText(&P::m_Header),
          Literal("barcodeDocumentNeededResources1Placeholder"),
          Literal("\n"),
          Literal("barcodeDocumentNeededResources2Placeholder"),
          Literal("\n"),
          ProviderText(&P::m_RenLinear),
          ProviderText(&P::m_EAN2),
          ProviderText(&P::m_EAN5),
          ProviderText(&P::m_EAN13),
          Literal(m_ISBNBracketOpen.c_str()),
          Literal("/isbn {   20 dict begin   /options exch def   /isbntxt exch def   /dontdraw false def   /includetext"
          " false def   /isbnfont /Courier def   /isbnsize 9 def   /isbnpos (unset) def   /height 1 def  /addon"
          "gap 12 def "),
          ProviderText(&P::m_OptionsParser),
          Literal("  /isbnfont isbnfont cvlit def   /isbnsize isbnsize cvr def   /height height cvr def   /addongap add"
          "ongap cvr def   isbnpos (unset) eq {   /isbnpos height 72 mul 3 add def   } {   /isbnpos isbnpos cvr"
          " def   } ifelse  isbntxt ( ) search {  /isbntxt exch def pop /addon exch def } { pop /addon () def }"
          " ifelse  /issnNR 7 string def   /issnSV 2 string def   /issnCD 1 string def   /checksumissn 0 def   "
          "/x 0 def /y 0 def /z 0 def /a 0 def   {   /issnchar isbntxt x get 48 sub def   issnchar -3 ne z 2 eq"
          " and a 1 lt and{    issnCD a issnchar 48 add put   /a a 1 add def   } if   issnchar -3 ne y 7 eq and"
          " z 2 lt and{    issnSV z issnchar 48 add put   /z z 1 add def   } if   issnchar -3 ne y 7 lt  and { "
          "   issnNR y issnchar 48 add put   /checksumissn checksumissn 8 y sub issnchar mul add def   /y y 1 a"
          "dd def   } if   /x x 1 add def   x isbntxt length eq {exit} if   } loop   /pad 14 string def   pad 0 ("
          "ISSN ) putinterval   pad 5 issnNR 0 4 getinterval putinterval   pad 9 (-) putinterval   pad 10 issnNR"
          " 4 3 getinterval putinterval   a 1 eq {    pad 13 issnCD putinterval   } {   /checksum 11 checksumissn 11 mod sub 11 "
          "mod def   checksum 10 eq { /checksum 40 def } if   pad 13 checksum 48 add put   } ifelse   /barcode "
          "12 string def   barcode 0 (977) putinterval   barcode 3 issnNR putinterval   barcode 10 issnSV putin"
          "terval   /isbntxt pad def  addon () ne { 12 addon length add 1 add string  dup 0 barcode putinterval"
          " dup 12 ( ) putinterval dup 13 addon putinterval /barcode exch def } if options (dontdraw) true put "
          "options (addongap) addongap put  /args barcode options //ean13 exec def   includetext {   /isbnxpos "
          "-1 def   args (txt) known {   /txt args (txt) get def   /newtxt txt length 1 add array def   newtxt "
          "0 txt putinterval   newtxt newtxt length 1 sub [isbntxt isbnxpos isbnpos isbnfont isbnsize] put   ar"
          "gs (txt) newtxt put   } {   args (txt) [ [isbntxt isbnxpos isbnpos isbnfont isbnsize] ] put   } ifel"
          "se   } if   args (opt) options put   args  dontdraw not //renlinear if  end } bind def "),
          Literal(m_ISBNBracketClose.c_str()),
          Literal("translateXplaceholder translateYplaceholder moveto (~!~1) /opts <<  alttextoption textincludeoption "
          "strechfactorplaceholder /isbnfont (barcodeISBNTopFontPlaceholder) /isbnsize ~!~7 barcodeTopFontPosPlaceholder /textfont (barcodeF"
          "ontPlaceholder) /textsize ~!~11 barcodeFontYPosPlaceholder /inkspread inkSpreadValuePlaceholder  >> "
          "def opts  /isbn"),
          ProviderText(&P::m_ResourceCall),
          Literal("\n"),
          Literal("kISBN_EAN2IncludeBarcodePlaceholder kISBN_EAN5Placeholdermoveto (~!~3) /opts <<  textincludeoption k"
          "SuffixTextStrechFactorPlaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~11 /textyalign (ab"
          "ove) /inkspread inkSpreadValuePlaceholder  >> def opts  /ean2"),
          ProviderText(&P::m_ResourceCall),
          Literal("\n"),
          Literal("kISBN_EAN5IncludeBarcodePlaceholder kISBN_EAN5Placeholdermoveto (~!~3) /opts <<  textincludeoption k"
          "SuffixTextStrechFactorPlaceholder /textfont (barcodeFontPlaceholder) /textsize ~!~11 /textyalign (ab"
          "ove) /inkspread inkSpreadValuePlaceholder  >> def opts  /ean5"),
          ProviderText(&P::m_ResourceCall)
      },
      // The default's check character is the one its serial number gives.
      {{.key = paramkey::kISSN, .value = "0123-456-00-0", .widgetFlags = kWidgetFlagsEntry, .maxChars = 19,
        .minChars = 9, .baseRule = kBookNumberRule},
       kAltText,
       kSuffix,
       kIncludeText,
       FixedFont(1, 20, 9, true),
       FixedFont(1, 20, 9),
       kHeight,
       kInkSpread,
       kColor}};
  // No workspace option is read on this path, so the colon and order settings of the ISBN pattern
  // have no effect on an ISSN.
  return mossgate::BuildBarcodePattern(*this, row);
}
