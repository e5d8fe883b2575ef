#include "Services/Capture/ImageFormatOption.h"

#include "Shared/Extensions/RawValueTable.h"

QStringView toRaw(ImageFormatOption option)
{
    for (const auto& info : kImageFormatOptions)
        if (info.option == option)
            return info.raw;
    return u"png";
}

std::optional<ImageFormatOption> imageFormatOptionFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kImageFormatOptions, &ImageFormatOptionInfo::option, raw);
}

ImageFormat imageFormat(ImageFormatOption option)
{
    switch (option) {
    case ImageFormatOption::jpeg: return ImageFormat::jpeg(0.9);
    case ImageFormatOption::webp: return ImageFormat::webp();
    case ImageFormatOption::png: break;
    }
    return ImageFormat::png();
}

ImageFormat imageFormatForSetting(const std::optional<QString>& raw)
{
    return imageFormat(imageFormatOptionFromRaw(raw.value_or(QString())).value_or(ImageFormatOption::png));
}
