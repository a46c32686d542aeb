#pragma once
// The editors the data panel opens, as the program has them: the function
// dialog for graphs and relations, the point dialog for points and curves
// (a new curve in the next free point slot), the figure dialog for
// connected figures (a new one from "点結"), the calculator for user
// functions, parameter values and step widths, the note window.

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
