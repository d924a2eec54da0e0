// The job loop that the host's Ghostscript process runs (see Interpreter.cpp).
// Kept as PostScript text; "@NONCE@" is replaced by a random marker per process.
#include "host/interp/DriverText.h"

namespace host::interp {

// A name written with two slashes is replaced by its value while the text is scanned, so a helper
// has to be defined above the procedures that use it this way. Loop therefore still works after
// TslDriver is removed from userdict: its procedures hold the dictionary itself. In the painting
// overrides the real operator is fetched before the new definition exists; a name looked up at run
// time could reach the override again. A procedure fetched this way inside another is only pushed,
// hence the exec after it. The C++ raw string ends at the first closing parenthesis followed by PS
// and a double quote.
const char* const kDriverText = R"PS(%!
% Job loop of the host's interpreter. Each job comes on standard input as a
% line "<id> <setup length>"; its file (job-<id>.ps in the scratch folder) starts with that
% many bytes of setup, our own PostScript that prepares the job and runs the
% rest of the file (userdict's TslJobFile); see Interpreter.cpp.
% A line "L <id> <setup length>" brings definitions that stay loaded.
userdict /TslDriver 60 dict put
TslDriver begin
/in (%stdin) (r) file def
/nonce (@NONCE@) def
/jobprefix (@JOBPREFIX@) def
/line 512 string def
/num 64 string def
/c1 1 string def
/id 0 def
/resident false def
/End {} def
/dictcount 0 def
/M0 matrix def
/Acc 8 dict def
Acc /any false put
/Tmp 20 dict def
% a real number with six decimals (cvs keeps only six significant digits)
/PrintReal {
  dup 0 lt { (-) print neg } if
  dup floor dup cvi //TslDriver /num get cvs print (.) print
  sub 1000000 mul round cvi 1000000 add //TslDriver /num get cvs 1 6 getinterval print
} bind def
% x0 y0 x1 y1 of a painted area, in M0 space, clipped to cx0 cy0 cx1 cy1
/Merge {
  //TslDriver /Tmp get begin
  /cy1 exch def /cx1 exch def /cy0 exch def /cx0 exch def
  /y1 exch def /x1 exch def /y0 exch def /x0 exch def
  x0 cx0 lt { /x0 cx0 def } if y0 cy0 lt { /y0 cy0 def } if
  x1 cx1 gt { /x1 cx1 def } if y1 cy1 gt { /y1 cy1 def } if
  x0 x1 le y0 y1 le and {
    //TslDriver /Acc get begin
    any {
      x0 llx lt { /llx x0 def } if y0 lly lt { /lly y0 def } if
      x1 urx gt { /urx x1 def } if y1 ury gt { /ury y1 def } if
    } { /llx x0 def /lly y0 def /urx x1 def /ury y1 def /any true def } ifelse
    end
  } if
  end
} bind def
% adds the bounds of the current path (device space) to the accumulator
/AccPath {
  gsave mark {
    //TslDriver /M0 get setmatrix flattenpath pathbbox
    gsave clippath flattenpath pathbbox grestore
    //TslDriver /Merge get exec
  } stopped cleartomark grestore
} bind def
/IsArray { type dup /arraytype eq exch /packedarraytype eq or } bind def
/RectPath {  % x y w h
  4 2 roll moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath
} bind def
/RectsPath { % numbers or an array of them
  dup //IsArray exec {
    newpath dup length 4 idiv 0 1 3 -1 roll 1 sub { 4 mul 1 index exch 4 getinterval aload pop //TslDriver /RectPath get exec } for pop
  } {
    dup type /stringtype eq { pop } { newpath //TslDriver /RectPath get exec } ifelse
  } ifelse
} bind def
/RectArgs { % copies the rectangle operands: 4 numbers or one array/string
  dup type dup /integertype eq exch /realtype eq or { 4 copy } { dup } ifelse
} bind def
/TextPath { % string: glyph outlines from the current point
  gsave mark exch { currentpoint newpath moveto false charpath //TslDriver /AccPath get exec } stopped cleartomark grestore
} bind def
% Text in jobs that do not draw it: drawing the glyphs would cost more than
% the rest of a barcode (each job starts with an empty glyph cache). When the
% text cannot be followed without drawing, the real operator runs, so that an
% error is reported as it would be.
% operands proc op n -> [operands] proc op true; with fewer than n operands
% op runs on what there is (and fails as the operator would), then false
/TextArgs {
  dup count 4 sub gt { pop exch pop exec false } { 3 1 roll 2 index 3 add 2 roll array astore 3 1 roll true } ifelse
} bind def
% [operands] proc op -> op run on the operands, after a failed try
/TextOperator {
  //$error /newerror false put exch pop exch aload length 1 add -1 roll exec
} bind def
% [operands] proc op -> the outlines of what the operator would paint go to
% the accumulator (proc takes the operands and leaves the path of the text,
% from the current point), and the current point moves to their end
/TextMove {
  gsave mark 3 index aload pop counttomark 2 add index
  { currentpoint newpath moveto exec //TslDriver /AccPath get exec currentpoint } stopped
  { cleartomark grestore //TextOperator exec }
  { 3 -1 roll pop grestore moveto pop pop pop }
  ifelse
} bind def
% [operands] proc op -> the current point moves by the width of the text
% (proc leaves it, from the operands). Composite fonts count their characters
% otherwise and get the real operator.
/TextAdvance {
  mark 3 index aload pop counttomark 2 add index
  { currentpoint pop pop currentfont /FontType get 0 eq { stop } if exec } stopped
  { cleartomark //TextOperator exec }
  { 3 -1 roll pop rmoveto pop pop pop }
  ifelse
} bind def
% per character: cx cy char ax ay string
/TextEach {
  { % cx cy char ax ay code
    dup //TslDriver /c1 get exch 0 exch put //TslDriver /c1 get false charpath
    2 index 2 index rmoveto
    3 index eq { 4 index 4 index rmoveto } if
  } forall
  pop pop pop pop pop
} bind def
/TextPathXY { % string numarray mode (0 x, 1 y, 2 xy)
  gsave mark 4 1 roll {
    //Tmp /mode 3 -1 roll put //Tmp /nums 3 -1 roll put //Tmp /i 0 put
    currentpoint //Tmp /ty 3 -1 roll put //Tmp /tx 3 -1 roll put newpath
    {
      //Tmp /tx get //Tmp /ty get moveto //c1 exch 0 exch put //c1 false charpath
      //Tmp /mode get 1 ne { //Tmp /tx 2 copy get //Tmp /nums get //Tmp /i get get add put //Tmp /i 2 copy get 1 add put } if
      //Tmp /mode get 0 ne { //Tmp /ty 2 copy get //Tmp /nums get //Tmp /i get get add put //Tmp /i 2 copy get 1 add put } if
    } forall
    //AccPath exec
  } stopped cleartomark grestore
} bind def
/RectStrokeAcc { % the operands of rectstroke
  dup //IsArray exec { dup length 6 eq } { false } ifelse { //Tmp exch /m exch put true } { false } ifelse //Tmp exch /hasm exch put
  //RectsPath exec
  //Tmp /hasm get { //Tmp /m get concat } if
  false setstrokeadjust strokepath //AccPath exec
} bind def
/UnitSquare { gsave newpath 0 0 1 1 //TslDriver /RectPath get exec //TslDriver /AccPath get exec grestore } bind def
% painting operators that add what they paint to the accumulator
/TslPaint 40 dict def
TslPaint begin
/fill { //AccPath exec //fill } bind def
/eofill { //AccPath exec //eofill } bind def
/stroke { gsave mark { false setstrokeadjust strokepath //AccPath exec } stopped cleartomark grestore //stroke } bind def
/rectfill { //RectArgs exec gsave //RectsPath exec //AccPath exec grestore //rectfill } bind def
/rectstroke {
  dup //IsArray exec { dup length 6 eq } { false } ifelse
  { 1 index dup //IsArray exec exch type /stringtype eq or { 2 } { 5 } ifelse }
  { dup dup //IsArray exec exch type /stringtype eq or { 1 } { 4 } ifelse } ifelse
  //Tmp exch /n exch put //Tmp /n get copy
  gsave mark //Tmp /n get 1 add 1 roll { //RectStrokeAcc exec } stopped cleartomark grestore
  //rectstroke
} bind def
/show { { false charpath } { //show } 1 //TextArgs exec { //TextMove exec } if } bind def
/ashow { { 0 0 -1 6 3 roll //TextEach exec } { //ashow } 3 //TextArgs exec { //TextMove exec } if } bind def
/widthshow { { 0 0 3 -1 roll //TextEach exec } { //widthshow } 4 //TextArgs exec { //TextMove exec } if } bind def
/awidthshow { //TextEach { //awidthshow } 6 //TextArgs exec { //TextMove exec } if } bind def
/xshow { 2 copy 0 //TextPathXY exec //xshow } bind def
/yshow { 2 copy 1 //TextPathXY exec //yshow } bind def
/xyshow { 2 copy 2 //TextPathXY exec //xyshow } bind def
/kshow { dup //TextPath exec //kshow } bind def
/glyphshow {
  gsave mark {
    currentpoint translate currentfont /FontMatrix get concat
    newpath currentfont /FontBBox get aload pop 2 index sub exch 3 index sub exch //RectPath exec //AccPath exec
  } stopped cleartomark grestore
  //glyphshow
} bind def
/image { //UnitSquare exec //image } bind def
/imagemask { //UnitSquare exec //imagemask } bind def
/colorimage { //UnitSquare exec //colorimage } bind def
/shfill {
  gsave mark {
    dup /BBox known { newpath /BBox get aload pop 2 index sub exch 3 index sub exch //RectPath exec } { pop clippath } ifelse
    //AccPath exec
  } stopped cleartomark grestore
  //shfill
} bind def
/ufill { gsave mark { newpath dup uappend //AccPath exec } stopped cleartomark grestore //ufill } bind def
/ueofill { gsave mark { newpath dup uappend //AccPath exec } stopped cleartomark grestore //ueofill } bind def
/ustroke { gsave mark { newpath dup type /arraytype eq 1 index length 6 eq and { 1 index uappend concat } { dup uappend } ifelse false setstrokeadjust strokepath //AccPath exec } stopped cleartomark grestore //ustroke } bind def
end

% The advance widths of the glyphs of fonts that stay loaded, for the jobs
% that only run a program: font -> << glyph name -> [wx wy] >>, in the font's
% character space, taken once outside any job (a job's own changes to them
% end with its restore).
/Widths 20 dict def
/NoteWidths { % font ->
  dup /FontType get 1 eq 1 index /Metrics known not and 1 index /Metrics2 known not and
  1 index /CDevProc known not and 1 index /Encoding known and 1 index /CharStrings known and {
    gsave
    % large, so that the widths are not rounded to the device
    dup 1000 scalefont setfont
    //Tmp /fm currentfont /FontMatrix get put
    //Tmp /w 256 dict put
    0 1 255 {
      dup currentfont /Encoding get exch get
      dup type /nametype eq { dup /.notdef eq 1 index //Tmp /w get exch known or } { true } ifelse
      { pop pop } {
        exch //c1 exch 0 exch put //c1 stringwidth //Tmp /fm get idtransform 2 array astore
        //Tmp /w get 3 1 roll put
      } ifelse
    } for
    grestore
    //Widths exch //Tmp /w get put
  } { pop } ifelse
} bind def
% string -> its width in user space true, from Widths; or string false
/KnownWidth {
  mark 1 index {
    currentfont dup /FontType get 1 ne { stop } if
    dup /Metrics known 1 index /Metrics2 known or 1 index /CDevProc known or { stop } if
    dup /WMode known { dup /WMode get 0 ne { stop } if } if
    dup /OrigFont get //Widths 1 index get
    exch /CharStrings get 2 index /CharStrings get ne { stop } if
    exch /Encoding get 0 0 5 -1 roll
    { % widths encoding wx wy code
      3 index exch get 4 index exch get aload pop
      3 -1 roll add 3 1 roll add exch
    } forall
    currentfont /FontMatrix get dtransform 4 2 roll pop pop
  } stopped
  { cleartomark //$error /newerror false put false }
  { 3 -1 roll pop 3 -1 roll pop true }
  ifelse
} bind def
% text operators of a job that runs a program without measuring it
/TslRun 4 dict def
TslRun begin
/show { { //KnownWidth exec not { stringwidth } if } { //show } 1 //TextArgs exec { //TextAdvance exec } if } bind def
/ashow { % ax ay string: the width and ax ay for each character
  {
    dup length exch //KnownWidth exec not { stringwidth } if 5 2 roll
    dup 3 1 roll mul 3 1 roll mul exch
    3 -1 roll add 3 1 roll add exch
  } { //ashow } 3 //TextArgs exec { //TextAdvance exec } if
} bind def
end

/TslJob 10 dict def
TslJob begin
/quit { stop } bind def
end
/TslEps 10 dict def
TslEps begin
/showpage {} def
/copypage {} def
end
% the text of a name, string or operator; empty for anything else
/Text {
  dup type dup /nametype eq 1 index /stringtype eq or exch /operatortype eq or { 1024 string cvs } { pop () } ifelse
} bind def
/Report { % stopped-result
  (\n) print //TslDriver /nonce get print ( R ) print //TslDriver /id get //num cvs print
  {
    //$error /newerror get {
      //$error /errorname get //Text exec
      //$error /errorinfo known { //$error /errorinfo get dup type /stringtype eq not { pop () } if } { () } ifelse
      //$error /command known { //$error /command get } { null } ifelse
      dup type /operatortype eq { (o) } { (n) } ifelse exch //Text exec
    } { (stop) () (n) () } ifelse
    //$error /newerror false put
    //Tmp exch /cmd exch put //Tmp exch /flag exch put //Tmp exch /info exch put //Tmp exch /name exch put
    ( ERR ) print //Tmp /flag get print
    ( ) print //Tmp /name get length //num cvs print ( ) print //Tmp /info get length //num cvs print
    ( ) print //Tmp /cmd get length //num cvs print (\n) print
    //Tmp /name get print //Tmp /info get print //Tmp /cmd get print
  } { ( OK) print } ifelse
  (\n) print
} bind def
/MeasureEnd {
  (\n) print //TslDriver /nonce get print
  //Acc /any get {
    ( B ) print //Acc /llx get //PrintReal exec ( ) print //Acc /lly get //PrintReal exec ( ) print
    //Acc /urx get //PrintReal exec ( ) print //Acc /ury get //PrintReal exec
  } { ( B empty) print } ifelse
  (\n) print
} bind def
/RenderEnd { //showpage } bind def
/TslDriver currentdict def
% Definitions kept for every later job ("L <id> <setup length>"): run
% without a save around them, reported like a job.
/Resident { % setup
  //TslDriver /End {} put
  cvx //TslDriver begin
  { exec } stopped
  //TslDriver /Report get exec
  clear
  { countdictstack //TslDriver /dictcount get gt { end } { exit } ifelse } loop
  (\n) print //TslDriver /nonce get print ( E ) print //TslDriver /id get //TslDriver /num get cvs print (\n) print flush
} bind def
% The file of a job: id -> its name
/JobPath {
  //TslDriver /num get cvs
  //TslDriver /jobprefix get length 1 index length add 3 add string
  dup 0 //TslDriver /jobprefix get putinterval
  dup //TslDriver /jobprefix get length 3 index putinterval
  dup dup length 3 sub (.ps) putinterval
  exch pop
} bind def
/Loop {
  {
    //TslDriver /in get //TslDriver /line get readline not { quit } if
    token pop dup /L eq { pop token pop true } { false } ifelse //TslDriver exch /resident exch put
    //TslDriver exch /id exch put
    token pop exch pop
    //TslDriver /id get //TslDriver /JobPath get exec (r) file
    userdict /TslJobFile 2 index put
    exch string readstring pop
    //TslDriver /dictcount countdictstack put
    //TslDriver /resident get { //TslDriver /Resident get exec } {
    save //TslDriver exch /jsave exch put
    //TslDriver /End {} put
    cvx //TslDriver begin
    { exec //TslDriver /End get exec } stopped
    //TslDriver /Report get exec
    clear
    { countdictstack //TslDriver /dictcount get gt { end } { exit } ifelse } loop
    % Fonts the job loaded from the font map stay loaded for later jobs: loading
    % one costs more than a small job. Their names (simple objects) outlive the restore.
    //TslDriver /id get mark
    //FontDirectory { pop dup type /nametype ne { pop } if } forall
    //GlobalFontDirectory { pop dup type /nametype ne { pop } if } forall
    //TslDriver /jsave get { restore } stopped {
      (\n) print //TslDriver /nonce get print ( X restore failed\n) print flush quit
    } if
    {
      dup type /marktype eq { pop exit } if
      dup //FontDirectory exch known 1 index //GlobalFontDirectory exch known or
      { pop } {
        dup /Font resourcestatus {
          pop pop mark exch { findfont //TslDriver /NoteWidths get exec } stopped pop cleartomark
          //$error /newerror false put
        } { pop } ifelse
      } ifelse
    } loop
    (\n) print //TslDriver /nonce get print ( E ) print //TslDriver /num get cvs print (\n) print flush
    } ifelse
  } loop
} bind def
end
<< /PageSize [20000 20000] /HWResolution [720 720] >> setpagedevice
(\n) print TslDriver /nonce get print ( READY\n) print flush
TslDriver /Loop get
userdict /TslDriver undef
exec
)PS";

}  // namespace host::interp
