#pragma once
// Where the program's sample drawings lie ("サンプルを開く" starts there).

#include <QString>

namespace veltar {

// The first existing of: `programFolder`/../share/veltar/samples (an
// installed program), the source tree's samples folder (a build that is not
// installed); the installed place when neither exists.
QString SampleFolderOf(const QString& programFolder);
// SampleFolderOf the running program's folder.
QString SampleFolder();

} // namespace veltar
