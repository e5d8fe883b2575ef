// The program's windows in every shipped language, each in a process of its own (a fixed text keeps
// the value it was first read with): at its default size no control cuts its text.

#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryFloatingPanel.h"
#include "Features/History/HistoryFloatingPanelController.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Features/Preferences/Components/PreferencesQuickAccessPreviewCard.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessCardView.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessPanel.h"
#include "Platform/Core/AppPaths.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Components/AppearanceModePicker.h"
#include "Shared/Components/StatusBadge.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/ShortcutOverlay.h"
#include "support/Session.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPaintEngine>
#include <QPainterPath>
#include <QProcess>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kLanguageVariable = "DZ_TEXT_FIT_LANGUAGE";
constexpr auto kMisfit = "misfit: "_L1;

// Whether `text` in `font` draws every character with a glyph of some installed font.
bool drawsEveryGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) { }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0))
            return false;
    return true;
}

// A paint device that keeps the texts drawn on it.
class TextRecorder final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QStringList& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 4000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

private:
    struct Engine final : QPaintEngine {
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawPath(const QPainterPath&) override { }
        // Qt's own polygon and ellipse drawing calls the two polygon forms in turn.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    mutable Engine m_engine;
};

// What `widget` draws of its text, elided where it lacks the room.
QString drawnText(QWidget* widget)
{
    TextRecorder recorder;
    widget->render(&recorder, {}, {}, QWidget::DrawChildren);
    return recorder.texts().join(QString());
}

QString describe(const QWidget* widget, const QString& text, int needed, int given)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += u'#' + widget->objectName();
    return u"%1 \"%2\" needs %3 of %4 in %5"_s.arg(name, text).arg(needed).arg(given).arg(widget->window()->metaObject()->className());
}

// The texts under `root` (shown ones only) that do not fit their control or lack a glyph.
QStringList misfitsUnder(QWidget* root)
{
    if (root->layout())
        root->layout()->activate();
    QStringList found;
    const auto check = [&](const QWidget* widget, const QString& text, int needed, int given) {
        if (needed > given)
            found << describe(widget, text, needed, given);
        if (!text.isEmpty() && !drawsEveryGlyph(text, widget->font()))
            found << describe(widget, text, 0, 0) + u" without a glyph"_s;
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(root) || widget->width() <= 0)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().isEmpty() && !label->wordWrap())
                check(label, label->text(), label->minimumSizeHint().width(), label->width());
        } else if (auto* badge = qobject_cast<StatusBadge*>(widget)) {
            if (badge->configuration().style == StatusBadge::Style::pill() && badge->displayedLabel() != badge->configuration().label)
                found << describe(badge, badge->configuration().label, badge->sizeHint().width(), badge->width()) + u" shows \""_s
                        + badge->displayedLabel() + u'"';
        } else if (auto* tile = qobject_cast<AppearanceThumbnailView*>(widget)) {
            // Its name under the drawing, as tall as the script it is written in.
            const int line = tile->height() - (2 * AppearanceThumbnailView::margin + AppearanceThumbnailView::thumbnailHeight
                                               + AppearanceThumbnailView::labelSpacing);
            check(tile, tile->text(), QFontMetrics(AppearanceThumbnailView::labelFont()).boundingRect(tile->text()).height(), line);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const auto* tool = qobject_cast<QToolButton*>(button);
            if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;
            // A tool button elides its text; others draw it whole and are cut at their edge.
            if (tool && drawnText(button) != button->text())
                found << describe(button, button->text(), 0, button->width()) + u" shows \""_s + drawnText(button) + u'"';
            else if (!tool)
                check(button, button->text(), button->sizeHint().width(), button->width());
            else
                check(button, button->text(), 0, 0);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.currentText = combo->currentText();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            check(combo, combo->currentText(), combo->fontMetrics().horizontalAdvance(combo->currentText()), field.width());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
                const QRect shown = view->visualRect(index);
                if (shown.isEmpty())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.font = view->font();
                option.decorationSize = view->iconSize();
                const int needed = view->itemDelegate()->sizeHint(option, index).width();
                check(view, index.data().toString(), needed, std::min(shown.width(), view->viewport()->width()));
            }
        }
        // A control that reaches out of its parent is cut there, unless the parent scrolls it.
        QWidget* parent = widget->parentWidget();
        if (widget != root && parent && !qobject_cast<QAbstractScrollArea*>(parent->parentWidget())
            && !parent->rect().contains(widget->geometry()) && widget->geometry().right() > parent->rect().right()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            if (!text.isEmpty())
                found << describe(widget, text, widget->geometry().right() + 1, parent->width()) + u" reaches out of its parent"_s;
        }
    }
    return found;
}

