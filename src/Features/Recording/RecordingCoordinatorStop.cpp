#include "Features/Recording/RecordingCoordinator.h"

#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Media/MovieWriter.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/Recording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>

#include <cmath>

using namespace Qt::StringLiterals;

std::optional<QString> RecordingCoordinator::message(RecordingInterruption interruption)
{
    switch (interruption.kind()) {
    case RecordingInterruption::Kind::insufficientStorage:
        return L10n::OvetRecord::insufficientStorage();
    case RecordingInterruption::Kind::deviceFailure:
        return L10n::OvetRecord::equipmentMalfunction();
    case RecordingInterruption::Kind::captureFailed:
        return L10n::OvetRecord::unableToRecord();
    case RecordingInterruption::Kind::stoppedBySystem:
        return L10n::OvetRecord::stoppedAndSaved();
    }
    return std::nullopt;
}

bool RecordingCoordinator::isPlayableRecording(const MovieFileProbe& probe, const QString& path)
{
    const std::optional<MovieFileFacts> facts = probe.probe(path);
    return facts && facts->hasDecodableVideo && facts->durationSeconds && std::isfinite(*facts->durationSeconds)
           && *facts->durationSeconds > 0;
}

void RecordingCoordinator::stopRecording()
{
    if (!isPauseResumeEligible(d.recorder.state()))
        return;
    if (m_toolbarWindow) {
        RecordingToolbarState& state = m_toolbarWindow->state();
        // One stop at a time: the stop button stays busy until the session ends.
        if (state.isStopping())
            return;
        state.setIsStopping(true);
    }
    // Neither watch can ask for a second stop.
    stopObservingRecording();
    const RecordingOutputMode mode = m_recordingOutputMode;
    const QRectF anchor = m_selectedRect.value_or(QRectF());
    const std::optional<RecordingInterruption> interruption = std::exchange(m_pendingInterruption, std::nullopt);
    QPointer<RecordingCoordinator> self(this);
    d.recorder.stopRecording([self, mode, anchor, interruption](RecordingStopResult stopped) {
        if (self)
            self->later([self, stopped, mode, anchor, interruption] { self->finishStop(stopped, mode, anchor, interruption); });
    });
}

void RecordingCoordinator::finishStop(RecordingStopResult stopped, RecordingOutputMode mode, QRectF anchor,
                                      std::optional<RecordingInterruption> interruption)
{
    const std::optional<QString>& url = stopped.file;
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording stopped"_s,
                 {{u"hasOutput"_s, url ? u"true"_s : u"false"_s},
                  {u"outputMode"_s, toRaw(mode).toString()},
                  {u"interruption"_s, interruption ? interruption->name().toString() : u"none"_s}});
    // The session is over before its result opens.
    cleanup();
    const std::optional<QString> interruptionText = interruption ? message(*interruption) : std::nullopt;
    if (!url) {
        // An interruption says why nothing came out.
        if (interruptionText)
            toast(*interruptionText, AppToastStyle::error, 4);
        else
            toast(L10n::OvetRecord::unableToRecord(), AppToastStyle::error, 2.5);
        return;
    }
    // The file is read off the GUI thread.
    QPointer<RecordingCoordinator> self(this);
    const MovieFileProbe* probe = &d.movieProbe;
    const QString path = *url;
    // The save folder did not take the file: the user learns why and where it is instead.
    std::optional<QString> notSaved;
    if (stopped.notSavedError) {
        const QString reason = RecordingError::writeFailed(RecordingError::Subject::disk, *stopped.notSavedError).description();
        notSaved = L10n::Recording::recordingKeptOutsideSaveFolder(reason, QDir::toNativeSeparators(path));
        d.logger.logError(DiagnosticLogCategory::recording, *stopped.notSavedError, u"Recording kept outside its save folder"_s,
                          {{u"file"_s, QFileInfo(path).fileName()}});
    }
    QThreadPool::globalInstance()->start([self, probe, path, mode, anchor, interruptionText, notSaved] {
        const bool playable = isPlayableRecording(*probe, path);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, playable, mode, anchor, interruptionText, notSaved] {
                if (!self)
                    return;
                if (!playable) {
                    // The file stays where the engine put it, and the user learns where.
                    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
                    self->d.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::recording, u"Recording is not playable"_s,
                                       {{u"path"_s, path}});
                    const QString kept = L10n::Recording::unplayableRecordingKept(folder);
                    self->toast(interruptionText ? *interruptionText + u' ' + kept : kept, AppToastStyle::error, 4);
                    return;
                }
                if (notSaved)
                    self->keptFileToast(interruptionText ? *interruptionText + u'\n' + *notSaved : *notSaved, path);
                else if (interruptionText)
                    self->toast(*interruptionText, AppToastStyle::warning, 4);
                self->d.sounds.playSystemSound(u"Glass");
                self->showResult(path, mode, anchor);
            },
            Qt::QueuedConnection);
    });
}

void RecordingCoordinator::showResult(const QString& url, RecordingOutputMode mode, const QRectF& anchor)
{
    if (auto open = std::move(m_resultController))
        retire(std::move(open), [](RecordingSessionUI::ResultController& controller) { controller.close(); });
    const uint64_t result = ++m_lastResult;
    QPointer<RecordingCoordinator> self(this);
    m_resultController = d.windows.resultController(url, mode, anchor, [self, result] {
        if (!self)
            return;
        // Released on the next turn: this runs inside the controller.
        self->later([self, result] {
            if (self->m_lastResult == result && self->m_resultController)
                self->retire(std::move(self->m_resultController), [](RecordingSessionUI::ResultController&) {});
        });
    });
    m_resultController->show();
}

void RecordingCoordinator::keptFileToast(const QString& message, const QString& file)
{
    // It names a file the user has to find: it stays until closed, and leads there.
    if (d.showStayingToast)
        d.showStayingToast(message, AppToastStyle::error, file);
    else
        toast(message, AppToastStyle::error, 4);
}

void RecordingCoordinator::toast(const QString& message, AppToastStyle style, double seconds)
{
    if (d.showToast)
        d.showToast(message, style, seconds);
    else
        d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Recording toast not shown: no toasts"_s,
                     {{u"message"_s, message}});
}
