// Messages that several of the module's classes answer.
//
//   objc::send(prompt, sel_commitSuicide);   // a prompt, the helpers' alert or a dialog closes
#pragma once

#include "platform/objc/runtime.h"

// The observer of "VellgardSuicide": whatever is on screen closes itself.
inline constexpr objc::Selector<void()> sel_commitSuicide{"commitSuicide"};
