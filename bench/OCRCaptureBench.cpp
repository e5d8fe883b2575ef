#include "BenchDesktop.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Platform/Core/UserDefaults.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

// Text recognition as the user runs it: a page of text fills a 1920 × 1080 screen of the bench's
// own X server (argument 0; 1: the desktop screenshot fills it instead), the resident program is
// up, the text recognition hot key (Ctrl+Shift+2, through XTest) opens the selection and a drag
// selects the whole screen (1: benchDesktopTextArea() of it); the time runs until the text is on
// the clipboard, read there as any other program reads it. Side by side, alternating within each
// iteration, the tesseract command line (one thread: OMP_THREAD_LIMIT=1) reads the same area
// saved as a PNG file. Counters: our time from the hot key and from the mouse release, the
// program's own capture, processing and total times from its log, the command's time, our time
// over the command's, and both character error rates against the text drawn on the page (means;
// the desktop has no reference text); and the min, median and max of our time from the release
// and of the command's time.
namespace {

const QString kPageFile = u"ocr-page.png"_s;

// The text of the page, paragraph by paragraph; the first is the heading.
const QStringList kParagraphs = {
    u"Quarterly Operations Review: Northern Distribution Centre"_s,
    u"The third quarter closed with 14,382 orders shipped from the northern centre, an increase of 8.6 percent over the "
    u"second quarter and 11.2 percent over the same period last year. Average time from order to dispatch fell from 31 "
    u"hours to 26 hours after the second packing line went into service on 4 August. Returns stayed at 2.1 percent of "
    u"shipped orders, close to the target of 2 percent set at the start of the year."_s,
    u"Staffing remained the main constraint. The centre ran with 46 of its 52 planned positions filled for most of the "
    u"quarter; overtime reached 1,940 hours, well above the budget of 1,200 hours. Two team leads joined in September, "
    u"and the evening shift now has a supervisor on every working day. Recruitment for the remaining four positions "
    u"continues, with interviews scheduled for the week of 14 October."_s,
    u"Inventory accuracy improved after the cycle counts were moved from monthly to weekly. The September count found "
    u"a variance of 0.4 percent by value, against 1.3 percent in June. Most of the remaining differences came from "
    u"mislabelled cartons in aisle C, where the shelf labels will be replaced before the end of October."_s,
    u"Energy use per shipped order dropped by 5 percent, mainly because the loading bay doors now close automatically "
    u"after ninety seconds. The new lighting in the mezzanine will be installed in November and should save a further "
    u"18,000 kilowatt hours a year. Maintenance costs rose slightly, as both forklifts of the older fleet needed new "
    u"batteries during the summer."_s,
    u"Next steps: finish the recruitment round, extend the weekly counts to the cold store, review the carrier contract "
    u"that expires in January, and prepare the peak season plan for the December weeks. Questions about this report "
    u"can be sent to the operations office at extension 4417 before the planning meeting on 21 October."_s,
};

struct Page {
    QImage image;
    QString text; // the lines as drawn, one per line
};

// The paragraphs laid out on a white page of `size`, wrapped by word, black text.
Page renderPage(QSize size)
{
    Page page {QImage(size, QImage::Format_RGB32), {}};
    page.image.fill(Qt::white);
    QPainter painter(&page.image);
    painter.setPen(Qt::black);
    QFont heading(u"DejaVu Sans"_s);
    heading.setPixelSize(30);
    heading.setBold(true);
    QFont body(u"DejaVu Sans"_s);
    body.setPixelSize(19);
    const int margin = 90;
    const int width = size.width() - 2 * margin;
    int y = 80;
    QStringList lines;
    for (qsizetype p = 0; p < kParagraphs.size(); ++p) {
        const QFont& font = p == 0 ? heading : body;
        painter.setFont(font);
        const QFontMetrics metrics(font);
        QString line;
        const auto flush = [&] {
            y += metrics.ascent();
            painter.drawText(margin, y, line);
            y += metrics.descent() + metrics.leading() + 10;
            lines.append(line);
            line.clear();
        };
        for (const QString& word : kParagraphs[p].split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width)
                flush();
            line = line.isEmpty() ? word : line + u' ' + word;
        }
        flush();
        y += 18;
    }
    page.text = lines.join(u'\n');
    return page;
}

// White space folded to single spaces, ends trimmed.
QString folded(const QString& text)
{
    static const QRegularExpression space(u"\\s+"_s);
    return QString(text).replace(space, u" "_s).trimmed();
}

