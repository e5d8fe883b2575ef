#include "Features/VideoEditor/Components/VideoEditorEmptyStateView.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/VideoEditor/VideoEditorFileType.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/DesignTokens.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace {

constexpr double kEmptyStateCornerRadius = 12;
constexpr double kEmptyStateBorderWidth = 2;
constexpr int kEmptyStateSymbolSize = 48;
constexpr ColorToken kEmptyStateSecondary{ColorToken::Source::secondaryLabel, 1};
constexpr ColorToken kEmptyStateAccent{ColorToken::Source::accent, 1};

QColor emptyStateMix(const QColor& from, const QColor& to, double t)
{
    const auto mix = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

QFont emptyStateFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

// The framed 400 × 250 area: a rounded fill and a dashed border inside its edge, both blended
// from idle to targeted by the view's highlight; the symbol, texts and button are its children.
class VideoEditorDropZone : public QWidget {
public:
    explicit VideoEditorDropZone(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(VideoEditorEmptyStateView::zoneWidth, VideoEditorEmptyStateView::zoneHeight);
        setAcceptDrops(true);
        setObjectName(u"videoEditorDropZone"_s);
    }

    void setHighlight(double highlight)
    {
        m_highlight = highlight;
        if (symbol) {
            const qreal ratio = symbol->devicePixelRatioF();
            symbol->setPixmap(tintedSymbol(u"film"_s, kEmptyStateSymbolSize, symbolColor(), ratio));
        }
        update();
    }

    QColor symbolColor() const
    {
        return emptyStateMix(kEmptyStateSecondary.resolve(palette()), kEmptyStateAccent.resolve(palette()), m_highlight);
    }
    QColor borderColor() const
    {
        return emptyStateMix(kEmptyStateSecondary.withOpacity(0.5).resolve(palette()), kEmptyStateAccent.resolve(palette()),
                             m_highlight);
    }
    QColor fillColor() const { return kEmptyStateAccent.withOpacity(0.1 * m_highlight).resolve(palette()); }

    QLabel* symbol = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect());
        QPainterPath shape;
        shape.addRoundedRect(frame, kEmptyStateCornerRadius, kEmptyStateCornerRadius);
        painter.fillPath(shape, fillColor());

        // Inside the edge: the shape inset by half the line width.
        const double inset = kEmptyStateBorderWidth / 2;
        QPen pen(borderColor(), kEmptyStateBorderWidth);
        // Dashes of 8 drawn and 4 left out, in units of the pen's width.
        pen.setDashPattern({8 / kEmptyStateBorderWidth, 4 / kEmptyStateBorderWidth});
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(inset, inset, -inset, -inset), kEmptyStateCornerRadius - inset,
                                kEmptyStateCornerRadius - inset);
    }

private:
    double m_highlight = 0;
};

VideoEditorEmptyStateView::VideoEditorEmptyStateView(Dependencies deps,
    std::function<void(const VideoEditorDroppedFile&)> onVideoDropped, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , m_deps(std::move(deps))
    , m_onVideoDropped(std::move(onVideoDropped))
    , m_onCancel(std::move(onCancel))
    , m_copies(QtFuture::makeReadyFuture())
{
    m_zone = new VideoEditorDropZone(this);
    m_zone->installEventFilter(this);

    auto* symbol = new QLabel(m_zone);
    symbol->setAlignment(Qt::AlignCenter);
    m_zone->symbol = symbol;

    auto* title = new QLabel(L10n::VideoEditor::dropVideoHereToEdit(), m_zone);
    title->setFont(emptyStateFont(13, QFont::DemiBold));
    title->setForegroundRole(QPalette::WindowText);
    title->setAlignment(Qt::AlignCenter);
    auto* subtitle = new QLabel(L10n::VideoEditor::supportsVideoFormats(), m_zone);
    subtitle->setFont(emptyStateFont(11, QFont::Normal));
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    subtitle->setAlignment(Qt::AlignCenter);

    m_browse = new QPushButton(L10n::VideoEditor::browseFiles(), m_zone);
    m_browse->setAutoDefault(false);
    connect(m_browse, &QPushButton::clicked, this, [this] { browseForVideo(); });

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(title, 0, Qt::AlignHCenter);
    texts->addWidget(subtitle, 0, Qt::AlignHCenter);

    auto* stack = new QVBoxLayout(m_zone);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addStretch();
    stack->addWidget(symbol, 0, Qt::AlignHCenter);
    stack->addLayout(texts);
    auto* button = new QVBoxLayout;
    button->setContentsMargins(0, 8, 0, 0);
    button->addWidget(m_browse, 0, Qt::AlignHCenter);
    stack->addLayout(button);
    stack->addStretch();

    m_cancel = new QPushButton(L10n::Common::cancel(), this);
    m_cancel->setAutoDefault(false);
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_onCancel)
            m_onCancel();
    });

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 16, 16, 16);
    bottom->addStretch();
    bottom->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_zone, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(bottom);

    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(highlightMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_highlight = value.toDouble();
        m_zone->setHighlight(m_highlight);
    });
    m_zone->setHighlight(0);
}

