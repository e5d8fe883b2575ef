#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// How a zoom segment finds its focus: `auto_` follows the recorded pointer, `manual` stays at its centre.
enum class ZoomType { auto_, manual };

inline constexpr std::array kZoomTypes{
    std::pair{ZoomType::auto_, QStringView(u"auto")},
    std::pair{ZoomType::manual, QStringView(u"manual")},
};

QStringView toRaw(ZoomType type);
std::optional<ZoomType> zoomTypeFromRaw(QStringView raw); // exact, case-sensitive
QString displayName(ZoomType type);
