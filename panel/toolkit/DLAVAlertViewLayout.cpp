// How a themed alert sizes itself and places its parts: from top to bottom
// the title, the message, the content view, the text fields and the buttons,
// with a full-width line above each field and each row of buttons.
#include "panel/toolkit/DLAVAlertView.h"

#include <algorithm>

#include "panel/toolkit/DLAVAlertViewTextField.h"
#include "platform/uikit/ca_layer.h"
#include "platform/uikit/look_selectors.h"
#include "platform/uikit/text_layout.h"

// Buttons sit side by side only when there are exactly two and pairButtons is set; one button or
// three or more are stacked in full-width rows.
bool DLAVAlertView::buttonsArePaired() const { return buttons.size() == 2 && pairButtons; }

// A lone button is always primary. Of a pair, the primary one is the button that is not the cancel
// button, and neither is primary when cancelButtonIndex is negative. Otherwise only the cancel
// button is primary. For example, a pair with cancelButtonIndex 0 makes button 1 primary, and
// three stacked buttons with cancelButtonIndex 2 make only button 2 primary.
bool DLAVAlertView::isPrimaryButton(long index) const {
  if (buttons.size() == 1) return index == 0;
  if (buttonsArePaired()) return cancelButtonIndex >= 0 && index != cancelButtonIndex;
  return index == cancelButtonIndex;
}

double DLAVAlertView::contentWidth() const {
  const DLAVAlertViewTheme& look = *theme;
  double widest = 0;
  auto widen = [&widest](double width) { widest = std::max(widest, width); };
  auto textWidth = [](const UIFont& font, const std::string& text) {
    return ui::textSize(font, text, 0, 0).width;
  };
  if (!title.empty())
    widen(textWidth(*look.titleFont, title) + look.titleMargins.left + look.titleMargins.right);
  if (!message.empty())
    widen(textWidth(*look.messageFont, message) + look.messageMargins.left +
          look.messageMargins.right);
  if (contentView)
    widen(contentView->frame.size.width + look.contentViewMargins.left +
          look.contentViewMargins.right);
  // Each title is measured in the font of the look its button will get, with kButtonTitlePadding
  // on both sides.
  double widestButton = 0;
  for (std::size_t i = 0; i < buttonTitles.size(); ++i) {
    const auto& font = isPrimaryButton(static_cast<long>(i)) ? *look.primaryButtonTheme->font
                                                             : *look.buttonTheme->font;
    widestButton =
        std::max(widestButton, textWidth(font, buttonTitles[i]) + 2 * kButtonTitlePadding);
  }
  // A pair needs room for two of the widest button, so a widest button of 80 asks for 160.
  widen(buttonsArePaired() ? 2 * widestButton : widestButton);
  // The widest part is clamped between the limits, and the minimum wins if it is larger than the
  // maximum. For example, with limits 200 and 270, a widest part of 400 gives 270 and one of 120
  // gives 200.
  return std::max(std::min(widest, maxContentWidth), minContentWidth);
}

namespace {

// Makes, updates or removes a label of the alert: an empty text has none.
void syncLabel(DLAVAlertView* alert, objc::Ref<UILabel>& label, const std::string& text,
               const objc::Ref<UIFont>& font, const objc::Ref<UIColor>& color, long alignment,
               long lineBreakMode) {
  // An empty text removes the label from the alert and drops it, so layout skips placing it.
  if (text.empty()) {
    if (label) objc::send(label, sel_removeFromSuperview);
    label = nullptr;
    return;
  }
  // A new label is made only once, with no limit on its lines, and inserted at index 0 so it lies
  // beneath the alert's other subviews.
  if (!label) {
    label = objc::make<UILabel>();
    objc::send(label, sel_initWithFrame, CGRect{});
    objc::send(label, sel_setNumberOfLines, 0L);
    objc::send(alert, sel_insertSubview_atIndex, static_cast<objc::id>(label.get()), 0L);
  }
  // The text and look are set again on every layout, so a changed theme reaches a label that
  // already exists.
  objc::send(label, sel_setText, text);
  objc::send(label, sel_setFont, static_cast<objc::id>(font.get()));
  objc::send(label, sel_setTextColor, static_cast<objc::id>(color.get()));
  objc::send(label, sel_setTextAlignment, alignment);
  objc::send(label, sel_setLineBreakMode, lineBreakMode);
}

// Places a label inside its margins from `y` down; returns the y below it.
double placeLabel(UILabel* label, const UIEdgeInsets& margins, double y, double width) {
  // The top is clamped at 0, so a negative top margin can pull a label up but never above the
  // alert's top edge: y 0 with a top margin of -5 gives a top of 0.
  const double top = std::max(0.0, y + margins.top);
  const double inner = width - margins.left - margins.right;
  // The height comes from fitting the text to the inner width with no height limit, so longer text
  // makes the label taller.
  const CGSize size = objc::send(label, sel_sizeThatFits, CGSize{inner, 0});
  objc::send(label, sel_setFrame, CGRect{margins.left, top, inner, size.height});
  return top + size.height + margins.bottom;
}

}  // namespace

