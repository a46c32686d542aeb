#pragma once
// The keyboard read at once, without waiting for key events: what long
// computations and expressions that read keys ask while the event loop does
// not run.  On X11 the server's key map is queried; on other platforms
// (offscreen tests) no key is held.

namespace veltar {

// Whether the key with the program's key code is held now: 27 Esc, 13 Enter,
// 32 space, 37..40 the arrows left, up, right, down, 48..57 the digits and
// 65..90 the letters.  False for other codes and without a keyboard to ask.
bool KeyHeldNow(int keyCode);

} // namespace veltar
