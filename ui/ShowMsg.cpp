/*
 * Shows a modal message box with the caption and icon of its kind, beeping for everything but
 * notices. The box gets an OK button and, when asked for, a cancel button. The result is true only
 * when OK was clicked. Each box opens where the previous one was closed.
 */
#include "ui/ShowMsg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <optional>

namespace veltar {

namespace {

// Where the last box was closed, so that a user who moved it out of the way
// finds the next one there too.
std::optional<QPoint>& LastBoxPosition() {
    // Empty until the first box closes; boxes shown before then keep Qt's default placement.
    static std::optional<QPoint> position;
    return position;
}

QMessageBox::Icon IconOf(MsgKind kind) {
    switch (kind) {
    case MsgKind::Warning:
        return QMessageBox::Warning;
    case MsgKind::Error:
        return QMessageBox::Critical;
    case MsgKind::Notice:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString MsgCaption(MsgKind kind) {
    switch (kind) {
    case MsgKind::Warning:
        return QStringLiteral("警告");
    case MsgKind::Error:
        return QStringLiteral("エラー");
    case MsgKind::Notice:
        return QStringLiteral("お知らせ");
    }
    return {};
}

bool ShowMsg(const QString& text, MsgKind kind, MsgButtons buttons) {
    if (kind != MsgKind::Notice) QApplication::beep();
    QMessageBox box(IconOf(kind), MsgCaption(kind), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // OK is the default button and the only one that makes ShowMsg return true.
    QPushButton* ok = box.addButton(QStringLiteral("O K"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Escape maps to cancel only when a cancel button exists.
    if (buttons == MsgButtons::OkCancel)
        box.setEscapeButton(box.addButton(QStringLiteral("ｷｬﾝｾﾙ"), QMessageBox::RejectRole));
    if (LastBoxPosition()) box.move(*LastBoxPosition());
    box.exec();
    // The position is stored after exec returns, so a move made by the user carries over to the
    // next box.
    LastBoxPosition() = box.pos();
    return box.clickedButton() == ok;
}

} // namespace veltar
