#pragma once
// The messages of reading and writing project files, shown to the user.

#include "document/FileMessages.h"

namespace veltar {

// Shows each message of `result` in order with ShowMsg ("O K" alone), captioned by its kind.
void ShowFileMessages(const FileResult& result);

} // namespace veltar
