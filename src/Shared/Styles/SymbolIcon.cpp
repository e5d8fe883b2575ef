#include "Shared/Styles/SymbolIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <tuple>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSymbolIcon, "dz.symbolicon")

namespace {

// A drawing of the program's own, where Breeze has none that reads as the name: an outer shape
// and a mark, in one colour. On a disc the mark is cut out.
enum class Outer { none, ring, disc, dashedFrame, lens };
enum class Mark { none, cross, check, exclamation, info, dot, square, bars, cornerDot, plus };
struct OwnDrawing {
    Outer outer = Outer::none;
    Mark mark = Mark::none;
};

struct SymbolEntry {
    QStringView symbol;
    QStringView themeName;
    // Quarter turns clockwise the theme's drawing is shown at.
    int quarterTurns = 0;
    // Whether the theme's "-symbolic" file may stand for the icon: not where it draws another picture.
    bool withSymbolicFile = true;
    // Drawn by the program where it has a shape or a mark; the theme icon then only names it.
    OwnDrawing own = {};
};

// Symbol name → Breeze icon name.
constexpr std::array kSymbols{
    // Every name maps to an icon with a one-colour drawing (Breeze's emblems, its preferences and
    // device pictures are in full colour, which a tint turns into blocks).
    // Breeze's about is a ring; the filled one is the program's.
    SymbolEntry{u"info.circle.fill", u"help-about", 0, true, {Outer::disc, Mark::info}},
    SymbolEntry{u"info.circle", u"help-about"},
    // Breeze's ok and important emblems are bare marks and its error one a slashed ring: the
    // program draws each mark cut out of a disc, alike.
    SymbolEntry{u"checkmark.circle.fill", u"emblem-ok-symbolic", 0, true, {Outer::disc, Mark::check}},
    SymbolEntry{u"exclamationmark.triangle.fill", u"dialog-warning-symbolic"},
    SymbolEntry{u"exclamationmark.triangle", u"dialog-warning-symbolic"},
    SymbolEntry{u"xmark.octagon.fill", u"dialog-error-symbolic", 0, true, {Outer::disc, Mark::cross}},
    SymbolEntry{u"exclamationmark.circle.fill", u"emblem-important-symbolic", 0, true, {Outer::disc, Mark::exclamation}},
    // Menu-bar menu entries and icon styles.
    SymbolEntry{u"scissors", u"edit-cut"},
    SymbolEntry{u"photo.badge.arrow.down", u"arrow-down-double"},
    SymbolEntry{u"text.viewfinder", u"edit-select-text"},
    SymbolEntry{u"pencil.and.scribble", u"draw-freehand"},
    SymbolEntry{u"macwindow", u"window"},
    SymbolEntry{u"rectangle.dashed", u"view-fullscreen"},
    SymbolEntry{u"macwindow.on.rectangle", u"window-duplicate"},
    SymbolEntry{u"dot.viewfinder", u"crosshairs"},
    SymbolEntry{u"person.crop.rectangle", u"user-identity"},
    // Breeze's record is a bare disc.
    SymbolEntry{u"record.circle", u"media-record", 0, true, {Outer::ring, Mark::dot}},
    SymbolEntry{u"square.on.square", u"window-new"},
    SymbolEntry{u"pencil.and.outline", u"document-edit"},
    SymbolEntry{u"rectangle.3.group", u"object-columns"},
    SymbolEntry{u"film", u"video-x-generic"},
    SymbolEntry{u"icloud.and.arrow.up", u"cloud-upload"},
    // Breeze Dark links view-history to its magnifier; its own clock is appointment-new.
    SymbolEntry{u"clock.arrow.circlepath", u"appointment-new"},
    SymbolEntry{u"list.bullet.rectangle", u"view-list-details"},
    SymbolEntry{u"arrow.triangle.2.circlepath", u"view-refresh"},
    SymbolEntry{u"stop.fill", u"media-playback-stop"},
    SymbolEntry{u"pause.fill", u"media-playback-pause"},
    SymbolEntry{u"play.fill", u"media-playback-start"},
    SymbolEntry{u"lock.shield", u"security-high"},
    SymbolEntry{u"gear", u"configure"},
    SymbolEntry{u"gearshape", u"configure"},
    SymbolEntry{u"menubar.rectangle", u"show-menu"},
    SymbolEntry{u"camera", u"camera-photo"},
    SymbolEntry{u"keyboard", u"input-keyboard"},
    SymbolEntry{u"icloud", u"folder-cloud"},
    SymbolEntry{u"chevron.left", u"go-previous"},
    SymbolEntry{u"arrow.counterclockwise", u"edit-reset"},
    SymbolEntry{u"chevron.right", u"go-next"},
    SymbolEntry{u"power", u"application-exit"},
    SymbolEntry{u"camera.viewfinder", u"camera-photo"},
    // Breeze's camera-web-symbolic is its photo camera (camera.viewfinder's); its fixed sizes draw
    // the web camera, so both styles of the tray icon differ at every size.
    SymbolEntry{u"camera.fill", u"camera-web", 0, false},
    SymbolEntry{u"photo.on.rectangle", u"insert-image"},
    // The quick properties bar: context chips, option tiles, colour swatches and slots.
    SymbolEntry{u"slash.circle", u"dialog-cancel"},
    SymbolEntry{u"plus", u"list-add"},
    SymbolEntry{u"arrow.down", u"arrow-down"},
    SymbolEntry{u"square.stack.3d.up", u"layer-raise"},
    SymbolEntry{u"square.stack", u"window-duplicate"},
    SymbolEntry{u"textformat.size", u"format-font-size-more"},
    SymbolEntry{u"circle.lefthalf.filled", u"edit-opacity"},
    SymbolEntry{u"roundedbottom.horizontal", u"transform-affect-rounded-corners"},
    SymbolEntry{u"shield.lefthalf.filled", u"edit-select-all"},
    // Three sliders, apart from the two of "configure" that gearshape shows.
    SymbolEntry{u"slider.horizontal.3", u"adjustlevels"},
    SymbolEntry{u"rectangle.fill", u"draw-rectangle"},
    SymbolEntry{u"textformat.characters", u"format-text-color"},
    SymbolEntry{u"text.bubble.fill", u"callout-shape"},
    SymbolEntry{u"tag.fill", u"tag"},
    SymbolEntry{u"text.aligncenter", u"format-justify-center"},
    SymbolEntry{u"square.grid.3x3", u"view-grid"},
    SymbolEntry{u"square.grid.2x2", u"view-list-icons"},
    SymbolEntry{u"magnifyingglass", u"edit-find"},
    SymbolEntry{u"drop.halffull", u"draw-halfcircle3"},
    SymbolEntry{u"hexagon", u"draw-polygon"},
    SymbolEntry{u"circle.grid.3x3.fill", u"view-grid"},
    SymbolEntry{u"checkerboard.rectangle", u"games-config-board"},
    SymbolEntry{u"bandage", u"draw-freehand"},
    SymbolEntry{u"paintbrush", u"draw-brush"},
    SymbolEntry{u"arrowshape.turn.up.right", u"draw-arrow-forward"},
    SymbolEntry{u"arrowshape.turn.up.left", u"draw-arrow-back"},
    SymbolEntry{u"arrowshape.turn.up.right.fill", u"go-next"},
    SymbolEntry{u"minus", u"list-remove"},
    SymbolEntry{u"arrowtriangle.right.fill", u"media-playback-start"},
    SymbolEntry{u"circle.fill", u"draw-circle"},
    SymbolEntry{u"arrow.uturn.right", u"edit-redo"},
    SymbolEntry{u"arrow.uturn.left", u"edit-undo"},
    SymbolEntry{u"seal", u"insert-text-frame"},
    SymbolEntry{u"tag", u"tag"},
    SymbolEntry{u"photo.on.rectangle.angled", u"insert-image"},
    // Quick-access card actions and progress.
    SymbolEntry{u"doc.on.doc", u"edit-copy"},
    SymbolEntry{u"square.and.arrow.down", u"document-save"},
    SymbolEntry{u"folder", u"document-open-folder"},
    SymbolEntry{u"xmark", u"edit-delete-remove"},  // a bare cross: window-close is one cut out of a disc
    SymbolEntry{u"safari", u"compass"},
    // Link prompt of text recognition.
    SymbolEntry{u"link", u"link"},
    SymbolEntry{u"globe", u"globe"},
    SymbolEntry{u"trash", u"edit-delete"},
    SymbolEntry{u"star", u"rating-unrated"},
    SymbolEntry{u"star.fill", u"rating"},
    SymbolEntry{u"pencil", u"document-edit"},
    SymbolEntry{u"pin", u"window-pin"},
    SymbolEntry{u"pin.fill", u"pin"},  // window-unpin is a struck-through pin
    SymbolEntry{u"checkmark.icloud", u"cloud-upload"},
    // Breeze's own "checkmark" is also an emblem: a check on a filled square.
    SymbolEntry{u"checkmark", u"dialog-ok-apply"},
    // Editor bottom bar.
    SymbolEntry{u"hand.draw", u"transform-browse"},
    SymbolEntry{u"hand.draw.fill", u"transform-move"},
    SymbolEntry{u"cube.transparent", u"view-preview"},
    SymbolEntry{u"eye", u"view-visible"},
    SymbolEntry{u"plus.rectangle.on.rectangle", u"window-new"},
    SymbolEntry{u"square.and.arrow.up", u"document-share"},
    // Crop toolbar.
    // Breeze's plain page is an upright rectangle outline; turned, it is the landscape one.
    SymbolEntry{u"rectangle.portrait", u"page-simple"},
    SymbolEntry{u"grid", u"view-grid"},
    SymbolEntry{u"grid.circle", u"grid-rectangular"},
    SymbolEntry{u"magnet", u"kt-magnet"},
    SymbolEntry{u"square.dashed", u"select-rectangular"},
    SymbolEntry{u"arrow.up.left.and.arrow.down.right", u"zoom-fit-best"},
    // Editor top toolbar and image-combining controls.
    SymbolEntry{u"crop", u"image-crop-symbolic"},
    SymbolEntry{u"rectangle.on.rectangle", u"sidebar-expand-right"},
    SymbolEntry{u"rotate.left", u"object-rotate-left"},
    SymbolEntry{u"rotate.right", u"object-rotate-right"},
    SymbolEntry{u"cursorarrow", u"cursor-arrow"},
    SymbolEntry{u"rectangle", u"page-simple", 1},
    SymbolEntry{u"oval", u"draw-ellipse"},
    SymbolEntry{u"line.diagonal", u"draw-line"},
    SymbolEntry{u"arrow.up.right", u"draw-arrow"},
    SymbolEntry{u"textformat", u"draw-text"},
    SymbolEntry{u"number.circle", u"format-list-ordered"},
    SymbolEntry{u"mosaic", u"blurimage"},
    SymbolEntry{u"highlighter", u"draw-highlight"},
    SymbolEntry{u"flashlight.on.fill", u"flashlight-on"},
    SymbolEntry{u"wand.and.stars", u"tools-wizard"},
    SymbolEntry{u"hourglass", u"chronometer"},
    SymbolEntry{u"arrow.uturn.backward", u"edit-undo"},
    SymbolEntry{u"arrow.uturn.forward", u"edit-redo"},
    SymbolEntry{u"photo.badge.plus", u"insert-image"},
    SymbolEntry{u"sparkles", u"draw-star"},
    SymbolEntry{u"rectangle.split.3x1", u"object-columns"},
    SymbolEntry{u"rectangle.split.1x2", u"object-rows"},
    SymbolEntry{u"photo", u"image-x-generic"},
    SymbolEntry{u"chevron.up", u"go-up"},
    SymbolEntry{u"chevron.down", u"go-down"},
    // In-place annotating toolbar.
    SymbolEntry{u"circle", u"draw-circle", 0, true, {Outer::ring}},  // draw-circle is a disc
    SymbolEntry{u"arrow.right", u"arrow-right"},
    SymbolEntry{u"water.waves", u"draw-watercolor"},
    SymbolEntry{u"translate", u"languages"},
    SymbolEntry{u"qrcode.viewfinder", u"view-barcode-qr"},
    SymbolEntry{u"rectangle.expand.vertical", u"transform-scale-vertical"},
    SymbolEntry{u"arrow.down.to.line", u"download"},
    // In-place properties bar.
    SymbolEntry{u"paintbrush.pointed", u"draw-brush"},
    SymbolEntry{u"app", u"draw-rectangle-rounded"},
    // In-place capture mode bar.
    SymbolEntry{u"arrow.up.and.down.text.horizontal", u"transform-move-vertical"},
    // Shortcut cheat sheet rows and its close button.
    SymbolEntry{u"rectangle.dashed.and.paperclip", u"view-fullscreen"},
    SymbolEntry{u"arrow.clockwise", u"view-refresh"},
    SymbolEntry{u"arrow.up.and.down", u"transform-move-vertical"},
    SymbolEntry{u"pause.circle", u"media-playback-pause", 0, true, {Outer::ring, Mark::bars}},
    SymbolEntry{u"pencil.tip.crop.circle", u"draw-freehand"},
    SymbolEntry{u"pencil.tip.crop.circle.fill", u"draw-freehand"},
    SymbolEntry{u"arrow.counterclockwise.circle", u"edit-undo"},
    SymbolEntry{u"trash.circle", u"edit-delete"},
    SymbolEntry{u"arrow.up.doc.on.clipboard", u"edit-paste"},
    SymbolEntry{u"arrow.left.and.right", u"transform-move-horizontal"},
    SymbolEntry{u"square.and.arrow.down.on.square", u"document-save-as"},
    SymbolEntry{u"escape", u"dialog-cancel"},
    SymbolEntry{u"return", u"key-enter"},
    SymbolEntry{u"arrow.up.arrow.down.arrow.left.arrow.right", u"transform-move"},
    SymbolEntry{u"xmark.circle.fill", u"dialog-close"},
    // Card swipes, history types and the recording tray item.
    SymbolEntry{u"arrow.left", u"arrow-left"},
    SymbolEntry{u"photo.stack", u"image-gif"},
    SymbolEntry{u"stop.circle.fill", u"media-playback-stop", 0, true, {Outer::disc, Mark::square}},
    // The floating history panel's chrome.
    SymbolEntry{u"arrow.up.forward.app", u"view-fullscreen"},
    SymbolEntry{u"arrow.down.right.and.arrow.up.left", u"view-restore"},
    // Breeze's ok is a bare check and its cancel a slashed ring: a ring with a mark is the program's.
    SymbolEntry{u"checkmark.circle", u"dialog-ok", 0, true, {Outer::ring, Mark::check}},
    SymbolEntry{u"xmark.circle", u"dialog-cancel", 0, true, {Outer::ring, Mark::cross}},
    SymbolEntry{u"line.3.horizontal", u"application-menu"},
    SymbolEntry{u"folder.fill", u"folder"},
    SymbolEntry{u"mic.fill", u"audio-input-microphone"},
    SymbolEntry{u"hand.raised.fill", u"hand"},
    SymbolEntry{u"rectangle.inset.filled.and.person.filled", u"monitor"},
    SymbolEntry{u"power.circle", u"system-shutdown"},
    SymbolEntry{u"speaker.wave.2", u"audio-volume-high"},
    SymbolEntry{u"arrow.down.circle", u"download"},
    // The scrolling-capture chrome.
    SymbolEntry{u"questionmark.circle", u"help-hint"},
    SymbolEntry{u"arrow.down.circle.fill", u"download"},
    SymbolEntry{u"pencil.line", u"document-edit"},
    SymbolEntry{u"clock", u"clock"},
    // The advanced settings pane.
    SymbolEntry{u"doc.text.magnifyingglass", u"document-preview"},
    SymbolEntry{u"calendar.badge.clock", u"view-calendar-day"},
    SymbolEntry{u"clock.fill", u"clock"},
    SymbolEntry{u"lock.fill", u"lock"},
    // The secret fields of the cloud credential form.
    SymbolEntry{u"lock", u"lock"},
    // The annotate and history settings panes.
    SymbolEntry{u"rectangle.stack", u"document-multiple"},
    SymbolEntry{u"rectangle.stack.badge.person.crop", u"view-list-icons"},
    SymbolEntry{u"line.3.horizontal.decrease.circle", u"view-filter"},
    SymbolEntry{u"number", u"format-list-ordered"},
    SymbolEntry{u"archivebox", u"archive-insert"},
    SymbolEntry{u"externaldrive.fill", u"drive-harddisk"},
    // The capture settings pane.
    SymbolEntry{u"video", u"camera-video"},
    SymbolEntry{u"eye.slash", u"view-hidden"},
    SymbolEntry{u"widget.small", u"widget-alternatives"},
    SymbolEntry{u"viewfinder", u"zoom-select-fit"},
    SymbolEntry{u"viewfinder.circle", u"edit-select"},
    SymbolEntry{u"eyedropper", u"color-picker"},
    SymbolEntry{u"textformat.abc", u"format-text-capitalize"},
    SymbolEntry{u"rectangle.on.rectangle.angled", u"window-duplicate"},
    SymbolEntry{u"doc.on.clipboard", u"edit-copy"},
    SymbolEntry{u"shadow", u"draw-halfcircle3"},
    SymbolEntry{u"snowflake", u"temperature-normal"},
    SymbolEntry{u"cursorarrow.rays", u"tool-pointer"},
    SymbolEntry{u"lightbulb", u"help-hint"},
    SymbolEntry{u"bell.badge", u"notifications"},
    SymbolEntry{u"bell.badge.circle.fill", u"notifications"},
    SymbolEntry{u"gauge.with.dots.needle.33percent", u"speedometer"},
    SymbolEntry{u"rectangle.center.inset.filled", u"view-preview"},
    SymbolEntry{u"timer", u"chronometer"},
    SymbolEntry{u"cursorarrow.click.2", u"input-mouse"},
    SymbolEntry{u"circle.grid.3x3", u"view-grid"},
    SymbolEntry{u"paintpalette", u"color-fill"},
    SymbolEntry{u"speaker.wave.3.fill", u"audio-volume-high"},
    SymbolEntry{u"mic.badge.plus", u"list-add"},
    SymbolEntry{u"ellipsis.circle", u"overflow-menu"},
    SymbolEntry{u"server.rack", u"network-server"},
    SymbolEntry{u"wand.and.sparkles", u"tools-wizard"},
    // The quick access settings pane.
    SymbolEntry{u"rectangle.leadinghalf.inset.filled", u"sidebar-expand-left"},
    SymbolEntry{u"cursorarrow.motionlines", u"cursor-arrow"},
    SymbolEntry{u"hand.point.right", u"pointer"},
    SymbolEntry{u"arrow.left.arrow.right", u"transform-move-horizontal"},
    // The shortcuts settings pane.
    SymbolEntry{u"keyboard.badge.ellipsis", u"input-keyboard"},
    SymbolEntry{u"checkmark.seal.fill", u"security-high"},
    // The cloud credential form and the upload pane.
    SymbolEntry{u"cloud", u"folder-cloud"},
    SymbolEntry{u"key", u"document-encrypt"},
    SymbolEntry{u"externaldrive", u"drive-harddisk"},
    SymbolEntry{u"person.badge.key", u"im-user"},
    SymbolEntry{u"lock.rotation", u"system-lock-screen"},
    SymbolEntry{u"shield.checkered", u"security-high"},
    SymbolEntry{u"arrow.up.right.square", u"go-jump"},
    // The cloud pane's password, export and import sheets.
    SymbolEntry{u"lock.shield.fill", u"security-high"},
    SymbolEntry{u"square.and.arrow.up.fill", u"document-export"},
    SymbolEntry{u"square.and.arrow.down.fill", u"document-import"},
    // The cloud pane's summary and usage cards.
    SymbolEntry{u"cloud.fill", u"folder-cloud"},
    SymbolEntry{u"key.fill", u"document-encrypt"},
    SymbolEntry{u"arrow.up.circle", u"go-up"},
    SymbolEntry{u"arrow.up.doc", u"document-export"},
    SymbolEntry{u"dollarsign.circle", u"view-bank"},
    SymbolEntry{u"menubar.arrow.up.rectangle", u"show-menu"},
    // The feature tour's screen-recording row: Breeze's record is a bare disc.
    SymbolEntry{u"rectangle.dashed.badge.record", u"media-record", 0, true, {Outer::dashedFrame, Mark::cornerDot}},
    // The onboarding steps.
    SymbolEntry{u"bell.badge.fill", u"notifications"},
    SymbolEntry{u"checkmark.seal", u"security-high"},
    SymbolEntry{u"gearshape.2", u"settings-configure"},
    SymbolEntry{u"ant.fill", u"tools-report-bug"},
    // The cloud uploads window.
    SymbolEntry{u"doc.fill", u"text-x-generic"},
    SymbolEntry{u"icloud.slash", u"network-offline"},
    SymbolEntry{u"line.3.horizontal.decrease", u"view-filter"},
    // The record panel's tiles.
    SymbolEntry{u"speaker.slash", u"audio-volume-muted"},
    SymbolEntry{u"mic", u"audio-input-microphone"},
    SymbolEntry{u"mic.slash", u"microphone-sensitivity-muted"},
    SymbolEntry{u"video.slash", u"camera-off"},
    SymbolEntry{u"cursorarrow.slash", u"cursor-arrow"},
    // The video editor's trim handles.
    SymbolEntry{u"chevron.compact.left", u"arrow-left"},
    SymbolEntry{u"chevron.compact.right", u"arrow-right"},
    // The video editor's speed and zoom tracks.
    SymbolEntry{u"hare.fill", u"media-seek-forward"},
    SymbolEntry{u"tortoise.fill", u"media-seek-backward"},
    SymbolEntry{u"gauge.with.dots.needle.67percent", u"speedometer"},
    SymbolEntry{u"speedometer", u"speedometer"},
    // Breeze's 16 point zoom-in is a dashed frame with an arrow, lost at the tracks' 8 to 10
    // points: the program draws a lens with a plus.
    SymbolEntry{u"plus.magnifyingglass", u"zoom-in", 0, true, {Outer::lens, Mark::plus}},
    SymbolEntry{u"trash.fill", u"edit-delete"},
    // The video editor's export and GIF cards.
    SymbolEntry{u"sparkles.tv", u"video-television"},
    SymbolEntry{u"aspectratio", u"transform-scale"},
    SymbolEntry{u"desktopcomputer", u"computer"},
    SymbolEntry{u"waveform", u"audio-x-generic"},
    SymbolEntry{u"lock.open", u"object-unlocked"},
    SymbolEntry{u"square.stack.3d.down.right", u"edit-select-all-layers"},
    // The player's transport and its status badges.
    SymbolEntry{u"backward.fill", u"media-seek-backward"},
    SymbolEntry{u"forward.fill", u"media-seek-forward"},
    // The video editor's zoom settings. Breeze's one diagonal arrow points up and right; the
    // other corners of the centre presets are that arrow turned.
    SymbolEntry{u"hand.tap", u"input-mouse"},
    SymbolEntry{u"camera.metering.center.weighted", u"crosshairs"},
    SymbolEntry{u"arrow.up.left", u"draw-arrow", 3},
    SymbolEntry{u"arrow.down.left", u"draw-arrow", 2},
    SymbolEntry{u"arrow.down.right", u"draw-arrow", 1},
    // The video editor's toolbar.
    SymbolEntry{u"sidebar.right", u"sidebar-collapse-right"},
};

const SymbolEntry* symbolEntry(QStringView symbol)
{
    for (const auto& entry : kSymbols) {
        if (entry.symbol == symbol)
            return &entry;
    }
    return nullptr;
}

// Another icon's drawing turned by quarter turns clockwise, at every size, mode and state.
class TurnedIconEngine final : public QIconEngine {
public:
    TurnedIconEngine(QIcon icon, int quarterTurns) : m_icon(std::move(icon)), m_turns(((quarterTurns % 4) + 4) % 4) {}

