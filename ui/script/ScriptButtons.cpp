/*
 * Builds one push button per entry of the session's button list, and rebuilds them all whenever
 * the session reports a new script set.
 */
#include "ui/script/ScriptButtons.h"

#include "ui/script/ScriptSession.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace veltar {

ScriptButtons::ScriptButtons(ScriptSession& session, QWidget* parent)
    : QWidget(parent), session_(session), layout_(new QVBoxLayout(this)) {
    setAccessibleName(QStringLiteral("スクリプト"));
    layout_->setContentsMargins(4, 4, 4, 4);
    layout_->setSpacing(4);
    connect(&session_, &ScriptSession::scriptsChanged, this, &ScriptButtons::rebuild);
    rebuild();
}

void ScriptButtons::rebuild() {
    // The old buttons leave the list at once but are destroyed later by the event loop.
    for (QPushButton* button : buttons_) button->deleteLater();
    buttons_.clear();
    for (const ScriptButtonState& state : session_.buttons()) {
        auto* button = new QPushButton(state.caption, this);
        button->setAccessibleName(state.caption);
        button->setToolTip(QStringLiteral("スクリプトの実行"));
        button->setVisible(state.visible);
        const int block = state.block;
        // The block index is captured by value, so each button runs the block it was built for.
        connect(button, &QPushButton::clicked, this, [this, block] { session_.run(block); });
        layout_->addWidget(button);
        buttons_.push_back(button);
    }
}

} // namespace veltar
