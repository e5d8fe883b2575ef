#include "Features/Annotate/Managers/AnnotateClipboardImages.h"

#include "Features/Annotate/Components/AnnotateCanvasView.h"
#include "Features/Annotate/Managers/AnnotateEditorOutputContext.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Shared/Extensions/RawValueTable.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ClipboardReadText.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Combine.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QFileInfo>
#include <QMimeData>

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct ClipboardImageBehaviorInfo {
    AnnotateClipboardImageBehavior value;
    QStringView raw;
};

constexpr std::array kClipboardImageBehaviors{
    ClipboardImageBehaviorInfo{AnnotateClipboardImageBehavior::ask, u"ask"},
    ClipboardImageBehaviorInfo{AnnotateClipboardImageBehavior::loadAutomatically, u"loadAutomatically"},
    ClipboardImageBehaviorInfo{AnnotateClipboardImageBehavior::doNothing, u"doNothing"},
};

// The raw image types read from a clipboard entry, in the order tried.
constexpr std::array<QStringView, 7> kRawImageTypes{
    u"image/png", u"image/tiff", u"image/jpeg", u"image/gif", u"image/bmp", u"image/heic", u"image/webp",
};

QList<QUrl> acceptedFileURLs(const QList<QUrl>& urls)
{
    QList<QUrl> accepted;
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && AnnotateClipboardImages::isValidImageFile(url.toLocalFile()))
            accepted.append(url);
    }
    return accepted;
}

}  // namespace

QStringView toRaw(AnnotateClipboardImageBehavior behavior)
{
    return RawValueTable::row(kClipboardImageBehaviors, behavior).raw;
}

std::optional<AnnotateClipboardImageBehavior> annotateClipboardImageBehaviorFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kClipboardImageBehaviors, raw);
}

AnnotateClipboardImages::AnnotateClipboardImages(const AnnotateEditorOutputContext& context) : m_context(context) { }

AnnotateClipboardImageBehavior AnnotateClipboardImages::storedBehavior(const UserDefaults& defaults)
{
    return annotateClipboardImageBehaviorFromRaw(defaults.get(AnnotateSettingKeys::clipboardImageOpenBehavior))
        .value_or(AnnotateClipboardImageBehavior::ask);
}

void AnnotateClipboardImages::persist(AnnotateClipboardImageBehavior behavior, UserDefaults& defaults)
{
    defaults.set(AnnotateSettingKeys::clipboardImageOpenBehavior, toRaw(behavior));
}

bool AnnotateClipboardImages::isValidImageFile(const QString& path)
{
    return AnnotateCanvasView::isValidImageFile(path);
}

