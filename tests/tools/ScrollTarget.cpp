// dz_scroll_target: a scrollable window of known content for the scrolling-capture tests and the
// bench, and that content as a PNG.
//
//   dz_scroll_target --scroll-area --rows N --width W [--out truth.png] [--geometry WxH+X+Y]
//       A main window: a fixed tool bar, a QScrollArea over a generated W x N image (vertical
//       scroll bar only, no frame), a status bar. The truth is the image itself.
//   dz_scroll_target --text-edit [--lines N] [--out truth.png] [--geometry WxH+X+Y]
//       A read-only QTextEdit (no frame, no caret, no focus) over a generated document of N
//       blocks. The truth is the whole document drawn by QTextDocument::drawContents at the
//       viewport's width, on the viewport's base colour, at the window's device pixel ratio.
//   dz_scroll_target --numbered-lines N [--out truth.png] [--geometry WxH+X+Y]
//       The text edit of --text-edit over N plain lines that differ only in their numbers,
//       "line 001 of the page" to "line N of the page", in DejaVu Sans Mono of 16 px, one line a
//       wheel line (20 px) as in an editor, with a margin of 16 px around the document; the truth
//       is drawn as there.
//
// --geometry WxH+X+Y gives the window's size without the frame and the frame's top-left on the root
// (the window manager's title bar and border lie between); without it the window sits at 80,60.
//
// Once the window is shown, exposed and painted (and the X server has the pixels), it writes the
// truth (atomically) and then prints one line on stdout, the viewport in root pixels:
//   viewport X Y W H
// where a viewport wider than the scroll area's page (--geometry wider than --width) gives the
// page's width: columns x of the viewport are truth columns x.
// Row r of the viewport at scroll offset o shows truth row o + r.
//
// One wheel click (angle delta 120, e.g. `xdotool click 5`) scrolls by kWheelStep = 60 device-
// independent pixels in every mode: 3 wheel lines of 20 px, with no modifier held (Qt gives Ctrl
// and Shift other meanings).
// Errors (bad arguments, an unwritable truth) go to stderr with exit code 2.

#include "support/ScrollTargetWindow.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <functional>
#include <memory>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWheelLines = 3;
constexpr int kWheelStep = ScrollTargetWindow::kWheelStep;
constexpr int kLineStep = kWheelStep / kWheelLines;
static_assert(kLineStep * kWheelLines == kWheelStep);

struct Arguments {
    enum class Mode { none, scrollArea, textEdit, numberedLines } mode = Mode::none;
    int rows = 6000;
    int width = 900;
    int lines = 300;
    QString out;
    std::optional<QRect> geometry;
};

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "dz_scroll_target: %s\n", qPrintable(message));
    std::exit(2);
}

Arguments parse(const QStringList& list)
{
    Arguments a;
    const auto value = [&](qsizetype& i) {
        if (i + 1 >= list.size())
            fail(u"%1 needs a value"_s.arg(list[i]));
        return list[++i];
    };
    const auto number = [&](qsizetype& i, int low, int high) {
        const QString name = list[i];
        bool ok = false;
        const int n = value(i).toInt(&ok);
        if (!ok || n < low || n > high)
            fail(u"%1 takes a whole number from %2 to %3"_s.arg(name).arg(low).arg(high));
        return n;
    };
    for (qsizetype i = 1; i < list.size(); ++i) {
        const QString& arg = list[i];
        if (arg == u"--scroll-area")
            a.mode = Arguments::Mode::scrollArea;
        else if (arg == u"--text-edit")
            a.mode = Arguments::Mode::textEdit;
        else if (arg == u"--numbered-lines") {
            a.mode = Arguments::Mode::numberedLines;
            a.lines = number(i, 1, 100000);
        } else if (arg == u"--rows")
            a.rows = number(i, 1, 32000);  // X pixmaps end at 32767 rows
        else if (arg == u"--width")
            a.width = number(i, 16, 8000);
        else if (arg == u"--lines")
            a.lines = number(i, 1, 100000);
        else if (arg == u"--out")
            a.out = value(i);
        else if (arg == u"--geometry" || arg == u"-geometry") {
            static const QRegularExpression shape(uR"(^(\d+)x(\d+)\+(\d+)\+(\d+)$)"_s);
            const auto m = shape.match(value(i));
            if (!m.hasMatch())
                fail(u"--geometry takes WxH+X+Y"_s);
            a.geometry = QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
            if (a.geometry->width() < 64 || a.geometry->height() < 64)
                fail(u"--geometry is smaller than 64 x 64"_s);
        } else
            fail(u"unknown argument %1"_s.arg(arg));
    }
    if (a.mode == Arguments::Mode::none)
        fail(u"give --scroll-area, --text-edit or --numbered-lines"_s);
    return a;
}

