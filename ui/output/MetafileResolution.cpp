/*
 * Picks the metafile resolution from the screen and drawing sizes, and rewrites an enhanced
 * metafile's header in place so that its frame and physical sizes match a chosen dpi. The two
 * helpers read and write little-endian 32-bit header fields at fixed offsets.
 */
#include "ui/output/MetafileResolution.h"

#include <QtEndian>

#include <cmath>
#include <numeric>

namespace veltar {

namespace {

constexpr int kScreenDpi = 96;
constexpr int kDpiStep = 254;

// Offsets in the EMR_HEADER record.
constexpr int kFrameLeft = 24, kFrameTop = 28, kFrameRight = 32, kFrameBottom = 36;
constexpr int kDeviceCx = 72, kDeviceCy = 76, kMillimetresCx = 80, kMillimetresCy = 84;
constexpr int kMicrometresCx = 100, kMicrometresCy = 104;
constexpr int kHeaderType = 1;

qint32 Read(const QByteArray& bytes, int at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}
void Write(QByteArray& bytes, int at, qint64 value) {
    qToLittleEndian<qint32>(qint32(value), bytes.data() + at);
}

} // namespace

MetafileResolution ChooseMetafileResolution(QSize screen, int vHigh, Qt::KeyboardModifiers held) {
    const int w = screen.width(), h = screen.height();
    // Example: 1366×768 fails the multiple-of-10 test and gets {254, 8}. 1920×1080 gives g =
    // gcd(192, 108) = 12; with vHigh 400, c = 8, so d = 6 (the largest divisor of 12 up to 8) and
    // dpi = 1524.
    if (w <= 0 || h <= 0 || w % 10 != 0 || h % 10 != 0) return {kDpiStep, 8};
    const int g = std::gcd(w / 10, h / 10);
    const int c = std::min(vHigh / 50, g);
    int d = 2;
    // A vHigh below 50, or a negative one, leaves c at zero or less, so the loop is skipped and d
    // stays 2.
    if (c > 0)
        for (int i = 1; i <= c; ++i)
            if (g % i == 0) d = i;
    int factor = 16;
    if (held & Qt::ControlModifier) factor /= 2;
    // Ctrl alone gives 8, Shift alone 64, and both together 32.
    if (held & Qt::ShiftModifier) factor *= 4;
    return {d * kDpiStep, factor};
}

bool SetPictureResolution(QByteArray& emf, int dpiX, int dpiY) {
    // 88 bytes hold every field read below, since the last one ends at 84 + 4. Every check comes
    // before the first write, so a refused array is left unchanged.
    if (emf.size() < 88 || Read(emf, 0) != kHeaderType) return false;
    const qint64 headerSize = Read(emf, 4);
    if (headerSize < 88 || headerSize > emf.size()) return false;
    if (dpiX <= 0) dpiX = kScreenDpi;
    if (dpiY <= 0) dpiY = kScreenDpi;
    const qint64 deviceCx = Read(emf, kDeviceCx), deviceCy = Read(emf, kDeviceCy);
    const qint64 mmCx = Read(emf, kMillimetresCx), mmCy = Read(emf, kMillimetresCy);
    if (mmCx <= 0 || mmCy <= 0) return false;
    const qint64 left = Read(emf, kFrameLeft), top = Read(emf, kFrameTop);
    // The frame is in hundredths of a millimetre. Scaling it by device pixels per millimetre and
    // dividing by 100 gives the picture in pixels. Example: frame width 25000, deviceCx 1000 and
    // mmCx 250 give 1000 px; at 254 dpi the new right edge is left + 10000 and szlMillimeters
    // becomes 100.
    const qint64 pw = (Read(emf, kFrameRight) - left) * deviceCx / mmCx / 100;
    const qint64 ph = (Read(emf, kFrameBottom) - top) * deviceCy / mmCy / 100;
    Write(emf, kFrameRight, left + std::llround(pw * 2540.0 / dpiX));
    Write(emf, kFrameBottom, top + std::llround(ph * 2540.0 / dpiY));
    Write(emf, kMillimetresCx, std::llround(deviceCx * 25.4 / dpiX));
    Write(emf, kMillimetresCy, std::llround(deviceCy * 25.4 / dpiY));
    // The micrometre size ends at byte 108, so a shorter header keeps only the older fields.
    if (headerSize >= kMicrometresCy + 4) {
        Write(emf, kMicrometresCx, std::llround(deviceCx * 25400.0 / dpiX));
        Write(emf, kMicrometresCy, std::llround(deviceCy * 25400.0 / dpiY));
    }
    return true;
}

} // namespace veltar
