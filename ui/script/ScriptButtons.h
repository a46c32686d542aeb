#pragma once
// The script buttons of the data panel: one push button per script block,
// captioned and named by the block's name, with the hint "スクリプトの実行";
// clicking runs the block.  All are hidden while any block fails to compile;
// a block after HideScript has no visible button.  The panel places this
// widget in its memo area.

#include <QWidget>

#include <vector>

class QPushButton;
class QVBoxLayout;

namespace veltar {

class ScriptSession;

class ScriptButtons : public QWidget {
    Q_OBJECT

public:
    explicit ScriptButtons(ScriptSession& session, QWidget* parent = nullptr);
    // The buttons in block order (hidden ones included).
    const std::vector<QPushButton*>& buttons() const { return buttons_; }

private:
    void rebuild();

    ScriptSession& session_;
    QVBoxLayout* layout_;
    std::vector<QPushButton*> buttons_;
};

} // namespace veltar