// Edit distance over the characters of the folded texts, per character of the reference.
double characterErrorRate(const QString& recognised, const QString& reference)
{
    const QString a = folded(recognised), b = folded(reference);
    if (b.isEmpty())
        return a.isEmpty() ? 0 : 1;
    std::vector<int> previous(size_t(b.size()) + 1), current(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[size_t(j)] = std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return double(previous[size_t(b.size())]) / double(b.size());
}

// Child mode: shows the page saved in the home over the whole screen of $DISPLAY until killed;
// prints "shown" once it is painted.
int showPage(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage image(QDir::home().absoluteFilePath(kPageFile));
    if (image.isNull()) {
        std::fputs("the page could not be read\n", stderr);
        return 1;
    }
    class Window : public QRasterWindow {
    public:
        explicit Window(QImage image)
            : m_image(std::move(image))
        {
        }
        void paintEvent(QPaintEvent*) override
        {
            QPainter(this).drawImage(QPoint(), m_image);
            if (!m_told) {
                m_told = true;
                QMetaObject::invokeMethod(
                    this,
                    [] {
                        std::puts("shown");
                        std::fflush(stdout);
                    },
                    Qt::QueuedConnection);
            }
        }
        QImage m_image;
        bool m_told = false;
    } window(image);
    window.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return app.exec();
}

// The user's side on the bench's X server: XTest input, the program's windows, the clipboard
// read as another program reads it, and the screen's pixels.
class User {
public:
    explicit User(const QString& display)
    {
        m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(
            m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = atom("CLIPBOARD");
        sync();
    }
    ~User() { xcb_disconnect(m_c); }

    void keys(std::initializer_list<uint8_t> held)
    {
        for (const uint8_t k : held)
            xcb_test_fake_input(m_c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        for (auto it = std::rbegin(held); it != std::rend(held); ++it)
            xcb_test_fake_input(m_c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
    }
    void move(QPoint to)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(to.x()), int16_t(to.y()), 0);
        sync();
    }
    void press(bool down)
    {
        xcb_test_fake_input(m_c, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
    }

    // Whether a window of the program covers the whole screen (the selection overlay).
    bool overlayShown(QSize screen)
    {
        auto* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (!tree)
            return false;
        bool found = false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            auto* attributes = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, children[i]), nullptr);
            auto* geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, children[i]), nullptr);
            auto* wmClass
                = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, children[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
            const QByteArray classes = wmClass
                ? QByteArray(static_cast<const char*>(xcb_get_property_value(wmClass)), xcb_get_property_value_length(wmClass))
                : QByteArray();
            found = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && geometry
                && QSize(geometry->width, geometry->height) == screen && classes.contains("dezavovuru");
            std::free(attributes);
            std::free(geometry);
            std::free(wmClass);
        }
        std::free(tree);
        return found;
    }

    // Takes the clipboard, so that the program's next copy shows as a change of owner.
    void takeClipboard()
    {
        xcb_set_selection_owner(m_c, m_window, m_clipboard, XCB_CURRENT_TIME);
        sync();
    }
    bool clipboardTaken()
    {
        auto* reply = xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_clipboard), nullptr);
        const bool other = reply && reply->owner != XCB_WINDOW_NONE && reply->owner != m_window;
        std::free(reply);
        return other;
    }
    // The clipboard as UTF-8 text; none when the owner did not answer.
    std::optional<QString> clipboardText()
    {
        const xcb_atom_t property = atom("DZ_BENCH_CLIPBOARD");
        xcb_convert_selection(m_c, m_window, m_clipboard, atom("UTF8_STRING"), property, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_c);
            if (!event) {
                QThread::usleep(200);
                continue;
            }
            const bool notify = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
            const xcb_atom_t got = notify ? reinterpret_cast<xcb_selection_notify_event_t*>(event)->property : 0;
            std::free(event);
            if (!notify)
                continue;
            if (got == XCB_ATOM_NONE)
                return std::nullopt;
            auto* reply
                = xcb_get_property_reply(m_c, xcb_get_property(m_c, 1, m_window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr);
            if (!reply)
                return std::nullopt;
            QString text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
            std::free(reply);
            return text;
        }
        return std::nullopt;
    }

    // The screen's pixels in `area`; a null image when they cannot be read.
    QImage grab(const QRect& area)
    {
        auto* reply = xcb_get_image_reply(m_c,
            xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(area.x()), int16_t(area.y()), uint16_t(area.width()),
                uint16_t(area.height()), ~0u),
            nullptr);
        QImage image;
        if (reply && xcb_get_image_data_length(reply) >= area.width() * area.height() * 4)
            image = QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32).copy();
        std::free(reply);
        return image;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0;
};