VideoEditorEmptyStateView::~VideoEditorEmptyStateView() = default;

QWidget* VideoEditorEmptyStateView::dropZone() const { return m_zone; }

bool VideoEditorEmptyStateView::acceptsDrag(const QMimeData& data)
{
    const std::optional<QUrl> url = firstDroppedURL(data);
    if (!url)
        return false;
    return url->isLocalFile() && !url->toLocalFile().isEmpty() && videoEditorDropType(url->toLocalFile()).has_value();
}

bool VideoEditorEmptyStateView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_zone)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (enter->mimeData() && acceptsDrag(*enter->mimeData())) {
            if (enter->possibleActions() & Qt::CopyAction)
                enter->setDropAction(Qt::CopyAction);
            enter->accept();
            setTargeted(true);
        } else {
            enter->ignore();
        }
        return true;
    }
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        if (m_targeted) {
            if (move->possibleActions() & Qt::CopyAction)
                move->setDropAction(Qt::CopyAction);
            move->accept();
        } else {
            move->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        setTargeted(false);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        setTargeted(false);
        if (drop->mimeData() && handleDrop(*drop->mimeData())) {
            if (drop->possibleActions() & Qt::CopyAction)
                drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void VideoEditorEmptyStateView::setTargeted(bool targeted)
{
    if (m_targeted == targeted)
        return;
    m_targeted = targeted;
    m_animation->stop();
    m_animation->setStartValue(m_highlight);
    m_animation->setEndValue(targeted ? 1.0 : 0.0);
    m_animation->start();
}

bool VideoEditorEmptyStateView::handleDrop(const QMimeData& data)
{
    const std::source_location where = std::source_location::current();
    DiagnosticLogger& log = m_deps.logger;
    const std::optional<QUrl> url = firstDroppedURL(data);
    if (!url) {
        log.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::editor, u"Video editor drop skipped; provider missing"_s);
        return false;
    }
    log.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Video editor drop received"_s,
            {{u"registeredTypeCount"_s, data.formats().size()}});

    const auto refuse = [&](const QString& reason, const QString& message) {
        log.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::editor, u"Video editor drop rejected; unsupported type"_s,
                {{u"reason"_s, reason}});
        showErrorLater(message);
        return false;
    };
    const auto path = droppedRegularFile(*url);
    if (!path) {
        switch (path.error().kind) {
        case VideoEditorDropError::Kind::notLocal:
            return refuse(u"notLocal"_s, L10n::VideoEditor::dropNotLocalFile());
        case VideoEditorDropError::Kind::missing:
            return refuse(u"missing"_s, L10n::VideoEditor::fileNotFound());
        default:
            return refuse(u"notRegularFile"_s, L10n::VideoEditor::unsupportedFileType());
        }
    }
    const std::optional<QString> type = videoEditorDropType(*path);
    if (!type)
        return refuse(u"type"_s, L10n::VideoEditor::unsupportedFileType());

    const QString fileName = QFileInfo(*path).fileName();
    log.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Video editor drop loading file"_s,
            {{u"type"_s, *type}});
    log.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Video editor drop original URL resolved"_s,
            {{u"source"_s, u"text/uri-list"_s}, {u"fileName"_s, fileName}});

    // The worker posts its result to the application object, which outlives this view: a view
    // closed while its copy ran never sees the result, and the copy is removed again.
    QPointer<VideoEditorEmptyStateView> self(this);
    m_copies = m_copies.then(QThreadPool::globalInstance(),
        [self = std::move(self), source = *path, folder = m_deps.temporaryFolder, cap = m_deps.maxCopyBytes, where]() mutable {
            auto result = makeVideoEditorWorkingCopy(source, folder, cap);
            QMetaObject::invokeMethod(
                qApp,
                [self = std::move(self), source, result = std::move(result), where] {
                    if (self)
                        self->finishWorkingCopy(source, result, where);
                    else if (result && result->workingFolder)
                        QDir(*result->workingFolder).removeRecursively();
                },
                Qt::QueuedConnection);
        });
    return true;
}

