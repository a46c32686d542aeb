#pragma once
// Renaming an object through the letter's popup: the names a rename may
// choose, and RenameIdentifier, which moves the definition to the new slot
// and rewrites every expression of the document that names the object.

#include "ui/panel/PanelObjects.h"

#include <vector>

namespace veltar {

class DocumentController;

// An object or a parameter (kind Parameter: slot 1..14) to rename.
struct RenameTarget {
    bool parameter = false;
    ObjectRef object; // when not a parameter
    int slot = 0;     // the parameter's slot, or the object's slot
};

// The free names of the same kind, in slot order: empty graph, relation,
// point or user-function slots; for parameters the slots without a shown
// row (`shownParameters`).
std::vector<int> FreeSlots(const RenameTarget& target, const std::vector<int>& shownParameters);
QString TargetName(const RenameTarget& target, int slot);

// Renames `target` to `newSlot` as one undo step: the definition moves,
// the old slot is reset, every expression naming the old name is rewritten
// to the new one (for a point also the relations' locus letter, a caption
// beginning with its letter and the connected figures' vertices).  When the
// result would be circular, everything is restored and false is returned.
bool RenameIdentifier(DocumentController& controller, const RenameTarget& target, int newSlot);

} // namespace veltar
