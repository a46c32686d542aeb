/*
 * Fixes the group prefixes from which the settings files build their keys. Each prefix ends in a
 * slash, so a key is the prefix plus a bare name: kState + "GraphposX" gives "State/GraphposX".
 */
#pragma once
// The group paths of the settings store (internal to the settings files).

#include <QString>

namespace veltar::settingskeys {

inline const QString kArea = QStringLiteral("Option/Area/");
inline const QString kScaleX = QStringLiteral("Option/ScaleX/");
inline const QString kScaleY = QStringLiteral("Option/ScaleY/");
inline const QString kScale = QStringLiteral("Option/Scale/");
inline const QString kFunction = QStringLiteral("Option/Function/");
inline const QString kGraph = QStringLiteral("Option/Graph/");
inline const QString kMarker = QStringLiteral("Option/Marker/");
inline const QString kFont = QStringLiteral("Option/Font/");
inline const QString kDefaultGraph = QStringLiteral("Default/Graph/");
inline const QString kDefaultSegment = QStringLiteral("Default/Segment/");
inline const QString kDefaultFigure = QStringLiteral("Default/Figure/");
inline const QString kState = QStringLiteral("State/");
// The data panel's group lies inside "State/", so its keys sit beside the window state's keys.
inline const QString kDatapanel = QStringLiteral("State/Datapanel/");

} // namespace veltar::settingskeys
