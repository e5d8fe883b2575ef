// Scrolling capture as App wires it, on the test display with openbox: the real coordinator over
// the platform's input monitor, XTEST pointer, screens, frame streams and capture engine, driven
// over a real scrolling window whose content is known.
#include "App/Wiring/ScrollingCaptureWiring.h"
#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/CompositorStatus.h"
#include "Platform/PlatformServices.h"
#include "Platform/Text/TextRecognitionEngine.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/ScrollingCapture/ScrollingCapturePreviewWindow.h"
#include "Services/PostCapture/CaptureDownloadSettings.h"
#include "Shared/Localization/Texts/Scrollshot.h"
#include "Shared/Settings/GeneralSettings.h"
#include "support/ChildTestSession.h"
#include "support/KeptSettings.h"
#include "support/PrivateXServer.h"
#include "support/ScrollTargetWindow.h"
#include "support/SecondMasterClicks.h"
#include "support/Session.h"
#include "support/ShownToast.h"
#include "support/StitchedImageComparison.h"
#include "support/TerminalWindow.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentMap>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ranges>

using namespace Qt::StringLiterals;

namespace {

using Phase = ScrollingCapturePhase;

// The capture engine captures only as the program itself: its launch identity for the test.
class ProgramIdentity {
public:
    ProgramIdentity() : m_before(QGuiApplication::desktopFileName()) { QGuiApplication::setDesktopFileName(u"com.vuro.dadevoviza"_s); }
    ~ProgramIdentity() { QGuiApplication::setDesktopFileName(m_before); }

private:
    QString m_before;
};

const QStringList kScrollArea{u"--scroll-area"_s, u"--rows"_s, u"2400"_s, u"--width"_s, u"640"_s, u"--geometry"_s, u"700x520+60+60"_s};
const QStringList kTextEdit{u"--text-edit"_s, u"--lines"_s, u"60"_s, u"--geometry"_s, u"700x520+60+60"_s};

// The coordinator as App wires it, with the test's XTEST pointer, over a region of the screen.
struct WiredCapture {
    ProgramIdentity identity;
    ScrollingCaptureCoordinator coordinator{scrollingCaptureDependencies(PlatformServices::shared())};
    XTestInput input{qEnvironmentVariable("DISPLAY")};
    QRect region;  // root pixels: the viewport less 10 pixels around
    QSet<QWidget*> shownBefore = visibleTopLevels();

    // A session over `viewport` (root pixels) less 10 pixels around.
    bool openOver(const QRect& viewport, const CaptureContext& context = {})
    {
        region = viewport.adjusted(10, 10, -10, -10);
        const ScreenTopology topology = PlatformServices::shared().capture.topology->currentTopology().value_or(ScreenTopology());
        coordinator.beginSession(topology.bottomLeftFromRootPixels(QRectF(region)), ImageFormat::png(), context, nullptr, {});
        return coordinator.isActive();
    }
    bool startAndTakeTheFirstFrame()
    {
        coordinator.startCapture();
        return QTest::qWaitFor([&] { return coordinator.sessionModel()->acceptedFrameCount() == 1; }, 20000);
    }
    // Scrolls the region by `clicks` wheel clicks of the user's, each one stitched.
    bool wheel(int clicks)
    {
        input.move(region.center());
        for (int click = 0; click < clicks; ++click) {
            const int before = coordinator.sessionModel()->acceptedFrameCount();
            input.button(5, true);
            input.button(5, false);
            if (!QTest::qWaitFor([&] { return coordinator.sessionModel()->acceptedFrameCount() > before; }, 10000))
                return false;
        }
        return true;
    }
    // Wheel clicks of the user's, one every `pace`, each sent whether or not the last was stitched.
    void wheelAtPace(int clicks, std::chrono::milliseconds pace)
    {
        input.move(region.center());
        for (int click = 0; click < clicks; ++click) {
            input.button(5, true);
            input.button(5, false);
            QTest::qWait(int(pace.count()));
        }
    }
    // Copies and answers the clipboard's PNG.
    QImage copy()
    {
        coordinator.complete(ScrollingCaptureCompletionAction::copyToClipboard);
        if (!QTest::qWaitFor([&] { return !coordinator.isActive(); }, 30000))
            return {};
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data ? QImage::fromData(data->data(u"image/png"_s)) : QImage();
    }
    // Our windows on screen that were not shown when the session was made, the toast aside (it
    // may tell of frames left out once the session is over): none once a session is over.
    int shownOwnWindows() const
    {
        int shown = 0;
        for (QWidget* w : visibleTopLevels())
            shown += !shownBefore.contains(w) && w != AppToastManager::shared().panel();
        return shown;
    }
    static QSet<QWidget*> visibleTopLevels()
    {
        QSet<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.insert(w);
        return shown;
    }
};

struct WiredSession : WiredCapture {
    explicit WiredSession(const QStringList& arguments = kScrollArea) : target(qEnvironmentVariable("DISPLAY"), arguments) {}

