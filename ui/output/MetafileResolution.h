#pragma once
// The resolution of the vector picture (an enhanced metafile): how many units
// a screen pixel becomes and how many units make an inch, and the rewriting
// of a metafile's header to another resolution.

#include <QByteArray>
#include <QSize>
#include <Qt>

namespace veltar {

struct MetafileResolution {
    int dpi = 254;  // picture units per inch
    int factor = 8; // ResolutionFactor: units per screen pixel
    bool operator==(const MetafileResolution&) const = default;
};

// From the screen's size in pixels and the drawing area's width x.VHigh: on a
// screen whose sides are not both multiples of 10 pixels, dpi 254 and factor
// 8 whatever is held.  Otherwise g := gcd(W/10, H/10), c := min(VHigh div 50,
// g), d := the largest i in 1..c dividing g (2 when c is 0), dpi := d × 254;
// the factor is 16, halved when Ctrl is held, then times 4 when Shift is held.
MetafileResolution ChooseMetafileResolution(QSize screen, int vHigh, Qt::KeyboardModifiers held);

// Rewrites the header record of the enhanced metafile `emf` so that one unit
// measures 1/dpi inch: rclFrame's right and bottom, szlMillimeters and (when
// the header holds it) szlMicrometers, from the pixel size the header
// describes.  Zero arguments mean 96 (the screen's logical resolution).
// Every other record is kept.  False, leaving `emf` alone, when it does not
// begin with an enhanced-metafile header.
bool SetPictureResolution(QByteArray& emf, int dpiX, int dpiY);

} // namespace veltar
