#pragma once
// The picture items of the options dialog's axis lists: the six axis widths
// (arrow or plain line, width numbers 1..3) and the two colour schemes of
// grid and axes, each with a short caption for screen readers.

#include <QIcon>
#include <QList>
#include <QStringList>

namespace veltar {

QList<QIcon> AxisWidthPictures();
QStringList AxisWidthCaptions();
QList<QIcon> AxisColourPictures();
QStringList AxisColourCaptions();

} // namespace veltar
