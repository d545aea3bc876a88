// The Activator package's library: loaded into SpringBoard, it makes
// Activator's classes exist, so that tweaks find LAActivator and register
// their listeners.
#include "platform/activator/la_activator.h"

extern "C" __attribute__((constructor)) void ActivatorLibraryLoaded() { activator::loadLibrary(); }
