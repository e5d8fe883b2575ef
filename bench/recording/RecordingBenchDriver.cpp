// The recording bench's driver (bench/recording/recording-bench.sh): records the screen, or an
// area of it, for a number of seconds through the process's recording engine as App wires it,
// with the system's sound, optionally pausing once, and prints the engine's frame counters and
// the process's resident peak from just before the recording was asked for (peak_rss_mib).
//   dz_bench_recording --seconds N --fps F --output FILE [--screen NAME] [--rect X,Y,W,H]
//                      [--pause-at S --pause-for S] [--quality high|medium|low]
// N counts recorded seconds (a pause is added on top); --pause-at is in recorded seconds too.
// --screen records that screen (Qt's name of it, e.g. the output's) in place of the primary one;
// --rect is in that screen's pixels from its top left. The output's folder is the save folder, its base
// name the file name, its suffix (mp4 or mov) the format; an existing file is never written over.
// Every file of the program (settings, logs, metadata) goes into a scratch home, removed at the end.
// Prints "key=value" lines; exits 0 once the file is saved, else 1 with the reason on stderr.
#include "../BenchEventWait.h"
#include "App/Wiring/ProcessWiringInstall.h"
#include "Platform/QtScreenTopology.h"
#include "Platform/Core/ProcessMemory.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Recording/VideoQuality.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The scratch home, removed last of all at exit: the libraries' own clean-up still makes folders
// in it after main returns.
const std::string* benchDriverHome = nullptr;

void benchDriverRemoveHome()
{
    if (!benchDriverHome)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(*benchDriverHome, ignored);
}

[[noreturn]] void benchDriverFail(const QString& message)
{
    std::fprintf(stderr, "dz_bench_recording: %s\n", qPrintable(message));
    std::fflush(stdout);
    benchDriverRemoveHome();
    std::_Exit(1);  // the engine may still hold devices: no orderly shutdown to wait on
}

// The details of the last entry with `message` in the logger's files, "key=value" each.
QStringList benchDriverLoggedDetails(const QString& message)
{
    DiagnosticLogger& logger = DiagnosticLogger::shared();
    logger.flush(std::chrono::seconds(5));
    QString found;
    const QDir folder(logger.logDirectory());
    for (const QFileInfo& info : folder.entryInfoList({u"*."_s + DiagnosticLogger::fileExtension}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.contains("] " + message.toUtf8() + " {"))
                found = QString::fromUtf8(line);
    }
    const qsizetype open = found.indexOf(u" {"_s);
    if (open < 0 || !found.endsWith(u'}'))
        return {};
    return found.mid(open + 2, found.size() - open - 3).split(u", "_s);
}

