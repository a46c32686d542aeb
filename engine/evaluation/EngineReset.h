#pragma once
// The one reset of the engine's process-wide state: its settings, the
// evaluator's state and host, and the document slots it reads.  Tests,
// benchmarks and fuzz targets start from it; the layers above call it from
// their own resets.

namespace veltar {

void ResetEngine();

} // namespace veltar
