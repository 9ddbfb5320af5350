#pragma once
// The toggle state of the physical Caps Lock key, asked of the X server.
// Tests put their own answer in its place.

#include <functional>

namespace kovr {

bool CapsLockOn();
// nullptr puts the X server's answer back.
void SetCapsLockReader(std::function<bool()> reader);

} // namespace kovr
