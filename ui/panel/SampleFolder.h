#pragma once
// Where the installed sample drawings are.

#include <QString>

namespace veltar {

// The samples folder beside the program: <bin>/../share/veltar/samples.
QString SampleFolder();

} // namespace veltar
