// The on-device cascade: profile series on a normalised, a contrast-enhanced and a rearranged
// vertical copy of the image, each run scored, the first accepted run or the best one returned.

#include "Services/TextRecognition/OCRService.h"

#include "Platform/Text/TextRecognitionEngine.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/TextRecognition/OCRQualityScoring.h"
#include "Services/TextRecognition/OCRTextLayout.h"
#include "Services/TextRecognition/VerticalCJKTextNormalizer.h"
#include "Services/TextRecognition/VisionOCRProfile.h"

#include <QColorSpace>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr auto category = DiagnosticLogCategory::ocr;

// Sides beyond this are not filtered: the working buffers of such a copy would be too large, and
// the contrast series is skipped as for any copy that cannot be made.
constexpr int maximumEnhancedSide = 16384;

struct PassSummary {
    std::optional<OCRResult> acceptedResult;
    std::optional<OCRScoredCandidate> bestCandidate;
    std::optional<OCRError> lastError;
};

QString twoDecimals(float value)
{
    return QString::number(double(value), 'f', 2);
}

QString sizeText(const QImage& image)
{
    return u"%1x%2"_s.arg(image.width()).arg(image.height());
}

QString joinedIDs(const QList<VisionOCRProfile>& profiles)
{
    QStringList ids;
    for (const VisionOCRProfile& profile : profiles)
        ids.append(profile.id);
    return ids.join(u',');
}

int graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QList<VisionOCRProfile> uniqueProfiles(const QList<VisionOCRProfile>& profiles)
{
    QList<VisionOCRProfile> out;
    QSet<QString> seen;
    for (const VisionOCRProfile& profile : profiles)
        if (!seen.contains(profile.id)) {
            seen.insert(profile.id);
            out.append(profile);
        }
    return out;
}

bool isCJKTextScalar(char32_t scalar)
{
    return OCRTextMeasures::isCJKScalar(scalar) || OCRTextMeasures::isKanaScalar(scalar) || OCRTextMeasures::isHangulScalar(scalar);
}

// A reading of a rearranged column without the blanks between two of its glyphs: the canvas puts
// a fixed gap between every two glyphs, and a column keeps no spaces of its own.
QString withoutGlyphSpacing(const QString& text)
{
    const QList<uint> scalars = text.toUcs4();
    QString out;
    for (qsizetype i = 0; i < scalars.size(); ++i) {
        qsizetype next = i;
        while (next < scalars.size() && QChar::isSpace(scalars[next]))
            ++next;
        const bool betweenGlyphs = next > i && i > 0 && next < scalars.size() && isCJKTextScalar(char32_t(scalars[i - 1]))
            && isCJKTextScalar(char32_t(scalars[next]));
        if (betweenGlyphs) {
            i = next - 1;
            continue;
        }
        const char32_t scalar = char32_t(scalars[i]);
        out.append(QString::fromUcs4(&scalar, 1));
    }
    return out;
}

// How the runs of one series read their copy of the image.
struct SeriesReading {
    // A run that passes the acceptance rule ends the series; false: it stays a candidate only.
    bool acceptsAtOnce = true;
    // The copy is a column rearranged into one line of glyphs.
    bool rearrangedColumn = false;
    // The glyphs of the column the image shows; 0: no column.
    int columnGlyphs = 0;
};

// How far a run's score falls for a reading that covers none of a column's glyphs.
constexpr float columnCoverageWeight = 0.5f;

// A reading of a column with far fewer characters than the column has glyphs (a glyph or two
// read upright) or far more (letters read off rotated glyphs) covers only part of it, however
// confident: its score falls by the part it misses.
float columnCoveragePenalty(const OCRResult& result, int columnGlyphs)
{
    if (columnGlyphs <= 0)
        return 0;
    const int read = OCRTextMeasures::meaningfulCharacterCount(result.text.trimmed());
    const float coverage = float(std::min(read, columnGlyphs)) / float(std::max({read, columnGlyphs, 1}));
    return columnCoverageWeight * (1 - coverage);
}

