#include "Shared/Localization/Texts/AfterCapture.h"
#include "Shared/Localization/Texts/AnnotateContext.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/CloudTransfer.h"
#include "Shared/Localization/Texts/CloudUsage.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "Shared/Localization/Texts/PreferencesCloudHistory.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Localization/Texts/ZoomCompositor.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// The strings tables of the capture settings, the cloud services and the two editors.
constexpr std::string_view kEditorAndCloudTables[] = {"Capture", "Cloud", "Annotate", "VideoEditor"};

} // namespace

TEST(L10nEditorAndCloudTexts, FormattersInsertTheirValues)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        // "%%" is one percent sign, next to an integer placeholder.
        {L10n::PreferencesCapture::opacityDescription(40), u"Ring transparency (40%)"_s},
        {L10n::VideoEditor::smallerFileSizeHint(35), u"~35% smaller file size"_s},
        {L10n::PreferencesCapture::highlightSizeDescription(48), u"Diameter of ripple effect (48px)"_s},
        {L10n::PreferencesCapture::animationDurationDescription(u"0.5"_s), u"Ripple expand speed (0.5s)"_s},
        {L10n::PreferencesCapture::ocrModelRemoveCustomMessage(u"Local"_s), u"\u201cLocal\u201d and its stored API key will be deleted."_s},
        // Integers without digit grouping, in parameter order.
        {L10n::VideoEditor::originalDimensionsLabel(3840, 2160), u"Original (3840\u00d72160)"_s},
        {L10n::VideoEditor::resizeGifMessage(u"a.gif"_s, 1920, 1080, 960, 540), u"Resize \"a.gif\" from 1920\u00d71080 to 960\u00d7540?"_s},
        {L10n::CloudOperation::uploadFailed(403, u"AccessDenied"_s), u"Upload failed (HTTP 403): AccessDenied"_s},
        {L10n::PreferencesCloudHistory::failedToDelete(u"shot.png"_s, u"timeout"_s), u"Failed to delete shot.png: timeout"_s},
        {L10n::CloudTransfer::archiveContentsSummary(u"AWS S3"_s, u"media"_s), u"AWS S3 \u2022 Bucket: media"_s},
        {L10n::CloudUsage::storageUsedOfQuota(u"1 MB"_s, u"2 GB"_s), u"1 MB of 2 GB"_s},
        {L10n::CloudUsage::daysExpire(7), u"7d expire"_s},
        {L10n::ZoomCompositor::trackMismatch(u"1"_s, u"2, 3"_s), u"Track ID mismatch: expected 1, available: 2, 3. Please try re-exporting."_s},
        {L10n::AfterCapture::accessibilityLabel(u"Save"_s, u"Recording"_s), u"Save for Recording"_s},
        {L10n::OCR::linksDetectedTitle(3), u"3 links detected"_s},
        {L10n::CloudSettings::incorrectPasswordAttempts(2), u"Incorrect password. Please try again. (2 failed attempts)"_s},
        {L10n::AnnotateContext::selected(u"Arrow"_s), u"Selected Arrow"_s},
        {L10n::AnnotateUI::autoRedactionComplete(12), u"Added 12 redactions."_s},
        // Quotation marks around the value are part of the text; the reason goes below two line feeds.
        {L10n::AnnotateUI::deleteDadevovizaMessage(u"shot.png"_s), u"This will move \"shot.png\" to Trash."_s},
        {L10n::VideoEditor::fileAlreadyExistsMessage(u"clip.mp4"_s), u"A file named \"clip.mp4\" already exists in the destination folder."_s},
        {L10n::VideoEditor::cannotReplaceOriginalMessage(u"Permission denied"_s),
            u"Dezavovuru V doesn't have write access to this file location. Save as a copy instead.\n\nPermission denied"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(L10nEditorAndCloudTexts, FixedTextsKeepTheirCharacters)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        // Braces are text, not placeholders.
        {L10n::PreferencesCapture::availableTokens(),
            u"Available tokens: {datetime}, {date}, {year}, {yearShort}, {month}, {monthName}, {monthShort}, {day}, {time}, {ms}, "
            u"{timestamp}, {type}, {appName}. Use / to create subfolders."_s},
        // One ellipsis character against three full stops.
        {L10n::PreferencesCapture::ocrModelAddCustom(), u"Add Custom Model\u2026"_s},
        {L10n::CloudSettings::googleAuthorizing(), u"Authorizing\u2026"_s},
        {L10n::CloudSettings::testing(), u"Testing..."_s},
        {L10n::VideoEditor::browseFiles(), u"Browse Files..."_s},
        {L10n::PreferencesCloudHistory::searchUploads(), u"Search uploads..."_s},
        // Dashes, degrees and quotation marks.
        {L10n::PreferencesCapture::ocrModelSheetDescription(),
            u"Connect an OpenAI-compatible endpoint \u2014 LLM APIs, Ollama, vLLM, or LM Studio."_s},
        {L10n::CloudSettings::limitedPermissionsWarning(),
            u"Connected with limited permissions. Auto-cleanup (lifecycle rules) is unavailable \u2014 files will remain until manually deleted."_s},
        {L10n::VideoEditor::speedZoomOverlapHint(), u"This region overlaps a zoom \u2014 the zoom plays at the adjusted speed."_s},
        {L10n::AnnotateUI::rotateLeft(), u"Rotate left 90\u00b0"_s},
        {L10n::PreferencesCloudHistory::clearAllMessage(),
            u"\"Delete from Cloud & Clear\" removes files from cloud storage and local history.\n"
            u"\"Clear History Only\" removes local records but keeps files on cloud."_s},
        // Shortcuts in Linux names.
        {L10n::VideoEditor::redoShortcutHint(), u"Redo (Ctrl+Shift+Z)"_s},
        {L10n::AnnotateUI::cropSnapToEdgesHint(), u"Hold Ctrl to temporarily disable snapping"_s},
        // "auto" is a keyword, so that member is autoMode.
        {L10n::VideoEditor::autoMode(), u"Auto"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(L10nEditorAndCloudTexts, NameNoMacFacility)
{
    static const QRegularExpression macOnly(u"[\u2318\u21e7\u2325\u2303]|System Settings|macOS|\\bMac\\b|Keychain|Finder|/Applications|Apple"_s);
    for (const L10n::Area& area : L10n::areas()) {
        if (std::ranges::find(kEditorAndCloudTables, area.table) == std::end(kEditorAndCloudTables))
            continue;
        for (const L10n::Entry& e : area.entries)
            EXPECT_FALSE(macOnly.match(e.englishDefault).hasMatch()) << e.source.key << ": " << e.englishDefault.toString().toStdString();
    }
}
