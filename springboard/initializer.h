// The module's entry point, a load-time constructor. It acts only inside
// SpringBoard ("com.apple.springboard"): a test that links the module sets the
// process identity first and then calls it.
//
//   ns::ProcessInfo::set({"com.apple.springboard", "/var/mobile"});
//   VellgardProiPad8_initializer();
#pragma once

extern "C" void VellgardProiPad8_initializer();
