#pragma once

#include "Features/Annotate/Models/AnnotateCanvasPreset.h"
#include "Features/Annotate/Models/AnnotationCanvasEffects.h"
#include "Features/Annotate/Models/AnnotationSessionData.h"
#include "Features/Annotate/Services/BackgroundImageLoader.h"

#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class AnnotateCanvasPresetStore;
class DiagnosticLogger;
class SandboxFileAccessing;

// Applies the annotation editor's default canvas preset to a screenshot file that has just been
// written, before the other after-capture actions see it: the file is rewritten with the preset's
// canvas around the capture, and the returned session keeps the capture's original bytes so the
// editor can still change or remove the preset. Caller's thread; failures are logged only.
class DadevovizaPresetAutoApplier {
public:
    // The main screen's backing scale, none without a screen; read for files that record no density.
    using MainScreenScale = std::function<std::optional<double>()>;

    // An empty `mainScreenScale` reads the primary screen's.
    DadevovizaPresetAutoApplier(AnnotateCanvasPresetStore& presetStore, SandboxFileAccessing& fileAccess,
                                DiagnosticLogger& logger, BackgroundImageLoader backgroundLoader = BackgroundImageLoader(),
                                MainScreenScale mainScreenScale = {});

    static DadevovizaPresetAutoApplier& shared();

    // The canvas that leaves an image unchanged: no background, blur off (soft), padding 0,
    // shadow 0.3, corner radius 0, automatic ratio, horizontal.
    static const AnnotateCanvasPresetPayload emptyCanvasPresetPayload;

    // The session of the rewritten file when the default preset was applied; otherwise none, with
    // the file untouched.
    std::optional<AnnotationSessionData> applyDefaultPresetIfNeeded(const QUrl& url);

    // Whether the payload differs from the empty canvas (within the presets' tolerance).
    static bool defaultPresetChangesCanvas(const AnnotateCanvasPresetPayload& payload);
    // The canvas effects a payload stands for: no inset, balanced, centred; the blurred look only
    // where the background supports it.
    static AnnotationCanvasEffects canvasEffects(const AnnotateCanvasPresetPayload& payload);
    // The picture in `bytes` with its point size, by the editor's one density rule
    // (AnnotateImageLoading): a capture written at 72 × scale dpi has `scale` pixels a point, a
    // file that records no resolution the main screen's scale. Null when it cannot be decoded.
    static QImage loadImageWithCorrectScale(const QByteArray& bytes, std::optional<double> mainScreenScale);

private:
    AnnotateCanvasPresetStore& m_presetStore;
    SandboxFileAccessing& m_fileAccess;
    DiagnosticLogger& m_logger;
    BackgroundImageLoader m_backgroundLoader;
    MainScreenScale m_mainScreenScale;
};
