#pragma once
// Text conversions between the command line (UTF-8) and the engine (UTF-16).

#include <string>
#include <string_view>

namespace veltar {

// UTF-8 text from the command line or standard input as engine text.
// Each byte outside a valid sequence becomes U+FFFD; θ (U+03B8) becomes '@', the engine's
// name of the parameter θ.
std::u16string EngineText(std::string_view utf8);

// Engine text (messages) as UTF-8 for the terminal.
std::string TerminalText(std::u16string_view text);

} // namespace veltar
