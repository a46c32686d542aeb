/*
 * Converts single stored values into typed results and back. Each numeric reader takes the trimmed
 * text from StoredText and parses it with Qt's string conversion. On any failure it returns the
 * caller's fallback. Writers store booleans as 1 or 0 and reals as shortest round-trip text.
 */
#include "document/settings/SettingsValues.h"

#include <QLocale>
#include <QVariant>

#include <cmath>

namespace veltar {

namespace {

// The value's text: in-process values keep their type, values read from the
// file are strings; both convert the same way from their text.
QString StoredText(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    // A value that does not convert to a string gives an empty text, which every numeric parse
    // below rejects, so the fallback wins.
    return value.canConvert<QString>() ? value.toString().trimmed() : QString();
}

} // namespace

bool ReadBool(const QSettings& settings, const QString& key, bool fallback) {
    bool ok = false;
    // The value is parsed as an integer, so "2" or "-1" count as true, while "true" or "1.5" fall
    // back.
    const qlonglong value = StoredText(settings, key).toLongLong(&ok);
    return ok ? value != 0 : fallback;
}

std::int32_t ReadInt(const QSettings& settings, const QString& key, std::int32_t fallback, std::int32_t low,
                     std::int32_t high) {
    bool ok = false;
    const qlonglong value = StoredText(settings, key).toLongLong(&ok);
    // The range is checked on the 64-bit value before narrowing, so a stored "5000000000" falls
    // back instead of wrapping.
    return ok && value >= low && value <= high ? std::int32_t(value) : fallback;
}

double ReadReal(const QSettings& settings, const QString& key, double fallback) {
    bool ok = false;
    const double value = StoredText(settings, key).toDouble(&ok);
    // A parse that yields infinity or NaN also falls back.
    return ok && std::isfinite(value) ? value : fallback;
}

std::u16string ReadText(const QSettings& settings, const QString& key, const std::u16string& fallback) {
    const QVariant value = settings.value(key);
    // Unlike the numeric readers, this one does not trim, and an empty stored text is returned as
    // it is. Only a missing or non-convertible value gives the fallback.
    return value.isValid() && value.canConvert<QString>() ? value.toString().toStdU16String() : fallback;
}

void WriteBool(QSettings& settings, const QString& key, bool value) {
    // Writing 1 and 0 rather than true and false lets ReadBool's integer parse read them back.
    settings.setValue(key, value ? 1 : 0);
}

void WriteInt(QSettings& settings, const QString& key, std::int32_t value) {
    settings.setValue(key, value);
}

void WriteReal(QSettings& settings, const QString& key, double value) {
    // Shortest text that reads back as the same double.
    settings.setValue(key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void WriteText(QSettings& settings, const QString& key, const std::u16string& value) {
    settings.setValue(key, QString::fromStdU16String(value));
}

} // namespace veltar
