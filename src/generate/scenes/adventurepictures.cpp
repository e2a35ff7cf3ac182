/*
 * Holds eight pictures as SVG text and hands one out by its enum value. The raw literals use the
 * delimiter svg so that quotes need no escaping, and neighbouring literals join into one string
 * with nothing between them, so a tag split across two lines needs its own space. Shapes paint in
 * document order, later ones covering earlier ones, which several pictures rely on to hide joints.
 */
#include "generate/scenes/adventurepictures.h"

namespace kalidora {

namespace {

// One palette for every picture: brass #d9a441, wood #6b4a2c and #4a3220, iron #2c313c, ink #151b24.

const char* const kDoor =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="148" viewBox="0 0 96 148">)svg"
    R"svg(<rect width="96" height="148" rx="6" fill="#151b24"/>)svg"
    R"svg(<rect x="8" y="8" width="39" height="134" rx="2" fill="#6b4a2c"/>)svg"
    R"svg(<rect x="49" y="8" width="39" height="134" rx="2" fill="#6b4a2c"/>)svg"
    R"svg(<path d="M20 12V138M34 12V138M62 12V138M76 12V138" stroke="#4a3220" stroke-width="2"/>)svg"
    R"svg(<rect x="8" y="32" width="80" height="10" fill="#2c313c"/>)svg"
    R"svg(<rect x="8" y="106" width="80" height="10" fill="#2c313c"/>)svg"
    R"svg(<g fill="#d9a441"><circle cx="15" cy="37" r="2"/><circle cx="40" cy="37" r="2"/>)svg"
    R"svg(<circle cx="56" cy="37" r="2"/><circle cx="81" cy="37" r="2"/><circle cx="15" cy="111" r="2"/>)svg"
    R"svg(<circle cx="40" cy="111" r="2"/><circle cx="56" cy="111" r="2"/><circle cx="81" cy="111" r="2"/></g>)svg"
    R"svg(<rect x="53" y="66" width="11" height="20" rx="2" fill="#d9a441"/>)svg"
    R"svg(<circle cx="58.5" cy="73" r="2.6" fill="#151b24"/><rect x="57.5" y="73" width="2" height="8" fill="#151b24"/>)svg"
    R"svg(<circle cx="44" cy="76" r="4" fill="#d9a441"/></svg>)svg";

// The ring is a circle without fill whose stroke covers radius 6 to 11, leaving a real hole. The
// shank starts at x 20, inside the stroke that ends at 23, and the teeth start 1 unit above the
// shank's lower edge, so no gaps show.
const char* const kKey =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="56" height="26" viewBox="0 0 56 26">)svg"
    R"svg(<circle cx="12" cy="13" r="8.5" fill="none" stroke="#d9a441" stroke-width="5"/>)svg"
    R"svg(<rect x="20" y="10" width="33" height="6" rx="2" fill="#d9a441"/>)svg"
    R"svg(<rect x="40" y="15" width="5" height="8" rx="1" fill="#d9a441"/>)svg"
    R"svg(<rect x="47" y="15" width="5" height="6" rx="1" fill="#d9a441"/></svg>)svg";

// The stick and knob turn together by 14 degrees around (24, 54), a point behind the base plate.
// The plate is drawn afterwards and hides the lower end, so the lever seems to come out of it. The
// turned knob centre lies near (34, 13), still inside the view box.
const char* const kLever =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="68" viewBox="0 0 48 68">)svg"
    R"svg(<g transform="rotate(14 24 54)"><rect x="21" y="12" width="6" height="44" rx="2" fill="#8b93a1"/>)svg"
    R"svg(<circle cx="24" cy="12" r="7" fill="#c8402e"/><circle cx="22" cy="10" r="2" fill="#e8806e"/></g>)svg"
    R"svg(<rect x="5" y="50" width="38" height="15" rx="3" fill="#2c313c"/>)svg"
    R"svg(<g fill="#8b93a1"><circle cx="11" cy="57.5" r="2"/><circle cx="37" cy="57.5" r="2"/></g></svg>)svg";