OCRProviderError providerError(OCRError error)
{
    return OCRProviderError {std::move(error)};
}

class Cascade {
public:
    Cascade(const TextRecognitionEngine& engine, DiagnosticLogger& logger)
        : m_engine(engine)
        , m_logger(logger)
    {
    }

    OCRService::Outcome run(const OCRRequest& original) const;

    // A fresh 8-bit premultiplied RGBA copy in sRGB of the same pixel size; the input when none can be made.
    QImage normalizedImage(const QImage& image) const;

private:
    PassSummary runRecognitionPass(
        const OCRRequest& request, const QList<VisionOCRProfile>& profiles, const QString& languageContext, SeriesReading reading) const;
    std::expected<OCRResult, OCRError> recognize(const OCRRequest& request, const VisionOCRProfile& profile, const QString& languageContext,
        bool isFallback, bool rearrangedColumn) const;
    void warn(const QString& message, const DiagnosticContext& details) const
    {
        m_logger.log(DiagnosticLogLevel::warning, category, message, details);
    }
    void info(const QString& message, const DiagnosticContext& details) const
    {
        m_logger.log(DiagnosticLogLevel::info, category, message, details);
    }

    const TextRecognitionEngine& m_engine;
    DiagnosticLogger& m_logger;
};

// Grey (luma), contrast 1.32 about mid-grey, brightness +0.02, then an unsharp mask of 0.45 on
// the luma with a Gaussian of radius 1.5 px. Alpha is kept. None when the copy cannot be made,
// its buffers included.
std::optional<QImage> makeContrastEnhancedImage(const QImage& source)
try {
    if (source.isNull() || source.width() > maximumEnhancedSide || source.height() > maximumEnhancedSide)
        return std::nullopt;
    const QImage input = source.convertToFormat(QImage::Format_RGBA8888);
    if (input.isNull())
        return std::nullopt;
    const int width = input.width();
    const int height = input.height();
    const std::size_t count = std::size_t(width) * std::size_t(height);

    std::vector<float> luma(count);
    for (int y = 0; y < height; ++y) {
        const uchar* row = input.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const uchar* p = row + 4 * x;
            const float grey = (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f;
            luma[std::size_t(y) * width + x] = std::clamp((grey - 0.5f) * 1.32f + 0.5f + 0.02f, 0.0f, 1.0f);
        }
    }

    constexpr float sigma = 1.5f;
    constexpr int reach = 4;
    float kernel[2 * reach + 1];
    float sum = 0;
    for (int i = -reach; i <= reach; ++i)
        sum += kernel[i + reach] = std::exp(-float(i * i) / (2 * sigma * sigma));
    for (float& k : kernel)
        k /= sum;
    const auto blurPass = [&](const std::vector<float>& from, std::vector<float>& to, bool horizontal) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                float value = 0;
                for (int i = -reach; i <= reach; ++i) {
                    const int sx = horizontal ? std::clamp(x + i, 0, width - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + i, 0, height - 1);
                    value += kernel[i + reach] * from[std::size_t(sy) * width + sx];
                }
                to[std::size_t(y) * width + x] = value;
            }
    };
    std::vector<float> across(count);
    std::vector<float> blurred(count);
    blurPass(luma, across, true);
    blurPass(across, blurred, false);

    QImage out(width, height, QImage::Format_RGBA8888);
    if (out.isNull())
        return std::nullopt;
    for (int y = 0; y < height; ++y) {
        const uchar* in = input.constScanLine(y);
        uchar* row = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y) * width + x;
            const float sharpened = std::clamp(luma[i] + 0.45f * (luma[i] - blurred[i]), 0.0f, 1.0f);
            const uchar grey = uchar(std::lround(sharpened * 255.0f));
            row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = grey;
            row[4 * x + 3] = in[4 * x + 3];
        }
    }
    out.setColorSpace(QColorSpace::SRgb);
    QImage premultiplied = out.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (premultiplied.isNull())
        return std::nullopt;
    return premultiplied;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

