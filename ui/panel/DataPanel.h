#pragma once
// TMainConsole: the data panel, the second top-level window beside the graph
// window.  It lists the document's objects in eight foldable groups, carries
// the parameter rows and the afterimage buttons, and holds the main menu and
// tool bar (ui/mainmenu).  It reads the document and changes it only through
// the controller; it keeps its own layout (row order, hidden rows, group
// order and folds) and copies it into the document when the document is
// written.

#include "document/PanelLayout.h"
#include "ui/panel/PanelObjects.h"
#include "ui/panel/PanelSettings.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QScrollArea;
class QVBoxLayout;
class QToolButton;

namespace veltar {

class DocumentController;
class DockedStickers;
class EditorOpener;
class GroupBox;
class ObjectRow;
class ParameterRow;
struct RenameTarget;

class DataPanel : public QMainWindow {
    Q_OBJECT

public:
    // `editors` opens the editors other windows implement; it must outlive the panel.
    DataPanel(DocumentController& controller, EditorOpener& editors, QWidget* parent = nullptr);
    ~DataPanel() override;

    DocumentController& controller() const { return controller_; }
    EditorOpener& editors() const { return editors_; }

    GroupBox* group(PanelGroup group) const { return groups_[std::size_t(group)]; }
    // The row of an object or parameter, or nullptr when it is not shown.
    ObjectRow* objectRow(ObjectRef object) const;
    ParameterRow* parameterRow(int slot) const;
    DockedStickers* dockedStickers() const { return dockedStickers_; }
    // What an Alt drag of a parameter row does (tests replace the drag and drop session).
    void setParameterDragStarter(std::function<void(int slot)> start) { parameterDrag_ = std::move(start); }
    // Parameter slots in display order (ArrangeParameterRows).
    const std::vector<int>& shownParameters() const { return shownParameters_; }
    // The group area the script buttons go into (hidden while empty).
    QWidget* scriptArea() const { return scriptArea_; }
    const PanelLayout& layout() const { return layout_; }

    // --- commands of the panel and of the menu ---
    void toggleVisible(ObjectRef object);
    // Deletes after the question "削除しますよ" when the option ShowProperty is on.
    void deleteObject(ObjectRef object);
    void hideRow(ObjectRef object);
    // Renames an object or a parameter and moves its row's place with it.
    bool rename(const RenameTarget& target, int newSlot);
    void hideParameterRow(int slot);
    // "全データ再表示": every hidden row of every group shown again.
    void showAllRows();
    // "全パネル展開": all eight groups unfolded.
    void unfoldAll();
    void setFolded(PanelGroup group, bool folded);
    // Moves a row within its group before the shown row at `shownIndex`
    // (the count of shown rows: to the end).
    void moveRow(ObjectRef object, int shownIndex);
    // Moves group `moved` to the place of `target`.
    void moveGroup(PanelGroup moved, PanelGroup target);
    // The groups from top to bottom.
    std::array<int, 9> groupOrder() const { return groupOrder_; }
    // "拡大表示": 100, 125, 150, 175 or 200 percent.
    void setPresentation(int percent);
    int presentationPercent() const { return presentationPercent_; }
    void setTranslucent(bool translucent);
    void setHints(bool on);
    bool hints() const { return hints_; }
    // Applies typed values that are still pending (every drawing calls it first).
    void applyPendingValues();

    // What the panel keeps between runs.
    PanelSettings settings() const;
    void applySettings(const PanelSettings& settings);

signals:
    void hintsChanged(bool on);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGroups();
    void buildParameterHeader();
    void placeGroups();
    void readLayout();
    void writeLayout();
    void rebuildObjectRows();
    void refreshPointRows();
    void refreshParameters();
    void arrangeParameters();
    void documentChanged(unsigned what);
    void openPopup(ObjectRef object, QPoint at);
    void openParameterPopup(int slot, QPoint at);
    void openRenamePopup(const RenameTarget& target, QPoint at);
    void openEditor(ObjectRef object);
    void createInGroup(PanelGroup group);
    void dropRow(ObjectRef object, QPoint globalPosition);
    void stepRow(ObjectRef object, int direction);
    void dropGroup(PanelGroup moved, QPoint globalPosition);
    void focusNeighbour(int slot, int direction);
    void focusFirstParameter();

    DocumentController& controller_;
    EditorOpener& editors_;
    PanelLayout layout_;
    std::array<GroupBox*, 9> groups_{};
    std::array<int, 9> groupOrder_{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::array<ParameterRow*, 15> parameterRows_{};
    std::vector<int> shownParameters_;
    QScrollArea* scroll_;
    QWidget* groupArea_;
    QVBoxLayout* groupLayout_;
    std::function<void(int)> parameterDrag_;
    DockedStickers* dockedStickers_ = nullptr;
    QWidget* scriptArea_;
    QToolButton* afterimagesOff_ = nullptr;
    int presentationPercent_ = 100;
    bool hints_ = true;
    bool translucent_ = false;
};

} // namespace veltar
