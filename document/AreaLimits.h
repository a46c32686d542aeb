#pragma once
// The drawing-area sizes a project may restore (AreaSizeByFile) and the
// command line may ask for, in pixels.

namespace veltar {

inline constexpr int kMinAreaSize = 380;
inline constexpr int kMaxAreaWidth = 2500;
inline constexpr int kMaxAreaHeight = 1800;

} // namespace veltar
