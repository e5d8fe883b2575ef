#include "Services/MediaAnalysis/QRCodeService.h"
#include "Services/MediaAnalysis/QRPayloadClassifier.h"

#include "Platform/Text/ZXingBarcodeDetector.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QTransform>

#include <atomic>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kModule = 4;      // pixels a module in the codes the tests draw
constexpr int kQuietZone = 4;   // modules of white round each generated code

// A code drawn onto a canvas: its symbol (without the quiet zone) at `symbol`, in the canvas's
// pixels (top-left origin).
struct PlacedCode {
    QString payload;
    QRect symbol;
};

// A white canvas with `payloads` drawn at the top-left pixel positions `at`.
struct Canvas {
    QImage image;
    std::vector<PlacedCode> codes;

    Canvas(int width, int height) : image(width, height, QImage::Format_RGB32) { image.fill(Qt::white); }

    void place(const QImage& code, const QString& payload, QPoint at)
    {
        QPainter painter(&image);
        painter.drawImage(at, code);
        const int margin = kQuietZone * kModule;
        codes.push_back({payload, QRect(at.x() + margin, at.y() + margin, code.width() - 2 * margin,
                                        code.height() - 2 * margin)});
    }
};

QImage textCode(const QString& payload, int module = kModule)
{
    const std::optional<QImage> code = ZXingBarcodeDetector().makeQRCode(payload, module);
    EXPECT_TRUE(code.has_value()) << payload.toStdString();
    return code.value_or(QImage());
}

