#include "Services/MediaAnalysis/OCRQRPayloadComposer.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

std::optional<QString> OCRQRPayloadComposer::compose(const std::optional<QString>& recognizedText,
                                                     const std::vector<QRCodeDetection>& qrDetections,
                                                     const QString& qrSectionTitle)
{
    const QString text = recognizedText.value_or(QString()).trimmed();

    QSet<QString> seen;
    QStringList payloads;
    for (const QRCodeDetection& detection : qrDetections) {
        const QString& payload = detection.payload;
        if (seen.contains(payload))
            continue;
        seen.insert(payload);
        if (payload.trimmed().isEmpty())
            continue;
        if (!text.isEmpty() && text.contains(payload, Qt::CaseSensitive))
            continue;
        payloads.append(payload);
    }

    const QString section = qrSectionTitle + ":\n"_L1 + payloads.join(u'\n');
    if (!text.isEmpty())
        return payloads.isEmpty() ? text : text + "\n\n"_L1 + section;
    if (payloads.isEmpty())
        return std::nullopt;
    if (payloads.size() == 1)
        return payloads.front();
    return section;
}
