#pragma once
// The toggle state of the physical Caps Lock key: CapsLockOn, one of the
// seams, so that tests put their own answer in its place.

#include "kit/seams.h"

namespace kovr {

// The X server's answer; off without an X server.
bool ServerCapsLock();

} // namespace kovr
