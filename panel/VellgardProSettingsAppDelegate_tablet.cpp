// The tablet root page's own operations: badges that follow a rotation, and
// the gate's keyboard put away without typing, which leaves the panel.
#include "panel/VellgardProSettingsAppDelegate.h"
#include "panel/toolkit/DLAVAlertView.h"
#include "platform/foundation/perform_selector.h"
#include "platform/uikit/selectors.h"

namespace {

using Self = VellgardProSettingsAppDelegate;

// The badges move to the cells' new width once the turn is over.
void Panel_willRotate(objc::id self, objc::SEL cmd, long orientation, double duration) {
  PSListController::cls()->lookup(sel_willRotateToInterfaceOrientation_duration)(
      self, cmd, orientation, duration);
  ns::performSelectorAfterDelay(self, sel_reloadAllCellLabels, duration);
}

void Panel_handleKeyboardWillHide(objc::id self, objc::SEL, objc::id) {
  ns::performSelectorAfterDelay(self, sel_finalCheckToPop, 0.1);
}

// A gate on its way out (answered, or closed by the right password) put the
// keyboard away itself: only a gate still waiting for a password leaves.
void Panel_finalCheckToPop(objc::id self, objc::SEL) {
  objc::Object* gate = static_cast<Self*>(self)->passwordSheet.get();
  if (!gate || !objc::send(gate, sel_isVisible)) return;
  if (auto* themed = objc::cast<DLAVAlertView>(gate); themed && themed->isDismissing()) return;
  auto field = objc::send(gate, sel_textFieldAtIndex, 0L);
  if (field && objc::send(field, sel_isEditing)) return;
  objc::send(self, sel_popThisController);
}

}  // namespace

void VellgardProSettingsAppDelegate::addTabletMethods(objc::Class* k) {
  k->addMethod(sel_willRotateToInterfaceOrientation_duration, &Panel_willRotate);
  k->addMethod(sel_handleKeyboardWillHide, &Panel_handleKeyboardWillHide);
  k->addMethod(sel_finalCheckToPop, &Panel_finalCheckToPop);
}