void VideoEditorEmptyStateView::finishWorkingCopy(const QString& source,
    const std::expected<VideoEditorDroppedFile, VideoEditorDropError>& result, std::source_location where)
{
    if (!result) {
        m_deps.logger.logError(DiagnosticLogCategory::editor, result.error(), u"Video editor drop working copy failed"_s,
                               {{u"fileName"_s, QFileInfo(source).fileName()}}, where);
        showError(result.error().kind == VideoEditorDropError::Kind::unreadable
                      ? L10n::VideoEditor::couldNotReadFile()
                      : L10n::VideoEditor::failedToPrepareFile(result.error().description()));
        return;
    }
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Video editor drop prepared working copy"_s,
                      {{u"fileName"_s, QFileInfo(result->url).fileName()}, {u"hasOriginalURL"_s, result->originalURL.has_value()}},
                      where);
    validateAndLoad(*result);
}

void VideoEditorEmptyStateView::browseForVideo()
{
    AnnotateOpenPanelRequest request;
    request.fileExtensions = videoEditorOpenPanelExtensions();
    request.allowsMultipleSelection = false;
    const QStringList chosen = m_deps.dialogs.runOpenPanel(window(), request);
    if (chosen.isEmpty() || chosen.first().isEmpty()) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Video editor browse cancelled"_s);
        return;
    }
    const QString path = chosen.first();
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Video editor browse selected file"_s,
                      {{u"fileName"_s, QFileInfo(path).fileName()}});
    validateAndLoad({.url = path, .originalURL = path, .workingFolder = std::nullopt});
}

void VideoEditorEmptyStateView::validateAndLoad(const VideoEditorDroppedFile& file)
{
    const QString fileName = QFileInfo(file.url).fileName();
    // A copy that is not handed over has no other owner.
    const auto dropWorkingFolder = [&file] {
        if (file.workingFolder)
            QDir(*file.workingFolder).removeRecursively();
    };
    if (!QFileInfo::exists(file.url)) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::editor, u"Video editor load rejected; file missing"_s,
                          {{u"fileName"_s, fileName}});
        dropWorkingFolder();
        showError(L10n::VideoEditor::fileNotFound());
        return;
    }
    if (!hasVideoEditorContentType(file.url)) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::editor, u"Video editor load rejected; invalid type"_s,
                          {{u"fileName"_s, fileName}});
        dropWorkingFolder();
        showError(L10n::VideoEditor::selectValidVideoOrGIFFile());
        return;
    }
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Video editor loading file"_s,
                      {{u"fileName"_s, fileName}, {u"hasOriginalURL"_s, file.originalURL.has_value()}});
    if (m_onVideoDropped)
        m_onVideoDropped(file);
}

void VideoEditorEmptyStateView::showErrorLater(const QString& message)
{
    QMetaObject::invokeMethod(this, [this, message] { showError(message); }, Qt::QueuedConnection);
}

void VideoEditorEmptyStateView::showError(const QString& message)
{
    AnnotateAlertRequest alert;
    alert.style = AnnotateAlertRequest::Style::warning;
    alert.message = L10n::VideoEditor::invalidFileTitle();
    alert.informativeText = message;
    alert.buttons = {L10n::Common::ok()};
    alert.defaultButton = 0;
    alert.escapeButton = 0;
    m_deps.dialogs.runAlert(window(), alert);
}