    ScrollTargetWindow target;

    bool open(const CaptureContext& context = {}) { return target.waitUntilShown() && openOver(target.viewport(), context); }
};

}  // namespace

// Auto-scroll over the window that `arguments` start, to the bottom, then Copy: the clipboard's
// PNG is the window's content row for row. Up to `fixedBandRows` at the region's bottom may be
// taken for a fixed band (the generated page repeats there at the first click's shift).
static void autoscrollAndCopy(const QStringList& arguments, int fixedBandRows)
{
    WiredSession s(arguments);
    ASSERT_TRUE(s.open()) << s.target.failure().toStdString();
    ASSERT_TRUE(s.startAndTakeTheFirstFrame());
    s.coordinator.toggleAutoScrolling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.coordinator.sessionModel()->phase() == Phase::stopped; }, 60000));
    EXPECT_EQ(s.coordinator.sessionModel()->message(), ScrollingCaptureMessage::reachedBottom);
    const QImage copied = s.copy();
    ASSERT_FALSE(copied.isNull());
    const StitchComparison compared = compareStitched(copied, s.target.truth(), 10, 0);
    EXPECT_EQ(compared.misplacedRows, 0) << compared.describe().toStdString();
    EXPECT_EQ(compared.missingRows, 0) << compared.describe().toStdString();
    EXPECT_EQ(compared.extraRows, 0) << compared.describe().toStdString();
    // Every row the region showed, the page's last ones included: all but the 10 cut off at the top
    // and at the bottom.
    EXPECT_EQ(compared.firstOffset, 10);
    EXPECT_GE(compared.matchedRows, s.target.truth().height() - 20 - fixedBandRows) << compared.describe().toStdString();
    EXPECT_EQ(s.shownOwnWindows(), 0);
    EXPECT_FALSE(PlatformServices::shared().input->isRunning());
}

TEST(ScrollingCaptureWiring, AutoscrollToTheBottomThenCopyGivesThePageRowForRow)
{
    DZ_REQUIRE_X11();
    autoscrollAndCopy(kScrollArea, 10);
}

// A text document's page height is no multiple of the click: the last click moves only the rest.
TEST(ScrollingCaptureWiring, AutoscrollOverATextDocumentKeepsItsLastRows)
{
    DZ_REQUIRE_X11();
    autoscrollAndCopy(kTextEdit, 0);
}

// Where `part` lies in `whole` row for row (its first row's index), or none.
static std::optional<int> rowsAt(const QImage& whole, const QImage& part)
{
    // Colours alone: a screen grab leaves the unused byte of its pixels as the server sent it.
    const QImage w = whole.convertToFormat(QImage::Format_RGB888);
    const QImage p = part.convertToFormat(QImage::Format_RGB888);
    if (w.width() != p.width())
        return std::nullopt;
    for (int offset = 0; offset + p.height() <= w.height(); ++offset) {
        bool same = true;
        for (int y = 0; y < p.height() && same; ++y)
            same = std::memcmp(w.constScanLine(offset + y), p.constScanLine(y), size_t(p.width()) * 3) == 0;
        if (same)
            return offset;
    }
    return std::nullopt;
}

