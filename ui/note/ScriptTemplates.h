#pragma once
// The insertion menu of the note window's script page: its groups and
// entries, and the text an entry inserts.  No widgets.
//
// Most captions are made from a template in which each "*" stands for one
// placeholder "<label>"; the rest are fixed.  The text an entry inserts is
// made from its caption (InsertedText).

#include <QString>
#include <QStringList>

#include <vector>

namespace veltar {

struct ScriptTemplate {
    QString caption;
    QString submenu;              // the sub-menu of its group that holds it; empty for none
    bool opensCalculator = false; // "[関数電卓]": opens the calculator instead of inserting
};

struct ScriptTemplateGroup {
    QString title;
    std::vector<ScriptTemplate> entries;
};

// "*" in `pattern` replaced in order by "<" + label + ">", and "," by the
// list separator of the number format.
QString TemplateCaption(const QString& pattern, const QStringList& labels);

// The groups in menu order ("代入文", "条件文", …, "関数").
const std::vector<ScriptTemplateGroup>& ScriptTemplateGroups();

// The text inserted for an entry (the window adds a line break after it):
// the accelerator mark "&" removed; a description after a colon that is not
// followed by "=" cut off with that colon; each placeholder one blank, and
// runs of blanks one blank; each "/" that is not part of "//" (with one blank
// after it) a line break followed by an empty line; "   :=   to    step"
// after a leading "For", one blank after a leading "If" and after "then".
QString InsertedText(const QString& caption);

} // namespace veltar
