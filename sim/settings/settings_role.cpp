// The Settings application's role in a host process ("com.apple.Preferences"):
// it boots Settings with its root list and answers a person's actions on its
// pages and alerts.
#include <string>
#include <vector>

#include "platform/preferences/screen_description.h"
#include "platform/preferences/settings_application.h"
#include "platform/preferences/user_actions.h"
#include "platform/uikit/ui_application_events.h"
#include "sim/host/role.h"
#include "sim/settings/picker_view.h"
#include "sim/settings/themed_alert_screen.h"

namespace {

using sim::host::Reply;
using sim::host::Request;
using ui::user::Outcome;

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// A refusal is something a person sees, not an error of the simulator.
Reply outcome(const Outcome& o, const std::string& done) {
  return {{o.done() ? done : "refused: " + o.refusal}};
}

Reply usage(const char* text) { return Reply::failure(std::string("usage: ") + text); }

Reply tap(const Request& r) {
  if (r.args.empty()) return usage("tap ROW");
  const std::string row = joined(r.args);
  return outcome(ps::user::tapRow(row), "tapped " + row);
}

Reply setSwitch(const Request& r) {
  if (r.args.size() < 2 || (r.args.back() != "on" && r.args.back() != "off"))
    return usage("switch ROW on|off");
  const std::string row = joined({r.args.begin(), r.args.end() - 1});
  return outcome(ps::user::setSwitch(row, r.args.back() == "on"),
                 "switched " + row + " " + r.args.back());
}

Reply fill(const Request& r) {
  if (r.args.empty()) return usage("fill ROW [TEXT]");
  const std::string text(sim::protocol::textAfterWords(r.text, 1));
  return outcome(ps::user::fillText(r.args[0], text), "filled " + r.args[0]);
}

Reply bar(const Request& r) {
  if (r.args.empty()) return usage("bar TITLE");
  const std::string title = joined(r.args);
  return outcome(ps::user::pressBarButton(title), "pressed " + title + " in the navigation bar");
}

Reply back(const Request&) { return outcome(ps::user::goBack(), "went back"); }

Reply press(const Request& r) {
  if (r.args.empty()) return usage("press BUTTON");
  const std::string title = joined(r.args);
  return outcome(ui::user::tapAlertButton(title), "pressed " + title);
}

// One keystroke per character (a character may take several bytes).
Reply type(const Request& r) {
  if (r.args.empty()) return usage("type TEXT");
  std::size_t typed = 0;
  for (const std::string& key : ui::user::keystrokes(r.text)) {
    Outcome o = ui::user::typeIntoAlert(key);
    if (!o.done()) return {{"refused: " + o.refusal}};
    ++typed;
  }
  return {{"typed " + std::to_string(typed) + " keystrokes"}};
}

Reply deleteKey(const Request&) {
  return outcome(ui::user::deleteInAlert(), "deleted one character");
}

Reply home(const Request&) {
  if (ui::application::isInBackground())
    return {{"refused: Settings is already in the background"}};
  ui::application::moveToBackground();
  return {{"Settings went to the background"}};
}

Reply foreground(const Request&) {
  ui::application::moveToForeground();
  return {{"Settings is in front"}};
}

Reply tapItem(const Request& r) {
  if (r.args.empty()) return usage("tap-item NAME");
  const std::string name = joined(r.args);
  return outcome(sim::settings::tapGridItem(name), "touched " + name);
}

Reply sheet(const Request& r) {
  if (r.args.empty()) return usage("sheet BUTTON");
  const std::string title = joined(r.args);
  return outcome(sim::settings::tapSheetButton(title), "pressed " + title + " on the sheet");
}

void describe(std::vector<std::string>& lines) {
  lines.push_back("application com.apple.Preferences (Settings)");
  for (std::string& line : ps::describeSettingsScreen()) lines.push_back(std::move(line));
  sim::settings::describePanelCover(lines);
  sim::settings::describeThemedAlerts(lines);
  sim::settings::describeGridPage(lines);
}

const sim::host::RoleRegistrar kSettings{{
    .name = "Settings",
    .bundleIds = {"com.apple.Preferences"},
    .boot = [] { ps::bootSettingsApplication(); },
    .commands =
        {
            {"tap", "tap ROW", "taps a row of the page on screen (identifier or label)", &tap},
            {"switch", "switch ROW on|off", "slides a switch of the page on screen", &setSwitch},
            {"fill", "fill ROW [TEXT]", "replaces a text row's text, key by key", &fill},
            {"bar", "bar TITLE", "presses a navigation-bar button", &bar},
            {"back", "back", "presses the navigation bar's back button", &back},
            {"press", "press BUTTON", "presses the alert button with this title", &press},
            {"type", "type TEXT", "types into the alert's field, one keystroke a character", &type},
            {"delete", "delete", "deletes one character of the alert's field", &deleteKey},
            {"home", "home", "sends Settings to the background (the Home button)", &home},
            {"foreground", "foreground", "brings Settings back to the front", &foreground},
            {"tap-item", "tap-item NAME", "touches the item with this name in the page's grid",
             &tapItem},
            {"sheet", "sheet BUTTON", "presses the action sheet's button with this title", &sheet},
        },
    .describeScreen = &describe,
}};

}  // namespace