std::optional<QUrl> AnnotateClipboardImages::fileURL(const QMimeData* contents)
{
    if (!contents || !contents->hasFormat(u"text/uri-list"_s))
        return std::nullopt;
    // The first entry of the list; comment lines start with '#'.
    const QString list = QString::fromUtf8(contents->data(u"text/uri-list"_s));
    for (const QString& rawLine : list.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (const QUrl url(line); url.isValid() && url.isLocalFile())
            return url;
        if (line.startsWith(u'/'))
            return QUrl::fromLocalFile(line);
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

// One walk over the clipboard's candidates; each step asks the reader for one format.
class PasteboardImageWalk : public std::enable_shared_from_this<PasteboardImageWalk> {
public:
    PasteboardImageWalk(ClipboardReader& reader, QObject* context, std::function<bool(const PasteboardImageCandidate&)> visit,
                        std::function<void(PasteboardImageWalkResult)> finish)
        : m_reader(reader), m_context(context), m_visit(std::move(visit)), m_finish(std::move(finish))
    {
    }

    void start()
    {
        m_reader.readFormats(m_context, [self = shared_from_this()](ClipboardReader::Formats formats) {
            if (!formats)
                return self->fail(formats.error());
            self->m_offered = *formats;
            self->readFileList();
        });
    }

private:
    void fail(const ClipboardReadError& error) { m_finish({.stopped = false, .error = error}); }
    void stop() { m_finish({.stopped = true, .error = std::nullopt}); }
    void end() { m_finish({.oversizedPicture = m_oversized}); }
    bool visit(PasteboardImageCandidate candidate) { return m_visit(candidate); }
    // A picture that did not decode: kept when it is too large for the decoder.
    void passedOver(std::optional<QSize> oversized)
    {
        if (!m_oversized)
            m_oversized = oversized;
    }
    // The picture in raw bytes, when it is one the editor opens: within the pixels a file may
    // hold, by its header before decoding, else (a format whose header the readers do not size)
    // once decoded. A larger one is passed over with its size.
    std::optional<QImage> openablePicture(const QByteArray& bytes)
    {
        if (const std::optional<QSize> oversized = AnnotateImageLoading::oversizedPicture(bytes)) {
            passedOver(oversized);
            return std::nullopt;
        }
        QImage image = AnnotateImageLoading::decodeImage(bytes);
        if (image.isNull())
            return std::nullopt;
        if (qint64(image.width()) * image.height() > AnnotateImageLoading::maxOpenedPixels) {
            passedOver(image.size());
            return std::nullopt;
        }
        return image;
    }
    // A file candidate is visited only when its picture can be decoded.
    bool visitFile(const QUrl& url)
    {
        if (const std::optional<QSize> oversized = AnnotateImageLoading::oversizedPictureFile(url.toLocalFile())) {
            passedOver(oversized);
            return false;
        }
        return visit({PasteboardImageCandidate::File{url}});
    }

    // The file of the entry first, so that the original file is preferred to its pixels.
    void readFileList()
    {
        const QString uriList = u"text/uri-list"_s;
        if (!m_offered.contains(uriList))
            return readRawType(0);
        m_reader.readData(uriList, m_context, [self = shared_from_this(), uriList](ClipboardReader::Data bytes) {
            if (!bytes)
                return self->fail(bytes.error());
            self->m_fileList.setData(uriList, *bytes);
            const std::optional<QUrl> url = AnnotateClipboardImages::fileURL(&self->m_fileList);
            if (url && AnnotateClipboardImages::isValidImageFile(url->toLocalFile())) {
                self->m_entryHadCandidate = true;
                if (self->visitFile(*url))
                    return self->stop();
            }
            self->readRawType(0);
        });
    }

    void readRawType(size_t index)
    {
        while (index < kRawImageTypes.size() && !m_offered.contains(kRawImageTypes[index].toString()))
            ++index;
        if (index == kRawImageTypes.size())
            return fallBack();
        const QString mimeType = kRawImageTypes[index].toString();
        m_reader.readData(mimeType, m_context, [self = shared_from_this(), mimeType, index](ClipboardReader::Data bytes) {
            if (!bytes)
                return self->fail(bytes.error());
            if (const std::optional<QImage> image = self->openablePicture(*bytes)) {
                self->m_entryHadCandidate = true;
                if (self->visit({PasteboardImageCandidate::Data{*image, *bytes, mimeType}}))
                    return self->stop();
            }
            self->readRawType(index + 1);
        });
    }

    // No way to an image in the entry itself: every accepted file, then an image of another type.
    void fallBack()
    {
        if (m_entryHadCandidate)
            return end();
        for (const QUrl& url : acceptedFileURLs(m_fileList.urls())) {
            if (visitFile(url))
                return stop();
        }
        for (const QString& format : m_offered) {
            if (format.startsWith(u"image/") && std::ranges::find(kRawImageTypes, QStringView(format)) == kRawImageTypes.end())
                m_otherImageTypes << format;
        }
        readOtherImageType(0);
    }

    void readOtherImageType(qsizetype index)
    {
        if (index >= m_otherImageTypes.size())
            return end();
        m_reader.readData(m_otherImageTypes[index], m_context, [self = shared_from_this(), index](ClipboardReader::Data bytes) {
            if (!bytes)
                return self->fail(bytes.error());
            if (const std::optional<QImage> image = self->openablePicture(*bytes))
                return self->visit({PasteboardImageCandidate::Image{*image}}) ? self->stop() : self->end();
            self->readOtherImageType(index + 1);
        });
    }

    ClipboardReader& m_reader;
    QObject* m_context;
    std::function<bool(const PasteboardImageCandidate&)> m_visit;
    std::function<void(PasteboardImageWalkResult)> m_finish;
    QStringList m_offered;
    QMimeData m_fileList;  // the entry's "text/uri-list", once read
    QStringList m_otherImageTypes;
    bool m_entryHadCandidate = false;
    std::optional<QSize> m_oversized;
};

}  // namespace

void AnnotateClipboardImages::walkPasteboardImageCandidates(ClipboardReader& reader, QObject* context,
                                                            std::function<bool(const PasteboardImageCandidate&)> visit,
                                                            std::function<void(PasteboardImageWalkResult)> finish)
{
    std::make_shared<PasteboardImageWalk>(reader, context, std::move(visit), std::move(finish))->start();
}

bool AnnotateClipboardImages::importPasteboardImage(const PasteboardImageCandidate& candidate)
{
    AnnotateState& state = m_context.state;
    if (const auto* file = std::get_if<PasteboardImageCandidate::File>(&candidate.value))
        return state.importImage(file->url);
    if (const auto* data = std::get_if<PasteboardImageCandidate::Data>(&candidate.value))
        return state.addPastedImageData(data->bytes);
    const auto& image = std::get<PasteboardImageCandidate::Image>(candidate.value);
    return state.addImportedImage(image.image, std::nullopt);
}

void AnnotateClipboardImages::reportReadError(const ClipboardReadError& error, bool show)
{
    m_context.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::clipboard, u"Clipboard image not read"_s,
                         {{u"reason"_s, error.description()}});
    if (show && m_context.showError)
        m_context.showError(clipboardReadErrorText(error));
}