std::optional<double> benchDriverSeconds(const QCommandLineParser& parser, const QString& name, double fallback)
{
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const double value = parser.value(name).toDouble(&ok);
    if (!ok || value < 0 || value > 24 * 3600)
        return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    // As the program's own start: frames are large blocks that go back to the system once freed.
    configureProcessAllocator();

    // A scratch home before anything reads the standard folders.
    QTemporaryDir home(QDir::tempPath() + u"/dz-bench-recording-XXXXXX"_s);
    if (!home.isValid())
        benchDriverFail(u"cannot make a scratch home: "_s + home.errorString());
    home.setAutoRemove(false);
    benchDriverHome = new std::string(QFile::encodeName(home.path()).toStdString());
    // Before anything else registers its own clean-up, so that this one runs after all of them.
    std::atexit(benchDriverRemoveHome);
    for (const auto& [variable, folder] : {std::pair{"HOME", u""_s}, {"XDG_DATA_HOME", u"/.local/share"_s},
                                           {"XDG_STATE_HOME", u"/.local/state"_s}, {"XDG_CONFIG_HOME", u"/.config"_s},
                                           {"XDG_CACHE_HOME", u"/.cache"_s}}) {
        QDir().mkpath(home.path() + folder);
        qputenv(variable, QFile::encodeName(home.path() + folder));
    }

    installProcessWiring();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Dezavovuru V"_s);
    // The identity the program's start sets; the screen permission check looks for it.
    QGuiApplication::setDesktopFileName(u"com.vuro.dadevoviza"_s);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{u"seconds"_s, u"Recorded seconds, pauses left out."_s, u"N"_s},
                       {u"fps"_s, u"Frames per second."_s, u"F"_s, u"30"_s},
                       {u"output"_s, u"The movie file to write (.mp4 or .mov)."_s, u"FILE"_s},
                       {u"screen"_s, u"The screen to record, by name (default: the primary one)."_s, u"NAME"_s},
                       {u"rect"_s, u"The area in screen pixels from the top left (default: the whole screen)."_s, u"X,Y,W,H"_s},
                       {u"pause-at"_s, u"Pause after this many recorded seconds."_s, u"S"_s},
                       {u"pause-for"_s, u"Stay paused this many seconds."_s, u"S"_s},
                       {u"quality"_s, u"The video quality: high, medium or low."_s, u"Q"_s, u"high"_s}});
    parser.process(app);

    const std::optional<double> seconds = benchDriverSeconds(parser, u"seconds"_s, -1);
    if (!seconds || *seconds <= 0)
        benchDriverFail(u"--seconds needs a number of seconds above 0"_s);
    bool fpsOk = false;
    const int fps = parser.value(u"fps"_s).toInt(&fpsOk);
    if (!fpsOk || fps < 1 || fps > 240)
        benchDriverFail(u"--fps needs a whole number from 1 to 240"_s);
    const std::optional<double> pauseAt = benchDriverSeconds(parser, u"pause-at"_s, 0);
    const std::optional<double> pauseFor = benchDriverSeconds(parser, u"pause-for"_s, 0);
    if (!pauseAt || !pauseFor || parser.isSet(u"pause-at"_s) != parser.isSet(u"pause-for"_s) || *pauseAt >= *seconds)
        benchDriverFail(u"--pause-at and --pause-for go together, in seconds, the pause within the recording"_s);
    const std::optional<VideoQuality> quality = videoQualityFromRaw(parser.value(u"quality"_s));
    if (!quality)
        benchDriverFail(u"--quality needs high, medium or low"_s);
    if (!parser.isSet(u"output"_s))
        benchDriverFail(u"--output is needed"_s);
    const QFileInfo output(QDir::current().absoluteFilePath(parser.value(u"output"_s)));
    const QString suffix = output.suffix().toLower();
    if (suffix != u"mp4"_s && suffix != u"mov"_s)
        benchDriverFail(u"--output must end in .mp4 or .mov"_s);
    if (output.exists() || output.isSymLink())
        benchDriverFail(u"the output file exists already: "_s + output.filePath());
    if (!output.absoluteDir().exists())
        benchDriverFail(u"the output's folder does not exist: "_s + output.absolutePath());

    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        benchDriverFail(u"no screen"_s);
    if (parser.isSet(u"screen"_s)) {
        const QString name = parser.value(u"screen"_s);
        screen = nullptr;
        QStringList names;
        for (QScreen* each : QGuiApplication::screens()) {
            names << each->name();
            if (each->name() == name)
                screen = each;
        }
        if (!screen)
            benchDriverFail(u"no screen named "_s + name + u" (there are: "_s + names.join(u", "_s) + u")"_s);
    }
    // The request's area is in global points with the origin at the primary screen's bottom left.
    const QRectF screenPoints = qtScreenTopology().bottomLeftFromQt(QRectF(screen->geometry()));
    QRectF area = screenPoints;
    if (parser.isSet(u"rect"_s)) {
        const QStringList parts = parser.value(u"rect"_s).split(u',');
        bool ok = parts.size() == 4;
        int v[4] = {};
        for (int i = 0; ok && i < 4; ++i)
            v[i] = parts[i].toInt(&ok);
        if (!ok || v[2] < 2 || v[3] < 2)
            benchDriverFail(u"--rect needs X,Y,W,H in whole pixels, at least 2x2"_s);
        const double ratio = screen->devicePixelRatio();
        area = QRectF(screenPoints.x() + v[0] / ratio, screenPoints.y() + screenPoints.height() - (v[1] + v[3]) / ratio,
                      v[2] / ratio, v[3] / ratio);
    }

    ScreenRecordingManager& engine = ScreenRecordingManager::shared();
    std::optional<QString> interrupted;
    engine.setOnInterruption([&](const RecordingInterruption& interruption) {
        interrupted = interruption.name().toString();
    });

    RecordingRequest request;
    request.rect = area;
    request.format = suffix == u"mov"_s ? VideoFormat::mov : VideoFormat::mp4;
    request.quality = *quality;
    request.fps = fps;
    request.captureSystemAudio = true;
    request.saveDirectory = output.absolutePath();
    request.fileName = output.completeBaseName();

    // The peak from here on, as a system monitor shows it: the resident high-water mark, reset
    // where a user's Return in the record panel would start the recording.
    if (QFile refs(u"/proc/self/clear_refs"_s); !refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        benchDriverFail(u"the resident peak cannot be reset (/proc/self/clear_refs)"_s);
    std::optional<std::expected<void, RecordingFailure>> prepared, started;
    engine.prepareRecording(request, [&](auto result) { prepared = std::move(result); });
    if (!waitFor([&] { return prepared.has_value(); }, 30000))
        benchDriverFail(u"the recording was not prepared within 30 s"_s);
    if (!*prepared)
        benchDriverFail(u"the recording could not be prepared: "_s + prepared->error().description());
    engine.startRecording([&](auto result) { started = std::move(result); });
    if (!waitFor([&] { return started.has_value(); }, 30000))
        benchDriverFail(u"the recording did not start within 30 s"_s);
    if (!*started)
        benchDriverFail(u"the recording could not start: "_s + started->error().description());

    QElapsedTimer clock;
    clock.start();
    const auto until = [&](double at) {
        return waitFor([&] { return interrupted.has_value() || clock.nsecsElapsed() >= qint64(at * 1e9); },
                               int(at * 1000) + 60000);
    };
    if (parser.isSet(u"pause-at"_s)) {
        until(*pauseAt);
        engine.pauseRecording();
        if (!interrupted && engine.state() != RecordingState::paused)
            benchDriverFail(u"the recording did not pause"_s);
        until(*pauseAt + *pauseFor);
        engine.resumeRecording();
        if (!interrupted && engine.state() != RecordingState::recording)
            benchDriverFail(u"the recording did not resume"_s);
    }
    until(*seconds + *pauseFor);
    if (interrupted)
        benchDriverFail(u"the recording was interrupted: "_s + *interrupted);
    const double wallSeconds = double(clock.nsecsElapsed()) / 1e9;

    std::optional<std::optional<QString>> stopped;
    engine.stopRecording([&](std::optional<QString> file) { stopped = std::move(file); });
    if (!waitFor([&] { return stopped.has_value(); }, 120000))
        benchDriverFail(u"the recording did not stop within 120 s"_s);
    if (!stopped->has_value())
        benchDriverFail(u"the recording left no file"_s);

    std::printf("file=%s\n", qPrintable(**stopped));
    std::printf("wall_seconds=%.3f\n", wallSeconds);
    if (QFile status(u"/proc/self/status"_s); status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                std::printf("peak_rss_mib=%.0f\n", line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0);
    for (const QString& detail : benchDriverLoggedDetails(u"Video encoding settings"_s))
        std::printf("encoding.%s\n", qPrintable(detail));
    const QStringList frames = benchDriverLoggedDetails(u"Recording frame diagnostics"_s);
    for (const QString& detail : frames)
        std::printf("frames.%s\n", qPrintable(detail));
    std::fflush(stdout);
    if (QFileInfo(**stopped) != output)
        benchDriverFail(u"the engine saved the file elsewhere than asked: "_s + **stopped);
    if (frames.isEmpty())
        benchDriverFail(u"the engine logged no frame diagnostics"_s);
    return 0;
}
