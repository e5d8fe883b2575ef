#include "Services/Notifications/OCRNotificationContent.h"

#include "Shared/Localization/Texts/OCR.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace OCRNotificationContent {

QString title(const OCRCaptureOutcome& outcome)
{
    switch (outcome.kind) {
    case OCRCaptureOutcome::Kind::copied: return L10n::OCR::notificationCopiedTitle();
    case OCRCaptureOutcome::Kind::failed: return L10n::OCR::notificationFailedTitle();
    case OCRCaptureOutcome::Kind::noText:
    case OCRCaptureOutcome::Kind::qrTextOnlyUnsupported: return L10n::OCR::notificationNoTextTitle();
    }
    return L10n::OCR::notificationNoTextTitle();
}

QString body(const OCRCaptureOutcome& outcome)
{
    switch (outcome.kind) {
    case OCRCaptureOutcome::Kind::copied: return preview(outcome.text, previewLimit);
    case OCRCaptureOutcome::Kind::failed: return L10n::OCR::notificationFailedBody();
    case OCRCaptureOutcome::Kind::noText: return L10n::OCR::notificationNoTextBody();
    case OCRCaptureOutcome::Kind::qrTextOnlyUnsupported: return L10n::OCR::qrTextOnlyUnsupported();
    }
    return {};
}

QString preview(const QString& text, int limit)
{
    static const QRegularExpression lineBreak(u"\r\n|[\n\v\f\r\u0085\u2028\u2029]"_s);
    const QString joined = text.split(lineBreak, Qt::SkipEmptyParts).join(u' ');
    if (limit < 1)
        return {};

    // The end of the `limit`-th grapheme cluster; the text is longer only when more follows.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, joined);
    qsizetype cut = -1;
    for (int count = 0; count < limit;) {
        cut = graphemes.toNextBoundary();
        if (cut == -1)
            return joined;
        ++count;
    }
    if (cut >= joined.size())
        return joined;
    qsizetype end = cut;
    while (end > 0 && joined.at(end - 1).isSpace())
        --end;
    return joined.left(end) + u'\u2026';
}

} // namespace OCRNotificationContent
