// The floating history panel on a real X server, built as the program builds it: the process's
// history panel manager with the program's own content (App's process wiring), the history
// store and thumbnail cache of a scratch home (every XDG folder in a temporary directory). The
// home holds a real SQLite database of 10,000 screenshot records, newest first, 777 s apart
// (90 days), each with a capture file of its own: 300 distinct 800x500 PNG images, each hard
// linked under the names of the records that show it. The thumbnail cache keys its files and its
// memory entries by record (id, capture time and size), so every record has thumbnails of its own.
//
// Thumbnails, the range argument of the opening measures:
//  - cold: the thumbnail folder emptied and the memory cache dropped: every card decodes its PNG,
//    scales and writes its JPEG, and the store records the new path (a database write, after
//    which the store reads its 10,000 rows again and the panel takes the new list).
//  - warm: the thumbnail files in place (as the generator wrote them), the memory cache dropped:
//    the first opening after a start.
//  - memory: as the previous opening left them: files and memory cache.
// The grid builds its cards at every opening; the strip's cards keep their images while their
// records stay in the strip, so for its cold and warm openings the bench drops them first (as at
// the first opening after a start), and its memory openings load nothing at all.
//
// Measures (the X server answers a round trip after the frame's flush, so it has the pixels):
//  - BM_ToggleToFirstFrame: the hidden panel shown with `toggle()` (the strip) or
//    `showExpanded()` (the browser) until its window's first frame is on screen. The slide and
//    fade that follow are not counted. cards: until the first frame holding capture cards (the
//    browser shows its placeholder grid for its first 140 ms by design); thumbnails: until the
//    frame in which every card on screen shows its thumbnail. Each of the three is printed as the
//    min, median and max over the openings (first_frame_*_ms, cards_*_ms, thumbnails_*_ms).
//  - BM_SearchKeystroke: one character typed into the browser's search field (a key press sent
//    to the field, which has the focus), with 10,000 records listed: the key's handling, then,
//    from the moment the search model's 150 ms pause timer fires (the pause itself is not
//    counted), the filter pass on its worker, the publish on the GUI thread and the grid's
//    repaint until it is on screen. key_ms, pass_ms and frame_ms are the three parts; matches the
//    records listed after the key. The characters typed build a query whose every prefix changes
//    the first rows of the grid; the field is emptied (not counted) before the query starts again.
//  - BM_GridScrollStep: one notch of the mouse wheel (a wheel event of 120 eighths of a degree
//    sent to the grid's viewport) until the repainted grid is on screen, scrolling down and back
//    up; 50 ms pass between the notches. Thumbnail files warm at the start.
//  - BM_ExpandedBrowserResidentGrowth: the resident set's growth (rss_growth_mb) from before the
//    first opening of the browser (the store already holding its 10,000 records) to once the
//    opened browser shows every thumbnail on screen; store_rss_mb is what loading the records
//    into the store took, first_open_ms that opening's first frame (the panel's content is built
//    then). Each figure is read after malloc_trim, so freed memory the allocator still holds is
//    not counted. The time reported is that of the first frame.
// Targets: open below 100 ms, keystroke at most 33 ms, scroll step at most 16.7 ms.
// Without $DISPLAY the program starts an X server of its own (Xvfb 1920x1080, with openbox when
// installed) and runs itself there, without and then (with xcompmgr installed) with a compositing
// manager.
#include "App/LiveHistoryWindowController.h"
#include "App/Wiring/ProcessWiringInstall.h"
#include "Features/History/HistoryCaptureCardBase.h"
#include "Features/History/HistoryCardPool.h"
#include "Features/History/HistoryCompactCarouselView.h"
#include "Features/History/HistoryCompactContentView.h"
#include "Features/History/HistoryExpandedContentView.h"
#include "Features/History/HistoryExpandedGridView.h"
#include "Features/History/HistoryFloatingContainerView.h"
#include "Features/History/HistoryFloatingContentView.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryFloatingPanelController.h"
#include "Features/History/HistoryRecordFilter.h"
#include "Features/History/HistoryScrollController.h"
#include "Features/History/HistorySearchViewModel.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Core/ProcessMemory.h"
#include "PrivateDisplayBench.h"
#include "Services/Cloud/Database/DatabaseManager.h"
#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/History/CaptureHistoryRecord.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentMap>

