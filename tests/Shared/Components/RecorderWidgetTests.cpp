#include "Shared/Components/KeyCapView.h"
#include "Shared/Components/ShortcutButtonStyle.h"
#include "Shared/Components/ShortcutRecorderModel.h"
#include "Shared/Components/ShortcutRecorderView.h"
#include "Shared/Components/ShortcutValidationFrame.h"
#include "Shared/Components/ShortcutValidationHighlight.h"
#include "Shared/Components/SingleKeyRecorderModel.h"
#include "Shared/Components/SingleKeyRecorderView.h"

#include "RecorderTestSupport.h"
#include "support/InkColour.h"
#include "support/ManualDelayScheduler.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int childCount(const QWidget& widget, const char* className)
{
    int n = 0;
    for (const QObject* child : widget.children())
        n += child->inherits(className) ? 1 : 0;
    return n;
}

QStringList labelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (label->isVisibleTo(&widget) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

TEST(KeyCapGroupView, NPartsGiveNCapsAndNMinusOneSeparators)
{
    for (const QStringList& parts : {QStringList{}, QStringList{"A"}, QStringList{"Ctrl", "Shift", "5"}, QStringList{"Shift", "Shift"}}) {
        KeyCapGroupView group(parts);
        EXPECT_EQ(childCount(group, "KeyCapView"), parts.size());
        EXPECT_EQ(childCount(group, "QLabel"), std::max<qsizetype>(0, parts.size() - 1));
        if (parts.isEmpty())
            EXPECT_EQ(group.sizeHint(), QSize(0, 0)) << "nothing drawn, no space taken";
    }
}

TEST(KeyCapView, ASingleSymbolKeepsTheSmallestCapAndALongNameWidensIt)
{
    EXPECT_EQ(KeyCapView("A").sizeHint(), QSize(36, 22));
    EXPECT_GT(KeyCapView("Space bar key").sizeHint().width(), 36);
    EXPECT_EQ(KeyCapView("Space bar key").sizeHint().height(), 22);
}

TEST(EmptyShortcutCTAView, AShortTitleKeepsTheLeastWidthAndALongOneWidensIt)
{
    EXPECT_EQ(EmptyShortcutCTAView("Set", 104).sizeHint().width(), 104);
    EXPECT_GT(EmptyShortcutCTAView("Set a shortcut for this long action name", 104).sizeHint().width(), 104);
}

TEST(ShortcutRecorderView, TheButtonFaceFollowsTheStateAndHidingTheRowStopsIt)
{
    CountingSuppression suppression;
    ManualDelayScheduler scheduler;
    ShortcutRecorderModel model({.label = "Area", .isEnabled = true, .onShortcutChanged = [](auto) { return true; }}, suppression);
    ShortcutRecorderView view(model, scheduler);
    view.resize(560, view.sizeHint().height());  // a row of the settings pane
    view.show();
    EXPECT_TRUE(view.recordButton()->content()->inherits("EmptyShortcutCTAView"));
    model.setShortcut(ShortcutConfig{0, 0x300});
    EXPECT_TRUE(view.recordButton()->content()->inherits("KeyCapGroupView"));
    view.recordButton()->click();
    EXPECT_TRUE(model.isRecording());
    EXPECT_TRUE(view.recordButton()->isRecording());
    EXPECT_TRUE(labelTexts(view).contains("Press keys..."));
    QCoreApplication::processEvents();
    KeyTarget target;
    pressKey(target, StoredKey::a);
    EXPECT_TRUE(view.recordButton()->isRecording());
    EXPECT_TRUE(labelTexts(view).contains("Add Ctrl, Shift, Alt, or Super.")) << labelTexts(view).join(u'|').toStdString();
    EXPECT_FALSE(labelTexts(view).contains("Press keys..."));
    // The reason shows whole: the button grows to the face's text.
    QCoreApplication::processEvents();
    EXPECT_GE(view.recordButton()->width(), view.recordButton()->sizeHint().width());
    EXPECT_FALSE(view.resetButton()->isEnabled());
    view.hide();
    EXPECT_FALSE(model.isRecording());
    EXPECT_EQ(suppression.count, 0);

    view.show();
    view.toggle()->click();  // off
    EXPECT_FALSE(model.isInteractionEnabled());
    EXPECT_FALSE(view.recordButton()->isEnabled());
    EXPECT_TRUE(view.toggle()->isEnabled());
    EXPECT_TRUE(labelTexts(view).contains("Off"));
    EXPECT_EQ(view.recordButton()->toolTip(), "Turn this shortcut on to edit it.");
}

// The face sits on the button, whose text role is not the label's window text.
TEST(ShortcutRecorderView, PressKeysIsDrawnInTheAccentColour)
{
    CountingSuppression suppression;
    ManualDelayScheduler scheduler;
    ShortcutRecorderModel model({.label = "Area", .isEnabled = true, .onShortcutChanged = [](auto) { return true; }}, suppression);
    ShortcutRecorderView window(model, scheduler);
    window.show();
    ShortcutRecorderView* view = &window;
    view->recordButton()->click();
    ASSERT_TRUE(model.isRecording());
    QWidget* face = view->recordButton()->content();
    ASSERT_TRUE(QTest::qWaitFor([&] { return face->isVisible() && window.rect().contains(QRect(face->mapTo(&window, QPoint(0, 0)), face->size())); }));

    const QImage shown = window.grab().toImage();
    const QRect area(face->mapTo(&window, QPoint(0, 0)), face->size());
    const Ink drawn = inkIn(shown, area);
    const QColor accent = window.palette().color(QPalette::Highlight);
    EXPECT_GT(drawn.towards(accent), 0.97) << "ink " << drawn.ink.name().toStdString() << " on "
                                           << drawn.background.name().toStdString() << ", accent " << accent.name().toStdString();
    EXPECT_LT(drawn.towards(window.palette().color(QPalette::ButtonText)), 0.9) << "not the button's text colour";
}

TEST(ShortcutRecorderView, TheButtonFitsTheKeysAfterAChangeWithoutRecording)
{
    // A reset puts another shortcut in place while the button keeps showing keys.
    CountingSuppression suppression;
    ManualDelayScheduler scheduler;
    ShortcutRecorderModel model({.label = "Save", .shortcut = ShortcutConfig{20, 0x300}, .isEnabled = true,
                                 .onShortcutChanged = [](auto) { return true; }},
                                suppression);
    ShortcutRecorderView view(model, scheduler);
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.recordButton()->size() == view.recordButton()->sizeHint(); }, 5000));
    const int threeKeys = view.recordButton()->width();
    for (const ShortcutConfig& next : {ShortcutConfig{1, 0x100}, ShortcutConfig{20, 0x1B00}}) {
        model.setShortcut(next);
        const ShortcutKeycapButton* button = view.recordButton();
        const QWidget* keys = button->content();
        // The new caps show on a later turn and the sizes follow them through the layouts.
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->size() == button->sizeHint() && keys->size() == keys->sizeHint(); }, 5000))
            << next.displayParts().join(u'+').toStdString() << ": the button fits the caps, no gap between them";
    }
    EXPECT_NE(view.recordButton()->width(), threeKeys);
}

