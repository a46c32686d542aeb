#pragma once
// A formula as a picture of its own, for the rows of the data panel, the
// calculator and the dialogs: an optional caption in green, then the formula
// centred vertically.  The picture has the requested height, grows up to
// maxScale times that height when the formula needs it, and beyond that the
// formula is made smaller; with a fixed height it never grows.

#include "plot/formula/FormulaLayout.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <string_view>

namespace veltar {

struct FormulaPictureRequest {
    std::u16string_view dispType;
    int height = 0; // requested picture height in pixels
    int size = 0;   // font height in pixels
    QColor background = Qt::white;
    QColor colour = Qt::black;
    QString caption; // measured even when not shown: the formula starts after it
    bool showCaption = false;
    bool bold = false;
    double maxScale = 1;      // the calculator passes 2.5
    bool fixedHeight = false; // keep the requested height, shrink the formula instead
};

struct FormulaPicture {
    QImage image;         // RGB32
    FormulaLayout layout; // as drawn (possibly at a smaller size)
    QPoint origin;        // the formula's baseline start in the image
};

FormulaPicture DrawFormulaPicture(const FormulaPictureRequest& request);

} // namespace veltar