// Auto-scroll over a terminal's scrollback, from its top: it runs to the end and says so, and the
// stitched picture is the scrollback row for row, as the terminal shows it scrolled by hand.
TEST(ScrollingCaptureWiring, AutoscrollOverATerminalTakesItsWholeScrollback)
{
    DZ_REQUIRE_X11();
    if (!TerminalWindow::isInstalled())
        GTEST_SKIP() << "xterm and xwininfo are needed (scripts/packages-test.txt)";
    WiredCapture s;
    TerminalWindow terminal(qEnvironmentVariable("DISPLAY"), 150);
    ASSERT_TRUE(terminal.waitUntilShown()) << terminal.failure().toStdString();
    const QRect region = terminal.viewport().adjusted(10, 10, -10, -10);
    terminal.scrollToTheEnd(s.input, 4, region);
    ASSERT_TRUE(s.openOver(terminal.viewport()));
    ASSERT_TRUE(s.startAndTakeTheFirstFrame());
    s.coordinator.toggleAutoScrolling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.coordinator.sessionModel()->phase() == Phase::stopped; }, 90000))
        << "auto-scroll ended without a word, still auto-scrolling: " << s.coordinator.sessionModel()->isAutoScrolling();
    EXPECT_EQ(s.coordinator.sessionModel()->message(), ScrollingCaptureMessage::reachedBottom);
    const QImage copied = s.copy();
    ASSERT_FALSE(copied.isNull());

    // The terminal stands at the end now: back to the top by hand, one picture a click.
    const QList<QImage> shown = terminal.scrollToTheEnd(s.input, 4, region);
    ASSERT_GT(shown.size(), 10);
    ASSERT_EQ(copied.width(), region.width());
    std::optional<int> previous;
    for (qsizetype k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE(k);
        const std::optional<int> at = rowsAt(copied, shown[k]);
        ASSERT_TRUE(at) << "a picture the terminal showed is not in the stitched one";
        if (k == 0) {
            EXPECT_EQ(*at + region.height(), copied.height()) << "the stitched picture does not end with the scrollback's end";
        } else {
            EXPECT_LT(*at, *previous);
        }
        previous = at;
    }
    EXPECT_EQ(previous, 0) << "the stitched picture does not begin with the scrollback's top";
}

namespace {

struct WheelCase {
    const char* name;
    QStringList arguments;
};

class ScrollingCaptureWiringWheel : public ::testing::TestWithParam<WheelCase> {};

}  // namespace