// The values of the last log line holding `message`, by key.
QMap<QString, QString> lastEntry(const QString& log, const QString& message)
{
    QMap<QString, QString> values;
    const qsizetype at = log.lastIndexOf(message + u" {"_s);
    if (at < 0)
        return values;
    const qsizetype open = at + message.size() + 2;
    const qsizetype close = log.indexOf(u'}', open);
    for (const QString& pair : log.mid(open, close - open).split(u", "_s)) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals > 0)
            values.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return values;
}

struct Mean {
    double sum = 0;
    int count = 0;
    std::vector<double> values;
    void add(double value)
    {
        sum += value;
        ++count;
        values.push_back(value);
    }
    double value() const { return count ? sum / count : 0; }
    // The value at `fraction` of the sorted values: 0 the smallest, 0.5 the median, 1 the
    // largest (0 without any).
    double rank(double fraction) const
    {
        if (values.empty())
            return 0;
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return sorted[size_t(fraction * double(sorted.size() - 1) + 0.5)];
    }
};

// Ends the run with `message`, the end of the program's log on the standard error.
void fail(benchmark::State& state, const BenchDesk& desk, const char* message)
{
    const QStringList lines = desk.log().split(u'\n');
    std::fprintf(stderr, "%s\n", qPrintable(lines.mid(std::max<qsizetype>(0, lines.size() - 40)).join(u'\n')));
    state.SkipWithError(message);
}