void report(const QStringList& misfits)
{
    for (const QString& misfit : misfits)
        std::printf("%s%s\n", kMisfit.data(), qPrintable(misfit));
    std::fflush(stdout);
}

// The texts the quick access pane's preview card paints that it cuts short: its swipe labels, and
// each card action's title in a centre slot.
QStringList misfitsOfQuickAccessPreview(QWidget* window)
{
    auto* card = window->findChild<PreferencesQuickAccessPreviewCard*>();
    if (!card)
        return {u"quickAccess: no preview card"_s};
    QStringList found;
    const auto cut = [&] {
        TextRecorder recorder;
        card->render(&recorder, {}, {}, QWidget::DrawChildren);
        for (const QString& text : recorder.texts())
            if (const QString misfit = u"quickAccess: the preview card shows \"%1\""_s.arg(text);
                text.contains(u'\u2026') && !found.contains(misfit))
                found << misfit;
    };
    cut();
    QuickAccessActionConfigurationStore& store = QuickAccessActionConfigurationStore::shared();
    for (const QuickAccessActionKindInfo& info : kQuickAccessActionKinds) {
        store.assignAction(info.kind, QuickAccessActionSlot::centerTop);
        cut();
    }
    store.resetToDefaults();
    return found;
}

// Every pane of the settings window at the window's default size.
void reportSettingsWindow()
{
    // The permissions pane shows the screen recording state once it is settled.
    bool checked = false;
    ScreenCaptureManager::shared().permissionGate().check(false, [&] { checked = true; });
    if (!QTest::qWaitFor([&] { return checked; }, 30000))
        report({u"the screen recording permission is never settled"_s});
    PreferencesWindowController& controller = PreferencesWindowController::shared();
    for (const PreferencesTabInfo& info : kPreferencesTabs) {
        controller.show(info.tab);
        QWidget* window = controller.window();
        if (!QTest::qWaitForWindowExposed(window)) {
            report({u"the settings window is not shown"_s});
            return;
        }
        // The shortcuts pane adds its later sections after its first frame; rows take their sizes
        // through posted layout requests.
        if (info.tab == PreferencesTab::shortcuts) {
            const auto complete = [&] {
                for (const QLabel* label : window->findChildren<QLabel*>())
                    if (label->text() == L10n::ShortcutOverlay::annotateReference())
                        return true;
                return false;
            };
            if (!QTest::qWaitFor(complete)) {
                report({u"the shortcuts pane lacks its later sections"_s});
                continue;
            }
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        QStringList misfits = misfitsUnder(window);
        for (QString& misfit : misfits)
            misfit.prepend(toRaw(info.tab).toString() + u": "_s);
        report(misfits);
        if (info.tab == PreferencesTab::quickAccess)
            report(misfitsOfQuickAccessPreview(window));
    }
    controller.window()->hide();
}

void reportTourWindow()
{
    VuroOnboardingWindowController& tour = VuroOnboardingWindowController::shared();
    tour.show();
    if (!QTest::qWaitFor([&] { return tour.window() && tour.window()->isVisible(); }) || !QTest::qWaitForWindowExposed(tour.window())) {
        report({u"the tour window is not shown"_s});
        return;
    }
    QTest::qWait(tour.presentDurationMs + 50);
    report(misfitsUnder(tour.window()));
    tour.close();
    QTest::qWaitFor([&] { return !tour.window(); });
}

QString writeCapture(const QString& name)
{
    const QDir folder(AppPaths::shared().applicationSupport());
    folder.mkpath(u"."_s);
    const QString path = folder.filePath(name);
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 160));
    image.save(path);
    return path;
}