// One tooth is repeated eight times in turns of 45 degrees around the centre (20, 20). The tooth
// is symmetrical about x 20, and the disc of radius 13 covers its inner 4 units, leaving 6
// showing. The outer corners lie about 19.3 from the centre, so no turn pushes them out of the
// 40-unit box. The hub is a dark disc painted on top, not a hole.
const char* const kGear =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40"><g fill="#d9a441">)svg"
    R"svg(<rect x="16.5" y="1" width="7" height="10" rx="1"/>)svg"
    R"svg(<rect x="16.5" y="1" width="7" height="10" rx="1" transform="rotate(45 20 20)"/>)svg"
    R"svg(<rect x="16.5" y="1" width="7" height="10" rx="1" transform="rotate(90 20 20)"/>)svg"
    R"svg(<rect x="16.5" y="1" width="7" height="10" rx="1" transform="rotate(135 20 20)"/>)svg"
    R"svg(<rect x="16.5" y="1" width="7" height="10" rx="1" transform="rotate(180 20 20)"/>)svg"
    R"svg(<rect x="16.5" y="1" width="7" height="10" rx="1" transform="rotate(225 20 20)"/>)svg"
    R"svg(<rect x="16.5" y="1" width="7" height="10" rx="1" transform="rotate(270 20 20)"/>)svg"
    R"svg(<rect x="16.5" y="1" width="7" height="10" rx="1" transform="rotate(315 20 20)"/>)svg"
    R"svg(<circle cx="20" cy="20" r="13"/></g><circle cx="20" cy="20" r="5" fill="#151b24"/></svg>)svg";

// Built from back to front: frame, backdrop, shoulders, neck, head, face. The neck spans y 50 to
// 62 and so overlaps both the head, which ends at 53, and the shoulders, which start at 60. The
// mouth needs fill="none", since an open path is otherwise filled with black.
const char* const kPortrait =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="72" height="92" viewBox="0 0 72 92">)svg"
    R"svg(<rect width="72" height="92" rx="4" fill="#d9a441"/><rect x="4" y="4" width="64" height="84" rx="2" fill="#a57a2c"/>)svg"
    R"svg(<rect x="8" y="8" width="56" height="76" fill="#1b2a48"/>)svg"
    R"svg(<path d="M14 84C14 66 24 60 36 60C48 60 58 66 58 84Z" fill="#7d8592"/>)svg"
    R"svg(<rect x="31" y="50" width="10" height="12" fill="#9aa1ad"/><circle cx="36" cy="40" r="13" fill="#a9b0bb"/>)svg"
    R"svg(<circle cx="31" cy="38" r="1.6" fill="#151b24"/><circle cx="41" cy="38" r="1.6" fill="#151b24"/>)svg"
    R"svg(<path d="M30 44Q36 50 42 44" fill="none" stroke="#151b24" stroke-width="2" stroke-linecap="round"/></svg>)svg";

// The two sliders are centred on their slots, at x 68 and 80, so a slot and its slider must move
// together. The dark piece on the right edge runs from x 96 to 102, 2 units past the casing, which
// is why the view box is wider than the casing.
const char* const kMachine =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="104" height="116" viewBox="0 0 104 116">)svg"
    R"svg(<rect x="4" y="4" width="96" height="108" rx="6" fill="#2c313c"/><rect x="10" y="10" width="84" height="96" rx="4" fill="#6d7480"/>)svg"
    R"svg(<circle cx="38" cy="38" r="18" fill="#e9e2cf" stroke="#2c313c" stroke-width="3"/>)svg"
    R"svg(<path d="M38 38L50 28" stroke="#d9a441" stroke-width="3" stroke-linecap="round"/><circle cx="38" cy="38" r="3" fill="#151b24"/>)svg"
    R"svg(<g fill="#151b24"><rect x="66" y="22" width="4" height="32" rx="2"/><rect x="78" y="22" width="4" height="32" rx="2"/></g>)svg"
    R"svg(<g fill="#d9a441"><rect x="63" y="28" width="10" height="6" rx="2"/><rect x="75" y="42" width="10" height="6" rx="2"/></g>)svg"
    R"svg(<rect x="20" y="66" width="64" height="32" rx="3" fill="#4b515c" stroke="#2c313c" stroke-width="3"/>)svg"
    R"svg(<circle cx="76" cy="82" r="3" fill="#d9a441"/><rect x="96" y="48" width="6" height="20" rx="2" fill="#151b24"/></svg>)svg";