QImage Cascade::normalizedImage(const QImage& image) const
{
    const DiagnosticContext size {{u"width"_s, image.width()}, {u"height"_s, image.height()}};
    QImage out(image.size(), QImage::Format_RGBA8888_Premultiplied);
    if (out.isNull()) {
        warn(u"OCR image normalization failed; using original image"_s, size);
        return image;
    }
    out.setColorSpace(QColorSpace::SRgb);
    out.fill(Qt::transparent);
    // Pixels whose colour space cannot be converted are drawn as they are.
    QImage source = image;
    if (source.colorSpace().isValid() && source.colorSpace() != out.colorSpace())
        if (QImage converted = source.convertedToColorSpace(out.colorSpace()); !converted.isNull())
            source = std::move(converted);
    QPainter painter;
    if (!painter.begin(&out)) {
        warn(u"OCR image normalization produced no output; using original image"_s, size);
        return image;
    }
    painter.drawImage(QRect(QPoint(0, 0), image.size()), source);
    painter.end();
    // The engine reads small text of a 1x capture from an enlarged copy: the copy keeps the capture's density.
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

std::expected<OCRResult, OCRError> Cascade::recognize(const OCRRequest& request, const VisionOCRProfile& profile,
    const QString& languageContext, bool isFallback, bool rearrangedColumn) const
{
    info(isFallback ? u"OCR fallback started"_s : u"OCR started"_s,
        {{u"width"_s, request.image.width()}, {u"height"_s, request.image.height()}, {u"profile"_s, profile.id},
            {u"language"_s, languageContext}, {u"contentType"_s, rawValue(request.contentType)}});

    // The engine is request and handler in one and reports every failure through its outcome, so
    // each failure is the recognizer's own ("OCR recognition failed").
    TextRecognitionSettings settings;
    profile.configure(settings);
    settings.readsSingleLine = rearrangedColumn;
    const auto recognized = m_engine.recognize(request.image, settings);
    if (!recognized) {
        const TextRecognitionFailure& failure = recognized.error();
        const OCREngineError error {failure.domain, failure.code, failure.description};
        m_logger.logError(category, DiagnosticErrorInfo {error.domain, error.code, error.description, {}}, u"OCR recognition failed"_s,
            {{u"profile"_s, profile.id}});
        return std::unexpected(OCRError::recognitionFailed(error));
    }

    QList<OCRTextLine> lines;
    for (const TextRecognitionLine& observation : *recognized)
        if (const auto reading = OCRQualityScoring::bestTextCandidate(observation, request))
            lines.append(OCRTextLine {
                rearrangedColumn ? withoutGlyphSpacing(reading->string) : reading->string, reading->confidence, observation.boundingBox});
    if (lines.isEmpty()) {
        warn(u"OCR completed: no text found"_s, {{u"profile"_s, profile.id}});
        return std::unexpected(OCRError::noTextFound());
    }

    const QList<OCRTextLine> sorted = OCRTextLayout::sortLinesForReadingOrder(lines);
    const QString text = OCRTextLayout::formatText(sorted, request);
    float total = 0;
    for (const OCRTextLine& line : sorted)
        total += line.confidence;
    const float average = total / float(sorted.size());
    info(u"OCR completed"_s,
        {{u"profile"_s, profile.id}, {u"lines"_s, sorted.size()}, {u"chars"_s, graphemeCount(text)},
            {u"confidence"_s, twoDecimals(average)}});
    return OCRResult {OCREngine::vision, profile.id, text, sorted, average};
}

PassSummary Cascade::runRecognitionPass(
    const OCRRequest& request, const QList<VisionOCRProfile>& profiles, const QString& languageContext, SeriesReading reading) const
{
    PassSummary summary;
    for (qsizetype i = 0; i < profiles.size(); ++i) {
        const VisionOCRProfile& profile = profiles[i];
        const bool isLast = i + 1 == profiles.size();
        auto outcome = recognize(request, profile, languageContext, i > 0, reading.rearrangedColumn);
        if (!outcome) {
            summary.lastError = outcome.error();
            if (!isLast)
                warn(u"OCR retrying with fallback profile after failure"_s,
                    {{u"failedProfile"_s, profile.id}, {u"nextProfile"_s, profiles[i + 1].id},
                        {u"reason"_s, outcome.error().description()}});
            continue;
        }
        const float quality = OCRQualityScoring::score(*outcome, profile, request) - columnCoveragePenalty(*outcome, reading.columnGlyphs);
        if (!summary.bestCandidate || quality > summary.bestCandidate->score)
            summary.bestCandidate = OCRScoredCandidate {*outcome, quality};
        if (OCRQualityScoring::shouldAccept(*outcome, profile, request, quality)) {
            if (reading.acceptsAtOnce) {
                summary.acceptedResult = std::move(*outcome);
                return summary;
            }
            continue;
        }
        if (!isLast)
            warn(u"OCR retrying with fallback profile after low-confidence result"_s,
                {{u"profile"_s, profile.id}, {u"confidence"_s, twoDecimals(outcome->averageConfidence)},
                    {u"score"_s, twoDecimals(quality)}});
    }
    return summary;
}

OCRService::Outcome Cascade::run(const OCRRequest& original) const
{
    OCRRequest request = original;
    request.image = normalizedImage(original.image);

    const VisionOCRProfile primary = VisionOCRProfile::resolve(request);
    const QString baseContext = request.preferredLanguageIdentifier.value_or(u"auto"_s);
    const QList<VisionOCRProfile> recovery = VisionOCRProfile::recoveryProfiles(request, primary);

    // A column of CJK glyphs read upright gives a few of its glyphs, or letters read off rotated
    // glyphs, and a language pack can read letters off the rearranged glyphs, each with a
    // confidence that may pass. For such an image every series runs and the best reading wins.
    // Every series' readings are weighed by how much of the column they cover.
    std::optional<QImage> rearranged;
    int columnGlyphs = 0;
    if (request.contentType != OCRContentType::code)
        if (auto column = VerticalCJKTextNormalizer::normalizedColumn(request.image)) {
            rearranged = std::move(column->image);
            columnGlyphs = column->glyphCount;
        }
    const SeriesReading upright {.acceptsAtOnce = !rearranged, .rearrangedColumn = false, .columnGlyphs = columnGlyphs};
    if (rearranged)
        info(u"OCR vertical CJK column found; no reading is accepted before all series ran"_s,
            {{u"sourceSize"_s, sizeText(request.image)}, {u"normalizedSize"_s, sizeText(*rearranged)}, {u"glyphs"_s, columnGlyphs}});

    const PassSummary first = runRecognitionPass(request, uniqueProfiles(QList {primary} + recovery), baseContext, upright);
    if (first.acceptedResult)
        return *first.acceptedResult;
    std::optional<OCRScoredCandidate> best = first.bestCandidate;
    std::optional<OCRError> lastError = first.lastError;
    // A retry series on a copy of the image: its accepted result, else its best candidate and last
    // error merged into those so far (the earlier candidate wins ties).
    const auto retry = [&](QImage copy, const QList<VisionOCRProfile>& profiles, const QString& languageContext,
                           SeriesReading reading) -> std::optional<OCRResult> {
        OCRRequest copyRequest = request;
        copyRequest.image = std::move(copy);
        PassSummary series = runRecognitionPass(copyRequest, profiles, languageContext, reading);
        if (series.acceptedResult)
            return std::move(series.acceptedResult);
        best = OCRQualityScoring::betterCandidate(best, series.bestCandidate);
        if (series.lastError)
            lastError = std::move(series.lastError);
        return std::nullopt;
    };

    const QList<VisionOCRProfile> enhanced = VisionOCRProfile::enhancedRecoveryProfiles(request, primary);
    const QList<VisionOCRProfile> enhancedList = uniqueProfiles(enhanced);
    if (!enhancedList.isEmpty()) {
        if (std::optional<QImage> copy = makeContrastEnhancedImage(request.image)) {
            copy->setDevicePixelRatio(request.image.devicePixelRatio());
            info(u"OCR contrast-enhanced recovery started"_s, {{u"sourceProfile"_s, primary.id}, {u"profiles"_s, joinedIDs(enhancedList)}});
            if (auto accepted = retry(std::move(*copy), enhancedList, baseContext + u"+contrast"_s, upright))
                return *accepted;
        }
    }

    if (rearranged) {
        rearranged->setDevicePixelRatio(request.image.devicePixelRatio());
        const QList<VisionOCRProfile> list = uniqueProfiles(QList {primary} + recovery + enhanced);
        info(u"OCR vertical CJK recovery started"_s,
            {{u"sourceProfile"_s, primary.id}, {u"sourceSize"_s, sizeText(request.image)}, {u"normalizedSize"_s, sizeText(*rearranged)},
                {u"profiles"_s, joinedIDs(list)}});
        if (auto accepted = retry(std::move(*rearranged), list, baseContext + u"+vertical-cjk"_s,
                SeriesReading {.acceptsAtOnce = false, .rearrangedColumn = true, .columnGlyphs = columnGlyphs}))
            return *accepted;
    }

    if (!best)
        return std::unexpected(providerError(lastError.value_or(OCRError::noTextFound())));
    warn(u"OCR returning best available candidate after exhausting profiles"_s,
        {{u"profile"_s, best->result.profileID}, {u"confidence"_s, twoDecimals(best->result.averageConfidence)},
            {u"score"_s, twoDecimals(best->score)}});
    return best->result;
}

// 320 × 64 opaque white with "Dezavovuru V" in black Helvetica 32, its baseline 12 px from the
// left and 20 px above the bottom edge.
std::optional<QImage> warmUpSampleImage()
{
    QImage image(320, 64, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.setColorSpace(QColorSpace::SRgb);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(u"Helvetica"_s);
    font.setPixelSize(32);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(12, image.height() - 20), u"Dezavovuru V"_s);
    return image;
}

} // namespace

