#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// Where the keystroke badges of a recording sit (RecordingSettingKeys::keystrokePosition).
enum class KeystrokeOverlayPosition { bottomCenter, bottomLeft, bottomRight, topCenter, topLeft, topRight };

inline constexpr std::array kKeystrokeOverlayPositions{
    std::pair{KeystrokeOverlayPosition::bottomCenter, QStringView(u"bottomCenter")},
    std::pair{KeystrokeOverlayPosition::bottomLeft, QStringView(u"bottomLeft")},
    std::pair{KeystrokeOverlayPosition::bottomRight, QStringView(u"bottomRight")},
    std::pair{KeystrokeOverlayPosition::topCenter, QStringView(u"topCenter")},
    std::pair{KeystrokeOverlayPosition::topLeft, QStringView(u"topLeft")},
    std::pair{KeystrokeOverlayPosition::topRight, QStringView(u"topRight")},
};

inline QStringView toRaw(KeystrokeOverlayPosition value)
{
    return RawValueTable::rawOf(kKeystrokeOverlayPositions, value);
}
// The position's label in the settings picker ("Bottom Center" …).
QString displayName(KeystrokeOverlayPosition position);
// Exact, case-sensitive.
inline std::optional<KeystrokeOverlayPosition> keystrokeOverlayPositionFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kKeystrokeOverlayPositions, raw);
}
// Every raw value, in declaration order.
inline QStringList allKeystrokeOverlayPositionRaws()
{
    QStringList raws;
    for (const auto& row : kKeystrokeOverlayPositions)
        raws.append(row.second.toString());
    return raws;
}
