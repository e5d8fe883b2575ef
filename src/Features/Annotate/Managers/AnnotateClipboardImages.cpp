#include "Features/Annotate/Managers/AnnotateClipboardImages.h"

#include "Features/Annotate/Components/AnnotateCanvasView.h"
#include "Features/Annotate/Managers/AnnotateEditorOutputContext.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Shared/Extensions/RawValueTable.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Combine.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QFileInfo>
#include <QMimeData>

#include <algorithm>
#include <array>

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

QList<PasteboardImageCandidate> AnnotateClipboardImages::pasteboardImageCandidates(const QMimeData* contents)
{
    QList<PasteboardImageCandidate> candidates;
    if (!contents)
        return candidates;

    // The clipboard's one entry: its file, then every raw type that decodes.
    if (const std::optional<QUrl> url = fileURL(contents); url && isValidImageFile(url->toLocalFile()))
        candidates.append({PasteboardImageCandidate::File{*url}});
    for (const QStringView type : kRawImageTypes) {
        const QString mimeType = type.toString();
        if (!contents->hasFormat(mimeType))
            continue;
        const QByteArray bytes = contents->data(mimeType);
        const QImage image = AnnotateImageLoading::decodeImage(bytes);
        if (!image.isNull())
            candidates.append({PasteboardImageCandidate::Data{image, bytes, mimeType}});
    }
    if (!candidates.isEmpty())
        return candidates;

    // Fallback: every accepted file URL, then the image object the clipboard carries.
    for (const QUrl& url : acceptedFileURLs(contents->urls()))
        candidates.append({PasteboardImageCandidate::File{url}});
    if (contents->hasImage()) {
        if (const QImage image = qvariant_cast<QImage>(contents->imageData()); !image.isNull())
            candidates.append({PasteboardImageCandidate::Image{image}});
    }
    return candidates;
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

bool AnnotateClipboardImages::performPasteImage(bool beepOnFailure)
{
    const QMimeData* contents = m_context.clipboardContents ? m_context.clipboardContents() : nullptr;
    for (const PasteboardImageCandidate& candidate : pasteboardImageCandidates(contents)) {
        if (importPasteboardImage(candidate))
            return true;
    }
    if (beepOnFailure && m_context.beep)
        m_context.beep();
    return false;
}

void AnnotateClipboardImages::handleManualOpenClipboardImageBehavior()
{
    const AnnotateClipboardImageBehavior behavior = storedBehavior(m_context.defaults);
    if (behavior == AnnotateClipboardImageBehavior::doNothing)
        return;
    const QMimeData* contents = m_context.clipboardContents ? m_context.clipboardContents() : nullptr;
    if (pasteboardImageCandidates(contents).isEmpty())
        return;
    if (behavior == AnnotateClipboardImageBehavior::loadAutomatically)
        performPasteImage(false);
    else
        showClipboardImagePrompt();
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
