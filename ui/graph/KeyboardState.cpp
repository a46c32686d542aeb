/*
 * Answers whether a key is held right now by asking the X server's key map directly, mapping the
 * program's key codes to X keysyms. It returns false whenever there is no X11 display, or the code
 * or keysym is unknown.
 */
#include "ui/graph/KeyboardState.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace veltar {

namespace {

KeySym KeySymOf(int keyCode) {
    switch (keyCode) {
    case 27:
        return XK_Escape;
    case 13:
        return XK_Return;
    case 32:
        return XK_space;
    case 37:
        return XK_Left;
    case 38:
        return XK_Up;
    case 39:
        return XK_Right;
    case 40:
        return XK_Down;
    default:
        break;
    }
    if (keyCode >= '0' && keyCode <= '9') return XK_0 + (keyCode - '0');
    // Letters map to lower-case keysyms: 'C' (67) gives XK_a + 2.
    if (keyCode >= 'A' && keyCode <= 'Z') return XK_a + (keyCode - 'A');
    return NoSymbol;
}

} // namespace

bool KeyHeldNow(int keyCode) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    const KeySym symbol = KeySymOf(keyCode);
    if (!display || symbol == NoSymbol) return false;
    const KeyCode code = XKeysymToKeycode(display, symbol);
    // Zero means this keyboard has no key for the symbol.
    if (code == 0) return false;
    char keys[32] = {};
    XQueryKeymap(display, keys);
    // XQueryKeymap fills 256 bits, one per keycode; for example, keycode 38 is bit 6 of byte 4.
    return (keys[code / 8] >> (code % 8)) & 1;
}

} // namespace veltar
