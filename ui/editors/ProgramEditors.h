#pragma once
// The editors the data panel opens, as the program has them: the function
// dialog for graphs and relations, the calculator for user functions,
// parameter values and step widths, the note window.  The
// point and figure dialogs are not among them yet: their entries stay
// disabled.

#include "ui/panel/EditorOpener.h"

namespace veltar {

class DocumentController;

class ProgramEditors final : public EditorOpener {
public:
    explicit ProgramEditors(DocumentController& controller) : controller_(controller) {}

    bool available(Editor editor) const override;
    void editObject(ObjectRef object) override;
    void createInGroup(PanelGroup group) override;
    void editParameterValue(int slot) override;
    void editStepWidth(int slot) override;
    void openNote() override;

private:
    DocumentController& controller_;
};

} // namespace veltar