// A deterministic generator: the same words and shapes on every run of this build.
class Random {
public:
    explicit Random(uint32_t seed) : m_engine(seed) {}
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    QColor color(int low = 0, int high = 255) { return QColor(uniform(low, high), uniform(low, high), uniform(low, high)); }
    QString word()
    {
        static const char* const words[] = {
            "stitch", "frame", "window", "scroll", "row", "offset", "pixel", "region", "capture", "page", "image",
            "wheel", "viewport", "band", "header", "footer", "toolbar", "status", "overlap", "delta", "match",
            "the", "a", "of", "and", "to", "in", "is", "over", "under", "each", "every", "one", "two", "seven",
            "Lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit", "sed", "eiusmod",
            "tempor", "incididunt", "labore", "magna", "aliqua", "quantum", "zephyr", "jukebox", "vortex"};
        return QString::fromLatin1(words[uniform(0, int(std::size(words)) - 1)]);
    }
    QString sentence(int minWords, int maxWords)
    {
        QStringList list;
        const int n = uniform(minWords, maxWords);
        for (int i = 0; i < n; ++i)
            list << (uniform(0, 9) == 0 ? QString::number(uniform(0, 99999)) : word());
        list.front()[0] = list.front()[0].toUpper();
        return list.join(u' ') + u'.';
    }

private:
    std::mt19937 m_engine;
};

// The tall page of the scroll-area mode: lines of text, coloured cards, gradients with a texture
// like a photo, few and short blank gaps, so that no long band of rows repeats.
QImage generatePage(int width, int rows)
{
    QImage page(width, rows, QImage::Format_RGB32);
    page.fill(Qt::white);
    Random random(20240607);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(14);
    QFont heading = font;
    heading.setPixelSize(22);
    heading.setBold(true);
    int y = 6;
    int index = 0;
    while (y < rows) {
        const int kind = random.uniform(0, 11);
        if (kind == 0) {
            // A photo: two gradients crossed and a pattern of rings.
            const int h = random.uniform(90, 240);
            const int x = random.uniform(8, width / 5);
            const int w = std::max(16, random.uniform(width / 3, width - x - 8));
            QImage photo(w, h, QImage::Format_RGB32);
            const QColor a = random.color(), b = random.color(), c = random.color();
            const double cx = random.uniform(0, w), cy = random.uniform(0, h), period = random.uniform(9, 31);
            for (int py = 0; py < h; ++py) {
                auto* line = reinterpret_cast<QRgb*>(photo.scanLine(py));
                for (int px = 0; px < w; ++px) {
                    const double u = double(px) / w, v = double(py) / h;
                    const double ring = 0.5 + 0.5 * std::sin(std::hypot(px - cx, py - cy) / period * 6.2832);
                    const auto mix = [&](int ca, int cb, int cc) {
                        return std::clamp(int(ca * (1 - u) + cb * u) * 3 / 4 + int(cc * v * ring) / 4, 0, 255);
                    };
                    line[px] = qRgb(mix(a.red(), b.red(), c.red()), mix(a.green(), b.green(), c.green()),
                                    mix(a.blue(), b.blue(), c.blue()));
                }
            }
            painter.drawImage(x, y, photo);
            y += h + random.uniform(4, 10);
        } else if (kind == 1) {
            // A coloured card with a title and a figure.
            const int h = random.uniform(40, 110);
            const QColor fill = random.color(120, 240);
            painter.fillRect(QRect(10, y, width - 20, h), fill);
            painter.fillRect(QRect(10, y, 6, h), fill.darker(160));
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRect(28, y + 6, width - 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
                             u"Card %1: %2"_s.arg(++index).arg(random.sentence(2, 6)));
            painter.fillRect(QRect(width - 20 - h, y + 6, h - 12, h - 12), random.color());
            y += h + random.uniform(4, 10);
        } else if (kind == 2) {
            painter.setFont(heading);
            painter.setPen(random.color(0, 120));
            painter.drawText(QRect(16, y, width - 32, 30), Qt::AlignLeft | Qt::AlignVCenter,
                             u"%1. %2"_s.arg(++index).arg(random.sentence(2, 5)));
            y += 34;
        } else {
            // A paragraph of a few lines, every line numbered.
            painter.setFont(font);
            painter.setPen(random.color(0, 70));
            const int lines = random.uniform(2, 7);
            for (int i = 0; i < lines && y < rows; ++i) {
                painter.drawText(QRect(16, y, width - 32, 18), Qt::AlignLeft | Qt::AlignVCenter,
                                 u"%1  %2"_s.arg(y, 5).arg(random.sentence(4, width / 60)));
                y += 19;
            }
            y += random.uniform(3, 9);
        }
    }
    painter.end();
    return page;
}

