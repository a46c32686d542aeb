#pragma once
// The editors the panel opens but other windows implement: the function
// dialog, the point and figure dialogs, the calculator and the note window.
// The panel asks `available` to enable an entry; this default implements
// none of them, so their entries are present and disabled.

#include "ui/panel/PanelObjects.h"

namespace veltar {

enum class Editor { Function, Point, Figure, Calculator, Note };

class EditorOpener {
public:
    virtual ~EditorOpener() = default;
    virtual bool available(Editor) const { return false; }
    // Edits an existing object in its editor (a graph or relation in the
    // function dialog, a point in the point dialog, a user function in the
    // calculator, a figure in the figure dialog).
    virtual void editObject(ObjectRef) {}
    // A new object of the group's kind (the group's create control).
    virtual void createInGroup(PanelGroup) {}
    // The calculator on a parameter's value (or its defining expression) and on its step width.
    virtual void editParameterValue(int) {}
    virtual void editStepWidth(int) {}
    virtual void openNote() {}
};

// The editor that opens `object`.
Editor EditorOf(ObjectRef object);
// The editor behind a group's create control.
Editor CreatorOf(PanelGroup group);

} // namespace veltar