TEST_P(ScrollingCaptureWiringWheel, TheUsersWheelIsStitchedRowForRow)
{
    DZ_REQUIRE_X11();
    WiredSession s(GetParam().arguments);
    ASSERT_TRUE(s.open()) << s.target.failure().toStdString();
    ASSERT_TRUE(s.startAndTakeTheFirstFrame());
    ASSERT_TRUE(s.wheel(12));
    const QImage copied = s.copy();
    ASSERT_FALSE(copied.isNull());
    const StitchComparison compared = compareStitched(copied, s.target.truth(), 10, 0);
    EXPECT_EQ(compared.misplacedRows, 0) << compared.describe().toStdString();
    EXPECT_EQ(compared.missingRows, 0) << compared.describe().toStdString();
    // The region's first rows and last rows may stay out as fixed bands; nothing else.
    EXPECT_GE(compared.firstOffset, 10);
    EXPECT_LE(compared.firstOffset, 40);
    EXPECT_GE(compared.matchedRows, s.region.height() + 12 * ScrollTargetWindow::kWheelStep - 60) << compared.describe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ScrollingCaptureWiringWheel,
                         ::testing::Values(WheelCase{"ScrollArea", kScrollArea}, WheelCase{"TextEdit", kTextEdit}),
                         [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

namespace {

constexpr int kNumberedLines = 300;
const QStringList kNumberedPage{u"--numbered-lines"_s, QString::number(kNumberedLines), u"--geometry"_s, u"440x380+60+60"_s};

// The text lines of `image`, dark text on a light page, top to bottom: each run of rows with ink
// is read by the program's own text recognition as one line (the page's layout analysis takes
// the wide gaps of a monospace font for columns, and may drop one) and given as its number where
// it reads "line NNN of the page", else as the text read, in brackets. A line the image cuts at
// its top or bottom edge is left out.
std::expected<QStringList, QString> readLines(const QImage& page)
{
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    QList<std::pair<int, int>> bands;  // first and last row of each run of rows with ink
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::none_of(row, row + image.width(), [](QRgb p) { return qGray(p) < 160; }))
            continue;
        if (!bands.isEmpty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.append({y, y});
    }
    bands.removeIf([&](const auto& band) { return band.first == 0 || band.second == image.height() - 1; });

    TextRecognitionSettings settings;
    settings.recognitionLanguages = {u"en-US"_s};
    settings.usesLanguageCorrection = false;
    settings.readsSingleLine = true;
    constexpr int padding = 6;
    const auto read = [&](const std::pair<int, int>& band) -> std::expected<QString, QString> {
        QImage line(image.width() + 2 * padding, band.second - band.first + 1 + 2 * padding, QImage::Format_RGB32);
        line.fill(Qt::white);
        QPainter(&line).drawImage(QPoint(padding, padding), image, QRect(0, band.first, image.width(), line.height() - 2 * padding));
        const auto lines = sharedTextRecognitionEngine().recognize(line, settings);
        if (!lines)
            return std::unexpected(lines.error().description);
        QStringList words;
        for (const TextRecognitionLine& l : *lines)
            words << l.readings.value(0).string.simplified();
        return words.join(u' ');
    };
    const QList<std::expected<QString, QString>> texts = QtConcurrent::blockingMapped(bands, read);
    static const QRegularExpression shape(uR"(^line (\d{3}) of the page$)"_s);
    QStringList labels;
    for (const auto& text : texts) {
        if (!text)
            return std::unexpected(text.error());
        const auto m = shape.match(*text);
        labels << (m.hasMatch() ? m.captured(1) : u'[' + *text + u']');
    }
    return labels;
}

struct PaceCase {
    const char* name;
    std::chrono::milliseconds pace;
    int clicks;

    friend void PrintTo(const PaceCase& c, std::ostream* out) { *out << c.clicks << " clicks " << c.pace.count() << " ms apart"; }
};

class ScrollingCaptureWiringPace : public ::testing::TestWithParam<PaceCase> {};

}  // namespace

// A page of lines alike but for their numbers, scrolled by the user's wheel at a steady pace
// without waiting for the stitcher, then copied: the stitcher may refuse frames it cannot place
// (and say the user scrolls too fast), but what it kept is the page row for row, every line once
// and in order, and more than two region heights of it.
TEST_P(ScrollingCaptureWiringPace, LinesAlikeButForTheirNumbersAreStitchedEachOnceInOrder)
{
    DZ_REQUIRE_X11();
    WiredSession s(kNumberedPage);
    ASSERT_TRUE(s.open()) << s.target.failure().toStdString();
    int tooFast = 0;
    QObject::connect(s.coordinator.sessionModel(), &ScrollingCaptureSessionModel::messageChanged, [&] {
        tooFast += s.coordinator.sessionModel()->message() == ScrollingCaptureMessage::scrollingTooFast;
    });
    ASSERT_TRUE(s.startAndTakeTheFirstFrame());
    s.wheelAtPace(GetParam().clicks, GetParam().pace);
    const int accepted = s.coordinator.sessionModel()->acceptedFrameCount();
    const QImage copied = s.copy();
    ASSERT_FALSE(copied.isNull());
    SCOPED_TRACE(u"%1 frames accepted, told %2 times of scrolling too fast"_s.arg(accepted).arg(tooFast).toStdString());

    const StitchComparison compared = compareStitched(copied, s.target.truth(), 10, 0);
    EXPECT_TRUE(compared.exact()) << compared.describe().toStdString();
    EXPECT_GT(compared.matchedRows, 2 * s.region.height()) << compared.describe().toStdString();

    // As the user reads it: each line number from the first to the last once, in order.
    const auto lines = readLines(copied);
    ASSERT_TRUE(lines.has_value()) << lines.error().toStdString();
    const auto numbered = [](const QString& label) { return !label.startsWith(u'['); };
    const auto first = std::ranges::find_if(*lines, numbered);
    const auto last = std::ranges::find_if(*lines | std::views::reverse, numbered);
    ASSERT_NE(first, lines->end()) << lines->join(u' ').toStdString();
    QStringList expected;
    for (int n = first->toInt(); n <= last->toInt(); ++n)
        expected << u"%1"_s.arg(n, 3, 10, QChar(u'0'));
    EXPECT_EQ(lines->join(u' '), expected.join(u' '));
    const double pitch = double(s.target.truth().height()) / kNumberedLines;
    EXPECT_GT(lines->size(), 2 * s.region.height() / pitch) << lines->join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paces, ScrollingCaptureWiringPace,
                         ::testing::Values(PaceCase{"AClickEveryThreeTenthsOfASecond", std::chrono::milliseconds(300), 40},
                                           PaceCase{"AClickEverySecond", std::chrono::milliseconds(1000), 12}),
                         [](const ::testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });

TEST(ScrollingCaptureWiring, EscapeInEveryPhaseLeavesNoWindowAndNoMonitor)
{
    DZ_REQUIRE_X11();
    constexpr uint8_t escapeKeycode = 9;
    for (const Phase phase : {Phase::ready, Phase::capturing, Phase::stopped}) {
        SCOPED_TRACE(int(phase));
        WiredSession s;
        ASSERT_TRUE(s.open()) << s.target.failure().toStdString();
        if (phase != Phase::ready)
            ASSERT_TRUE(s.startAndTakeTheFirstFrame());
        if (phase == Phase::stopped)
            s.coordinator.haltCapture(ScrollingCaptureMessage::reachedBottom);
        ASSERT_EQ(s.coordinator.sessionModel()->phase(), phase);
        ASSERT_TRUE(QTest::qWaitFor([] { return PlatformServices::shared().input->isRunning(); }, 5000));
        s.input.key(escapeKeycode);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.coordinator.isActive(); }, 10000));
        EXPECT_EQ(s.shownOwnWindows(), 0);
        EXPECT_FALSE(PlatformServices::shared().input->isRunning());
    }
}

