// MNESliderValuePopupView: a short text on a translucent dark rounded plate,
// drawn by the view itself (no subviews). The panel uses it as the count
// badge of its home page's cells.
//
//   auto badge = objc::make<MNESliderValuePopupView>();
//   objc::send(badge, sel_initWithFrame, CGRect{300, 11, 35, 30});   // bold system font 18
//   objc::send(badge, sel_setBackgroundColor,
//              objc::send(objc::getClass("UIColor"), sel_clearColor).get());
//   objc::send(badge, sel_setTextToDraw, std::string("12"));          // sets and redraws
//
// setText: and setFont: only set; what is shown changes at the next redraw.
// An empty text is no text: the plate alone is drawn.
#pragma once

#include <string>

#include "platform/uikit/toolkit_selectors.h"  // font, setFont:
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_view.h"

inline constexpr objc::Selector<void(std::string)> sel_setTextToDraw{"setTextToDraw:"};

class MNESliderValuePopupView : public UIView {
 public:
  static objc::Class* cls();

  static constexpr double kPlateWhite = 0.0;
  static constexpr double kPlateAlpha = 0.3;
  static constexpr double kPlateCornerRadius = 6;
  static constexpr double kPlateHeightRatio = 0.8;
  static constexpr double kFontSize = 18;

  objc::Ref<UIFont> font;
  std::string text;
};
