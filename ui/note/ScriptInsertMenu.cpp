/*
 * Builds the script page's insertion menu from the template groups: one sub-menu per group, and
 * inside it further sub-menus created on first use by name. Each action inserts its prepared text
 * at the caret of the edit, or opens the calculator and inserts whatever it sends.
 */
#include "ui/note/ScriptInsertMenu.h"

#include "ui/calculator/CalcForm.h"
#include "ui/note/ScriptTemplates.h"

#include <QMenu>
#include <QPlainTextEdit>

#include <map>

namespace veltar {

namespace {

void OpenCalculatorInto(DocumentController& controller, QPlainTextEdit* edit) {
    CalculatorOwner owner;
    owner.kind = OwnerKind::InsertedText;
    // The calculator delivers its text later through this receiver, which inserts it at the edit's
    // caret at that time.
    owner.textReceiver = [edit](const QString& text) { edit->insertPlainText(text); };
    OpenCalculatorFor(controller, owner, edit->window());
}

} // namespace

QMenu* CreateScriptInsertMenu(DocumentController& controller, QPlainTextEdit* edit, QWidget* parent) {
    auto* menu = new QMenu(parent);
    for (const ScriptTemplateGroup& group : ScriptTemplateGroups()) {
        QMenu* groupMenu = menu->addMenu(group.title);
        std::map<QString, QMenu*> submenus;
        for (const ScriptTemplate& entry : group.entries) {
            QMenu* target = groupMenu;
            if (!entry.submenu.isEmpty()) {
                // The first entry that names a sub-menu creates it; later entries with the same
                // name reuse it, so sub-menus appear in the order of first use.
                QMenu*& sub = submenus[entry.submenu];
                if (!sub) sub = groupMenu->addMenu(entry.submenu);
                target = sub;
            }
            if (entry.opensCalculator) {
                // The edit is the action's context object, so the connection ends when the edit is
                // destroyed.
                target->addAction(entry.caption, edit,
                                  [&controller, edit] { OpenCalculatorInto(controller, edit); });
                continue;
            }
            // The inserted text is derived once, when the menu is built, not at each click.
            const QString text = InsertedText(entry.caption) + u'\n';
            target->addAction(entry.caption, edit, [edit, text] { edit->insertPlainText(text); });
        }
    }
    return menu;
}

} // namespace veltar
