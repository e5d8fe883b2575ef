#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Shortcuts/ShortcutValidationService.h"
#include "Shared/Localization/Texts/ShortcutValidation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Decision = ShortcutValidationDecision;

// The process's validation, wired as App wires it, compares with the editor's and the cards'
// stored shortcuts; switched-off ones do not count.
TEST(ShortcutValidationWiring, TheSharedValidationSeesTheEditorAndTheCards)
{
    const ShortcutValidationService& validation = ShortcutValidationService::shared();
    AnnotateShortcutManager& editor = AnnotateShortcutManager::shared();
    QuickAccessActionShortcutStore& cards = QuickAccessActionShortcutStore::shared();
    const ShortcutConfig copyAndClose = AnnotateActionShortcutDefaults::copyAndClose;
    const ShortcutConfig copyCard = QuickAccessActionShortcutStore::defaultShortcut(QuickAccessActionKind::copy);
    const auto inEditor = [](AnnotateActionShortcutKind action) {
        return Decision::blockedBy(L10n::ShortcutValidation::alreadyUsedByInAnnotate(displayName(action)));
    };
    const auto usedBy = [](const QString& name) { return Decision::blockedBy(L10n::ShortcutValidation::alreadyUsedBy(name)); };

    EXPECT_EQ(validation.validateGlobalShortcut(copyAndClose, GlobalShortcutKind::ocr), inEditor(AnnotateActionShortcutKind::copyAndClose));
    EXPECT_EQ(validation.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{copyAndClose.keyCode, copyAndClose.modifiers},
                                                        CaptureOverlayShortcutKind::applicationCapture),
              inEditor(AnnotateActionShortcutKind::copyAndClose));
    EXPECT_EQ(validation.validateAnnotateActionShortcut(AnnotateActionShortcutDefaults::togglePin, AnnotateActionShortcutKind::cloudUpload),
              usedBy(displayName(AnnotateActionShortcutKind::togglePin)));
    EXPECT_EQ(validation.validateAnnotateToolShortcut(u'r', u"arrow"_s), usedBy(displayName(AnnotationToolType::rectangle)));
    EXPECT_EQ(validation.validateAnnotateToolShortcut(u'r', u"rectangle"_s), Decision::allowed());
    EXPECT_EQ(validation.validateQuickAccessActionShortcut(copyCard, u"saveOrOpen"_s),
              usedBy(settingsTitle(QuickAccessActionKind::copy)));

    editor.setActionShortcutEnabled(false, AnnotateActionShortcutKind::copyAndClose);
    editor.setShortcutEnabled(false, AnnotationToolType::rectangle);
    cards.setEnabled(false, QuickAccessActionKind::copy);
    EXPECT_EQ(validation.validateGlobalShortcut(copyAndClose, GlobalShortcutKind::ocr), Decision::allowed());
    EXPECT_EQ(validation.validateAnnotateToolShortcut(u'r', u"arrow"_s), Decision::allowed());
    EXPECT_EQ(validation.validateQuickAccessActionShortcut(copyCard, u"saveOrOpen"_s), Decision::allowed());
    editor.setActionShortcutEnabled(true, AnnotateActionShortcutKind::copyAndClose);
    editor.setShortcutEnabled(true, AnnotationToolType::rectangle);
    cards.setEnabled(true, QuickAccessActionKind::copy);
}