TEST(ShortcutRecorderView, AnEmptyDescriptionTakesNoLineAnEmptyFootnoteDoes)
{
    CountingSuppression suppression;
    ManualDelayScheduler scheduler;
    ShortcutRecorderModel withFootnote({.label = "Area", .description = "", .footnote = QString()}, suppression);
    ShortcutRecorderModel without({.label = "Area", .description = ""}, suppression);
    ShortcutRecorderView a(withFootnote, scheduler), b(without, scheduler);
    EXPECT_EQ(a.findChildren<QLabel*>().size(), b.findChildren<QLabel*>().size() + 1);
    EXPECT_EQ(b.toggle(), nullptr) << "no switch without isEnabled";
}

TEST(SingleKeyRecorderView, TheRowShowsBadgesTheNoteAndTheKeyUpperCased)
{
    CountingSuppression suppression;
    ManualDelayScheduler scheduler;
    SingleKeyRecorderModel model({.toolIcon = "rectangle",
                                  .toolName = "Rectangle",
                                  .shortcut = QChar(u'r'),
                                  .conflictingToolName = QStringLiteral("Arrow"),
                                  .context = AnnotationToolContext::both},
                                 suppression);
    SingleKeyRecorderView view(model, scheduler);
    view.show();
    const QStringList texts = labelTexts(view);
    EXPECT_TRUE(texts.contains("Dezavovuru") && texts.contains("Recording"));
    EXPECT_TRUE(texts.contains("Used by Arrow"));
    const QList<QLabel*> noteParts = view.conflictNote()->findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(noteParts, [](const QLabel* l) { return !l->pixmap().isNull(); }))
        << "the note's warning symbol";
    EXPECT_EQ(qobject_cast<KeyCapView*>(view.recordButton()->content())->symbol(), "R");
    model.setValidationIssue(ShortcutValidationIssue{ShortcutValidationSeverity::error, "Taken"});
    EXPECT_FALSE(view.conflictNote()->isVisibleTo(&view));
    view.recordButton()->click();
    EXPECT_TRUE(labelTexts(view).contains("..."));
    view.toggle()->click();  // off
    EXPECT_FALSE(model.isRecording());
    EXPECT_EQ(suppression.count, 0);
    EXPECT_TRUE(labelTexts(view).contains("Off"));
}

