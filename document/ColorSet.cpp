/*
 * Copies each parameter slot's value and computed flag into a frame's parameter array, position
 * for position.
 */
#include "document/ColorSet.h"

namespace veltar {

TParameterValues ParameterValuesOf(const TParameter& parameters) {
    TParameterValues values;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        values[i] = {parameters[i].Value, parameters[i].Calced};
    return values;
}

} // namespace veltar