void textRecognition(benchmark::State& state)
{
    const QSize size(1920, 1080);
    BenchDesk desk({.size = size, .readyLogLine = u"Registered shortcut ocr"_s, .settings = [](UserDefaults& defaults) {
                        defaults.set(u"shortcuts.ovetDefaults.v1"_s, true);
                        defaults.set(u"ocrShortcut"_s, ShortcutConfig::defaultOCR.toJson());
                    }});
    const bool desktop = state.range(0) == 1;
    state.SetLabel(desktop ? "desktop area" : "page");
    const Page page = desktop ? Page {QImage(benchFixturePath()), {}} : renderPage(size);
    if (page.image.size() != size) {
        state.SkipWithError("the desktop fixture is missing");
        return;
    }
    if (!page.image.save(QDir(desk.home()).absoluteFilePath(kPageFile))) {
        state.SkipWithError("the page could not be saved");
        return;
    }
    if (const QString failure = desk.start(); !failure.isEmpty()) {
        state.SkipWithError(failure.toStdString().c_str());
        return;
    }
    const QString tesseract = QStandardPaths::findExecutable(u"tesseract"_s);
    if (tesseract.isEmpty())
        std::puts("tesseract is not installed: its side is skipped.");

    User user(desk.display());
    const uint8_t two = KeyCodeMapping::xKeycode(ShortcutConfig::defaultOCR.keyCode).value_or(11);
    constexpr uint8_t control = 37, shift = 50;
    // From the bottom-right corner to the top-left one; the page: the whole screen but the last
    // row and column (a press on the top edge lies outside the overlay in its bottom-left points).
    const QRect selected = desktop ? benchDesktopTextArea() : QRect(QPoint(0, 0), size - QSize(1, 1));
    const QPoint to = selected.topLeft(), from = to + QPoint(selected.width(), selected.height());
    const QString crop = desk.home() + u"/tmp/ocr-crop.png"_s;
    QRect area;

    Mean fromKey, fromRelease, captureMs, processingMs, totalMs, cli, oursError, cliError;
    int turn = 0;
    for (auto _ : state) {
        // A/B: ours first on even turns, the command first on odd ones.
        const auto runCommand = [&] {
            if (tesseract.isEmpty() || area.isEmpty())
                return true;
            QProcess command;
            command.setProcessChannelMode(QProcess::SeparateChannels);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"OMP_THREAD_LIMIT"_s, u"1"_s);
            command.setProcessEnvironment(environment);
            QElapsedTimer timer;
            timer.start();
            command.start(tesseract, {crop, u"stdout"_s});
            if (!command.waitForFinished(120000) || command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0)
                return false;
            cli.add(timer.nsecsElapsed() / 1e6);
            if (!page.text.isEmpty())
                cliError.add(characterErrorRate(QString::fromUtf8(command.readAllStandardOutput()), page.text));
            return true;
        };
        if (turn % 2 == 1 && !runCommand()) {
            fail(state, desk, "tesseract failed");
            return;
        }

        user.takeClipboard();
        user.move(QPoint(size.width() / 2, size.height() / 2));
        QElapsedTimer timer;
        timer.start();
        user.keys({control, shift, two});
        // A press before the overlay's window is active goes nowhere: wait for the program to say
        // it is (this wait is part of the time from the key).
        const int runs = turn + 1;
        if (!benchWaitFor(
                [&] { return user.overlayShown(size) && desk.log().count(u"Area selection window activated"_s) >= runs; }, 10000, 2000)) {
            fail(state, desk, "the selection never showed");
            return;
        }
        user.move(from);
        user.press(true);
        for (int step = 1; step <= 8; ++step)
            user.move(from + (to - from) * step / 8);
        QElapsedTimer released;
        released.start();
        user.press(false);
        if (!benchWaitFor([&] { return user.clipboardTaken(); }, 120000)) {
            fail(state, desk, "nothing reached the clipboard");
            return;
        }
        const double afterRelease = released.nsecsElapsed() / 1e6;
        const double afterKey = timer.nsecsElapsed() / 1e6;
        const std::optional<QString> text = user.clipboardText();
        if (!text) {
            fail(state, desk, "the clipboard did not answer");
            return;
        }
        state.SetIterationTime(afterRelease / 1000);
        fromRelease.add(afterRelease);
        fromKey.add(afterKey);
        if (!page.text.isEmpty())
            oursError.add(characterErrorRate(*text, page.text));

        // The program's own times, once its log has this run's line.
        if (!benchWaitFor([&] { return desk.log().count(u"OCR text copied to clipboard"_s) >= runs; }, 10000, 20000)) {
            fail(state, desk, "the log has no copy line");
            return;
        }
        const QString log = desk.log();
        const QMap<QString, QString> copied = lastEntry(log, u"OCR text copied to clipboard"_s);
        captureMs.add(copied.value(u"captureMs"_s).toDouble());
        processingMs.add(copied.value(u"processingMs"_s).toDouble());
        totalMs.add(copied.value(u"totalMs"_s).toDouble());

        // The command reads the same area, as the screen shows it once the overlay has gone.
        if (area.isEmpty()) {
            const QStringList rect = lastEntry(log, u"OCR area selected"_s).value(u"rect"_s).split(u'x');
            area = QRect(to, QSize(rect.value(0).toInt(), rect.value(1).toInt()));
            if (!benchWaitFor([&] { return !user.overlayShown(size); }, 10000) || !user.grab(area).save(crop)) {
                fail(state, desk, "the area could not be saved for the command");
                return;
            }
        }
        if (turn % 2 == 0 && !runCommand()) {
            fail(state, desk, "tesseract failed");
            return;
        }
        if (!benchWaitFor([&] { return !user.overlayShown(size); }, 10000)) {
            fail(state, desk, "the overlay stayed");
            return;
        }
        ++turn;
    }
    state.counters["ours_from_key_ms"] = fromKey.value();
    state.counters["ours_from_release_ms"] = fromRelease.value();
    state.counters["ours_from_release_min_ms"] = fromRelease.rank(0);
    state.counters["ours_from_release_median_ms"] = fromRelease.rank(0.5);
    state.counters["ours_from_release_max_ms"] = fromRelease.rank(1);
    state.counters["ours_captureMs"] = captureMs.value();
    state.counters["ours_processingMs"] = processingMs.value();
    state.counters["ours_totalMs"] = totalMs.value();
    if (oursError.count)
        state.counters["ours_cer"] = oursError.value();
    state.counters["area_w"] = area.width();
    state.counters["area_h"] = area.height();
    if (cli.count) {
        state.counters["tesseract_cli_ms"] = cli.value();
        state.counters["tesseract_cli_min_ms"] = cli.rank(0);
        state.counters["tesseract_cli_median_ms"] = cli.rank(0.5);
        state.counters["tesseract_cli_max_ms"] = cli.rank(1);
        if (cliError.count)
            state.counters["tesseract_cli_cer"] = cliError.value();
        state.counters["ours_vs_cli"] = fromRelease.value() / cli.value();
    }
}

} // namespace

BENCHMARK(textRecognition)->Arg(0)->Arg(1)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--show-desktop") == 0)
        return showPage(argc, argv);
    // The page is drawn here without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty() || QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty()) {
        std::puts("OCRCaptureBench needs Xvfb and dbus-daemon; skipped.");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
