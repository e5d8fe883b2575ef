#include "Services/Configuration/VuroConfigurationColor.h"

#include <QColorSpace>
#include <QColorTransform>

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// 0 or less gives 0; otherwise capped at 1, times 255, halves away from zero.
int clampByte(double component)
{
    if (!(component > 0.0))
        return 0;
    return int(std::lround(std::min(component, 1.0) * 255.0));
}

struct Bytes {
    int red, green, blue, alpha;
};

Bytes bytesOf(const QColor& color)
{
    QColor rgb = color;
    if (rgb.spec() != QColor::Rgb && rgb.spec() != QColor::ExtendedRgb)
        rgb = rgb.toRgb();
    return {clampByte(rgb.redF()), clampByte(rgb.greenF()), clampByte(rgb.blueF()), clampByte(rgb.alphaF())};
}

QString hexByte(int byte)
{
    return QString::number(byte, 16).rightJustified(2, u'0').toUpper();
}

}  // namespace

std::optional<QColor> VuroConfigurationColor::color(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'#'))
        return std::nullopt;
    const QByteArray digits = trimmed.mid(1).toLatin1();
    if (trimmed.size() - 1 != digits.size() || (digits.size() != 6 && digits.size() != 8))
        return std::nullopt;
    // A leading sign, as an unsigned reading allows: "+" always, "-" only before zero.
    std::string_view view(digits.constData(), size_t(digits.size()));
    bool negative = false;
    if (!view.empty() && (view.front() == '+' || view.front() == '-')) {
        negative = view.front() == '-';
        view.remove_prefix(1);
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value, 16);
    if (view.empty() || error != std::errc() || end != view.data() + view.size() || (negative && value != 0))
        return std::nullopt;
    int red, green, blue, alpha = 255;
    if (digits.size() == 6) {
        red = int((value >> 16) & 0xFF), green = int((value >> 8) & 0xFF), blue = int(value & 0xFF);
    } else {
        red = int((value >> 24) & 0xFF), green = int((value >> 16) & 0xFF), blue = int((value >> 8) & 0xFF);
        alpha = int(value & 0xFF);
    }
    return QColor::fromRgb(red, green, blue, alpha);
}

QString VuroConfigurationColor::hexString(const QColor& color)
{
    const Bytes b = bytesOf(color);
    QString text = u"#"_s + hexByte(b.red) + hexByte(b.green) + hexByte(b.blue);
    if (b.alpha != 255)
        text += hexByte(b.alpha);
    return text;
}

QString VuroConfigurationColor::storedText(const QColor& color)
{
    const Bytes b = bytesOf(color);
    return u"#"_s + hexByte(b.red) + hexByte(b.green) + hexByte(b.blue) + hexByte(b.alpha);
}
