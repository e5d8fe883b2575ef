// Opens a video in the editor's state as App wires it, makes the edits a user would (trim, a 2×
// speed segment, a zoom, undo, redo) and writes what the editor would show: the frame strip and
// the preview's frames at a few times as PNG files, and the state as text; with a third argument
// it exports the edit to that file as the editor's save would.
// Usage: dz_video_editor_driver <video> <output folder> [<exported video>]
#include "App/SettingsCatalogue.h"
#include "App/Wiring/VideoEditorWiring.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void say(const QString& text) { std::printf("%s\n", qPrintable(text)); }

MediaTime at(double s) { return MediaTime::fromSeconds(s, 600); }

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: dz_video_editor_driver <video> <output folder> [<exported video>]\n");
        return 2;
    }
    SettingsCatalogue::registerDefaults(UserDefaults::shared());
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());

    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    QObject::connect(state.get(), &VideoEditorState::hasUnsavedChangesChanged,
                     [&] { say(u"  unsaved: %1"_s.arg(state->hasUnsavedChanges())); });
    bool loaded = false;
    state->loadMetadata([&] { loaded = true; });
    if (!QTest::qWaitFor([&] { return loaded && state->player().status() != MediaPlayer::Status::loading; }, 30000)) {
        say(u"loading timed out"_s);
        return 1;
    }
    say(u"player: %1 %2"_s.arg(int(state->player().status())).arg(state->player().errorDescription()));
    say(u"duration %1 s, size %2, roles %3, file %4, estimate %5"_s.arg(state->duration().seconds())
            .arg(state->resolutionString())
            .arg(state->audioTrackRoles().size())
            .arg(state->fileSizeString())
            .arg(state->calculateEstimatedFileSize()));

    QSignalSpy strip(&state->frameStrip(), &VideoEditorFrameStrip::extractionFinished);
    state->extractFrames();
    strip.wait(60000);
    const QList<QImage>& thumbs = state->frameStrip().frameThumbnails();
    QImage sheet(qMax<qsizetype>(1, thumbs.size()) * 120, 68, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter painter(&sheet);
    for (qsizetype i = 0; i < thumbs.size(); ++i)
        painter.drawImage(int(i) * 120, 0, thumbs[i]);
    painter.end();
    sheet.save(out.filePath(u"strip.png"_s));
    say(u"strip: %1 frames"_s.arg(thumbs.size()));

    const double length = state->duration().seconds();
    say(u"trim to 2 … %1 s"_s.arg(length - 3));
    state->setTrimStart(at(2), true);
    state->setTrimEnd(at(length - 3), true);
    const auto speed = state->addSpeed(length / 3, length / 3 + 5, 2);
    say(u"2x segment: %1, output %2 s of %3 s kept"_s.arg(speed.has_value())
            .arg(state->timeline().effectiveOutputDuration().seconds())
            .arg(state->timeline().trimmedDuration().seconds()));
    const QUuid zoom = state->addZoom(length / 2);
    say(u"zoom at %1 s: level %2 at %3 s"_s.arg(length / 2).arg(state->cameraState(length / 2 + 0.5).zoomLevel).arg(length / 2 + 0.5));
    state->undo();
    say(u"undo: %1 zooms, can redo %2"_s.arg(state->timeline().zoomSegments().size()).arg(state->canRedo()));
    state->redo();
    say(u"redo: %1 zooms, selected %2"_s.arg(state->timeline().zoomSegments().size())
            .arg(state->timeline().selectedZoomId() == zoom));

    for (double t : {2.0, length / 3 + 1, length / 2 + 0.5}) {
        QSignalSpy frames(&state->player(), &MediaPlayer::frameChanged);
        state->seek(at(t));
        QTest::qWaitFor([&] { return std::abs(state->player().currentTime() - t) < 0.05 && !frames.isEmpty(); }, 10000);
        QTest::qWait(100);
        const QString name = u"frame-%1.png"_s.arg(t, 0, 'f', 1);
        state->player().currentFrame().save(out.filePath(name));
        const auto camera = state->cameraState(t);
        say(u"%1: camera level %2 centre (%3, %4)"_s.arg(name).arg(camera.zoomLevel).arg(camera.center.x()).arg(camera.center.y()));
    }

    // Play across the 2× segment and report the rate the preview takes.
    state->seek(at(length / 3 - 0.5));
    state->play();
    QTest::qWait(1500);
    say(u"playing at %1 s: rate %2"_s.arg(state->playbackState().currentTime().seconds()).arg(state->player().rate()));
    state->togglePlayback();
    say(u"unsaved %1, can undo %2"_s.arg(state->hasUnsavedChanges()).arg(state->canUndo()));

    if (argc == 4) {
        const QString exported = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
        say(u"exporting to %1"_s.arg(exported));
        auto future = VideoEditorExporter::exportTrimmed(videoEditorExporterDependencies(), *state, exported,
                                                         [](float fraction) { say(u"  %1%"_s.arg(int(fraction * 100))); });
        QTest::qWaitFor([&] { return future.isFinished(); }, 600000);
        if (!future.isFinished()) {
            say(u"export timed out"_s);
            return 1;
        }
        const auto outcome = future.result();
        say(outcome ? u"exported"_s : u"export failed: %1 (%2 %3)"_s.arg(outcome.error().description(), outcome.error().domain())
                                                  .arg(outcome.error().code()));
        if (!outcome)
            return 1;
    }
    state->markAsSaved();
    say(u"saved: unsaved %1, can undo %2"_s.arg(state->hasUnsavedChanges()).arg(state->canUndo()));
    state.reset();
    return 0;
}
