#include "Common/Annotate/AspectRatio.h"

#include "Shared/Extensions/RawValueTable.h"

#include "Shared/Localization/Texts/Common.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::pair<AspectRatioOrientation, QStringView> kOrientationRaw[] = {
    {AspectRatioOrientation::horizontal, u"horizontal"},
    {AspectRatioOrientation::vertical, u"vertical"},
};

// A fixed ratio with its names; `localizedName` stands in for `name` when set.
struct AspectRatioOptionInfo {
    AspectRatioOption option;
    QStringView raw;
    QString (*localizedName)();
    QStringView name;
    double ratio; // 0: none of its own
    bool supportsOrientation;
    QStringView verticalName;
};

const AspectRatioOptionInfo kOptions[] = {
    {AspectRatioOption::auto_, u"Auto", L10n::Common::original, {}, 0, false, {}},
    {AspectRatioOption::free, u"Free", L10n::Common::free, {}, 0, false, {}},
    {AspectRatioOption::square, u"1:1", nullptr, u"1:1", 1, false, u"1:1"},
    {AspectRatioOption::ratio4x3, u"4:3", nullptr, u"4:3", 4.0 / 3.0, true, u"3:4"},
    {AspectRatioOption::ratio3x2, u"3:2", nullptr, u"3:2", 1.5, true, u"2:3"},
    {AspectRatioOption::ratio16x9, u"16:9", nullptr, u"16:9", 16.0 / 9.0, true, u"9:16"},
};

struct CropAspectRatioInfo {
    CropAspectRatio ratio;
    QStringView raw;
    double value;
    QString (*localizedName)();
    QStringView name;
    QStringView portraitName;
};

const CropAspectRatioInfo kCropRatios[] = {
    {CropAspectRatio::free, u"Free", 0, L10n::Common::free, {}, u"Free"},
    {CropAspectRatio::square, u"1:1", 1, nullptr, u"1:1", u"1:1"},
    {CropAspectRatio::ratio4x3, u"4:3", 4.0 / 3.0, nullptr, u"4:3", u"3:4"},
    {CropAspectRatio::ratio3x2, u"3:2", 1.5, nullptr, u"3:2", u"2:3"},
    {CropAspectRatio::ratio16x9, u"16:9", 16.0 / 9.0, nullptr, u"16:9", u"9:16"},
    {CropAspectRatio::ratio21x9, u"21:9", 21.0 / 9.0, nullptr, u"21:9", u"9:21"},
};

template <typename Rows, typename Key, typename Member>
const auto& rowFor(const Rows& rows, Key key, Member member)
{
    for (const auto& row : rows)
        if (row.*member == key)
            return row;
    return rows[0];
}

const AspectRatioOptionInfo& infoOf(AspectRatioOption option)
{
    return rowFor(kOptions, option, &AspectRatioOptionInfo::option);
}

const CropAspectRatioInfo& infoOf(CropAspectRatio ratio)
{
    return rowFor(kCropRatios, ratio, &CropAspectRatioInfo::ratio);
}

} // namespace

QStringView toRaw(AspectRatioOrientation orientation) { return RawValueTable::rawOf(kOrientationRaw, orientation); }

std::optional<AspectRatioOrientation> aspectRatioOrientationFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kOrientationRaw, raw);
}

QString systemImageName(AspectRatioOrientation orientation)
{
    return orientation == AspectRatioOrientation::vertical ? u"rectangle.portrait"_s : u"rectangle"_s;
}

QStringView toRaw(AspectRatioOption option) { return infoOf(option).raw; }

std::optional<AspectRatioOption> aspectRatioOptionFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kOptions, &AspectRatioOptionInfo::option, raw);
}

QString displayName(AspectRatioOption option)
{
    const auto& row = infoOf(option);
    return row.localizedName ? row.localizedName() : row.name.toString();
}

bool supportsOrientation(AspectRatioOption option)
{
    return infoOf(option).supportsOrientation;
}

QString effectiveDisplayName(AspectRatioOption option, AspectRatioOrientation orientation)
{
    if (orientation == AspectRatioOrientation::vertical && supportsOrientation(option))
        return infoOf(option).verticalName.toString();
    return displayName(option);
}

std::optional<double> targetRatio(AspectRatioOption option, QSizeF size, AspectRatioOrientation orientation)
{
    if (option == AspectRatioOption::auto_) {
        if (size.width() > 0 && size.height() > 0)
            return size.width() / size.height();
        return std::nullopt;
    }
    const double ratio = infoOf(option).ratio;
    if (ratio <= 0)
        return std::nullopt;
    if (orientation == AspectRatioOrientation::vertical && supportsOrientation(option))
        return 1.0 / ratio;
    return ratio;
}

QStringView toRaw(CropAspectRatio ratio) { return infoOf(ratio).raw; }

std::optional<CropAspectRatio> cropAspectRatioFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kCropRatios, &CropAspectRatioInfo::ratio, raw);
}

double ratio(CropAspectRatio ratio) { return infoOf(ratio).value; }

double effectiveRatio(CropAspectRatio cropRatio, bool isPortrait)
{
    const double value = ratio(cropRatio);
    if (value == 0)
        return 0;
    return isPortrait ? 1.0 / value : value;
}

QString displayName(CropAspectRatio ratio)
{
    const auto& row = infoOf(ratio);
    return row.localizedName ? row.localizedName() : row.name.toString();
}

QString effectiveDisplayName(CropAspectRatio ratio, bool isPortrait)
{
    return isPortrait ? infoOf(ratio).portraitName.toString() : displayName(ratio);
}
