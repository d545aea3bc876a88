// UILabel: read-only text in a view, laid out as text_layout.h says.
//
//   auto label = objc::make<UILabel>();
//   objc::send(label, sel_initWithFrame, CGRect{0, 0, 250, 0});
//   objc::send(label, sel_setText, std::string("Please enter your password:"));
//   objc::send(label, sel_setNumberOfLines, 0L);                     // wrap freely
//   CGSize fits = objc::send(label, sel_sizeThatFits, CGSize{250, 0});
//   label->lines();                                                  // as shown
#pragma once

#include <string>
#include <vector>

#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_view.h"

class UILabel : public UIView {
 public:
  static objc::Class* cls();

  UILabel() { userInteractionEnabled = false; }

  std::string text;
  objc::Ref<UIFont> font = UIFont::systemFont(17, false);
  objc::Ref<objc::Object> textColor;  // a UIColor; black when null
  long textAlignment = NSTextAlignmentLeft;
  long numberOfLines = 1;  // 0: as many as the text needs
  long lineBreakMode = NSLineBreakByTruncatingTail;

  // The lines shown within the label's width.
  std::vector<std::string> lines() const;

  void describe(ui::ViewNode& node) const override;
};
