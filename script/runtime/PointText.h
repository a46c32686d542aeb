#pragma once
// The text a script assignment writes into a point's definition for a
// number: the general number format, where a text with a negative exponent
// becomes "0" and any other exponent is written as a power of ten
// (1.5E20 becomes "1.5*10^(20)"), so that the definition compiles.

#include "engine/values/Extended.h"

#include <QString>

namespace veltar {

QString PointNumberText(Extended value);

} // namespace veltar
