#include "platform/uikit/ui_table_view_cell.h"

#include "platform/uikit/controller_selectors.h"

namespace {

objc::id Cell_initWithStyle(objc::id self, objc::SEL, long style, std::string reuseIdentifier) {
  objc::send(self, sel_initWithFrame, CGRect{0, 0, 320, UITableViewCell::kDefaultHeight});
  auto* cell = static_cast<UITableViewCell*>(self);
  cell->style = style;
  cell->reuseIdentifier = std::move(reuseIdentifier);
  return cell;
}

}  // namespace

objc::Class* UITableViewCell::cls() {
  static objc::Class* c = objc::defineClass<UITableViewCell>(
      "UITableViewCell", UIView::cls(),
      [](objc::Class* k) { k->addMethod(sel_initWithStyle_reuseIdentifier, &Cell_initWithStyle); });
  return c;
}

[[maybe_unused]] static objc::Class* const kUITableViewCellRegistered = UITableViewCell::cls();
