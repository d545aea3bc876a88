// The screen printout: what a person sees, one view a line, indented two
// spaces a level of nesting. The simulator's `screen` prints it; scenarios
// match its lines with expect-output (a substring of one line) and
// expect-within (a substring anywhere under a line).
//
//   front: com.apple.springboard, portrait                   <- `screen`: the front process
//   com.apple.springboard:                                   <- each process shown, back to front
//     UIWindow (0,0 375x667) background #1f3b5e
//       UIView id "home screen" (0,0 375x547)
//         SBIconView (8.875,40 76x96)
//           UIImageView image "icon of com.apple.mobilecal" (8.875,40 76x76)
//           UILabel "Calendar" (8.875,116 76x20)
//     UIWindow level 2000 (0,0 375x667)
//       UIView (0,0 375x667) background #00000066
//       VellgardDeleteAlert (52.5,254 270x159) background #f7f7f7
//         UILabel "Mail" (68.5,270 238x21)
//         UITextField "••" secure keyboard number-pad editing (68.5,323 238x30)
//         UIButton "Cancel" (52.5,369 270x44) color #007aff
//
// A view's line: what names it, its state, where it is, its colours:
//   CLASS ["TEXT"] [id "ID"] [label "LABEL"] [tag N] [image "FILE" [centred]] [placeholder "TEXT"]
//         [level L] [alpha A] [disabled] [selected] [on|off] [secure]
//         [keyboard default|ascii|number-pad] [editing] [value V] [content WxH]
//         [no indicators] (X,Y WxH) [color #RRGGBB[AA]] [background #RRGGBB[AA]]
//         [shadow #RRGGBB[AA] (DX,DY)]
// TEXT is what the view shows (a label's text, a button's title, a field's
// text with a dot a character when secure, the text a view drew itself); a
// placeholder is written while the field is empty; a centred image is shown
// at its own size in the middle of the view; the frame is in screen
// points; the shadow is a text's, with its offset; a colour's AA (alpha) is
// written when it is not opaque. Only what is set and not the default is
// written, so "UISwitch label "Lock" on" or "AppsCustomView tag 3 (" match
// whole facts.
//
// The simulator's `screen` starts with "front: BUNDLEID, ORIENTATION" (and
// ", display off", then nothing else), and puts "BUNDLEID:" before each
// process's windows ("BUNDLEID, in the background:" for `screen BUNDLEID` of
// a process that is not in front). Windows behind an opaque window that
// covers the screen are not printed.
//
// What is left out: hidden views, views with an alpha below 0.01 (with
// everything in them), hidden windows, and views that show nothing on the
// screen (clipped away or off it, or with nothing of their own to show or be
// named by: an empty label, a bare container) unless something in them does.
#pragma once

#include <string>
#include <vector>

#include "platform/uikit/screen_tree.h"

namespace ui {

// One line for the view, without indentation.
std::string describeView(const ViewNode& node);
// The window (or view) and what it holds, from `indent` spaces on. Nothing
// when it is not shown.
void printView(const ViewNode& node, int indent, std::vector<std::string>& lines);

}  // namespace ui