    QIconEngine* clone() const override { return new TurnedIconEngine(m_icon, m_turns); }
    QString key() const override { return u"TurnedIconEngine"_s; }
    QString iconName() override { return m_icon.name(); }
    bool isNull() override { return m_icon.isNull(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes = m_icon.availableSizes(mode, state);
        if (m_turns % 2)
            for (QSize& size : sizes)
                size.transpose();
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = m_icon.actualSize(m_turns % 2 ? size.transposed() : size, mode, state);
        return m_turns % 2 ? actual.transposed() : actual;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels; the turned icon is asked in points at the same scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QSize points = inPoints(size, scale);
        return turned(m_icon.pixmap(m_turns % 2 ? points.transposed() : points, scale, mode, state));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap shown = turned(m_icon.pixmap(m_turns % 2 ? rect.size().transposed() : rect.size(), scale, mode, state));
        const QSizeF size = shown.deviceIndependentSize();
        painter->drawPixmap(QPointF(rect.x() + (rect.width() - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2), shown);
    }

    static QSize inPoints(const QSize& pixels, qreal scale)
    {
        if (!(scale > 0))
            return pixels;
        return QSize(std::max(1, qRound(pixels.width() / scale)), std::max(1, qRound(pixels.height() / scale)));
    }

private:
    QPixmap turned(const QPixmap& pixmap) const
    {
        if (pixmap.isNull() || m_turns == 0)
            return pixmap;
        QPixmap out = pixmap.transformed(QTransform().rotate(90.0 * m_turns));
        out.setDevicePixelRatio(pixmap.devicePixelRatio());
        return out;
    }

    QIcon m_icon;
    int m_turns;
};

// An engine's drawing for the painter's device pixel ratio, centred in `rect`.
void paintCentred(QIconEngine& engine, QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap shown = engine.scaledPixmap((QSizeF(rect.size()) * scale).toSize(), mode, state, scale);
    const QSizeF size = shown.deviceIndependentSize();
    painter->drawPixmap(QPointF(rect.x() + (rect.width() - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2), shown);
}

// The magnifier in device pixels, `side` square, after a 16 unit drawing: a lens 11 across
// about 6.5, 6.5 with a rim 1.5 wide, a plus of bars 1.25 wide clear of the rim by 0.75 and a
// handle out to 14.25, 14.25. The rim, the bars and the gap between them are whole pixels and
// the bars are centred on the lens, so at the 8 to 12 pixels of the video editor's tracks and
// badges the plus stays crisp bars with bare pixels around them, not a soft blob.
struct LensPixels {
    QRectF ring;  // the rim's outer edge
    int rim = 1;
    int bar = 1;
    int arm = 1;  // each bar's length past the other bar
    QPointF handleFrom;
    QPointF handleTo;
    qreal handleWidth = 1.5;
};

LensPixels lensPixels(int side)
{
    const qreal unit = side / 16.0;
    // The nearest whole pixels, halves rounded down, at least one.
    const auto whole = [](qreal length) { return std::max(1, int(std::ceil(length - 0.5))); };
    LensPixels lens;
    lens.rim = whole(1.5 * unit);
    lens.bar = whole(1.25 * unit);
    const int gap = whole(0.75 * unit);
    // The lens spans a bar and as many whole pixels on either side, enough for an arm of one.
    const int half = std::max(lens.rim + gap + 1, whole((11 * unit - lens.bar) / 2));
    const int across = lens.bar + 2 * half;
    const int at = std::clamp(int(std::floor(6.5 * unit - across / 2.0)), 0, std::max(0, side - across));
    lens.ring = QRectF(at, at, across, across);
    lens.arm = half - lens.rim - gap;
    // The handle leaves the rim's middle at 45 degrees.
    const qreal out = (across - lens.rim) / 2.0 / std::sqrt(2.0);
    lens.handleFrom = lens.ring.center() + QPointF(out, out);
    lens.handleTo = QPointF(14.25 * unit, 14.25 * unit);
    lens.handleWidth = std::max(1.5, 2.25 * unit);
    return lens;
}

// One of the program's own drawings, on a 16 unit grid scaled to the size asked, in the
// palette's text colour (a tint recolours it as it does the theme's drawings).
class OwnIconEngine final : public QIconEngine {
public:
    OwnIconEngine(QString name, OwnDrawing drawing) : m_name(std::move(name)), m_drawing(drawing) {}

    QIconEngine* clone() const override { return new OwnIconEngine(m_name, m_drawing); }
    QString key() const override { return u"OwnIconEngine"_s; }
    QString iconName() override { return m_name; }
    bool isNull() override { return false; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16), QSize(22, 22)}; }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels, `scale` the device pixel ratio it is for.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        QPixmap pixmap(size.expandedTo(QSize(1, 1)));
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            const QPalette palette = QGuiApplication::palette();
            draw(painter, QRectF(pixmap.rect()), palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
        }
        pixmap.setDevicePixelRatio(scale > 0 ? scale : 1.0);
        return pixmap;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        paintCentred(*this, painter, rect, mode, state);
    }

private:
    void draw(QPainter& painter, const QRectF& box, const QColor& colour) const
    {
        if (m_drawing.outer == Outer::lens) {
            drawLens(painter, box, colour);
            return;
        }
        const qreal side = std::min(box.width(), box.height());
        const qreal unit = side / 16.0;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(box.center() - QPointF(side / 2, side / 2));
        painter.scale(unit, unit);
        // Strokes at least a device pixel wide, so a 12 pixel drawing keeps its lines.
        const qreal line = std::max(1.0, 1.0 * unit) / unit;
        const bool onDisc = m_drawing.outer == Outer::disc;
        if (m_drawing.outer == Outer::ring) {
            painter.setPen(QPen(colour, line));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(8, 8), 7 - line / 2, 7 - line / 2);
        } else if (onDisc) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(8, 8), 7, 7);
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
        } else if (m_drawing.outer == Outer::dashedFrame) {
            // Dashes two strokes long with gaps of one and a half, a whole number along each side.
            QPen dashed(colour, line, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
            dashed.setDashPattern({2.0 / line, 1.5 / line});
            painter.setPen(dashed);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(1, 2, 14, 12).adjusted(line / 2, line / 2, -line / 2, -line / 2));
        }
        const qreal markLine = std::max(1.5, (onDisc ? 1.5 : 1.25) * unit) / unit;
        // Marks cut out of a disc span whole pixels at the smallest sizes.
        const qreal bar = std::max(2.0, 2 * unit) / unit;
        const QPen markPen(colour, markLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        switch (m_drawing.mark) {
        case Mark::none:
            break;
        case Mark::cross:
            painter.setPen(markPen);
            painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
            painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
            break;
        case Mark::check:
            painter.setPen(markPen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(QPolygonF{QPointF(4.75, 8.25), QPointF(7, 10.5), QPointF(11.25, 5.75)});
            break;
        case Mark::exclamation:
            painter.drawRect(QRectF(8 - bar / 2, 3.5, bar, 5.75));
            painter.drawRect(QRectF(8 - bar / 2, 10.5, bar, bar));
            break;
        case Mark::info:
            painter.drawRect(QRectF(8 - bar / 2, 3.5, bar, bar));
            painter.drawRect(QRectF(8 - bar / 2, 6.75, bar, 5.75));
            break;
        case Mark::dot:
            painter.drawEllipse(QPointF(8, 8), 3.5, 3.5);
            break;
        case Mark::square:
            painter.drawRect(QRectF(5.5, 5.5, 5, 5));
            break;
        case Mark::bars:
            painter.drawRect(QRectF(5, 5, 5.0 / 3, 6));
            painter.drawRect(QRectF(11 - 5.0 / 3, 5, 5.0 / 3, 6));
            break;
        case Mark::plus:
            break;  // drawn with its lens
        case Mark::cornerDot:
            // A badge over the outer shape's lower right corner, cut free of it by a clear ring.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.drawEllipse(QPointF(12, 12), 4, 4);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawEllipse(QPointF(12, 12), 2.75, 2.75);
            break;
        }
    }

    // A ring in the upper left with the plus inside, on the device pixel grid, and a handle to the
    // lower right corner.
    void drawLens(QPainter& painter, const QRectF& box, const QColor& colour) const
    {
        const int side = int(std::min(box.width(), box.height()));
        const LensPixels lens = lensPixels(side);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(QPointF(std::round(box.center().x() - side / 2.0), std::round(box.center().y() - side / 2.0)));
        // The rim filled between its edges: a pen a pixel wide would be drawn as a thinner hairline.
        QPainterPath rim;
        rim.addEllipse(lens.ring);
        rim.addEllipse(lens.ring.adjusted(lens.rim, lens.rim, -lens.rim, -lens.rim));
        painter.fillPath(rim, colour);
        painter.setPen(QPen(colour, lens.handleWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(lens.handleFrom, lens.handleTo);
        if (m_drawing.mark != Mark::plus)
            return;
        const QPointF centre = lens.ring.center();
        const qreal reach = lens.bar / 2.0 + lens.arm;
        painter.fillRect(QRectF(centre.x() - reach, centre.y() - lens.bar / 2.0, 2 * reach, lens.bar), colour);
        painter.fillRect(QRectF(centre.x() - lens.bar / 2.0, centre.y() - reach, lens.bar, 2 * reach), colour);
    }

    QString m_name;
    OwnDrawing m_drawing;
};

QIcon turnedAsListed(QIcon icon, QStringView symbol)
{
    const SymbolEntry* entry = symbolEntry(symbol);
    if (!entry || entry->quarterTurns == 0 || icon.isNull())
        return icon;
    return QIcon(new TurnedIconEngine(std::move(icon), entry->quarterTurns));
}

// Breeze behind whatever theme the desktop sets, and the theme of its own where the desktop
// sets none (no platform theme: the XDG icon folders are then not searched either).
void useBreezeAsFallback()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QStringList paths = QIcon::themeSearchPaths();
        QStringList dataDirs = qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
        if (dataDirs.isEmpty())
            dataDirs = {u"/usr/local/share"_s, u"/usr/share"_s};
        for (const QString& dir : dataDirs) {
            const QString icons = dir + u"/icons"_s;
            if (!paths.contains(icons))
                paths << icons;
        }
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == u"hicolor"_s)
            QIcon::setFallbackThemeName(u"breeze"_s);
        if (QIcon::themeName().isEmpty())
            QIcon::setThemeName(u"breeze"_s);
    });
}