// Auto-scroll tells its own clicks by the core pointer's XTEST device; a wheel through another
// master's XTEST device is the user's and stops the run, the session still capturing.
TEST(ScrollingCaptureWiring, AWheelFromAnotherPointerStopsAutoscrollAsTheUsersOwn)
{
    DZ_REQUIRE_X11();
    // Long enough that the run is far from the bottom when the click comes.
    WiredSession s({u"--scroll-area"_s, u"--rows"_s, u"8000"_s, u"--width"_s, u"640"_s, u"--geometry"_s, u"700x520+60+60"_s});
    ASSERT_TRUE(s.open()) << s.target.failure().toStdString();
    ASSERT_TRUE(s.startAndTakeTheFirstFrame());
    SecondMasterClicks second(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(second.ready);
    second.moveTo(s.region.center());
    const ScrollingCaptureSessionModel* model = s.coordinator.sessionModel();
    s.coordinator.toggleAutoScrolling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->acceptedFrameCount() >= 3; }, 30000));
    ASSERT_TRUE(model->isAutoScrolling());

    second.click(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isAutoScrolling() && !s.coordinator.autoScrollDriver().isRunning(); }, 15000));
    EXPECT_EQ(model->phase(), Phase::capturing);
    EXPECT_NE(model->message(), ScrollingCaptureMessage::reachedBottom);
    EXPECT_TRUE(second.remove()) << "the display keeps only its own pointers";
    s.coordinator.cancel();
    EXPECT_EQ(s.shownOwnWindows(), 0);
}

// The notice of frames left out, which the coordinator gives once an export succeeded, is the
// process's toast.
TEST(ScrollingCaptureWiring, TheNoticeOfFramesLeftOutIsTheProcesssToast)
{
    DZ_REQUIRE_X11();
    const ScrollingCaptureCoordinator::Dependencies dependencies = scrollingCaptureDependencies(PlatformServices::shared());
    ASSERT_TRUE(dependencies.warningToast);
    endAllToasts();
    dependencies.warningToast(L10n::Scrollshot::framesLeftOut(3));
    EXPECT_EQ(shownToastMessage(), L10n::Scrollshot::framesLeftOut(3));
    EXPECT_TRUE(AppToastManager::shared().pendingDismissMilliseconds().has_value()) << "it goes by itself";
}

// Download, without the save panel, writes the stitched image into the export folder under the
// screenshot template's name, filled from the session's context.
TEST(ScrollingCaptureWiring, DownloadWritesTheStitchedImageUnderTheTemplatesName)
{
    DZ_REQUIRE_X11();
    UserDefaults& defaults = UserDefaults::shared();
    const KeptSettings kept(defaults, {GeneralSettingKeys::exportLocation.name(), CaptureSettingKeys::dadevovizaFileNameTemplate.name(),
                                       CaptureDownloadSettingKeys::asksForLocation.name()});
    QTemporaryDir exportFolder;
    ASSERT_TRUE(exportFolder.isValid());
    defaults.set(GeneralSettingKeys::exportLocation, exportFolder.path());
    defaults.set(CaptureSettingKeys::dadevovizaFileNameTemplate, u"{appName} long shot"_s);
    defaults.set(CaptureDownloadSettingKeys::asksForLocation, false);

    WiredSession s;
    ASSERT_TRUE(s.open({.appName = u"ScrollTarget"_s, .windowTitle = std::nullopt})) << s.target.failure().toStdString();
    ASSERT_TRUE(s.startAndTakeTheFirstFrame());
    ASSERT_TRUE(s.wheel(3));
    s.coordinator.complete(ScrollingCaptureCompletionAction::download);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.coordinator.isActive(); }, 30000));

    const QStringList written = QDir(exportFolder.path()).entryList(QDir::Files);
    ASSERT_EQ(written, QStringList{u"ScrollTarget long shot.png"_s});
    const QImage image(QDir(exportFolder.path()).filePath(written.front()));
    const StitchComparison compared = compareStitched(image, s.target.truth(), 10, 0);
    EXPECT_TRUE(compared.exact()) << compared.describe().toStdString();
    EXPECT_GE(compared.matchedRows, s.region.height() + 2 * ScrollTargetWindow::kWheelStep) << compared.describe().toStdString();
}

