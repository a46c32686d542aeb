#pragma once
// One of the eight groups of the data panel: a header that folds and
// unfolds it when clicked and moves the whole group when dragged, the
// group's create control, and its rows.  The container
// carries the group's title as its accessible name.

#include "ui/panel/PanelObjects.h"
#include "ui/panel/VerticalDrag.h"

#include <QFrame>

class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

namespace veltar {

class GroupBox : public QFrame {
    Q_OBJECT

public:
    GroupBox(PanelGroup group, QWidget* parent = nullptr);

    PanelGroup group() const { return group_; }
    bool folded() const { return folded_; }
    void setFolded(bool folded);
    // Replaces the rows (the box takes ownership; rows no longer listed are deleted).
    void setRows(const std::vector<QWidget*>& rows);
    // Gives the rows back to the caller, hidden, without deleting them.
    void releaseRows();
    std::vector<QWidget*> rows() const { return rows_; }
    // The header's own controls (the parameter group's afterimage buttons).
    void addHeaderControl(QWidget* control);
    QToolButton* header() const { return header_; }
    QToolButton* createButton() const { return create_; }

signals:
    void foldToggled(veltar::PanelGroup group, bool folded);
    void createClicked(veltar::PanelGroup group);
    // The header was dragged and dropped at a global position.
    void groupDropped(veltar::PanelGroup group, QPoint globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PanelGroup group_;
    bool folded_ = false;
    QToolButton* header_;
    QToolButton* create_ = nullptr;
    QHBoxLayout* headerLayout_;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
    std::vector<QWidget*> rows_;
    VerticalDrag drag_;
};

} // namespace veltar