#include <xcb/xcb.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecordCount = 10'000;
constexpr int kDistinctImages = 300;
constexpr int kRecordSpacingSeconds = 777;
// The search query is four characters of a record's name whose every prefix changes the grid's
// first rows (so each keystroke repaints the grid).
constexpr int kQueryLength = 4;
constexpr int kGridRowsChecked = 24;
// More than the strip, the browser's first screen and its warm-up show.
constexpr int kForgottenFirstRecords = 200;

// The resident set in MiB, after the allocator gave back what it holds free.
double residentMiB()
{
    malloc_trim(0);
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ms(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

enum class Mode { compact, expanded };
enum class Thumbnails { cold, warm, memory };

// Notes the paint passes of the history panel's window. Each armed mark is hit by the first paint
// event inside the panel for which its test holds; the repaint manager flushes the window's
// backing store before it returns to the event loop, where a queued X round trip then stamps the
// mark as on screen. Also keeps the records whose cards were painted.
class PanelFrames : public QObject {
public:
    using Test = std::function<bool(QWidget* painted)>;
    struct Mark {
        Test test;
        qint64 paintedAt = -1, onScreenAt = -1;
    };

    explicit PanelFrames(const QElapsedTimer& clock)
        : m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~PanelFrames() override { qApp->removeEventFilter(this); }

    int arm(Test test = {})
    {
        m_marks.push_back({std::move(test)});
        return int(m_marks.size()) - 1;
    }
    void clear()
    {
        m_marks.clear();
        m_waiting.clear();
        ++m_generation;
    }
    const Mark& mark(int index) const { return m_marks[std::size_t(index)]; }
    bool isOnScreen(int index) const { return mark(index).onScreenAt >= 0; }
    const QSet<QUuid>& paintedRecords() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (const auto* card = qobject_cast<const HistoryCaptureCardBase*>(widget))
            m_painted.insert(card->record().id);
        if (m_marks.empty())
            return false;
        const QWidget* window = widget->window();
        if (!window || !window->inherits("HistoryFloatingPanel"))
            return false;
        for (std::size_t i = 0; i < m_marks.size(); ++i) {
            Mark& m = m_marks[i];
            if (m.paintedAt >= 0 || (m.test && !m.test(widget)))
                continue;
            m.paintedAt = m_clock.nsecsElapsed();
            m_waiting.push_back(i);
        }
        if (!m_waiting.empty() && !m_roundTripQueued) {
            m_roundTripQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this, generation = m_generation] {
                    m_roundTripQueued = false;
                    if (generation != m_generation)
                        return;
                    xRoundTrip();
                    const qint64 now = m_clock.nsecsElapsed();
                    for (std::size_t i : m_waiting)
                        m_marks[i].onScreenAt = now;
                    m_waiting.clear();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer& m_clock;
    std::vector<Mark> m_marks;
    std::vector<std::size_t> m_waiting;
    QSet<QUuid> m_painted;
    bool m_roundTripQueued = false;
    quint64 m_generation = 0;
};

// Notes when the search model's pause timer fires. The timer is a member of the model, so its
// timer event goes to an object inside the model's own storage.
class PauseTimerWatch : public QObject {
public:
    PauseTimerWatch(const HistorySearchViewModel& model, const QElapsedTimer& clock)
        : m_begin(reinterpret_cast<const char*>(&model))
        , m_end(m_begin + sizeof(HistorySearchViewModel))
        , m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~PauseTimerWatch() override { qApp->removeEventFilter(this); }
    void arm() { m_firedAt = -1; }
    qint64 firedAt() const { return m_firedAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* at = reinterpret_cast<const char*>(watched);
        if (event->type() == QEvent::Timer && m_firedAt < 0 && at >= m_begin && at < m_end && qobject_cast<QTimer*>(watched))
            m_firedAt = m_clock.nsecsElapsed();
        return false;
    }

private:
    const char* m_begin;
    const char* m_end;
    const QElapsedTimer& m_clock;
    qint64 m_firedAt = -1;
};

QImage sampleImage(int index)
{
    QImage image(800, 500, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor::fromHsv((index * 37) % 360, 140, 230));
    gradient.setColorAt(1, QColor::fromHsv((index * 37 + 140) % 360, 200, 110));
    p.fillRect(image.rect(), gradient);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 6; ++k) {
        p.setBrush(QColor::fromHsv((index * 53 + k * 60) % 360, 180, 220, 190));
        p.drawRoundedRect(QRectF(30 + k * 125, 40 + (index * 7 + k * 45) % 330, 110, 90), 14, 14);
    }
    QFont font = p.font();
    font.setPixelSize(72);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, u"#%1"_s.arg(index));
    return image;
}

std::vector<std::filesystem::path> filesIn(const QString& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), error))
        files.push_back(entry.path());
    return files;
}

