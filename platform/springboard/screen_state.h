// What a person sees on SpringBoard's screen, read from the stand-in's state,
// and a printout of it for tests and their failure messages.
//
//   sb::ScreenState screen = sb::readScreen();
//   screen.frontApplication;          // "com.apple.mobilemail", or "" on the home screen
//   screen.alerts[0].title;           // the alert on screen first, then those waiting
//   std::puts(sb::describeScreen(screen).c_str());
#pragma once

#include <string>
#include <vector>

namespace sb {

struct AlertState {
  bool onScreen = false;  // false: waiting behind the one on screen
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  std::vector<std::size_t> fieldLengths;  // characters typed, per text field
};

struct SwitcherCardState {
  enum class Picture { Snapshot, LaunchImage, Nothing };
  std::string bundleIdentifier;
  Picture picture = Picture::Nothing;
};

struct ScreenState {
  bool displayOn = true;
  bool locked = false;
  std::string frontApplication;  // bundle identifier, "" for the home screen
  std::string openFolder;        // display name of the open folder, or ""
  std::vector<AlertState> alerts;
  bool blackCover = false;  // a black view covers SpringBoard's key window
  bool switcherShowing = false;
  std::vector<SwitcherCardState> switcherCards;
};

ScreenState readScreen();
std::string describeScreen(const ScreenState& screen);
const char* pictureName(SwitcherCardState::Picture picture);

}  // namespace sb