// The alert's parts are stacked from the top with y as a running cursor; the final y is the
// alert's height, and the frame is set last around the alert's current centre.
void DLAVAlertView::layout() {
  // The Ref holds the alert for the whole layout.
  objc::Ref<DLAVAlertView> keep(this);
  const DLAVAlertViewTheme& look = *theme;
  const double width = contentWidth();
  objc::send(this, sel_setBackgroundColor, static_cast<objc::id>(look.backgroundColor.get()));
  // Rounded, with the theme's shadow round it (no clipping, which would cut the shadow off).
  auto layer = objc::send(this, sel_layer);
  objc::send(layer, sel_setCornerRadius, look.cornerRadius);
  objc::send(layer, sel_setShadowColor, static_cast<objc::id>(look.shadowColor.get()));
  objc::send(layer, sel_setShadowOpacity, look.shadowOpacity);
  objc::send(layer, sel_setShadowRadius, look.shadowRadius);
  objc::send(layer, sel_setShadowOffset, look.shadowOffset);

  // The separator lines are rebuilt on every layout, so laying out again never piles up old lines.
  for (const auto& line : separatorLines) objc::send(line, sel_removeFromSuperview);
  separatorLines.clear();
  auto addLine = [&](CGRect frame) {
    auto line = objc::make<UIView>();
    objc::send(line, sel_initWithFrame, frame);
    objc::send(line, sel_setBackgroundColor, static_cast<objc::id>(look.lineColor.get()));
    // Index 0 puts each line beneath the labels, fields and buttons.
    objc::send(this, sel_insertSubview_atIndex, static_cast<objc::id>(line.get()), 0L);
    separatorLines.push_back(line);
  };

  double y = 0;
  syncLabel(this, titleLabel, title, look.titleFont, look.titleTextColor, look.titleTextAlignment,
            look.titleLineBreakMode);
  if (titleLabel) y = placeLabel(titleLabel, look.titleMargins, y, width);
  syncLabel(this, messageLabel, message, look.messageFont, look.messageTextColor,
            look.messageTextAlignment, look.messageLineBreakMode);
  if (messageLabel) y = placeLabel(messageLabel, look.messageMargins, y, width);

  // The content view keeps its own size and is centred horizontally; its side margins count only
  // in contentWidth.
  if (contentView) {
    const UIEdgeInsets& margins = look.contentViewMargins;
    const CGSize size = contentView->frame.size;
    y += margins.top;
    objc::send(contentView, sel_setFrame,
               CGRect{(width - size.width) / 2, y, size.width, size.height});
    y += size.height + margins.bottom;
  }

  const DLAVAlertViewTextFieldTheme& fieldLook = *look.textFieldTheme;
  for (const auto& field : textFields) {
    addLine({0, y, width, look.lineWidth});
    y += look.lineWidth;
    // A field of the themed class gets the field look again; any other field is only given its
    // frame.
    if (auto* themed = objc::cast<DLAVAlertViewTextField>(field.get()))
      themed->applyTheme(fieldLook);
    objc::send(field, sel_setFrame, CGRect{0, y, width, fieldLook.height});
    y += fieldLook.height;
  }

  // Gives a button the primary or plain look and returns that look's height for its row.
  auto styleButton = [&](long index) {
    UIButton* button = buttons[index].get();
    const DLAVAlertViewButtonTheme& buttonLook =
        isPrimaryButton(index) ? *look.primaryButtonTheme : *look.buttonTheme;
    objc::send(button, sel_setFont, static_cast<objc::id>(buttonLook.font.get()));
    objc::send(button, sel_setTitleColor_forState,
               static_cast<objc::id>(buttonLook.textColor.get()), UIControlStateNormal);
    objc::send(button, sel_setTitleColor_forState,
               static_cast<objc::id>(buttonLook.disabledTextColor.get()), UIControlStateDisabled);
    objc::send(button, sel_setBackgroundColor,
               static_cast<objc::id>(buttonLook.backgroundColor.get()));
    return buttonLook.height;
  };
  if (buttonsArePaired()) {
    const double half = width / 2;
    // Both buttons of a pair share the taller of their two heights.
    const double height = std::max(styleButton(0), styleButton(1));
    addLine({0, y, width, look.lineWidth});
    y += look.lineWidth;
    objc::send(buttons[0], sel_setFrame, CGRect{0, y, half, height});
    objc::send(buttons[1], sel_setFrame, CGRect{half, y, width - half, height});
    // The pair lies under one full-width line with a vertical line at the middle: for a width of
    // 270 each button is 135 wide and the divider stands at x 135.
    addLine({half, y, look.lineWidth, height});
    y += height;
  } else {
    // Stacked buttons each get a line above and a full-width row of their own look's height.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const double height = styleButton(static_cast<long>(i));
      addLine({0, y, width, look.lineWidth});
      y += look.lineWidth;
      objc::send(buttons[i], sel_setFrame, CGRect{0, y, width, height});
      y += height;
    }
  }

  const CGPoint middle = objc::send(this, sel_center);
  // The new frame keeps the centre, so the alert grows or shrinks equally on every side: a centre
  // of (160, 240), a width of 270 and a height of 200 give an origin of (25, 140).
  objc::send(this, sel_setFrame, CGRect{middle.x - width / 2, middle.y - y / 2, width, y});
}
