/*
 * Gives UIProgressHUD messages for its text, for showing it inside a view, for marking it done and
 * for hiding it, tracking this in the shown and isDone flags. describe() adds the text to the
 * view's printed node.
 */
#include "platform/uikit/ui_progress_hud.h"

#include "platform/uikit/screen_tree.h"

#include "platform/uikit/controller_selectors.h"

namespace {

UIProgressHUD* asHud(objc::id self) { return static_cast<UIProgressHUD*>(self); }

std::string Hud_text(objc::id self, objc::SEL) { return asHud(self)->text; }
void Hud_setText(objc::id self, objc::SEL, std::string text) {
  asHud(self)->text = std::move(text);
}
void Hud_showInView(objc::id self, objc::SEL, objc::id view) {
  // With a nil view nothing is added, and shown stays false.
  if (!view) return;
  objc::send(view, sel_addSubview, self);
  asHud(self)->shown = true;
}
// Only sets the flag; the HUD stays on screen.
void Hud_done(objc::id self, objc::SEL) { asHud(self)->isDone = true; }
void Hud_hide(objc::id self, objc::SEL) {
  // Clears shown and removes the view from its superview; isDone is left as it was.
  asHud(self)->shown = false;
  objc::send(self, sel_removeFromSuperview);
}

}  // namespace

void UIProgressHUD::describe(ui::ViewNode& node) const {
  // The base description is filled in first, and the HUD's text is then added to it.
  UIView::describe(node);
  node.text = text;
}

objc::Class* UIProgressHUD::cls() {
  static objc::Class* c =
      objc::defineClass<UIProgressHUD>("UIProgressHUD", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_text, &Hud_text);
        k->addMethod(sel_setText, &Hud_setText);
        k->addMethod(sel_showInView, &Hud_showInView);
        k->addMethod(sel_done, &Hud_done);
        k->addMethod(sel_hide, &Hud_hide);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIProgressHUDRegistered = UIProgressHUD::cls();
