#include "Services/Network/URLSessionUploadProgressDelegate.h"

#include <algorithm>

void URLSessionUploadProgressDelegate::didSendBodyData(qint64, qint64 totalBytesSent, qint64 totalBytesExpectedToSend) const
{
    if (totalBytesExpectedToSend <= 0 || !progress)
        return;
    progress(std::min(1.0, double(totalBytesSent) / double(totalBytesExpectedToSend)));
}