void AnnotateClipboardImages::reportOversizedPicture(QSize size, bool show)
{
    m_context.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::clipboard, u"Clipboard image too large to paste"_s,
                         {{u"width"_s, qint64(size.width())}, {u"height"_s, qint64(size.height())},
                          {u"maxPixels"_s, AnnotateImageLoading::maxOpenedPixels}});
    if (show && m_context.showError)
        m_context.showError(L10n::AnnotateUI::clipboardPictureTooLarge(size, AnnotateImageLoading::maxOpenedPixels));
}

void AnnotateClipboardImages::performPasteImage(bool beepOnFailure, std::function<void(bool)> done)
{
    walkPasteboardImageCandidates(
        m_context.clipboard, &m_lifetime,
        [this](const PasteboardImageCandidate& candidate) { return importPasteboardImage(candidate); },
        [this, beepOnFailure, done = std::move(done)](PasteboardImageWalkResult result) {
            if (result.error)
                reportReadError(*result.error, beepOnFailure);
            else if (!result.stopped && result.oversizedPicture)
                reportOversizedPicture(*result.oversizedPicture, beepOnFailure);
            else if (!result.stopped && beepOnFailure && m_context.beep)
                m_context.beep();
            if (done)
                done(result.stopped);
        });
}

void AnnotateClipboardImages::handleManualOpenClipboardImageBehavior()
{
    const AnnotateClipboardImageBehavior behavior = storedBehavior(m_context.defaults);
    if (behavior == AnnotateClipboardImageBehavior::doNothing)
        return;
    if (behavior == AnnotateClipboardImageBehavior::loadAutomatically)
        return performPasteImage(false);
    // Asking: only when the clipboard holds an image; the first candidate is enough to know.
    walkPasteboardImageCandidates(
        m_context.clipboard, &m_lifetime, [](const PasteboardImageCandidate&) { return true; },
        [this](PasteboardImageWalkResult result) {
            if (result.error)
                reportReadError(*result.error, false);
            else if (result.stopped)
                showClipboardImagePrompt();
        });
}

void AnnotateClipboardImages::showClipboardImagePrompt()
{
    QWidget* window = m_context.currentWindow();
    if (!window)
        return;
    const AnnotateAlertAnswer answer = m_context.dialogs.runAlert(
        window, {.style = AnnotateAlertRequest::Style::informational,
                 .message = L10n::AnnotateUI::clipboardImagePromptTitle(),
                 .informativeText = L10n::AnnotateUI::clipboardImagePromptMessage(),
                 .buttons = {L10n::AnnotateUI::loadImageButton(), L10n::AnnotateUI::notNowButton()},
                 .suppressionText = L10n::AnnotateUI::dontAskAgain()});
    if (answer.button == 0) {
        if (answer.suppressed)
            persist(AnnotateClipboardImageBehavior::loadAutomatically, m_context.defaults);
        performPasteImage(true);  // the clipboard as it is now
    } else if (answer.button == 1) {
        if (answer.suppressed)
            persist(AnnotateClipboardImageBehavior::doNothing, m_context.defaults);
    }
}

void AnnotateClipboardImages::performAddImages()
{
    QWidget* window = m_context.currentWindow();
    if (!window)
        return;
    const QStringList paths = m_context.dialogs.runOpenPanel(
        window, {.title = L10n::Combine::pickerTitle(), .directory = {},
                 .fileExtensions = AnnotateImageLoading::acceptedImageFileExtensions(), .allowsMultipleSelection = true,
                 .prompt = L10n::Combine::pickerConfirm()});
    for (const QString& path : paths)
        m_context.state.importImage(QUrl::fromLocalFile(path));
}
