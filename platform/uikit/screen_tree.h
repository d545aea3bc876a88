// A process's screen as plain values: its windows, back to front, each a tree
// of views that describe themselves through generic properties only (what a
// person sees: class, accessibility names, text, image, frame, state), plus
// what a picture of it needs (colours, font size, the image's file). The
// simulator prints it, finds views in it by what a person sees, and draws it.
//
//   ui::ScreenTree tree = ui::snapshotScreen();      // in the process
//   std::vector<std::string> wire = ui::encodeScreen(tree);
//   ui::ScreenTree copy = *ui::decodeScreen(wire);   // in the simulator
//   const ui::ViewNode& window = copy.windows.back();  // the front window
//   window.children[0].frame;                          // screen coordinates
//
// Each view class fills in its own properties (UIView::describe). A node is
// kept even when it cannot be seen (hidden, transparent, clipped away):
// isShown() and `visible` say what a person sees of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/uikit/forward.h"
#include "platform/uikit/geometry.h"

namespace ui {

// An image from a file that a view drew itself, for pictures.
struct DrawnImage {
  std::string path;  // on the device
  double scale = 1;  // pixels per point
  CGRect rect;       // in the view's own coordinates
};

struct ViewNode {
  std::string className;
  std::string identifier;  // accessibilityIdentifier
  std::string label;       // accessibilityLabel
  long tag = 0;
  std::string text;           // a label's text, a button's title, a field's text, drawn text
  std::string placeholder;    // a text field's, shown while it is empty
  std::string image;          // the image's file name, or the name of a stand-in image
  std::string imagePath;      // the device path of an image read from a file
  double imageScale = 1;      // that image's pixels per point
  bool imageCentred = false;  // drawn at its own size in the middle, not stretched to the frame
  CGRect frame;               // in screen coordinates
  CGRect visible;             // the part not clipped away (by the screen or a clipping ancestor)
  double alpha = 1;
  bool hidden = false;
  bool interactive = true;  // userInteractionEnabled
  bool enabled = true;
  bool selected = false;
  std::optional<bool> on;            // a switch
  std::optional<long> keyboardType;  // a text field
  bool secure = false;
  bool editing = false;               // the first responder
  std::optional<double> value;        // a progress bar's progress
  std::optional<CGSize> contentSize;  // a scroll view's
  bool scrollIndicators = true;       // a scroll view shows them while scrolling
  std::optional<double> windowLevel;  // windows only
  // For pictures.
  std::optional<gfx::Color> background;
  std::optional<gfx::Color> textColor;
  double fontSize = 0;
  bool boldFont = false;
  long textAlignment = 0;                 // NSTextAlignment: left, centre, right
  long numberOfLines = 1;                 // 0: as many as the text needs
  bool shrinksToFit = false;              // adjustsFontSizeToFitWidth
  std::optional<gfx::Color> shadowColor;  // of the text
  CGSize shadowOffset;
  double cornerRadius = 0;     // of the background (the layer's)
  bool clipsToBounds = false;  // subviews are cut at the (rounded) edge
  // A view that draws itself: where it drew its text (in its own
  // coordinates), and the images it drew.
  std::optional<CGRect> textRect;
  std::vector<DrawnImage> drawnImages;

  std::vector<ViewNode> children;  // back to front
};

struct ScreenTree {
  std::string bundleIdentifier;
  bool inBackground = false;
  std::string orientation = "portrait";  // of the status bar
  CGSize screenSize;
  std::vector<ViewNode> windows;  // back to front: by level, then in the order they were made
};

// A person can see the view (and so its subviews): not hidden, not (nearly)
// transparent.
bool isShown(const ViewNode& node);

// The process's windows and views now (shown or not). Views marked for
// display are drawn first, so that drawn text is current.
ScreenTree snapshotScreen();

// The process's windows in the order of ScreenTree::windows, and a view's
// place in them: the window's index, then a subview index at each level.
std::vector<UIWindow*> orderedWindows();
UIView* viewAtPath(const std::vector<std::size_t>& path);
std::vector<std::size_t> pathOf(const UIView* view);  // empty when not in a window

// Lines that carry a tree between processes (one view a line), and back.
std::vector<std::string> encodeScreen(const ScreenTree& tree);
std::optional<ScreenTree> decodeScreen(const std::vector<std::string>& lines);

// The names the printout and the commands use for keyboard types.
const char* keyboardTypeName(long type);

}  // namespace ui