// The scratch home's records, files and thumbnails, and the process's history panel over them.
class Rig {
public:
    explicit Rig(QString home)
        : m_home(std::move(home))
    {
        m_clock.start();
    }

    const QElapsedTimer& clock() const { return m_clock; }
    PanelFrames& frames() { return m_frames; }
    HistoryFloatingManager& manager() { return *m_manager; }
    const QStringList& query() const { return m_query; }
    bool isCompositing() const { return CompositorStatus::shared().isCompositing(); }

    // Everything in place and the browser opened once; the failure, or empty.
    QString setUp()
    {
        if (QString failure = makeCaptures(); !failure.isEmpty())
            return failure;
        if (QString failure = makeWarmThumbnails(); !failure.isEmpty())
            return failure;
        if (QString failure = writeDatabase(); !failure.isEmpty())
            return failure;
        chooseQuery();
        if (m_query.isEmpty())
            return u"no query changes the grid's first rows with every character"_s;

        const double beforeStore = residentMiB();
        CaptureHistoryStore& store = CaptureHistoryStore::shared();
        if (!waitFor([&] { return store.records().size() == kRecordCount; }, 60000))
            return u"the store did not publish the %1 records (it holds %2)"_s.arg(kRecordCount).arg(store.records().size());
        m_storeMiB = residentMiB() - beforeStore;

        m_manager = &HistoryFloatingManager::shared();
        if (!m_manager->isEnabled())
            return u"the history panel is switched off"_s;

        // The first opening builds the panel's content.
        prepareThumbnails(Thumbnails::warm);
        const double beforeOpen = residentMiB();
        const auto first = open(Mode::expanded);
        if (!first)
            return u"the first opening of the browser: "_s + first.error();
        m_firstOpen = *first;
        settle(500);
        m_growthMiB = residentMiB() - beforeOpen;
        return hide() ? QString() : u"the panel did not close"_s;
    }

    struct OpenTimes {
        double firstFrameMs = 0, cardsMs = 0, thumbnailsMs = 0;
    };
    const OpenTimes& firstOpen() const { return m_firstOpen; }
    double storeMiB() const { return m_storeMiB; }
    double growthMiB() const { return m_growthMiB; }

    // The panel's content, built at the first opening and kept by the manager.
    HistoryFloatingContentView* content() const
    {
        if (m_view || !m_manager)
            return m_view;
        const HistoryFloatingContainerView* container = m_manager->panelController().containerView();
        return container ? qobject_cast<HistoryFloatingContentView*>(container->content()) : nullptr;
    }

    // The cards the mode's container has on screen.
    QList<HistoryCaptureCardBase*> cardsOnScreen(Mode mode) const
    {
        QList<HistoryCaptureCardBase*> shown;
        HistoryFloatingContentView* view = content();
        if (!view)
            return shown;
        HistoryCardPool& pool = mode == Mode::compact ? view->compactContent().carousel().cards() : view->expandedContent().grid().cards();
        for (HistoryCardWidget* widget : pool.cards())
            if (auto* card = qobject_cast<HistoryCaptureCardBase*>(widget); card && card->isOnScreen() && !card->isHidden())
                shown.append(card);
        return shown;
    }
    bool showsEveryThumbnail(Mode mode) const
    {
        const QList<HistoryCaptureCardBase*> shown = cardsOnScreen(mode);
        return !shown.isEmpty()
            && std::all_of(shown.begin(), shown.end(), [](const HistoryCaptureCardBase* c) { return c->thumbnailImage().has_value(); });
    }

