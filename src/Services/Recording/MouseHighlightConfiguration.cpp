#include "Services/Recording/MouseHighlightConfiguration.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <QColorSpace>
#include <QColorTransform>

#include <optional>

namespace {

// The stored text: "#RRGGBBAA" (what the settings store keeps) or "#RRGGBB", sRGB.
std::optional<QColor> storedColor(const QString& stored)
{
    const QString text = stored.trimmed();
    if (!text.startsWith(u'#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    bool ok = false;
    const uint value = text.mid(1).toUInt(&ok, 16);
    if (!ok || text.mid(1).startsWith(u'+') || text.mid(1).startsWith(u'-'))
        return std::nullopt;
    if (text.size() == 7)
        return QColor::fromRgb(QRgb(0xff000000u | value));
    return QColor(int(value >> 24), int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
}

}  // namespace

MouseHighlightConfiguration::MouseHighlightConfiguration(const UserDefaults& defaults)
{
    namespace K = RecordingSettingKeys;
    highlightSize = defaults.get(K::mouseHighlightSize);
    holdCircleSize = highlightSize / 50 * 36;
    animationDuration = defaults.get(K::mouseHighlightAnimationDuration);
    const qint64 count = defaults.integer(K::mouseHighlightRippleCount.name()).value_or(0);
    rippleCount = count < 1 ? int(K::mouseHighlightRippleCount.defaultValue) : int(std::min<qint64>(count, INT_MAX));
    highlightOpacity = defaults.get(K::mouseHighlightOpacity);
    if (const std::optional<QString> stored = defaults.string(K::mouseHighlightColor.name()))
        highlightColor = storedColor(*stored).value_or(defaultHighlightColor());
}

QColor MouseHighlightConfiguration::defaultHighlightColor()
{
    static const QColor color = QColorSpace(QColorSpace::DisplayP3)
                                    .transformationToColorSpace(QColorSpace(QColorSpace::SRgb))
                                    .map(QColor::fromRgbF(0.068f, 0.222f, 1.0f, 1.0f));
    return color;
}