// Edit ends the session and opens the editor on the stitched image.
TEST(ScrollingCaptureWiring, EditEndsTheSessionAndOpensTheEditorOnTheStitchedImage)
{
    DZ_REQUIRE_X11();
    AnnotateManager& editors = AnnotateManager::shared();
    ASSERT_FALSE(editors.hasOpenWindows());
    // An assertion that ends the test early leaves no editor for the next ones.
    const auto closeEditors = qScopeGuard([&] {
        for (AnnotateWindowController* controller : editors.windowControllers())
            if (controller->window())
                controller->window()->close();
    });
    WiredSession s;
    ASSERT_TRUE(s.open()) << s.target.failure().toStdString();
    ASSERT_TRUE(s.startAndTakeTheFirstFrame());
    ASSERT_TRUE(s.wheel(3));
    s.coordinator.complete(ScrollingCaptureCompletionAction::edit);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.coordinator.isActive() && editors.windowControllers().size() == 1; }, 30000));

    AnnotateWindowController* controller = editors.windowControllers().constFirst();
    const QPointer<AnnotateWindow> window = controller->window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(controller->state().sourceImage().has_value());
    const StitchComparison compared = compareStitched(*controller->state().sourceImage(), s.target.truth(), 10, 0);
    EXPECT_TRUE(compared.exact()) << compared.describe().toStdString();
    EXPECT_GE(compared.matchedRows, s.region.height() + 2 * ScrollTargetWindow::kWheelStep) << compared.describe().toStdString();

    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editors.hasOpenWindows(); }));
}

namespace {

constexpr const char* kChromeRunVariable = "DZ_SCROLLING_CHROME_RUN";

// What one auto-scroll and copy over a wide page showed: whether the pill and the preview stood
// over the region at some point, and the copy against the page.
struct ChromeRun {
    bool compositing = false;
    bool pillOverRegion = false;
    bool previewOverRegion = false;
    int acceptedFrames = 0;
    int message = -1;  // the bubble's message when the run stopped, -1 for none
    StitchComparison compared;
    QString failure;

    QString line() const
    {
        return u"%1 %2 %3 %4 %5 %6 %7"_s.arg(int(compositing))
            .arg(int(pillOverRegion))
            .arg(int(previewOverRegion))
            .arg(compared.matchedRows)
            .arg(compared.misplacedRows)
            .arg(compared.missingRows)
            .arg(compared.extraRows)
            + u" frames %1 message %2"_s.arg(acceptedFrames).arg(message);
    }
};

// Where the page stands in the viewport now: the truth row shown at the viewport's row 100, read
// from a grab of the viewport's left columns (clear of the pill); -1 when no row matches.
int shownPageOffset(const QRect& viewport, const QImage& truth)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || truth.isNull())
        return -1;
    const int columns = std::min({120, viewport.width(), truth.width()});
    const int rows = 24;
    const QImage grab = screen->grabWindow(0, viewport.x(), viewport.y() + 100, columns, rows).toImage().convertToFormat(QImage::Format_RGB32);
    if (grab.width() < columns || grab.height() < rows)
        return -1;
    for (int offset = 0; offset + 100 + rows <= truth.height(); ++offset) {
        bool same = true;
        for (int y = 0; y < rows && same; ++y)
            same = std::memcmp(grab.constScanLine(y), truth.constScanLine(offset + 100 + y), size_t(columns) * 4) == 0;
        if (same)
            return offset;
    }
    return -1;
}

// What an auto-scroll run went through, for a run that does not end as it should: one entry each
// time its state changed, the last ones kept.
class AutoScrollTrail {
public:
    explicit AutoScrollTrail(const ScrollingCaptureCoordinator& coordinator) : m_coordinator(coordinator) { m_clock.start(); }