// A code in byte mode whose content has no text form.
QImage binaryCode()
{
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setMargin(kQuietZone)
                                        .encode(std::wstring(L"\x01\x02\x03\xff\x80\x00\x7f", 7), 0, 0);
    QImage image(matrix.width() * kModule, matrix.height() * kModule, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            if (matrix.get(x, y))
                painter.fillRect(x * kModule, y * kModule, kModule, kModule, Qt::black);
    return image;
}

// The symbol's rectangle in normalised lower-left-origin coordinates.
QRectF normalised(const QRect& symbol, QSize canvas)
{
    const double w = canvas.width();
    const double h = canvas.height();
    return QRectF(symbol.x() / w, 1.0 - (symbol.y() + symbol.height()) / h, symbol.width() / w, symbol.height() / h);
}

void expectNear(const QRectF& got, const QRectF& want, double tolerance, const QString& what)
{
    EXPECT_NEAR(got.x(), want.x(), tolerance) << what.toStdString();
    EXPECT_NEAR(got.y(), want.y(), tolerance) << what.toStdString();
    EXPECT_NEAR(got.width(), want.width(), tolerance) << what.toStdString();
    EXPECT_NEAR(got.height(), want.height(), tolerance) << what.toStdString();
}

QStringList payloadsOf(const QRCodeDetectionResult& result)
{
    QStringList out;
    for (const QRCodeDetection& d : result.detections)
        out.append(d.payload);
    return out;
}

// Waits on the calling thread for a future the service started.
template <class T>
T await(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

struct QRCodeServiceTest : testing::Test {
    TestLogger log;
    ZXingBarcodeDetector detector;
    QRCodeService service{detector, log};

    QRCodeDetectionResult detect(const QImage& image)
    {
        const QRCodeService::DetectOutcome outcome = await(service.detect(image));
        EXPECT_TRUE(outcome.has_value()) << (outcome ? "" : outcome.error().description().toStdString());
        return outcome.value_or(QRCodeDetectionResult::empty);
    }
};

TEST_F(QRCodeServiceTest, ImageWithoutCodesGivesTheEmptyResult)
{
    Canvas canvas(400, 300);
    QPainter(&canvas.image).fillRect(50, 50, 100, 80, Qt::black);
    const QRCodeDetectionResult result = detect(canvas.image);
    EXPECT_EQ(result, QRCodeDetectionResult::empty);
    EXPECT_FALSE(result.hasCopyablePayloads());
}

TEST_F(QRCodeServiceTest, NullImageIsTheDetectorsError)
{
    const QRCodeService::DetectOutcome outcome = await(service.detect(QImage()));
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error().code, BarcodeDetectorErrorCode::invalidImage);
    EXPECT_FALSE(outcome.error().description().isEmpty());
}

TEST_F(QRCodeServiceTest, CodesComeInReadingOrderWithTheirBoxes)
{
    // Row one: three codes side by side, their centres a little apart vertically; row two: two
    // codes, the right one placed first on the canvas and a little higher than its neighbour.
    Canvas canvas(1000, 700);
    const QImage a = textCode(u"https://example.com/a"_s);
    canvas.place(textCode(u"row1-right"_s), u"row1-right"_s, {700, 40});
    canvas.place(textCode(u"row2-right"_s), u"row2-right"_s, {600, 380});
    canvas.place(a, u"https://example.com/a"_s, {40, 60});
    canvas.place(textCode(u"mailto:a@example.com"_s), u"mailto:a@example.com"_s, {370, 20});
    canvas.place(textCode(u"row2-left"_s), u"row2-left"_s, {100, 400});

    const QRCodeDetectionResult result = detect(canvas.image);
    EXPECT_EQ(payloadsOf(result), (QStringList{u"https://example.com/a"_s, u"mailto:a@example.com"_s, u"row1-right"_s,
                                               u"row2-left"_s, u"row2-right"_s}));
    EXPECT_EQ(result.unsupportedPayloadCount, 0);
    EXPECT_TRUE(result.hasCopyablePayloads());

    const double onePixel = 1.5 / 700;
    for (const PlacedCode& code : canvas.codes) {
        const auto found = std::ranges::find(result.detections, code.payload, &QRCodeDetection::payload);
        ASSERT_NE(found, result.detections.end()) << code.payload.toStdString();
        expectNear(found->boundingBox, normalised(code.symbol, canvas.image.size()), onePixel, code.payload);
        EXPECT_EQ(found->classification, QRPayloadClassifier::classify(code.payload));
    }
    const auto first = result.detections.front();
    EXPECT_EQ(first.classification, QRPayloadClassification::webURL(u"https"_s, u"example.com"_s));
    // The lower-left origin: the first row lies in the upper half, y up.
    EXPECT_GT(first.boundingBox.y(), 0.5);
}

TEST_F(QRCodeServiceTest, SamePayloadIsListedOnceButCaseMatters)
{
    Canvas canvas(900, 300);
    canvas.place(textCode(u"Same"_s), u"Same"_s, {20, 20});
    canvas.place(textCode(u"Same"_s), u"Same"_s, {320, 20});
    canvas.place(textCode(u"SAME"_s), u"SAME"_s, {620, 20});
    const QRCodeDetectionResult result = detect(canvas.image);
    EXPECT_EQ(payloadsOf(result), (QStringList{u"Same"_s, u"SAME"_s}));
}

TEST_F(QRCodeServiceTest, BinaryCodeIsCountedAndBlankCodeIsDropped)
{
    Canvas canvas(900, 300);
    canvas.place(binaryCode(), {}, {20, 20});
    canvas.place(textCode(u"   "_s), u"   "_s, {320, 20});
    canvas.place(textCode(u"  padded text  "_s), u"  padded text  "_s, {620, 20});
    const QRCodeDetectionResult result = detect(canvas.image);
    EXPECT_EQ(result.unsupportedPayloadCount, 1);
    ASSERT_EQ(result.detections.size(), 1u);
    // The payload keeps its spaces; it is classified from the trimmed text.
    EXPECT_EQ(result.detections[0].payload, u"  padded text  "_s);
    EXPECT_EQ(result.detections[0].classification, QRPayloadClassification::plainText());
}

TEST_F(QRCodeServiceTest, PaddedWebAddressIsClassifiedTrimmed)
{
    Canvas canvas(300, 300);
    canvas.place(textCode(u" HTTPS://Example.COM/x "_s), u" HTTPS://Example.COM/x "_s, {20, 20});
    const QRCodeDetectionResult result = detect(canvas.image);
    ASSERT_EQ(result.detections.size(), 1u);
    EXPECT_EQ(result.detections[0].payload, u" HTTPS://Example.COM/x "_s);
    EXPECT_EQ(result.detections[0].classification, QRPayloadClassification::webURL(u"https"_s, u"example.com"_s));
}

TEST_F(QRCodeServiceTest, RotatedAndScaledCodeIsFound)
{
    const QImage code = textCode(u"tel:+4930123456"_s, 3);
    Canvas canvas(800, 600);
    const QPointF centre(500, 250);
    {
        QPainter painter(&canvas.image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        QTransform transform;
        transform.translate(centre.x(), centre.y());
        transform.rotate(30);
        transform.scale(1.7, 1.7);
        transform.translate(-code.width() / 2.0, -code.height() / 2.0);
        painter.setTransform(transform);
        painter.drawImage(0, 0, code);
    }
    const QRCodeDetectionResult result = detect(canvas.image);
    ASSERT_EQ(result.detections.size(), 1u);
    EXPECT_EQ(result.detections[0].payload, u"tel:+4930123456"_s);
    EXPECT_EQ(result.detections[0].classification, QRPayloadClassification::urlScheme(u"tel"_s));
    // The box holds the rotated symbol: centred on it, and wider than the unrotated symbol.
    const QRectF box = result.detections[0].boundingBox;
    EXPECT_NEAR(box.center().x(), centre.x() / 800, 0.02);
    EXPECT_NEAR(box.center().y(), 1.0 - centre.y() / 600, 0.02);
    const double symbolSide = (code.width() - 2 * kQuietZone * 3) * 1.7;
    EXPECT_GT(box.width() * 800, symbolSide * 1.2);
}

TEST_F(QRCodeServiceTest, CodeOnTheDesktopScreenshotIsFound)
{
    const QString candidates[] = {u"" DZ_SOURCE_DIR "/../shared/fixtures/desktop-1080p.png"_s,
                                  u"" DZ_SOURCE_DIR "/../../shared/fixtures/desktop-1080p.png"_s};
    QImage desktop;
    for (const QString& path : candidates)
        if (QFile::exists(path) && desktop.load(path))
            break;
    if (desktop.isNull())
        GTEST_SKIP() << "The desktop screenshot fixture is missing";

    Canvas canvas(desktop.width(), desktop.height());
    canvas.image = desktop.convertToFormat(QImage::Format_RGB32);
    canvas.place(textCode(u"https://example.org/on-desktop"_s), u"https://example.org/on-desktop"_s,
                 {desktop.width() - 400, desktop.height() - 420});
    const QRCodeDetectionResult result = detect(canvas.image);
    const auto found = std::ranges::find(result.detections, u"https://example.org/on-desktop"_s, &QRCodeDetection::payload);
    ASSERT_NE(found, result.detections.end());
    expectNear(found->boundingBox, normalised(canvas.codes[0].symbol, canvas.image.size()), 2.0 / desktop.height(),
               found->payload);
}

TEST_F(QRCodeServiceTest, WarmUpDecodesItsSampleAndLogsTheDuration)
{
    const QRCodeService::WarmUpOutcome outcome = await(service.warmUp());
    ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
    const QStringList lines = log.lines();
    const auto entry = std::ranges::find_if(lines, [](const QString& l) { return l.contains(u"QR detector warmed up"_s); });
    ASSERT_NE(entry, lines.end()) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(entry->contains(u"[INF][OCR]"_s)) << entry->toStdString();
    EXPECT_TRUE(QRegularExpression(u" QR detector warmed up \\{duration=[0-9]+\\}$"_s).match(*entry).hasMatch())
        << entry->toStdString();
}

// A detector that answers with a script and notes the thread it ran on; for the rules that depend
// on the order in which a detector reports codes.
class ScriptedDetector final : public BarcodeDetector {
public:
    std::expected<std::vector<QRCodeObservation>, BarcodeDetectorError> answer;
    std::optional<QImage> sample = QImage(10, 10, QImage::Format_RGB32);
    mutable std::atomic<QThread*> ranOn{nullptr};

    std::expected<std::vector<QRCodeObservation>, BarcodeDetectorError> detectQRCodes(const QImage&) const override
    {
        ranOn = QThread::currentThread();
        return answer;
    }
    std::optional<QImage> makeQRCode(const QString&, int) const override { return sample; }
};

QRectF box(double x, double y, double w, double h) { return QRectF(x, y, w, h); }

TEST(QRCodeServiceRules, DetectorOrderDecidesDedupAndReadingOrder)
{
    TestLogger log;
    ScriptedDetector detector;
    QRCodeService service(detector, log);
    const struct {
        const char* what;
        std::vector<QRCodeObservation> observations;
        QStringList payloads;
        std::vector<QRectF> boxes;
        int unsupported;
    } cases[] = {
        {"first of equal payloads stays, with its box",
         {{u"A"_s, box(0.5, 0.5, 0.1, 0.1)}, {u"A"_s, box(0.1, 0.5, 0.1, 0.1)}},
         {u"A"_s}, {box(0.5, 0.5, 0.1, 0.1)}, 0},
        {"same row within 0.6 of the taller height: left to right",
         {{u"C"_s, box(0.7, 0.50, 0.1, 0.1)}, {u"A"_s, box(0.1, 0.55, 0.1, 0.1)}, {u"B"_s, box(0.4, 0.45, 0.1, 0.1)}},
         {u"A"_s, u"B"_s, u"C"_s}, {}, 0},
        {"mid-points further apart than 0.6 of the taller height: top first",
         {{u"low-left"_s, box(0.0, 0.10, 0.1, 0.1)}, {u"high-right"_s, box(0.8, 0.17, 0.1, 0.1)}},
         {u"high-right"_s, u"low-left"_s}, {}, 0},
        {"just within the tolerance of the taller one counts as one row",
         {{u"right"_s, box(0.8, 0.15, 0.2, 0.2)}, {u"left"_s, box(0.0, 0.10, 0.1, 0.1)}},
         {u"left"_s, u"right"_s}, {}, 0},
        {"no text form counts; blank is dropped uncounted",
         {{std::nullopt, box(0, 0, 0.1, 0.1)}, {u" \n\t"_s, box(0.2, 0, 0.1, 0.1)}, {std::nullopt, box(0.4, 0, 0.1, 0.1)},
          {u"x"_s, box(0.6, 0, 0.1, 0.1)}},
         {u"x"_s}, {}, 2},
        {"nothing found", {}, {}, {}, 0},
    };
    for (const auto& c : cases) {
        detector.answer = c.observations;
        const QRCodeService::DetectOutcome outcome = await(service.detect(QImage(4, 4, QImage::Format_RGB32)));
        ASSERT_TRUE(outcome.has_value()) << c.what;
        EXPECT_EQ(payloadsOf(*outcome), c.payloads) << c.what;
        EXPECT_EQ(outcome->unsupportedPayloadCount, c.unsupported) << c.what;
        for (size_t i = 0; i < c.boxes.size() && i < outcome->detections.size(); ++i)
            EXPECT_EQ(outcome->detections[i].boundingBox, c.boxes[i]) << c.what;
    }
}

// More codes than one insertion run holds (64): the reading order of a shuffled grid comes out row
// by row, left to right, as for recognised text lines.
TEST(QRCodeServiceRules, ManyCodesComeInReadingOrder)
{
    TestLogger log;
    ScriptedDetector detector;
    QRCodeService service(detector, log);
    QStringList expected;
    std::vector<QRCodeObservation> observations;
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 5; ++column) {
            expected << u"%1-%2"_s.arg(row).arg(column);
            observations.push_back({expected.last(), box(column * 0.2, 0.96 - row * 0.045, 0.04, 0.03)});
        }
    QRandomGenerator random(11);
    for (size_t i = observations.size() - 1; i > 0; --i)
        std::swap(observations[i], observations[size_t(random.bounded(int(i + 1)))]);
    detector.answer = observations;
    const QRCodeService::DetectOutcome outcome = await(service.detect(QImage(4, 4, QImage::Format_RGB32)));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(payloadsOf(*outcome), expected);
}

TEST(QRCodeServiceRules, DetectRunsOffTheCallingThreadAndAnswersOnIt)
{
    TestLogger log;
    ScriptedDetector detector;
    detector.answer = std::vector<QRCodeObservation>{{u"https://a.example"_s, box(0, 0, 0.1, 0.1)}};
    QRCodeService service(detector, log);
    QObject context;
    std::optional<QRCodeService::DetectOutcome> answer;
    QThread* answeredOn = nullptr;
    service.detect(QImage(4, 4, QImage::Format_RGB32)).then(&context, [&](const QRCodeService::DetectOutcome& outcome) {
        answer = outcome;
        answeredOn = QThread::currentThread();
    });
    while (!answer)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(answeredOn, QThread::currentThread());
    ASSERT_NE(detector.ranOn.load(), nullptr);
    EXPECT_NE(detector.ranOn.load(), QThread::currentThread());
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ(payloadsOf(**answer), QStringList{u"https://a.example"_s});
}

TEST(QRCodeServiceRules, WarmUpFailures)
{
    TestLogger log;
    ScriptedDetector detector;
    QRCodeService service(detector, log);
    using F = QRCodeService::WarmUpFailure;
    using E = QRCodeService::WarmUpError;
    const BarcodeDetectorError detectorError{BarcodeDetectorErrorCode::invalidImage, u"broken"_s};

    detector.sample = std::nullopt;
    EXPECT_EQ(await(service.warmUp()), std::unexpected(F{E::sampleUnavailable}));

    detector.sample = QImage(10, 10, QImage::Format_RGB32);
    detector.answer = std::vector<QRCodeObservation>{};
    EXPECT_EQ(await(service.warmUp()), std::unexpected(F{E::sampleNotDecoded}));

    detector.answer = std::vector<QRCodeObservation>{{u"something else"_s, box(0, 0, 0.1, 0.1)}};
    EXPECT_EQ(await(service.warmUp()), std::unexpected(F{E::sampleNotDecoded}));

    detector.answer = std::unexpected(detectorError);
    EXPECT_EQ(await(service.warmUp()), std::unexpected(F{detectorError}));

    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(u"QR detector warmed up"_s)) << line.toStdString();
    EXPECT_FALSE(F{E::sampleNotDecoded}.description().isEmpty());
}

} // namespace