// One drawing of a theme icon that can be shown in one colour, with how well it serves.
struct OneColourDrawing {
    QIcon icon;
    int designSize = 16;  // the size in points it is drawn for
    // 0: the theme's text colour alone; 1: with accents of the theme's colour scheme; 2: colours of
    // its own (the small file-type drawings, outlines in a few colours).
    int colours = 0;
    int themeIndex = 0;  // 0 the theme in force, 1 the fallback theme
    bool symbolic = false;
};

// How a fixed-size drawing is coloured. KDE themes mark the drawings that follow the colour
// scheme with the "current-color-scheme" style sheet; the others carry colours of their own.
int coloursOf(const QString& file)
{
    constexpr qint64 kMostRead = 256 * 1024;
    QFile svg(file);
    if (!QFileInfo(file).isFile() || !svg.open(QIODevice::ReadOnly))
        return 2;
    const QString text = QString::fromUtf8(svg.read(kMostRead));
    if (!text.contains(u"current-color-scheme"_s))
        return 2;
    static const QRegularExpression schemeClass(uR"re(class\s*=\s*"[^"]*ColorScheme-(\w+))re"_s);
    for (const auto& match : schemeClass.globalMatch(text))
        if (match.captured(1) != u"Text"_s)
            return 1;
    return text.contains(u"Gradient"_s) ? 1 : 0;
}

// The folders of an icon theme below one search path ("actions", "devices" …), listed once.
QStringList contextsOf(const QDir& theme)
{
    static QHash<QString, QStringList> listed;  // by theme folder; under the drawings' mutex
    const QString key = theme.absolutePath();
    auto found = listed.constFind(key);
    if (found == listed.cend())
        found = listed.insert(key, theme.exists() ? theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot) : QStringList());
    return *found;
}

