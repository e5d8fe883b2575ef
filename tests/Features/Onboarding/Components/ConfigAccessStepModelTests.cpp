#include "Features/Onboarding/Components/ConfigAccessStepModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Outcome = ConfigAccessStepModel::GrantOutcome;
using Status = VuroConfigurationAutoImportStatus;

VuroConfigurationIssue issue(VuroConfigurationIssueSeverity severity, QString message)
{
    VuroConfigurationIssue i;
    i.severity = severity;
    i.message = std::move(message);
    return i;
}

Outcome granted(Status status, std::optional<QString> readError = std::nullopt, QList<VuroConfigurationIssue> issues = {},
                bool imported = true)
{
    VuroConfigurationAccessGrantResult result;
    result.configURL = u"/home/u/.config/vuro-screenshot/config.toml"_s;
    result.autoImportResult.status = status;
    result.autoImportResult.errorMessage = std::move(readError);
    if (imported)
        result.autoImportResult.importResult = VuroConfigurationImportResult{0, std::move(issues)};
    return std::optional(result);
}

Outcome cancelled()
{
    return std::optional<VuroConfigurationAccessGrantResult>();
}

Outcome refused(VuroConfigurationAccessGrantError::Code code, QString detail = {})
{
    VuroConfigurationAccessGrantError error;
    error.code = code;
    error.expectedPath = u"/home/u/.config/vuro-screenshot"_s;
    if (code == VuroConfigurationAccessGrantError::Code::fileError)
        error.underlying = VuroConfigurationSyncError{VuroConfigurationSyncError::Code::fileUnwritable, std::move(detail)};
    return std::unexpected(error);
}

// A step inside the sandbox whose grant answers from a list, turning the access on at a success.
struct Step {
    explicit Step(QList<Outcome> answers, bool needsAccess = true) : answers(std::move(answers)), needsAccess(needsAccess)
    {
        ConfigAccessStepModel::Dependencies d;
        d.needsUserSelectedConfigAccess = [this] { return this->needsAccess; };
        d.suggestedConfigDirectory = u"/home/u/.config/vuro-screenshot"_s;
        d.grant = [this](const QString& message) {
            messages << message;
            Outcome next = this->answers.takeFirst();
            if (next && next->has_value())
                this->needsAccess = false;
            return next;
        };
        d.onComplete = [this] { ++completed; };
        d.onSkip = [this] { ++skipped; };
        model.emplace(std::move(d));
    }

    QList<Outcome> answers;
    bool needsAccess;
    QStringList messages;
    int completed = 0;
    int skipped = 0;
    std::optional<ConfigAccessStepModel> model;
};

} // namespace

TEST(ConfigAccessStepModel, OutsideTheSandboxItStartsGrantedAndContinueCompletesWithoutAChooser)
{
    Step step({}, false);
    EXPECT_TRUE(step.model->isGranted());
    EXPECT_EQ(step.model->primaryTitle(), u"Continue"_s);
    step.model->pressPrimary();
    EXPECT_EQ(step.completed, 1);
    EXPECT_TRUE(step.messages.isEmpty());
    step.model->pressLater();
    EXPECT_EQ(step.skipped, 1);
}

TEST(ConfigAccessStepModel, TheLinesAfterAGrantFollowItsOutcome)
{
    using Severity = VuroConfigurationIssueSeverity;
    const QString mismatch = u"Choose /home/u/.config/vuro-screenshot to keep Dezavovuru V config in the default dotfiles location."_s;
    const struct {
        const char* name;
        Outcome outcome;
        bool granted;
        std::optional<QString> status;
        std::optional<QString> error;
    } cases[] = {
        {"applied", granted(Status::applied), true, u"config.toml is ready."_s, std::nullopt},
        {"unchanged", granted(Status::skippedUnchanged, std::nullopt, {}, false), true, u"config.toml is ready."_s, std::nullopt},
        {"warnings only", granted(Status::applied, std::nullopt, {issue(Severity::warning, u"unknown key a.b"_s)}), true,
         u"config.toml is ready."_s, std::nullopt},
        {"TOML error: the first error issue, not the warning before it",
         granted(Status::failed, std::nullopt,
                 {issue(Severity::warning, u"unknown key a.b"_s), issue(Severity::error, u"capture.format: bad value"_s),
                  issue(Severity::error, u"second"_s)}),
         true, u"config.toml is ready."_s, u"capture.format: bad value"_s},
        {"not UTF-8", granted(Status::failed, u"The file is not valid UTF-8 text."_s, {}, false), true, u"config.toml is ready."_s,
         u"The file is not valid UTF-8 text."_s},
        {"failed with nothing to say", granted(Status::failed, std::nullopt, {issue(Severity::warning, u"w"_s)}), true,
         u"config.toml is ready."_s, u"Could not open config.toml."_s},
        {"another folder", refused(VuroConfigurationAccessGrantError::Code::unexpectedDirectory), false, std::nullopt, mismatch},
        {"cancelled", cancelled(), false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        Step step({c.outcome});
        ASSERT_FALSE(step.model->isGranted());
        EXPECT_EQ(step.model->primaryTitle(), u"Grant Access"_s) << c.name;
        step.model->pressPrimary();
        EXPECT_EQ(step.model->isGranted(), c.granted) << c.name;
        EXPECT_EQ(step.model->statusMessage(), c.status) << c.name;
        EXPECT_EQ(step.model->errorMessage(), c.error) << c.name;
        EXPECT_EQ(step.completed, 0) << c.name << ": the grant itself never moves on";
        EXPECT_EQ(step.messages, QStringList{u"Grant access for /home/u/.config/vuro-screenshot. Dezavovuru V will create config.toml "
                                             u"there if it is missing."_s})
            << c.name;
    }
}

TEST(ConfigAccessStepModel, EachAttemptClearsTheLastFailureAndASuccessStaysReported)
{
    // Fails, then is cancelled: nothing is left.
    Step step({refused(VuroConfigurationAccessGrantError::Code::fileError, u"Permission denied"_s), cancelled()});
    step.model->grantAccess();
    ASSERT_TRUE(step.model->errorMessage().has_value());
    step.model->grantAccess();
    EXPECT_FALSE(step.model->errorMessage().has_value());
    EXPECT_FALSE(step.model->statusMessage().has_value());

    // Succeeds with a failed import, then the next attempt fails: the green line stays.
    Step again({granted(Status::failed, u"unreadable"_s), refused(VuroConfigurationAccessGrantError::Code::unexpectedDirectory)});
    again.model->grantAccess();
    EXPECT_TRUE(again.model->isGranted());
    EXPECT_EQ(again.model->primaryTitle(), u"Continue"_s);
    again.needsAccess = true;
    again.model->appear();
    again.model->grantAccess();
    EXPECT_EQ(again.model->statusMessage(), u"config.toml is ready."_s);
    EXPECT_TRUE(again.model->errorMessage()->startsWith(u"Choose "_s));
}

TEST(ConfigAccessStepModel, TextsComeFromTheOnboardingLanguage)
{
    ConfigAccessStepModel::Dependencies d;
    d.needsUserSelectedConfigAccess = [] { return false; };
    d.texts.lookup = [](const QString& key, const QString&) { return u"<"_s + key + u">"_s; };
    ConfigAccessStepModel model(std::move(d));
    EXPECT_EQ(model.primaryTitle(), u"<common.continue>"_s);
    EXPECT_EQ(model.detailsText(), u"<onboarding.config-access.folder-description> <onboarding.config-access.privacy-note>"_s);
}