// Around the numbered lines: wider than a region 10 pixels inside the viewport cuts off.
constexpr int kNumberedMargin = 16;

// The lines of the numbered-lines mode: alike but for their numbers, which have the digits of
// the last one.
QString numberedLines(int count)
{
    const int digits = int(QString::number(count).size());
    QStringList lines;
    lines.reserve(count);
    for (int n = 1; n <= count; ++n)
        lines << u"line %1 of the page"_s.arg(n, digits, 10, QChar(u'0'));
    return lines.join(u'\n');
}

// The document of the text-edit mode: headings, paragraphs, lists and a few tables.
QString generateDocument(int blocks)
{
    Random random(77);
    QString html = u"<html><body style=\"color:#101010\">"_s;
    for (int i = 0; i < blocks; ++i) {
        const int kind = random.uniform(0, 14);
        if (kind == 0)
            html += u"<h2>%1 %2</h2>"_s.arg(i).arg(random.sentence(2, 5).toHtmlEscaped());
        else if (kind == 1) {
            html += u"<ul>"_s;
            for (int k = random.uniform(2, 5); k > 0; --k)
                html += u"<li>%1</li>"_s.arg(random.sentence(3, 10).toHtmlEscaped());
            html += u"</ul>"_s;
        } else if (kind == 2) {
            html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"_s;
            for (int r = random.uniform(2, 5); r > 0; --r) {
                html += u"<tr>"_s;
                for (int c = 0; c < 3; ++c)
                    html += u"<td bgcolor=\"%1\">%2</td>"_s.arg(random.color(180, 255).name(), random.sentence(1, 4).toHtmlEscaped());
                html += u"</tr>"_s;
            }
            html += u"</table>"_s;
        } else
            html += u"<p><b>%1.</b> %2</p>"_s.arg(i).arg(random.sentence(8, 60).toHtmlEscaped());
    }
    return html + u"</body></html>"_s;
}

class PageWidget : public QWidget {
public:
    explicit PageWidget(QImage image) : m_image(std::move(image)) { setFixedSize(m_image.deviceIndependentSize().toSize()); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), m_image, QRectF(QPointF(event->rect().topLeft()) * m_image.devicePixelRatio(),
                                                        QSizeF(event->rect().size()) * m_image.devicePixelRatio()));
    }

private:
    QImage m_image;
};

void writeTruth(const QImage& image, const QString& path)
{
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        fail(u"could not write %1: %2"_s.arg(path, file.errorString()));
}

// The viewport's top-left in root pixels, from the X server itself, so that it holds wherever
// the window manager put the frame. Waits until the server has drawn what was sent before.
std::optional<QPoint> rootPosition(QWidget* viewport)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    xcb_connection_t* c = x11->connection();
    QWidget* top = viewport->window();
    const QPoint inWindow = viewport->mapTo(top, QPoint(0, 0)) * viewport->devicePixelRatio();
    const xcb_window_t window = xcb_window_t(top->winId());
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, screen->root, int16_t(inWindow.x()), int16_t(inWindow.y())), nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint p(reply->dst_x, reply->dst_y);
    std::free(reply);
    return p;
}

// Prints the viewport line once the window is exposed and the viewport has been painted; the
// truth is written first.
class ShownReporter : public QObject {
public:
    // `content`, when given, is the widget scrolled in the viewport: a viewport wider than it
    // reports its width only.
    ShownReporter(QWidget* viewport, QWidget* content, std::function<QImage()> truth, QString out)
        : m_viewport(viewport), m_content(content), m_truth(std::move(truth)), m_out(std::move(out))
    {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_viewport && event->type() == QEvent::Paint && !m_done)
            QTimer::singleShot(0, this, [this] { report(); });
        return false;
    }

private:
    void report()
    {
        QWindow* window = m_viewport->window()->windowHandle();
        if (m_done || !window || !window->isExposed())
            return;
        const std::optional<QPoint> p = rootPosition(m_viewport);
        if (!p)
            fail(u"not on an X server"_s);
        m_done = true;
        writeTruth(m_truth(), m_out);
        QSize size = (QSizeF(m_viewport->size()) * m_viewport->devicePixelRatio()).toSize();
        if (m_content)
            size = size.boundedTo((QSizeF(m_content->size()) * m_viewport->devicePixelRatio()).toSize());
        std::printf("viewport %d %d %d %d\n", p->x(), p->y(), size.width(), size.height());
        std::fflush(stdout);
    }

    QPointer<QWidget> m_viewport;
    QPointer<QWidget> m_content;
    std::function<QImage()> m_truth;
    QString m_out;
    bool m_done = false;
};

