/*
 * Two helpers shared by every section reader: skip a number of lines, and move past the rest of a
 * section.
 */
#include "document/DocumentSections.h"
#include "document/DocumentText.h"

namespace veltar {

void LeaveSection(TstringData& s) {
    s.readUntil(kSeparatorLine.substr(0, 8));
}

void SkipLines(TstringData& s, int count) {
    for (int k = 0; k < count; ++k) s.readln();
}

} // namespace veltar
