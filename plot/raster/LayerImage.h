#pragma once
// Images of the drawing area's size (the plane's layers and its axes
// picture).  A fresh area-sized image is touched all at once by its first
// fill; in small pages that is one page fault per 4 KiB (some 1 700 for a
// 1645 x 1028 layer).  These images live in huge-page blocks
// (HugePageBlock.h), so a layer costs a handful of faults.

#include <QImage>
#include <QSize>

namespace veltar {

// An uninitialised RGB32 image of `size`; a null image when `size` is empty.
QImage NewLayerImage(QSize size);

} // namespace veltar