    // The panel closed and its window gone.
    bool hide()
    {
        m_manager->hide();
        const bool hidden = waitFor([&] { return m_manager->panelController().state() == HistoryFloatingPanelController::State::hidden; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return hidden;
    }

    void prepareThumbnails(Thumbnails thumbnails)
    {
        if (thumbnails == Thumbnails::memory)
            return;
        // The strip's cards keep their images while their records stay in it: new ones, as at
        // the first opening after a start. (The grid builds its cards at each opening.)
        if (HistoryFloatingContentView* view = content()) {
            view->compactContent().carousel().cards().clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // A new folder: one that held 10,000 files stays slow to list once emptied.
        const std::filesystem::path folder = QFile::encodeName(m_thumbnailFolder).toStdString();
        std::filesystem::path old = folder;
        old += ".old";
        std::error_code error;
        std::filesystem::rename(folder, old, error);
        std::filesystem::create_directories(folder, error);
        std::filesystem::remove_all(old, error);
        // The folder is empty, so each removal only drops the memory entries: of the records
        // shown so far and of those the browser warms up first.
        HistoryThumbnailGenerator& generator = HistoryThumbnailGenerator::shared();
        QSet<QUuid> forget = m_frames.paintedRecords();
        for (int i = 0; i < kForgottenFirstRecords; ++i)
            forget.insert(m_records[i].id);
        for (const QUuid& id : std::as_const(forget))
            generator.deleteThumbnail(id);
        if (thumbnails == Thumbnails::warm)
            for (int i = 0; i < kRecordCount; ++i)
                std::filesystem::create_hard_link(
                    m_warmSources[std::size_t(i % kDistinctImages)], QFile::encodeName(*m_records[i].thumbnailPath).toStdString(), error);
    }

    // Shows the hidden panel in `mode` and waits for its frames and the end of its slide.
    std::expected<OpenTimes, QString> open(Mode mode)
    {
        if (m_manager->panelController().state() != HistoryFloatingPanelController::State::hidden && !hide())
            return std::unexpected(u"the panel did not close"_s);
        m_frames.clear();
        const int first = m_frames.arm();
        const int cards = m_frames.arm([](QWidget* w) { return qobject_cast<HistoryCaptureCardBase*>(w) != nullptr; });
        const int thumbnails
            = m_frames.arm([this, mode](QWidget* w) { return qobject_cast<HistoryCaptureCardBase*>(w) && showsEveryThumbnail(mode); });
        const qint64 start = m_clock.nsecsElapsed();
        if (mode == Mode::compact)
            m_manager->toggle();
        else
            m_manager->showExpanded();
        if (!waitFor([&] { return m_frames.isOnScreen(first); }, 10000))
            return std::unexpected(u"no frame of the panel reached the screen"_s);
        if (!m_view)
            m_view = content();
        if (!waitFor([&] { return m_frames.isOnScreen(cards); }, 10000))
            return std::unexpected(u"no frame with cards reached the screen"_s);
        if (!waitFor([&] { return m_frames.isOnScreen(thumbnails); }, 30000))
            return std::unexpected(u"the cards on screen did not all show their thumbnails (%1 cards)"_s.arg(cardsOnScreen(mode).size()));
        if (!waitFor([&] { return m_manager->panelController().state() == HistoryFloatingPanelController::State::visible; }))
            return std::unexpected(u"the panel's show animation did not end (state %1)"_s.arg(int(m_manager->panelController().state())));
        OpenTimes times {ms(m_frames.mark(first).onScreenAt - start), ms(m_frames.mark(cards).onScreenAt - start),
            ms(m_frames.mark(thumbnails).onScreenAt - start)};
        m_frames.clear();
        return times;
    }

private:
    // The distinct images and one hard link for each record; the records, newest first.
    QString makeCaptures()
    {
        const QString images = m_home + u"/images"_s;
        const QString captures = m_home + u"/Pictures/Dadevoviza"_s;
        if (!QDir().mkpath(images) || !QDir().mkpath(captures))
            return u"the capture folders could not be made"_s;
        std::vector<int> indices(kDistinctImages);
        std::iota(indices.begin(), indices.end(), 0);
        std::vector<QString> imagePaths(kDistinctImages);
        std::atomic<int> failures = 0;
        QtConcurrent::blockingMap(indices, [&](int index) {
            const QString path = images + u"/image-%1.png"_s.arg(index);
            if (!sampleImage(index).save(path, "PNG"))
                ++failures;
            imagePaths[std::size_t(index)] = path;
        });
        if (failures > 0)
            return u"%1 images could not be written"_s.arg(failures.load());

        m_thumbnailFolder = HistoryThumbnailGenerator::defaultThumbnailsDirectory(AppPaths::shared());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        m_records.reserve(kRecordCount);
        for (int i = 0; i < kRecordCount; ++i) {
            CaptureHistoryRecord r;
            r.id = QUuid::createUuid();
            r.capturedAt = now.addSecs(-(qint64(i) * kRecordSpacingSeconds + 60 + (qint64(i) * 7919) % 300));
            r.fileName = u"Dadevoviza_"_s + r.capturedAt.toLocalTime().toString(u"yyyy-MM-dd_HH-mm-ss"_s) + u".png"_s;
            r.filePath = captures + u"/"_s + r.fileName;
            r.captureType = CaptureHistoryType::dadevoviza;
            const QString& image = imagePaths[std::size_t(i % kDistinctImages)];
            std::error_code error;
            std::filesystem::create_hard_link(QFile::encodeName(image).toStdString(), QFile::encodeName(r.filePath).toStdString(), error);
            if (error)
                return u"the capture %1 could not be linked: %2"_s.arg(r.filePath, QString::fromStdString(error.message()));
            r.fileSize = QFileInfo(image).size();
            r.width = 800;
            r.height = 500;
            m_records.append(r);
        }
        return {};
    }

    // One thumbnail of each image made by a generator of the program's own kind, hard linked as
    // the file of every record that shows the image; the records point at them, as after the
    // generator made them.
    QString makeWarmThumbnails()
    {
        const QString warm = m_home + u"/warm-thumbnails"_s;
        HistoryThumbnailGenerator maker(warm, DiagnosticLogger::shared());
        QList<QFuture<std::optional<QImage>>> made;
        for (int i = 0; i < kDistinctImages; ++i)
            made.append(maker.loadThumbnailImage(m_records[i]));
        if (!waitFor([&] { return std::all_of(made.begin(), made.end(), [](const auto& f) { return f.isFinished(); }); }, 120000))
            return u"the thumbnails were not made in time"_s;
        for (int i = 0; i < kDistinctImages; ++i) {
            const QString path = maker.thumbnailPath(m_records[i]);
            if (!made[i].result() || !QFileInfo::exists(path))
                return u"the thumbnail of %1 was not made"_s.arg(m_records[i].fileName);
            m_warmSources.push_back(QFile::encodeName(path).toStdString());
        }
        HistoryThumbnailGenerator& generator = HistoryThumbnailGenerator::shared();
        for (CaptureHistoryRecord& r : m_records)
            r.thumbnailPath = generator.thumbnailPath(r);
        prepareThumbnails(Thumbnails::warm);
        return filesIn(m_thumbnailFolder).size() == std::size_t(kRecordCount) ? QString() : u"the thumbnail files are not all in place"_s;
    }

    QString writeDatabase()
    {
        const DatabaseManager::Result database = DatabaseManager::shared();
        if (!database)
            return u"the database did not open: "_s + database.error().description();
        const auto written = (*database)->dbPool()->write([&](SQLite::Database& db) {
            for (const CaptureHistoryRecord& r : std::as_const(m_records))
                r.insert(db);
        });
        return written ? QString() : u"the records were not written: "_s + written.error().description();
    }

    void chooseQuery()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto firstRows = [&](const QString& text) {
            QList<QUuid> ids;
            for (const CaptureHistoryRecord& r :
                filteredHistoryRecords(m_records, std::nullopt, text, HistoryFloatingTimeFilter::all, kGridRowsChecked, now))
                ids.append(r.id);
            return ids;
        };
        QStringList candidates;
        for (int k = 700; k < kRecordCount; k += 1300) {
            const QString& name = m_records[k].fileName;
            for (qsizetype at = u"Dadevoviza_"_s.size(); at + kQueryLength <= name.size() - 4; ++at)
                candidates.append(name.mid(at, kQueryLength));
        }
        for (const QString& candidate : std::as_const(candidates)) {
            QStringList prefixes;
            QList<QUuid> before = firstRows(QString());
            bool changes = true;
            for (qsizetype n = 1; n <= candidate.size() && changes; ++n) {
                const QList<QUuid> after = firstRows(candidate.left(n));
                changes = !after.isEmpty() && after != before;
                before = after;
                prefixes.append(candidate.left(n));
            }
            if (changes) {
                m_query = prefixes;
                return;
            }
        }
    }

    QString m_home;
    QElapsedTimer m_clock;
    PanelFrames m_frames {m_clock};
    QList<CaptureHistoryRecord> m_records;
    QString m_thumbnailFolder;
    std::vector<std::filesystem::path> m_warmSources;
    QStringList m_query;
    HistoryFloatingManager* m_manager = nullptr;
    QPointer<HistoryFloatingContentView> m_view;
    OpenTimes m_firstOpen;
    double m_storeMiB = 0, m_growthMiB = 0;
};

Rig* g_rig = nullptr;

void skip(benchmark::State& state, const QString& why)
{
    std::fprintf(stderr, "skipped: %s\n", qPrintable(why));
    state.SkipWithError(why.toStdString().c_str());
}

// The least, middle and greatest of the openings' times, as NAME_min_ms, NAME_median_ms and
// NAME_max_ms.
void addSpread(benchmark::State& state, const std::string& name, std::vector<double> values)
{
    if (values.empty())
        return;
    std::ranges::sort(values);
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    state.counters[name + "_min_ms"] = values.front();
    state.counters[name + "_median_ms"] = median;
    state.counters[name + "_max_ms"] = values.back();
}

// range(0): a Mode; range(1): a Thumbnails.
void BM_ToggleToFirstFrame(benchmark::State& state)
{
    Rig& rig = *g_rig;
    const auto mode = static_cast<Mode>(state.range(0));
    const auto thumbnails = static_cast<Thumbnails>(state.range(1));
    // One opening outside the measurement, so that the memory case finds what an opening leaves.
    rig.prepareThumbnails(thumbnails);
    if (const auto once = rig.open(mode); !once) {
        skip(state, once.error());
        return;
    }
    std::vector<double> firstFrames, cardFrames, thumbnailFrames;
    for (auto _ : state) {
        if (!rig.hide()) {
            skip(state, u"the panel did not close"_s);
            return;
        }
        rig.prepareThumbnails(thumbnails);
        settle(100);
        const auto times = rig.open(mode);
        if (!times) {
            skip(state, times.error());
            return;
        }
        state.SetIterationTime(times->firstFrameMs / 1e3);
        firstFrames.push_back(times->firstFrameMs);
        cardFrames.push_back(times->cardsMs);
        thumbnailFrames.push_back(times->thumbnailsMs);
        // A cold opening's new thumbnail paths reach the store, then the panel.
        settle(thumbnails == Thumbnails::cold ? 400 : 100);
    }
    addSpread(state, "first_frame", firstFrames);
    addSpread(state, "cards", cardFrames);
    addSpread(state, "thumbnails", thumbnailFrames);
    state.counters["cards_on_screen"] = double(rig.cardsOnScreen(mode).size());
    state.counters["compositing"] = rig.isCompositing() ? 1 : 0;
    rig.hide();
}

// The browser shown over warm thumbnail files, all of them on screen, the search empty.
QString showBrowser(Rig& rig)
{
    rig.prepareThumbnails(Thumbnails::warm);
    if (const auto opened = rig.open(Mode::expanded); !opened)
        return opened.error();
    settle(300);
    HistoryFloatingContentView* view = rig.content();
    if (!view || view->searchViewModel().filteredRecords().size() != kRecordCount)
        return u"the browser does not list every record"_s;
    return {};
}

void BM_SearchKeystroke(benchmark::State& state)
{
    Rig& rig = *g_rig;
    if (const QString failure = showBrowser(rig); !failure.isEmpty()) {
        skip(state, failure);
        return;
    }
    HistoryFloatingContentView& view = *rig.content();
    HistorySearchViewModel& model = view.searchViewModel();
    QLineEdit& field = view.expandedContent().searchField().lineEdit();
    rig.manager().focusPanel();
    field.setFocus(Qt::OtherFocusReason);
    if (!waitFor([&] { return field.hasFocus(); })) {
        skip(state, u"the search field did not take the focus"_s);
        return;
    }
    PauseTimerWatch pause(model, rig.clock());
    PanelFrames& frames = rig.frames();
    qint64 publishedAt = -1;
    int frame = -1;
    QObject context;
    QObject::connect(&model, &HistorySearchViewModel::filteredRecordsChanged, &context, [&] {
        // After the view's own handler, which connected first: the grid has its new list.
        publishedAt = rig.clock().nsecsElapsed();
        frame = frames.arm();
    });

    const QStringList& query = rig.query();
    const auto empty = [&]() -> bool {
        rig.manager().setSearchText(QString());
        return waitFor([&] { return model.filteredRecords().size() == kRecordCount && field.text().isEmpty(); });
    };
    double keyMs = 0, passMs = 0, frameMs = 0, matches = 0;
    qsizetype typed = 0;
    for (auto _ : state) {
        if (typed == query.size()) {
            if (!empty()) {
                skip(state, u"the search field was not emptied"_s);
                return;
            }
            typed = 0;
            settle(300);
        }
        const QString character = query[typed].right(1);
        frames.clear();
        frame = -1;
        publishedAt = -1;
        pause.arm();
        QKeyEvent press(QEvent::KeyPress, character.at(0).toUpper().unicode(), Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, character.at(0).toUpper().unicode(), Qt::NoModifier, character);
        const qint64 keyStart = rig.clock().nsecsElapsed();
        QCoreApplication::sendEvent(&field, &press);
        const qint64 keyEnd = rig.clock().nsecsElapsed();
        QCoreApplication::sendEvent(&field, &release);
        if (!waitFor([&] { return frame >= 0 && frames.isOnScreen(frame); })) {
            skip(state, u"the grid was not repainted after the search text \"%1\""_s.arg(query[typed]));
            return;
        }
        if (field.text() != query[typed] || pause.firedAt() < 0 || pause.firedAt() > publishedAt) {
            skip(state, u"the search did not run as expected for \"%1\""_s.arg(query[typed]));
            return;
        }
        const qint64 onScreen = frames.mark(frame).onScreenAt;
        const double total = ms(keyEnd - keyStart) + ms(onScreen - pause.firedAt());
        state.SetIterationTime(total / 1e3);
        keyMs += ms(keyEnd - keyStart);
        passMs += ms(publishedAt - pause.firedAt());
        frameMs += ms(onScreen - publishedAt);
        matches += double(model.filteredRecords().size());
        ++typed;
        settle(200); // the thumbnails of the cards that came into view
    }
    const double n = double(state.iterations());
    state.counters["key_ms"] = keyMs / n;
    state.counters["pass_ms"] = passMs / n;
    state.counters["frame_ms"] = frameMs / n;
    state.counters["matches"] = matches / n;
    state.counters["compositing"] = rig.isCompositing() ? 1 : 0;
    frames.clear();
    empty();
    rig.hide();
}

void BM_GridScrollStep(benchmark::State& state)
{
    Rig& rig = *g_rig;
    if (const QString failure = showBrowser(rig); !failure.isEmpty()) {
        skip(state, failure);
        return;
    }
    HistoryFloatingContentView& view = *rig.content();
    HistoryExpandedGridView& grid = view.expandedContent().grid();
    QScrollBar& bar = *grid.verticalScrollBar();
    view.scrollController().scrollTo(0);
    settle(300);
    if (bar.maximum() <= 0) {
        skip(state, u"the grid does not scroll"_s);
        return;
    }
    PanelFrames& frames = rig.frames();
    const QPointF at = QRectF(grid.viewport()->rect()).center();
    int notch = -120; // down
    double handledMs = 0, points = 0, cards = 0;
    for (auto _ : state) {
        if (bar.value() >= bar.maximum())
            notch = 120;
        else if (bar.value() <= bar.minimum())
            notch = -120;
        const int before = bar.value();
        frames.clear();
        const int frame = frames.arm();
        QWheelEvent wheel(
            at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        const qint64 start = rig.clock().nsecsElapsed();
        QCoreApplication::sendEvent(grid.viewport(), &wheel);
        const qint64 handled = rig.clock().nsecsElapsed();
        if (!waitFor([&] { return frames.isOnScreen(frame); })) {
            skip(state, u"the grid was not repainted after a wheel notch"_s);
            return;
        }
        if (bar.value() == before) {
            skip(state, u"the wheel notch did not scroll the grid"_s);
            return;
        }
        state.SetIterationTime(ms(frames.mark(frame).onScreenAt - start) / 1e3);
        handledMs += ms(handled - start);
        points += std::abs(bar.value() - before);
        cards += double(rig.cardsOnScreen(Mode::expanded).size());
        settle(50);
    }
    const double n = double(state.iterations());
    state.counters["handled_ms"] = handledMs / n;
    state.counters["step_points"] = points / n;
    state.counters["cards_on_screen"] = cards / n;
    state.counters["compositing"] = rig.isCompositing() ? 1 : 0;
    frames.clear();
    rig.hide();
}

void BM_ExpandedBrowserResidentGrowth(benchmark::State& state)
{
    Rig& rig = *g_rig;
    for (auto _ : state)
        state.SetIterationTime(rig.firstOpen().firstFrameMs / 1e3);
    state.counters["rss_growth_mb"] = rig.growthMiB();
    state.counters["store_rss_mb"] = rig.storeMiB();
    state.counters["first_open_ms"] = rig.firstOpen().firstFrameMs;
    state.counters["first_thumbnails_ms"] = rig.firstOpen().thumbnailsMs;
    state.counters["records"] = kRecordCount;
}

} // namespace

BENCHMARK(BM_ExpandedBrowserResidentGrowth)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToggleToFirstFrame)
    ->ArgNames({"expanded", "thumbnails"})
    ->ArgsProduct({{int(Mode::compact), int(Mode::expanded)}, {int(Thumbnails::cold), int(Thumbnails::warm), int(Thumbnails::memory)}})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridScrollStep)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    configureProcessAllocator();
    installProcessWiring();
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return runOnPrivateDisplay(argc, argv, "HistoryPanelBench");
    if (!privateDisplayReachable("HistoryPanelBench"))
        return 0;
    // Every folder of the program in a scratch home, before anything reads the paths.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::puts("HistoryPanelBench could not make a scratch home.");
        return 1;
    }
    const QString home = scratch.path();
    for (const auto& [name, folder] :
        {std::pair {"HOME", u""_s}, std::pair {"XDG_DATA_HOME", u"/.local/share"_s}, std::pair {"XDG_STATE_HOME", u"/.local/state"_s},
            std::pair {"XDG_CONFIG_HOME", u"/.config"_s}, std::pair {"XDG_CACHE_HOME", u"/.cache"_s}, std::pair {"TMPDIR", u"/tmp"_s}}) {
        QDir().mkpath(home + folder);
        qputenv(name, QFile::encodeName(home + folder));
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Rig rig(home);
    if (const QString failure = rig.setUp(); !failure.isEmpty()) {
        std::printf("HistoryPanelBench could not set up: %s\n", qPrintable(failure));
        return 1;
    }
    benchmark::AddCustomContext("search_query", rig.query().last().toStdString());
    benchmark::AddCustomContext("records", std::to_string(kRecordCount));
    g_rig = &rig;
    benchmark::RunSpecifiedBenchmarks();
    g_rig = nullptr;
    benchmark::Shutdown();
    return 0;
}
