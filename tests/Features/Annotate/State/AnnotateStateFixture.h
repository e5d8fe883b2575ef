#pragma once

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QImage>
#include <QThreadPool>
#include <QUrl>

#include <memory>

// An editor state over in-memory settings stores and a logger of the test's own.
struct AnnotateStateFixture {
    UserDefaults defaults{QString()};
    UserDefaults standardDefaults{QString()};
    AnnotateCanvasPresetStore presetStore{defaults, [](const QString&) {}};
    TestLogger logger;
    // Hooks handed to the states made below; empty: none (no text recognition, no subject
    // service, no toasts).
    std::shared_ptr<const AnnotateTextRecognizer> textRecognizer;
    ForegroundCutoutExtractor extractForegroundResult;
    decltype(AnnotateState::Dependencies::showToast) showToast;
    decltype(AnnotateState::Dependencies::updateToast) updateToast;
    decltype(AnnotateState::Dependencies::dismissToast) dismissToast;

    AnnotateState::Dependencies dependencies() { return dependencies(presetStore); }
    // The same over another preset store (a settings file of the test's own, say).
    AnnotateState::Dependencies dependencies(AnnotateCanvasPresetStore& canvasPresetStore)
    {
        return {
            .defaults = defaults,
            .standardDefaults = standardDefaults,
            .canvasPresetStore = canvasPresetStore,
            .logger = logger,
            .resizedTextBounds = {},
            .loadImageWithCorrectScale = {},
            .readImageData = {},
            .addEmbeddedImage = {},
            .refreshCombineLayout = {},
            .updateCombineContentBounds = {},
            .updateImportWarningIfNeeded = {},
            .textRecognizer = textRecognizer,
            .extractForegroundResult = extractForegroundResult,
            .showToast = showToast,
            .updateToast = updateToast,
            .dismissToast = dismissToast,
        };
    }

    // A w × h point image at the given density.
    static QImage image(int w, int h, double density = 1.0, QColor fill = Qt::white)
    {
        QImage image(int(w * density), int(h * density), QImage::Format_ARGB32_Premultiplied);
        image.fill(fill);
        image.setDevicePixelRatio(density);
        return image;
    }

    std::unique_ptr<AnnotateState> withImage(const QImage& picture, bool appliesDefault = true)
    {
        return std::make_unique<AnnotateState>(
            dependencies(), AnnotateState::OpeningImage{.image = picture, .url = QUrl::fromLocalFile(QStringLiteral("/tmp/shot.png"))},
            appliesDefault);
    }
    std::unique_ptr<AnnotateState> withImage(int w = 800, int h = 600) { return withImage(image(w, h)); }
    std::unique_ptr<AnnotateState> empty(bool appliesDefault = true)
    {
        return std::make_unique<AnnotateState>(dependencies(), appliesDefault);
    }
};

// Lets the pool's analyses finish and their answers arrive on this thread.
inline void waitForBackgroundWork()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

inline AnnotationItem rectangleItem(QRectF bounds, QUuid id = QUuid::createUuid())
{
    return AnnotationItem(id, AnnotationType::rectangle(), bounds, {.strokeColor = Qt::red, .strokeWidth = 3});
}

inline AnnotationItem textItem(const QString& text, QRectF bounds, QUuid id = QUuid::createUuid(),
                               TextPresentation presentation = TextPresentation::plain)
{
    return AnnotationItem(id, AnnotationType::text(text), bounds,
                          {.strokeColor = Qt::red, .strokeWidth = 3, .textPresentation = presentation});
}

inline AnnotationItem counterItem(int value, QPointF at = {10, 10})
{
    return AnnotationItem(QUuid::createUuid(), AnnotationType::counter(value), QRectF(at, QSizeF(24, 24)),
                          {.strokeColor = Qt::red, .strokeWidth = 3});
}

inline AnnotationItem embeddedItem(const QUuid& assetId, QRectF bounds)
{
    return AnnotationItem(QUuid::createUuid(), AnnotationType::embeddedImage(assetId), bounds,
                          {.strokeColor = Qt::red, .strokeWidth = 3});
}
