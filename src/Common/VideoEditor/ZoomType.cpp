#include "Common/VideoEditor/ZoomType.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/VideoEditor.h"

QStringView toRaw(ZoomType type)
{
    return RawValueTable::rawOf(kZoomTypes, type);
}

std::optional<ZoomType> zoomTypeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kZoomTypes, raw);
}

QString displayName(ZoomType type)
{
    switch (type) {
    case ZoomType::auto_:
        return L10n::VideoEditor::autoMode();
    case ZoomType::manual:
        return L10n::VideoEditor::manual();
    }
    return {};
}