// The pages mirror each other around x 32: a text line from 10 to 27 on the left runs from 54 to
// 37 on the right. The spine is drawn last, and its stroke of 2 exactly fills the gap between the
// pages at 31 and 33.
const char* const kManual =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48" viewBox="0 0 64 48">)svg"
    R"svg(<path d="M2 8L32 12L62 8V44L32 47L2 44Z" fill="#6b4a2c"/>)svg"
    R"svg(<path d="M6 6L31 10V43L6 40Z" fill="#efe6cf"/><path d="M58 6L33 10V43L58 40Z" fill="#e4d9bd"/>)svg"
    R"svg(<g stroke="#8a7a5a" stroke-width="1.2"><path d="M10 15L27 17.5M10 21L27 23.5M10 27L27 29.5M10 33L22 34.8"/>)svg"
    R"svg(<path d="M54 15L37 17.5M54 21L37 23.5M54 27L37 29.5M54 33L42 34.8"/></g>)svg"
    R"svg(<path d="M32 10V47" stroke="#4a3220" stroke-width="2"/></svg>)svg";

// The pane takes its fill from the gradient through url(#sky), so the id and the reference must
// change together. Stars, moon and skyline come after the pane, and the crossbars last so that
// they pass in front of the view. The skyline closes along y 116, the lower edge of the pane.
const char* const kWindow =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="124" viewBox="0 0 96 124">)svg"
    R"svg(<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#14284a"/>)svg"
    R"svg(<stop offset="0.55" stop-color="#2c5a7a"/><stop offset="1" stop-color="#3d7a86"/></linearGradient></defs>)svg"
    R"svg(<path d="M2 122V46A46 44 0 0 1 94 46V122Z" fill="#4a3220"/>)svg"
    R"svg(<path d="M10 116V48A38 37 0 0 1 86 48V116Z" fill="url(#sky)"/>)svg"
    R"svg(<g fill="#f3ecd2"><circle cx="22" cy="40" r="1.2"/><circle cx="34" cy="24" r="1"/><circle cx="70" cy="34" r="1.2"/>)svg"
    R"svg(<circle cx="54" cy="56" r="1"/><circle cx="20" cy="64" r="1"/></g>)svg"
    R"svg(<path d="M66 22A12 12 0 1 0 74 44A10 10 0 1 1 66 22Z" fill="#f3ecd2"/>)svg"
    R"svg(<path d="M10 116V96L20 96L20 88L34 88L34 100L44 100L44 92L58 84L72 92L72 98L86 98V116Z" fill="#151b24"/>)svg"
    R"svg(<path d="M62 84V70L64 70L64 86" stroke="#151b24" stroke-width="2" fill="none"/>)svg"
    R"svg(<path d="M48 12V116M10 72H86" stroke="#6b4a2c" stroke-width="5"/></svg>)svg";

} // namespace

// The strings are built once, on the first call, and live until the program ends, so callers may
// keep the reference. The array must follow the order of AdventurePicture, since the enum value is
// the index: Lever is 2 and picks kLever. A new picture needs an entry in both places, and the
// index is not range checked.
const std::string& adventurePictureSvg(AdventurePicture picture) {
    static const std::string pictures[] = {kDoor, kKey, kLever, kGear, kPortrait, kMachine, kManual, kWindow};
    return pictures[static_cast<int>(picture)];
}

} // namespace kalidora