void place(QWidget& window, const Arguments& a, QSize fallback)
{
    if (a.geometry) {
        window.resize(a.geometry->size());
        window.move(a.geometry->topLeft());
    } else {
        window.resize(fallback);
        window.move(80, 60);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Read before Qt's own -geometry (X11 semantics, first window only) takes the option.
    QStringList list;
    std::vector<char*> qtArguments;
    for (int i = 0; i < argc; ++i) {
        list << QString::fromLocal8Bit(argv[i]);
        const bool geometry = qstrcmp(argv[i], "--geometry") == 0 || qstrcmp(argv[i], "-geometry") == 0;
        if (geometry && i + 1 < argc)
            list << QString::fromLocal8Bit(argv[++i]);
        else if (!geometry)
            qtArguments.push_back(argv[i]);
    }
    const Arguments a = parse(list);
    int qtCount = int(qtArguments.size());
    qtArguments.push_back(nullptr);
    QApplication app(qtCount, qtArguments.data());
    QApplication::setWheelScrollLines(kWheelLines);
    QApplication::setCursorFlashTime(0);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor(16, 16, 16));
    QApplication::setPalette(palette);

    std::unique_ptr<QWidget> window;
    std::unique_ptr<ShownReporter> reporter;
    if (a.mode == Arguments::Mode::scrollArea) {
        auto main = std::make_unique<QMainWindow>();
        main->setWindowTitle(u"dz_scroll_target scroll area"_s);
        QToolBar* tools = main->addToolBar(u"Tools"_s);
        tools->setMovable(false);
        tools->setFloatable(false);
        tools->setFocusPolicy(Qt::NoFocus);
        for (const QString& name : {u"Back"_s, u"Forward"_s, u"Reload"_s, u"Home"_s, u"Find"_s})
            tools->addAction(name);
        main->statusBar()->setSizeGripEnabled(false);
        main->statusBar()->showMessage(u"%1 x %2 px, %3 px a wheel click"_s.arg(a.width).arg(a.rows).arg(kWheelStep));

        const qreal dpr = main->devicePixelRatio();
        QImage page = generatePage(int(std::lround(a.width * dpr)), int(std::lround(a.rows * dpr)));
        page.setDevicePixelRatio(dpr);
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* content = new PageWidget(page);
        area->setWidget(content);
        area->verticalScrollBar()->setSingleStep(kLineStep);  // after setWidget, which sets its own
        main->setCentralWidget(area);
        const int scrollBar = area->verticalScrollBar()->sizeHint().width();
        place(*main, a, QSize(a.width + scrollBar, 800));
        reporter = std::make_unique<ShownReporter>(area->viewport(), content, [page] { return page; }, a.out);
        window = std::move(main);
    } else {
        auto edit = std::make_unique<QTextEdit>();
        edit->setWindowTitle(u"dz_scroll_target text edit"_s);
        edit->setReadOnly(true);
        edit->setTextInteractionFlags(Qt::NoTextInteraction);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setFrameShape(QFrame::NoFrame);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
        const bool numbered = a.mode == Arguments::Mode::numberedLines;
        QFont font(numbered ? u"DejaVu Sans Mono"_s : u"DejaVu Sans"_s);
        font.setPixelSize(numbered ? 16 : 15);
        edit->setFont(font);
        if (numbered) {
            edit->setPlainText(numberedLines(a.lines));
            edit->document()->setDocumentMargin(kNumberedMargin);
            QTextBlockFormat pitch;
            pitch.setLineHeight(kLineStep, QTextBlockFormat::FixedHeight);
            QTextCursor all(edit->document());
            all.select(QTextCursor::Document);
            all.mergeBlockFormat(pitch);
        } else
            edit->setHtml(generateDocument(a.lines));
        edit->verticalScrollBar()->setSingleStep(kLineStep);
        place(*edit, a, QSize(820, 800));
        QTextEdit* e = edit.get();
        reporter = std::make_unique<ShownReporter>(e->viewport(), nullptr, [e] {
            QTextDocument* document = e->document();
            const qreal dpr = e->viewport()->devicePixelRatio();
            const QSizeF size(e->viewport()->width(), document->size().height());
            QImage truth(QSizeF(size * dpr).toSize(), QImage::Format_RGB32);
            truth.setDevicePixelRatio(dpr);
            truth.fill(e->viewport()->palette().color(e->viewport()->backgroundRole()));
            QPainter painter(&truth);
            document->drawContents(&painter, QRectF(QPointF(), size));
            return truth;
        }, a.out);
        window = std::move(edit);
    }
    window->show();
    return app.exec();
}