// Every one-colour drawing of a theme icon in the theme in force and in the fallback theme: its
// 16 and 22 point files (Breeze draws those sizes as outlines; larger ones in full colour) and
// its "-symbolic" file (one colour at any size, also where the status icons' files are in colour),
// unless that file draws another picture.
QList<OneColourDrawing> oneColourDrawings(const QString& iconName, bool withSymbolicFile)
{
    const bool isSymbolic = iconName.endsWith(u"-symbolic"_s);
    const QString symbolicFile = isSymbolic ? iconName + u".svg"_s : iconName + u"-symbolic.svg"_s;
    QList<OneColourDrawing> drawings;
    const QStringList themes{QIcon::themeName(), QIcon::fallbackThemeName()};
    for (int themeIndex = 0; themeIndex < themes.size(); ++themeIndex) {
        if (themes[themeIndex].isEmpty() || (themeIndex == 1 && themes[1] == themes[0]))
            continue;
        bool small = isSymbolic, large = isSymbolic, symbolic = !withSymbolicFile;
        for (const QString& root : QIcon::themeSearchPaths()) {
            const QDir dir(root + u'/' + themes[themeIndex]);
            for (const QString& context : contextsOf(dir)) {
                const auto add = [&](bool& had, const QString& file, int designSize, bool isSymbolicFile) {
                    if (had || !QFileInfo::exists(file))
                        return;
                    had = true;
                    drawings.append({QIcon(file), designSize, isSymbolicFile ? 0 : coloursOf(file), themeIndex, isSymbolicFile});
                };
                add(small, dir.filePath(context + u"/16/"_s + iconName + u".svg"_s), 16, false);
                add(large, dir.filePath(context + u"/22/"_s + iconName + u".svg"_s), 22, false);
                add(symbolic, dir.filePath(context + u"/symbolic/"_s + symbolicFile), 16, true);
            }
        }
    }
    return drawings;
}

