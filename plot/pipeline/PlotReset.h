#pragma once
// The one reset of the plot layer's process-wide state: the document
// layer's, the default plane host, the drawing state (resolution, screen
// factors, axis colours, interval overlay host, figure drawer) and a new
// plane on the document's axes.

namespace veltar {

void ResetPlotLayer();

} // namespace veltar
