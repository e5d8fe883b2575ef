#include "Features/Annotate/Services/AnnotateSensitiveRedactionService.h"

#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/OCR.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

QString description(AnnotateSensitiveRedactionError error)
{
    switch (error) {
    case AnnotateSensitiveRedactionError::imageUnavailable:
        return u"Unable to load image data for sensitive-data detection."_s;
    case AnnotateSensitiveRedactionError::textRecognitionFailed:
        break;
    }
    return u"Unable to recognize text for sensitive-data detection."_s;
}

QString AnnotateSensitiveRedactionFailure::description() const
{
    if (const auto* own = std::get_if<AnnotateSensitiveRedactionError>(&error))
        return ::description(*own);
    switch (std::get<AnnotateTextRecognitionError>(error)) {
    case AnnotateTextRecognitionError::unavailable:
        return L10n::Common::featureNotAvailableYet(u"Text recognition"_s);
    case AnnotateTextRecognitionError::failed:
        break;
    }
    return L10n::OCR::recognitionFailed(L10n::AnnotateUI::autoRedactSensitiveData());
}

QString AnnotateSensitiveRedactionFailure::typeName() const
{
    return std::holds_alternative<AnnotateSensitiveRedactionError>(error) ? u"AnnotateSensitiveRedactionError"_s
                                                                           : u"AnnotateTextRecognitionError"_s;
}

