#pragma once
// PNG files tuned for drawings, written here with zlib: every row takes the
// "Up" filter (the difference to the row above, which turns the long runs of
// a drawing's vertical lines and blank areas into zeros), at zlib level 2,
// which takes about two thirds of level 4's time for a file about a third
// larger; the two halves of the picture are deflated at once on two threads.
// Trying all five filters on every row, as Qt's writer does, takes about
// twice the time for files of the same size.

class QImage;
class QIODevice;

namespace veltar {

// Writes `image` as a 24-bit PNG to `device` (open for writing); false when
// the image is empty or the device refused to write.
bool WritePng(const QImage& image, QIODevice& device);

} // namespace veltar