void reportQuickAccessCard()
{
    QuickAccessManager& manager = QuickAccessManager::shared();
    manager.setEnabled(true);
    bool added = false;
    manager.addDadevoviza(writeCapture(u"Texts Fit Card.png"_s), [&](std::optional<QuickAccessItem>) { added = true; });
    QuickAccessPanel* panel = nullptr;
    const auto shown = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<QuickAccessPanel*>(widget); found && found->isVisible())
                panel = found;
        return added && panel && panel->findChild<QuickAccessCardView*>();
    };
    if (!QTest::qWaitFor(shown) || !QTest::qWaitForWindowExposed(panel)) {
        report({u"no quick access card is shown"_s});
        return;
    }
    QTest::qWait(50);
    report(misfitsUnder(panel));
    manager.dismissAll();
}

void reportAnnotateWindow()
{
    AnnotateManager& manager = AnnotateManager::shared();
    manager.openAnnotation(writeCapture(u"Texts Fit Editor.png"_s));
    if (!QTest::qWaitFor([&] { return manager.windowControllers().size() == 1; })) {
        report({u"no editor window is shown"_s});
        return;
    }
    AnnotateWindow* window = manager.windowControllers().constFirst()->window();
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        report({u"no editor window is shown"_s});
        return;
    }
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents();
    report(misfitsUnder(window));
    window->close();
    QTest::qWaitFor([&] { return !manager.hasOpenWindows(); });
}

void reportHistoryPanel()
{
    HistoryFloatingManager& history = HistoryFloatingManager::shared();
    HistoryFloatingPanelController& controller = history.panelController();
    history.toggle();
    if (!QTest::qWaitFor([&] { return controller.state() == HistoryFloatingPanelController::State::visible; })) {
        report({u"the history panel is not shown"_s});
        return;
    }
    report(misfitsUnder(controller.panel()));
    history.hide();
    QTest::qWaitFor([&] { return controller.state() == HistoryFloatingPanelController::State::hidden; });
}

// The POSIX locale that names `language` ("zh-Hans" is zh_CN).
QString systemLocaleOf(const QString& language)
{
    if (language == u"zh-Hans"_s)
        return u"zh_CN"_s;
    if (language == u"zh-Hant"_s)
        return u"zh_TW"_s;
    const QLocale locale(language);
    return language == u"en"_s ? u"en_US"_s : locale.name();
}

} // namespace

// Run by the test below in a process of its own, in the language it names; it reports each text
// that does not fit on a line of its own.
TEST(TranslatedTextsFit, InTheLanguageThisProcessWasStartedIn)
{
    const QString language = qEnvironmentVariable(kLanguageVariable);
    if (language.isEmpty())
        GTEST_SKIP() << "started by TranslatedTextsFit.InEveryShippedLanguage";
    DZ_REQUIRE_X11();
    L10n::setTranslationsFolder(QStringLiteral(DZ_TRANSLATIONS_DIR));
    ASSERT_TRUE(language == u"en"_s || L10n::installLanguage(language)) << language.toStdString();
    reportSettingsWindow();
    reportTourWindow();
    reportQuickAccessCard();
    reportAnnotateWindow();
    reportHistoryPanel();
}

// Each shipped language, English too, lays out the settings window's panes, the tour, a quick
// access card, the editor and the history panel without cutting a text or missing a glyph.
TEST(TranslatedTextsFit, InEveryShippedLanguage)
{
    DZ_REQUIRE_X11();
    if (qEnvironmentVariableIsSet(kLanguageVariable))
        GTEST_SKIP() << "the run of one language";
    const QStringList languages = AppLanguageManager::localizationsIn(QStringLiteral(DZ_TRANSLATIONS_DIR));
    ASSERT_GE(languages.size(), 2);
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kLanguageVariable), language);
        // The system's language too, which the tour's own lookups follow.
        const QString locale = systemLocaleOf(language);
        environment.insert(u"LANGUAGE"_s, locale);
        environment.insert(u"LANG"_s, locale + u".UTF-8"_s);
        environment.remove(u"LC_ALL"_s);
        environment.remove(u"LC_MESSAGES"_s);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=TranslatedTextsFit.InTheLanguageThisProcessWasStartedIn"_s});
        ASSERT_TRUE(child.waitForFinished(240000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        QStringList misfits;
        for (const QString& line : output.split(u'\n'))
            if (line.startsWith(kMisfit))
                misfits << line.mid(kMisfit.size());
        EXPECT_TRUE(misfits.isEmpty()) << misfits.join(u'\n').toStdString();
    }
}