// The drawing to show at `points`: the least coloured, from the theme in force before the
// fallback, then the one drawn for the nearest size (the larger one on a tie, as a drawing
// scales down better than up), a fixed size before the symbolic file.
const OneColourDrawing* bestDrawing(const QList<OneColourDrawing>& drawings, int points)
{
    const auto order = [points](const OneColourDrawing& d) {
        return std::tuple(d.colours, d.themeIndex, std::abs(d.designSize - points), -d.designSize, d.symbolic);
    };
    const OneColourDrawing* best = nullptr;
    for (const OneColourDrawing& drawing : drawings)
        if (!best || order(drawing) < order(*best))
            best = &drawing;
    return best;
}

// A theme icon drawn from its one-colour files in the icon theme in force when it is drawn (a
// change between the light and the dark theme shows at the next paint), chosen by the size in
// points whatever the device pixel ratio: Qt's own lookup takes a scale-2 request of 20 points
// for a 40 pixel one and finds it in the full-colour folders. The themed icon where the theme
// has no such file.
class OneColourIconEngine final : public QIconEngine {
public:
    explicit OneColourIconEngine(QString name, bool withSymbolicFile = true)
        : m_name(std::move(name)), m_withSymbolicFile(withSymbolicFile)
    {
    }

    QIconEngine* clone() const override { return new OneColourIconEngine(m_name, m_withSymbolicFile); }
    QString key() const override { return u"OneColourIconEngine"_s; }
    QString iconName() override { return m_name; }
    bool isNull() override
    {
        const Drawings found = current();
        return found.drawings.isEmpty() && found.themed.isNull();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        const Drawings found = current();
        if (found.drawings.isEmpty())
            return found.themed.availableSizes(mode, state);
        QList<QSize> sizes;
        for (const OneColourDrawing& drawing : found.drawings)
            if (!sizes.contains(QSize(drawing.designSize, drawing.designSize)))
                sizes << QSize(drawing.designSize, drawing.designSize);
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const Drawings found = current();
        return found.drawings.isEmpty() ? found.themed.actualSize(size, mode, state) : size;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels, `scale` the device pixel ratio it is for.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QSize points = TurnedIconEngine::inPoints(size, scale);
        const Drawings found = current();
        if (const OneColourDrawing* drawing = bestDrawing(found.drawings, std::min(points.width(), points.height()))) {
            QPixmap pixmap = drawing->icon.pixmap(size, 1.0, mode, state);
            pixmap.setDevicePixelRatio(scale);
            return pixmap;
        }
        return found.themed.pixmap(points, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        paintCentred(*this, painter, rect, mode, state);
    }

private:
    struct Drawings {
        QList<OneColourDrawing> drawings;
        QIcon themed;
    };

    Drawings current() const
    {
        static std::mutex mutex;
        static QHash<QString, Drawings> known;  // by theme and icon name
        const QString key = QIcon::themeName() + u'/' + m_name + (m_withSymbolicFile ? u""_s : u"/fixed"_s);
        std::lock_guard lock(mutex);
        auto found = known.constFind(key);
        if (found == known.cend()) {
            QList<OneColourDrawing> drawings = oneColourDrawings(m_name, m_withSymbolicFile);
            found = known.insert(key, {drawings, drawings.isEmpty() ? QIcon::fromTheme(m_name) : QIcon()});
        }
        return *found;
    }

    QString m_name;
    bool m_withSymbolicFile;
};

}  // namespace

std::optional<QString> SymbolIcon::themeName(const QString& symbol)
{
    if (const SymbolEntry* entry = symbolEntry(symbol))
        return entry->themeName.toString();
    return std::nullopt;
}

QStringList SymbolIcon::symbolNames()
{
    QStringList names;
    for (const SymbolEntry& entry : kSymbols)
        names << entry.symbol.toString();
    return names;
}

QString SymbolIcon::fallbackThemeName()
{
    return u"image-missing"_s;
}

QIcon SymbolIcon::named(const QString& symbol)
{
    useBreezeAsFallback();
    const std::optional<QString> name = themeName(symbol);
    if (!name)
        qCWarning(lcSymbolIcon) << "No icon for the symbol" << symbol << "- showing a generic one";
    const SymbolEntry* entry = symbolEntry(symbol);
    if (entry && (entry->own.outer != Outer::none || entry->own.mark != Mark::none))
        return QIcon(new OwnIconEngine(*name, entry->own));
    return turnedAsListed(QIcon(new OneColourIconEngine(name.value_or(fallbackThemeName()), !entry || entry->withSymbolicFile)), symbol);
}
