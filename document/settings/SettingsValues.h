#pragma once
// Typed access to single values of the per-user settings store.  A value
// written by an earlier run reads back as text, so every reader converts
// explicitly and falls back when the value is missing, does not convert, or
// lies outside the range the caller accepts.  Booleans are stored as 0 and 1.

#include <QSettings>
#include <QString>

#include <cstdint>
#include <string>

namespace veltar {

// Any integer: non-zero is true.
bool ReadBool(const QSettings& settings, const QString& key, bool fallback);
// An integer in low..high.
std::int32_t ReadInt(const QSettings& settings, const QString& key, std::int32_t fallback,
                     std::int32_t low = INT32_MIN, std::int32_t high = INT32_MAX);
// A finite real.
double ReadReal(const QSettings& settings, const QString& key, double fallback);
// A text, only when the value exists.
std::u16string ReadText(const QSettings& settings, const QString& key, const std::u16string& fallback);

// Reads into `target` when the value is valid; keeps it otherwise.
template <class T>
void ReadIntInto(const QSettings& settings, const QString& key, T& target, std::int32_t low,
                 std::int32_t high) {
    target = T(ReadInt(settings, key, std::int32_t(target), low, high));
}
inline void ReadBoolInto(const QSettings& settings, const QString& key, bool& target) {
    target = ReadBool(settings, key, target);
}

void WriteBool(QSettings& settings, const QString& key, bool value);
void WriteInt(QSettings& settings, const QString& key, std::int32_t value);
void WriteReal(QSettings& settings, const QString& key, double value);
void WriteText(QSettings& settings, const QString& key, const std::u16string& value);

} // namespace veltar
