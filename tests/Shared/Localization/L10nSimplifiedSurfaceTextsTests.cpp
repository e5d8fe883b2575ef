#include "Shared/Localization/Texts/AnnotateOvet.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/Scrollshot.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(L10nSimplifiedSurfaceTexts, FixedTextsKeepTheirCharacters)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        // The quotation marks around the button's name are part of the hint.
        {L10n::Scrollshot::scrollOrAutoscrollHint(), u"Slowly scroll up or down the page, or click \"Autoscroll\" to start"_s},
        // One sentence written across two literals.
        {L10n::Scrollshot::helpSelectArea(),
            u"The selected area should have contents that can be scrolled. Please try to avoid scrollbars, "
            u"floating contents, animations or videos."_s},
        {L10n::Scrollshot::helpScrollSteadily(),
            u"Please don't scroll too fast, and keep it steady during the process. Scroll vertically, and try not to zigzag."_s},
        // Closing full stops where the text has them, none where it has not.
        {L10n::Scrollshot::maximumSizeReached(), u"Maximum screenshot size reached."_s},
        {L10n::Scrollshot::unableToScrollshot(), u"Unable to scrollshot. Please try again"_s},
        {L10n::OvetRecord::insufficientStorage(), u"Screen recording has stopped due to insufficient storage."_s},
        {L10n::OvetRecord::stoppedAndSaved(), u"Screen recording has stopped and saved locally"_s},
        // One ellipsis character, not three full stops.
        {L10n::OvetRecord::savingRecording(), u"Saving recording\u2026"_s},
        {L10n::OvetRecord::notRecordedInGIF(), u"Not recorded in GIF"_s},
        {L10n::CaptureOutput::imageToTextTitle(), u"Image to Text"_s},
        {L10n::AnnotateOvet::colorGrey(), u"Grey"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(L10nSimplifiedSurfaceTexts, TheScrollshotUploadButtonSharesTheEditorsText)
{
    EXPECT_EQ(L10n::Scrollshot::uploadToCloud(), L10n::AnnotateUI::uploadToCloud());
    EXPECT_EQ(L10n::Scrollshot::uploadToCloud(), u"Upload to Cloud"_s);
    // It has no key of its own: the editor's key is the one translators see.
    for (const L10n::Area& area : L10n::areas()) {
        if (area.name != "Scrollshot")
            continue;
        for (const L10n::Entry& e : area.entries)
            EXPECT_NE(e.member, "uploadToCloud") << e.source.key;
    }
    ASSERT_NE(L10n::entry("annotate.upload-to-cloud"), nullptr);
    EXPECT_EQ(L10n::entry("annotate.upload-to-cloud")->member, "uploadToCloud");
}
