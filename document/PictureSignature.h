#pragma once
// Recognises the picture formats a background picture may have by the first
// bytes of the file: PNG, JPEG, GIF, BMP, EMF and WMF (placeable or plain).
// Decoding the picture is left to the layers that link QtGui.

#include <QByteArray>

namespace veltar {

bool HasPictureSignature(const QByteArray& bytes);

} // namespace veltar