namespace {

using Region = AnnotateSensitiveRedactionRegion;
using Regions = QList<Region>;
using Line = AnnotateSensitiveOCRLine;
using Lines = QList<Line>;
using DataKind = AnnotateSensitiveDataKind;

QRectF clampedRect(const QRectF& rect, QSizeF imageSize)
{
    const QRectF clipped = rect.normalized().intersected(QRectF(QPointF(0, 0), imageSize)).normalized();
    return clipped.width() > 0 && clipped.height() > 0 ? clipped : QRectF(clipped.topLeft(), QSizeF(0, 0));
}

QRectF grownClamped(const QRectF& rect, double horizontal, double vertical, QSizeF imageSize)
{
    return clampedRect(rect.adjusted(-horizontal, -vertical, horizontal, vertical).normalized(), imageSize);
}

// Card numbers get 8 … 18 points of pad on each side, every other finding 4 … 12.
QRectF paddedClampedRect(const QRectF& rect, DataKind kind, QSizeF imageSize)
{
    if (kind == DataKind::creditCard)
        return grownClamped(rect, std::clamp(0.06 * rect.width(), 8.0, 18.0), std::clamp(0.85 * rect.height(), 8.0, 18.0),
                            imageSize);
    const double pad = std::clamp(0.18 * std::max(rect.width(), rect.height()), 4.0, 12.0);
    return grownClamped(rect, pad, pad, imageSize);
}

QRectF paddedClampedRect(const QRectF& rect, QSizeF imageSize) { return paddedClampedRect(rect, DataKind::email, imageSize); }

bool matchCoversMostLine(const AnnotateTextRange& range, const QString& text)
{
    const double m = double(std::max<qsizetype>(text.size(), 1));
    const double lower = range.location <= 0 ? 0 : std::min(double(range.location), m);
    const double upper = std::min(m, lower + double(std::max<qsizetype>(range.length, 0)));
    return std::max(upper - lower, 0.0) / m >= 0.6;
}

QRectF redactionRect(const QRectF& matchRect, const QRectF& lineRect, const AnnotateTextRange& range, const QString& text,
                     DataKind kind, QSizeF imageSize)
{
    const QRectF match = clampedRect(matchRect, imageSize);
    const QRectF covered = matchCoversMostLine(range, text) ? match.united(clampedRect(lineRect, imageSize)).normalized() : match;
    return paddedClampedRect(covered, kind, imageSize);
}

QRectF rowBounds(const Lines& lines)
{
    QRectF bounds;
    for (qsizetype i = 0; i < lines.size(); ++i)
        bounds = i == 0 ? lines[i].bounds.normalized() : bounds.united(lines[i].bounds.normalized());
    return bounds.normalized();
}

QList<Lines> groupedRows(const Lines& lines)
{
    Lines sorted = lines;
    std::ranges::stable_sort(sorted, [](const Line& a, const Line& b) {
        const double dy = a.bounds.center().y() - b.bounds.center().y();
        return std::abs(dy) < 0.5 ? a.bounds.left() < b.bounds.left() : dy < 0;
    });
    QList<Lines> rows;
    for (const Line& line : sorted) {
        const auto row = std::ranges::find_if(rows, [&](const Lines& r) {
            const QRectF bounds = rowBounds(r);
            return 0.85 * std::max(line.bounds.height(), bounds.height()) >=
                   std::abs(line.bounds.center().y() - bounds.center().y());
        });
        if (row == rows.end())
            rows.append(Lines{line});
        else
            row->append(line);
    }
    for (Lines& row : rows)
        std::ranges::stable_sort(row, {}, [](const Line& l) { return l.bounds.left(); });
    return rows;
}

bool isPaymentCardNumberFragment(const QString& text)
{
    const QString trimmed = text.trimmed();
    int numeric = 0;
    for (const char32_t c : trimmed.toUcs4()) {
        if (QChar::isNumber(c))
            ++numeric;
        else if (c != U' ' && c != U'-')
            return false;
    }
    return numeric >= 4;
}

Regions paymentCardNumberRegions(const Lines& row, QSizeF imageSize)
{
    Regions regions;
    Lines sequence;
    const auto flushSequence = [&] {
        if (sequence.isEmpty())
            return;
        QStringList texts;
        for (const Line& line : sequence)
            texts.append(line.text);
        const QString joined = texts.join(u' ');
        const QString digits = AnnotateSensitiveDataDetector::numericCharacters(joined);
        const qsizetype count = digits.toUcs4().size();
        if (count >= 13 && count <= 19 &&
            (AnnotateSensitiveDataDetector::passesLuhn(digits) || AnnotateSensitiveDataDetector::isGroupedPaymentCardNumber(joined))) {
            const QRectF rect = clampedRect(rowBounds(sequence), imageSize);
            if (!rect.isEmpty()) {
                float confidence = 0.97f;
                for (const Line& line : sequence)
                    confidence = std::min(confidence, line.confidence);
                regions.append({DataKind::creditCard, paddedClampedRect(rect, DataKind::creditCard, imageSize), confidence});
            }
        }
        sequence.clear();
    };
    for (const Line& line : row) {
        if (isPaymentCardNumberFragment(line.text))
            sequence.append(line);
        else
            flushSequence();
    }
    flushSequence();
    return regions;
}

// Upper case, cut at every character that is no letter or digit, joined with single spaces.
QString normalizedWords(const QString& text)
{
    QStringList words;
    QString word;
    for (const char32_t c : text.toUpper().toUcs4()) {
        if (QChar::isLetterOrNumber(c)) {
            word.append(QChar::fromUcs4(c));
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words.join(u' ');
}

bool isExpirationLabel(const QString& text)
{
    const QString words = normalizedWords(text);
    return std::ranges::any_of(std::array{u"VALID"_s, u"THRU"_s, u"EXP"_s, u"EXPIRES"_s, u"EXPIRY"_s},
                               [&](const QString& label) { return words.contains(label); });
}

bool isPaymentCardExpirationValue(const QString& text)
{
    static const QRegularExpression value(u"^(?:0[0-9]|1[0-2]|[0-9]{2})[/-](?:[0-9]{2}|[0-9]{4})$"_s);
    return value.match(text.trimmed()).hasMatch();
}

bool isNearbyExpirationLabel(const Line& label, const Line& value)
{
    const QRectF l = label.bounds, v = value.bounds;
    return v.left() >= l.left() && std::abs(v.center().y() - l.center().y()) <= 2.4 * std::max(l.height(), v.height()) &&
           v.left() - l.right() <= std::max(1.4 * v.width(), 64.0);
}

Regions paymentCardExpirationRegions(const Lines& lines, QSizeF imageSize)
{
    Lines labels;
    for (const Line& line : lines)
        if (isExpirationLabel(line.text))
            labels.append(line);
    Regions regions;
    if (labels.isEmpty())
        return regions;
    for (const Line& line : lines) {
        if (!isPaymentCardExpirationValue(line.text))
            continue;
        if (std::ranges::any_of(labels, [&](const Line& label) { return isNearbyExpirationLabel(label, line); }))
            regions.append({DataKind::paymentCardExpiration, paddedClampedRect(line.bounds, imageSize), std::min(0.94f, line.confidence)});
    }
    return regions;
}

bool containsCardholderKeyword(const QString& words)
{
    return words.contains(u"CARDHOLDER"_s) || words.contains(u"CARD HOLDER"_s);
}

bool looksLikeCardholderName(const QString& words)
{
    static const QStringList stopWords{u"BANK"_s, u"VALID"_s, u"THRU"_s, u"MEMBER"_s, u"SINCE"_s, u"CARD"_s, u"NAME"_s};
    const QStringList parts = words.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.size() > 4)
        return false;
    return std::ranges::all_of(parts, [](const QString& word) {
        const QList<uint> characters = word.toUcs4();
        return characters.size() >= 2 && std::ranges::all_of(characters, [](uint c) { return QChar::isLetter(c); }) &&
               !stopWords.contains(word);
    });
}

Regions paymentCardholderRegions(const Lines& lines, const Regions& cardRegions, QSizeF imageSize)
{
    Regions regions;
    if (cardRegions.isEmpty())
        return regions;
    double cardBottom = cardRegions.first().bounds.bottom(), cardLeft = cardRegions.first().bounds.left();
    for (const Region& card : cardRegions) {
        cardBottom = std::max(cardBottom, card.bounds.bottom());
        cardLeft = std::min(cardLeft, card.bounds.left());
    }
    const double tolerance = std::max(0.12 * imageSize.width(), 48.0);
    for (const Line& line : lines) {
        if (line.bounds.center().y() <= cardBottom || std::abs(line.bounds.left() - cardLeft) > tolerance)
            continue;
        const QString words = normalizedWords(line.text);
        if (containsCardholderKeyword(words) || looksLikeCardholderName(words))
            regions.append({DataKind::paymentCardholderName, paddedClampedRect(line.bounds, imageSize), std::min(line.confidence, 0.92f)});
    }
    return regions;
}

// Rectangles meet when they overlap or touch.
bool meets(const QRectF& a, const QRectF& b)
{
    return std::max(a.left(), b.left()) <= std::min(a.right(), b.right()) &&
           std::max(a.top(), b.top()) <= std::min(a.bottom(), b.bottom());
}

QSizeF imageSizeOf(const QImage& image)
{
    const QSizeF points = image.deviceIndependentSize();
    return points.width() > 0 && points.height() > 0 ? points : QSizeF(image.size());
}

} // namespace

AnnotateSensitiveRedactionService::AnnotateSensitiveRedactionService(std::shared_ptr<const AnnotateTextRecognizer> recognizer,
                                                                     AnnotateSensitiveDataDetector detector)
    : m_recognizer(std::move(recognizer)), m_detector(detector)
{
}

AnnotateSensitiveRedactionService::Outcome AnnotateSensitiveRedactionService::detectRegions(const QImage& image) const
{
    if (image.isNull())
        return std::unexpected(AnnotateSensitiveRedactionFailure{AnnotateSensitiveRedactionError::imageUnavailable});
    if (!m_recognizer)
        return std::unexpected(AnnotateSensitiveRedactionFailure{AnnotateSensitiveRedactionError::textRecognitionFailed});
    const auto observations = m_recognizer->recognize(
        image, AnnotateTextRecognitionRequest{.accurate = true, .usesLanguageCorrection = true, .minimumTextHeight = 0.01});
    if (!observations)
        return std::unexpected(AnnotateSensitiveRedactionFailure{observations.error()});
    return AnnotateSensitiveRedactionResult{extractRegions(*observations, imageSizeOf(image), m_detector)};
}

QRectF AnnotateSensitiveRedactionService::imageRect(const QRectF& box, QSizeF imageSize)
{
    const QRectF b = box.normalized();
    return QRectF(b.left() * imageSize.width(), (1 - b.bottom()) * imageSize.height(), b.width() * imageSize.width(),
                  b.height() * imageSize.height())
        .normalized();
}

QList<AnnotateSensitiveRedactionRegion> AnnotateSensitiveRedactionService::extractRegions(
    const QList<RecognizedTextObservation>& observations, QSizeF imageSize, const AnnotateSensitiveDataDetector& detector)
{
    Lines lines;
    for (const RecognizedTextObservation& observation : observations)
        if (observation.topCandidate)
            lines.append({observation.topCandidate->string, imageRect(observation.boundingBox, imageSize), float(observation.confidence)});
    Regions regions = contextualRegions(lines, imageSize);

    for (const RecognizedTextObservation& observation : observations) {
        if (!observation.topCandidate)
            continue;
        const RecognizedTextCandidate& candidate = *observation.topCandidate;
        const QRectF lineRect = imageRect(observation.boundingBox, imageSize);
        for (const AnnotateSensitiveTextMatch& match : detector.detect(candidate.string)) {
            const bool inText = match.range.location >= 0 && match.range.length >= 0 && match.range.end() <= candidate.string.size();
            const std::optional<QRectF> box =
                inText && candidate.boundingBox ? candidate.boundingBox(match.range.location, match.range.length) : std::nullopt;
            QRectF matchRect;
            if (box)
                matchRect = imageRect(*box, imageSize);
            else if (matchCoversMostLine(match.range, candidate.string))
                matchRect = lineRect;
            else
                continue;
            const QRectF rect = redactionRect(matchRect, lineRect, match.range, candidate.string, match.kind, imageSize);
            if (rect.width() > 0 && rect.height() > 0)
                regions.append({match.kind, rect, std::min(match.confidence, float(observation.confidence))});
        }
    }
    return mergeOverlappingRegions(regions);
}

QList<AnnotateSensitiveRedactionRegion> AnnotateSensitiveRedactionService::contextualRegions(const QList<AnnotateSensitiveOCRLine>& lines,
                                                                                             QSizeF imageSize)
{
    Regions cards;
    for (const Lines& row : groupedRows(lines))
        cards.append(paymentCardNumberRegions(row, imageSize));
    if (cards.isEmpty())
        return cards;
    Regions regions = cards;
    regions.append(paymentCardExpirationRegions(lines, imageSize));
    regions.append(paymentCardholderRegions(lines, cards, imageSize));
    return regions;
}

QList<AnnotateSensitiveRedactionRegion> AnnotateSensitiveRedactionService::mergeOverlappingRegions(const QList<AnnotateSensitiveRedactionRegion>& regions)
{
    Regions merged;
    for (const Region& region : regions) {
        const auto into = std::ranges::find_if(merged, [&](const Region& m) { return meets(m.bounds.adjusted(-2, -4, 2, 4), region.bounds); });
        if (into == merged.end())
            merged.append(region);
        else
            *into = {into->kind, into->bounds.united(region.bounds).normalized(), std::max(into->confidence, region.confidence)};
    }
    return merged;
}
