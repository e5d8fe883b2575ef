#include "Features/Preferences/Components/ManualUploadDropLoader.h"

#include "Services/Cloud/CloudError.h"

#include <QMimeData>

using namespace Qt::StringLiterals;

namespace ManualUploadDropLoader {

Result load(const QMimeData& data)
{
    Result result;
    const QString unsupported = CloudError::unsupportedFileType().description();
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls()) {
            if (url.isLocalFile())
                result.urls << url;
            else
                result.errors << unsupported;
        }
        return result;
    }
    // Only the first image format is tried, even when it holds nothing.
    for (const QString& format : data.formats()) {
        if (!format.startsWith(u"image/"_s))
            continue;
        const QByteArray bytes = data.data(format);
        if (bytes.isEmpty())
            result.errors << unsupported;
        else
            result.images << bytes;
        return result;
    }
    result.errors << unsupported;
    return result;
}

} // namespace ManualUploadDropLoader
