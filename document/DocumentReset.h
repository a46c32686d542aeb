#pragma once
// The one reset of the document layer's process-wide state: the engine's,
// the default document hooks, and a new drawing (ResetDocument: the
// document, the afterimage store, both histories).

namespace veltar {

void ResetDocumentLayer();

} // namespace veltar