    void observe()
    {
        const QString now = state();
        if (now == m_last)
            return;
        m_last = now;
        m_entries << u"%1s %2"_s.arg(double(m_clock.elapsed()) / 1000, 0, 'f', 1).arg(now);
        if (m_entries.size() > 60)
            m_entries.removeFirst();
    }
    QString describe(const QRect& viewport, const QImage& truth) const
    {
        const ScrollingCaptureSessionMetrics& m = m_coordinator.sessionMetrics();
        const std::optional<double> perClick = m_coordinator.autoScrollDriver().pixelsPerClick();
        return u"after %1 s: %2; driver %3, px/click %4, page offset shown %5 of %6; live frames %7, fallbacks %8, "
               "live failures %9, stream commits %10, still commits %11, stale frames %12, refresh failures %13, "
               "appended px %14; trail: %15"_s
            .arg(double(m_clock.elapsed()) / 1000, 0, 'f', 1)
            .arg(m_last)
            .arg(m_coordinator.autoScrollDriver().isRunning() ? u"running"_s : u"idle"_s)
            .arg(perClick ? QString::number(*perClick) : u"none"_s)
            .arg(shownPageOffset(viewport, truth))
            .arg(truth.height() - viewport.height())
            .arg(m.livePreviewFrameCount)
            .arg(m.livePreviewFallbackActivations)
            .arg(m.livePreviewFailureCount)
            .arg(m.streamCommitFrameCount)
            .arg(m.stillFallbackCommitFrameCount)
            .arg(m.autoScrollRejectedStaleFrameCount)
            .arg(m.refreshFailureCount)
            .arg(m.appendedDeltaTotalPixels)
            .arg(m_entries.join(u" | "_s));
    }

private:
    // Phase, bubble, auto-scroll flag, accepted frames, clicks posted, settled commits and the
    // stitch outcomes so far.
    QString state() const
    {
        const ScrollingCaptureSessionModel* model = m_coordinator.sessionModel();
        if (!model)
            return u"no session"_s;
        const ScrollingCaptureSessionMetrics& m = m_coordinator.sessionMetrics();
        return u"phase %1 message %2 auto %3 frames %4 clicks %5 commits %6 appended %7 unmoved %8 boundary %9 misaligned %10"_s
            .arg(int(model->phase()))
            .arg(model->message() ? int(*model->message()) : -1)
            .arg(int(model->isAutoScrolling()))
            .arg(model->acceptedFrameCount())
            .arg(m.autoScrollTickCount)
            .arg(m.autoScrollSettledCommitCount)
            .arg(m.appendedCount)
            .arg(m.ignoredNoMovementCount)
            .arg(m.likelyBoundaryNoMovementCount)
            .arg(m.ignoredAlignmentFailedCount);
    }

    const ScrollingCaptureCoordinator& m_coordinator;
    QElapsedTimer m_clock;
    QString m_last;
    QStringList m_entries;
};

// A region as wide as the screen allows: the preview, at the screen's right edge, finds no side
// clear of it, and the pill's place inside the region lies over the page.
ChromeRun autoscrollWideAndCopy()
{
    ChromeRun run;
    run.compositing = PlatformServices::shared().compositor && PlatformServices::shared().compositor->isCompositing();
    WiredSession s({u"--scroll-area"_s, u"--rows"_s, u"1600"_s, u"--width"_s, u"1400"_s, u"--geometry"_s, u"1500x400+200+80"_s});
    if (!s.open()) {
        run.failure = u"no session: "_s + s.target.failure();
        return run;
    }
    if (!s.startAndTakeTheFirstFrame()) {
        run.failure = u"no first frame"_s;
        return run;
    }
    const QRectF selection = *s.coordinator.selectedRect();
    const auto observe = [&] {
        const ScrollingCaptureChrome* chrome = s.coordinator.chrome();
        if (!chrome)
            return;
        const ScrollingCaptureChromePanel* pill = chrome->panel(ScrollingCaptureChrome::PanelKind::pill);
        run.pillOverRegion |= pill && pill->isVisible() && pill->chromeFrame().intersects(selection);
        const ScrollingCapturePreviewWindow* preview = chrome->previewWindow();
        run.previewOverRegion |= preview && preview->isVisible() && preview->geometry().intersects(s.region);
    };
    AutoScrollTrail trail(s.coordinator);
    s.coordinator.toggleAutoScrolling();
    // The run ends at the page's bottom by halting the capture, or else with the capture still
    // running (a bubble says why): either way its end is awaited, not only the halt.
    const bool ended = QTest::qWaitFor(
        [&] {
            observe();
            trail.observe();
            return !s.coordinator.autoScrollDriver().isRunning();
        },
        60000);
    trail.observe();
    if (!ended || s.coordinator.sessionModel()->phase() != Phase::stopped) {
        run.failure = (ended ? u"auto-scroll ended before the bottom "_s : u"auto-scroll did not reach the bottom "_s)
                      + trail.describe(s.target.viewport(), s.target.truth());
        return run;
    }
    run.acceptedFrames = s.coordinator.sessionModel()->acceptedFrameCount();
    run.message = s.coordinator.sessionModel()->message() ? int(*s.coordinator.sessionModel()->message()) : -1;
    const QImage copied = s.copy();
    if (copied.isNull()) {
        run.failure = u"nothing copied"_s;
        return run;
    }
    run.compared = compareStitched(copied, s.target.truth(), 10, 0);
    return run;
}

