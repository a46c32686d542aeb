/*
 * Shows each message of a file result in order through ShowMsg with the OK button only, mapping
 * the file messages' kind onto the message-box kind.
 */
#include "ui/FileMessageBox.h"

#include "ui/ShowMsg.h"

namespace veltar {

namespace {

MsgKind MsgKindOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return MsgKind::Warning;
    case MessageKind::Error:
        return MsgKind::Error;
    case MessageKind::Notice:
        return MsgKind::Notice;
    }
    // Reached only for a value outside the enum, which is shown as an error.
    return MsgKind::Error;
}

} // namespace

void ShowFileMessages(const FileResult& result) {
    for (const FileMessage& message : result.messages)
        ShowMsg(message.text, MsgKindOf(message.kind), MsgButtons::Ok);
}

} // namespace veltar