QFuture<OCRService::Outcome> OCRService::recognizeWithVision(const OCRRequest& request) const
{
    return QtConcurrent::run([this, request] { return recognizeWithVisionBlocking(request); });
}

OCRService::Outcome OCRService::recognizeWithVisionBlocking(const OCRRequest& request) const
{
    return Cascade(m_deps.engine, m_deps.logger).run(request);
}

OCRService::WarmUpOutcome OCRService::warmUp(const std::optional<QString>& preferredLanguageIdentifier) const
{
    const std::optional<QImage> sample = warmUpSampleImage();
    if (!sample)
        return std::unexpected(providerError(OCRError::imageConversionFailed()));
    const VisionOCRProfile profile
        = VisionOCRProfile::resolve(OCRRequest {*sample, preferredLanguageIdentifier, OCRContentType::interfaceText});
    TextRecognitionSettings settings;
    profile.configure(settings);
    QElapsedTimer timer;
    timer.start();
    const auto recognized = m_deps.engine.recognize(*sample, settings);
    if (!recognized) {
        const TextRecognitionFailure& failure = recognized.error();
        return std::unexpected(OCRProviderError {OCREngineError {failure.domain, failure.code, failure.description}});
    }
    m_deps.logger.log(DiagnosticLogLevel::info, category, u"OCR models warmed up"_s,
        {{u"profile"_s, profile.id}, {u"durationMs"_s, qint64(timer.elapsed())}, {u"lines"_s, recognized->size()}});
    return {};
}