void expectNoChromeIn(const ChromeRun& run)
{
    EXPECT_EQ(run.compared.misplacedRows, 0) << run.compared.describe().toStdString();
    EXPECT_EQ(run.compared.missingRows, 0) << run.compared.describe().toStdString();
    EXPECT_EQ(run.compared.extraRows, 0) << run.compared.describe().toStdString();
    EXPECT_GT(run.compared.matchedRows, 1000) << run.compared.describe().toStdString();
}

}  // namespace

// Without a compositing manager the program's windows would be captured: the pill goes below the
// region, the preview that would cover it stays hidden, and no chrome pixel is stitched in.
TEST(ScrollingCaptureWiring, WithoutACompositorTheChromeStaysOffTheRegionAndOutOfTheImage)
{
    DZ_REQUIRE_X11();
    const ChromeRun run = autoscrollWideAndCopy();
    ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString();
    ASSERT_FALSE(run.compositing) << "the test display runs no compositing manager";
    EXPECT_FALSE(run.pillOverRegion);
    EXPECT_FALSE(run.previewOverRegion);
    EXPECT_EQ(run.message, int(ScrollingCaptureMessage::reachedBottom));
    expectNoChromeIn(run);
}

// Runs the wide auto-scroll in a child on the parent's private display and says what it saw.
TEST(ScrollingCaptureWiringChild, AutoscrollsAWidePageAndSaysWhatTheChromeDid)
{
    if (ChildTestSession::entries(kChromeRunVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the compositor test";
    const ChromeRun run = autoscrollWideAndCopy();
    ChildTestSession::say(run.failure.isEmpty() ? u"RUN "_s + run.line() : u"FAILED "_s + run.failure);
}

// With a compositing manager the live frames leave our windows out: the pill stands inside the
// region and the preview over it, and still no chrome pixel is stitched in. Auto-scroll's clicks
// reach the page through the translucent selection frame, which the window manager frames anew
// each time a still capture withdraws and maps it again.
TEST(ScrollingCaptureWiring, WithACompositorTheChromeOverTheRegionStaysOutOfTheImage)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    ASSERT_TRUE(server.startCompositor());
    ChildTestSession child(server, {.variable = kChromeRunVariable,
                                    .entries = {u"composited"_s},
                                    .testFilter = u"ScrollingCaptureWiringChild.AutoscrollsAWidePageAndSaysWhatTheChromeDid"_s,
                                    .forwardStandardError = true});
    const QStringList said = child.await(u"RUN"_s, -1, 120000).split(u' ');
    ASSERT_EQ(said.size(), 11) << said.join(u' ').toStdString();
    SCOPED_TRACE(said.join(u' ').toStdString());
    EXPECT_EQ(said[0], u"1"_s) << "compositing";
    EXPECT_EQ(said[1], u"1"_s) << "the pill stood over the region";
    EXPECT_EQ(said[2], u"1"_s) << "the preview stood over the region";
    EXPECT_GT(said[3].toInt(), 1000) << "matched rows";
    EXPECT_EQ(said[4], u"0"_s) << "misplaced rows";
    EXPECT_EQ(said[5], u"0"_s) << "missing rows";
    EXPECT_EQ(said[6], u"0"_s) << "extra rows";
    EXPECT_EQ(said[10].toInt(), int(ScrollingCaptureMessage::reachedBottom));
    EXPECT_TRUE(child.finishedCleanly());
}
