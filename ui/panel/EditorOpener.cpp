/*
 * Maps an object's kind to the editor that opens it, and a panel group to the editor behind its
 * create control. The panel passes the result to EditorOpener::available to enable or disable
 * entries.
 */
#include "ui/panel/EditorOpener.h"

namespace veltar {

Editor EditorOf(ObjectRef object) {
    switch (object.kind) {
    case ObjectKind::Graph:
    case ObjectKind::Relation:
        return Editor::Function;
    case ObjectKind::Point:
        return Editor::Point;
    case ObjectKind::UserFunction:
        return Editor::Calculator;
    case ObjectKind::Figure:
        return Editor::Figure;
    }
    // Reached only for a value no case matches; it falls back to the function editor.
    return Editor::Function;
}

Editor CreatorOf(PanelGroup group) {
    switch (group) {
    case PanelGroup::Graphs:
    case PanelGroup::Relations:
        return Editor::Function;
    // Curves and figures both map to the point editor, and connected points and parameters both
    // map to the figure editor.
    case PanelGroup::Curves:
    case PanelGroup::Figures:
        return Editor::Point;
    case PanelGroup::UserFunctions:
        return Editor::Calculator;
    case PanelGroup::Notes:
        return Editor::Note;
    case PanelGroup::Connected:
    case PanelGroup::Parameters:
        return Editor::Figure;
    }
    return Editor::Function;
}

} // namespace veltar
