/*
 * One TableMemory lives for the whole process; ResetTableMemory swaps in a default-constructed,
 * empty one.
 */
#include "ui/table/TableMemory.h"

namespace veltar {

namespace {

TableMemory gTableMemory;

} // namespace

TableMemory& RememberedTable() {
    return gTableMemory;
}

void ResetTableMemory() {
    gTableMemory = TableMemory{};
}

} // namespace veltar