TEST(ShortcutRecorderView, ARowWhoseModelWentFirstStaysInert)
{
    CountingSuppression suppression;
    ManualDelayScheduler scheduler;
    auto model = std::make_unique<ShortcutRecorderModel>(ShortcutRecorderModel::Fields{.label = "Area"}, suppression);
    auto keyModel = std::make_unique<SingleKeyRecorderModel>(SingleKeyRecorderModel::Fields{.toolName = "Pen"}, suppression);
    QWidget window;
    new ShortcutRecorderView(*model, scheduler, &window);
    new SingleKeyRecorderView(*keyModel, scheduler, &window);
    window.show();
    model->startRecording();
    model.reset();
    keyModel.reset();
    EXPECT_EQ(suppression.count, 0);
    window.hide();  // and destroyed after: neither touches the gone models
}

TEST(ShortcutValidationFrame, ANewIssueOpensThePopoverBelowAndClosingItClearsTheCoordinator)
{
    ManualDelayScheduler scheduler;
    QWidget window;
    ShortcutValidationHighlight highlight(std::nullopt, scheduler);
    auto* frame = new ShortcutValidationFrame(new QPushButton("Ctrl+Shift+A"), highlight, &window);
    window.show();
    EXPECT_EQ(frame->popover(), nullptr);

    highlight.setIssue(ShortcutValidationIssue{ShortcutValidationSeverity::error, "Used by Area"});
    ASSERT_NE(frame->popover(), nullptr);
    EXPECT_TRUE(frame->popover()->isVisible());
    EXPECT_GE(frame->popover()->width(), 160);
    EXPECT_LE(frame->popover()->width(), 260);
    EXPECT_GE(frame->popover()->y(), frame->mapToGlobal(QPoint(0, frame->height())).y());

    frame->popover()->hide();  // a click outside closes a popup
    EXPECT_FALSE(highlight.showPopover());
    EXPECT_EQ(ShortcutValidationPopoverCoordinator::activeID(), std::nullopt);
    EXPECT_TRUE(highlight.issue()) << "the tint stays";
    EXPECT_EQ(frame->popover(), nullptr);
}

} // namespace
