// UIFont: a font of the system family at a point size, regular or bold, with
// the metrics the stand-in's text layout uses: one line is `lineHeight` high
// and every character is 0.6 of the point size wide.
//
//   auto bold = objc::send(UIFont::cls(), sel_boldSystemFontOfSize, 18.0);
//   objc::send(bold, sel_lineHeight);    // 21.48
#pragma once

#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"

class UIFont : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<UIFont> systemFont(double pointSize, bool bold);

  double pointSize = 17;
  bool bold = false;

  double lineHeight() const;
};
