#include "Features/Preferences/Components/PreferencesCloudCredentialForm.h"

#include "Common/Components/ButtonSpinner.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Models/PreferencesCloudCredentialFormModel.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFieldWidth = 240;
constexpr int kSecretFieldWidth = 210;
constexpr int kSmallTextSize = 11;
constexpr int kSmallIconSize = 12;

const CloudProviderType kProviders[] = {CloudProviderType::awsS3, CloudProviderType::cloudflareR2, CloudProviderType::googleDrive};
const CloudExpireTime kExpiries[] = {CloudExpireTime::oneDay, CloudExpireTime::threeDays, CloudExpireTime::sevenDays,
    CloudExpireTime::fourteenDays, CloudExpireTime::thirtyDays, CloudExpireTime::sixtyDays, CloudExpireTime::ninetyDays,
    CloudExpireTime::permanent};

QLabel* smallText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(PreferencesPaneLayout::scaledFont(label->font(), kSmallTextSize));
    return label;
}

void tint(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QColor formSecondaryColour(const QWidget* widget) { return ColorToken {ColorToken::Source::secondaryLabel, 1}.resolve(widget->palette()); }
QColor accent(const QWidget* widget) { return ColorToken {ColorToken::Source::accent, 1}.resolve(widget->palette()); }
QLabel* symbolLabel(const QString& symbol, const QColor& colour, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(tintedSymbol(symbol, kSmallIconSize, colour, parent->devicePixelRatioF()));
    icon->setContentsMargins(0, 1, 0, 0);
    icon->setAlignment(Qt::AlignTop);
    return icon;
}

// A symbol and a wrapping text side by side, aligned to the top; the labels are returned.
QWidget* noteRow(const QString& symbol, const QColor& colour, const QString& text, QWidget* parent, QLabel** iconOut = nullptr,
    QLabel** textOut = nullptr)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(6);
    QLabel* icon = symbolLabel(symbol, colour, row);
    QLabel* label = smallText(text, row);
    tint(label, colour);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    if (iconOut)
        *iconOut = icon;
    if (textOut)
        *textOut = label;
    return row;
}

QWidget* row(const QString& icon, const QString& title, std::optional<QString> tooltip, QWidget* control, QWidget* parent)
{
    return new SettingRow({.icon = icon, .title = title, .description = std::nullopt, .tooltip = std::move(tooltip)}, control, parent);
}

// Sections shown and hidden together: their container and the layout they are added to.
QVBoxLayout* sectionGroup(QVBoxLayout* form, QWidget** container)
{
    *container = new QWidget;
    auto* layout = new QVBoxLayout(*container);
    layout->setContentsMargins(0, 0, 0, 0);
    form->addWidget(*container);
    return layout;
}

// A section of the form: a container (hidden as one) holding a titled group.
QWidget* section(QVBoxLayout* form, const QString& header, QVBoxLayout** rows)
{
    QWidget* container = nullptr;
    QVBoxLayout* layout = sectionGroup(form, &container);
    *rows = header.isEmpty() ? layout : PreferencesPaneLayout::addGroup(layout, header);
    return container;
}

void setTextKeepingCursor(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

PreferencesCloudCredentialForm::PreferencesCloudCredentialForm(
    PreferencesCloudCredentialFormModel& model, AnnotateWindowDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_dialogs(dialogs)
{
    build();
    connect(&m_model, &PreferencesCloudCredentialFormModel::changed, this, &PreferencesCloudCredentialForm::refresh);
    // The question runs on a later turn, outside the button's own handler.
    connect(&m_model, &PreferencesCloudCredentialFormModel::skipPasswordWarningRequested, this,
        [this] { QTimer::singleShot(0, this, &PreferencesCloudCredentialForm::askToSkipPassword); });
    refresh();
}

void PreferencesCloudCredentialForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_appeared, true))
        return;
    m_model.appear();
}

QLineEdit* PreferencesCloudCredentialForm::field(
    const QString& placeholder, void (PreferencesCloudCredentialFormModel::*setter)(const QString&), bool secret)
{
    auto* edit = new QLineEdit(this);
    edit->setPlaceholderText(placeholder);
    edit->setFixedWidth(secret ? kSecretFieldWidth : kFieldWidth);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    const std::function<void(const QString&)> apply = std::bind_front(setter, &m_model);
    connect(edit, &QLineEdit::textEdited, this, [apply](const QString& text) { apply(text); });
    return edit;
}

// The secret field and its eye button; one flag of the model shows or hides every secret.
QWidget* PreferencesCloudCredentialForm::secretField(QLineEdit* edit)
{
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(edit);
    auto* eye = new QToolButton(box);
    eye->setAutoRaise(true);
    eye->setObjectName(u"eyeButton"_s);
    connect(eye, &QToolButton::clicked, &m_model, &PreferencesCloudCredentialFormModel::toggleShowSecretKey);
    layout->addWidget(eye);
    m_eyes.append(eye);
    return box;
}

void PreferencesCloudCredentialForm::build()
{
    namespace T = L10n::CloudSettings;
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(8);
    QVBoxLayout* rows = nullptr;

    // 1. The import notice.
    m_importNotice = section(form, QString(), &rows);
    QLabel* noticeText = nullptr;
    rows->addWidget(noteRow(u"info.circle.fill"_s, accent(this), m_model.inputs().importNotice.value_or(QString()), this, nullptr, &noticeText));
    tint(noticeText, formSecondaryColour(this));

    // 2. Transfer.
    m_transfer = section(form, T::transferSection(), &rows);
    auto* importButton = new QPushButton(SymbolIcon::named(u"square.and.arrow.down"_s), T::importEncryptedArchive(), this);
    connect(importButton, &QPushButton::clicked, this, [this] {
        if (m_model.inputs().onImport)
            m_model.inputs().onImport();
    });
    rows->addWidget(importButton, 0, Qt::AlignLeft);
    QLabel* importText = smallText(T::importEncryptedArchiveDescription(), this);
    tint(importText, formSecondaryColour(this));
    rows->addWidget(importText);

    // 3. Provider.
    section(form, T::providerSection(), &rows);
    m_provider = new QComboBox(this);
    for (CloudProviderType type : kProviders)
        m_provider->addItem(displayName(type));
    connect(m_provider, &QComboBox::activated, this, [this](int index) { m_model.setProviderType(kProviders[index]); });
    rows->addWidget(row(u"cloud"_s, T::provider(), T::providerTooltip(), m_provider, this));

    // 4a. S3 and R2.
    QVBoxLayout* s3Layout = sectionGroup(form, &m_s3Sections);
    section(s3Layout, T::credentialsSection(), &rows);
    m_accessKey = field(QString(), &PreferencesCloudCredentialFormModel::setAccessKey);
    rows->addWidget(row(u"key"_s, T::accessKeyID(), T::accessKeyTooltip(), m_accessKey, this));
    m_secretKey = field(QString(), &PreferencesCloudCredentialFormModel::setSecretKey, true);
    rows->addWidget(row(u"lock"_s, T::secretAccessKey(), T::secretKeyTooltip(), secretField(m_secretKey), this));
    section(s3Layout, T::storageSection(), &rows);
    m_bucket = field(QString(), &PreferencesCloudCredentialFormModel::setBucket);
    rows->addWidget(row(u"externaldrive"_s, T::bucketName(), T::bucketTooltip(), m_bucket, this));
    m_region = field(QString(), &PreferencesCloudCredentialFormModel::setRegion);
    m_regionRow = row(u"globe"_s, T::region(), T::regionTooltip(), m_region, this);
    rows->addWidget(m_regionRow);
    m_endpointS3 = field(QString(), &PreferencesCloudCredentialFormModel::setEndpoint);
    m_endpointRowS3 = row(u"server.rack"_s, T::endpoint(), T::endpointTooltipS3(), m_endpointS3, this);
    rows->addWidget(m_endpointRowS3);
    m_endpointR2 = field(QString(), &PreferencesCloudCredentialFormModel::setEndpoint);
    m_endpointRowR2 = row(u"server.rack"_s, T::endpoint(), T::endpointTooltipR2(), m_endpointR2, this);
    rows->addWidget(m_endpointRowR2);
    m_customDomain = field(QString(), &PreferencesCloudCredentialFormModel::setCustomDomain);
    rows->addWidget(row(u"link"_s, T::customDomain(), T::customDomainTooltip(), m_customDomain, this));
    section(s3Layout, T::fileExpirationSection(), &rows);
    auto* expiryLine = new QHBoxLayout;
    expiryLine->addWidget(new QLabel(T::expireTime(), this));
    m_expiry = new QComboBox(this);
    for (CloudExpireTime time : kExpiries)
        m_expiry->addItem(displayName(time));
    connect(m_expiry, &QComboBox::activated, this, [this](int index) { m_model.setExpireTime(kExpiries[index]); });
    expiryLine->addWidget(m_expiry);
    expiryLine->addStretch(1);
    rows->addLayout(expiryLine);
    rows->addWidget(noteRow(u"info.circle"_s, formSecondaryColour(this), T::lifecycleRuleInfo(), this, &m_expiryNoteIcon, &m_expiryNote));

    // 4b. Google Drive.
    QVBoxLayout* googleLayout = sectionGroup(form, &m_googleSections);
    section(googleLayout, T::googleCredentialsSection(), &rows);
    m_googleClientId = field(QString(), &PreferencesCloudCredentialFormModel::setGoogleClientId);
    rows->addWidget(row(u"person.badge.key"_s, T::googleClientId(), std::nullopt, m_googleClientId, this));
    m_googleClientSecret = field(QString(), &PreferencesCloudCredentialFormModel::setGoogleClientSecret, true);
    rows->addWidget(row(u"lock"_s, T::googleClientSecret(), std::nullopt, secretField(m_googleClientSecret), this));
    QLabel* guide = smallText(T::googleSetupGuide(), this);
    tint(guide, formSecondaryColour(this));
    guide->setContentsMargins(0, 4, 0, 4);
    rows->addWidget(guide);
    section(googleLayout, T::googleAuthSection(), &rows);
    auto* authLine = new QHBoxLayout;
    authLine->setSpacing(12);
    m_authorize = new QPushButton(this);
    m_authorizeProgress = new ButtonSpinner(*m_authorize, kSmallIconSize, kSmallIconSize - 2);
    connect(m_authorize, &QPushButton::clicked, &m_model, &PreferencesCloudCredentialFormModel::startGoogleAuthorization);
    authLine->addWidget(m_authorize, 0);
    m_connectedAs = smallText(QString(), this);
    tint(m_connectedAs, formSecondaryColour(this));
    authLine->addWidget(m_connectedAs, 0);
    authLine->addStretch(1);
    rows->addLayout(authLine);
    section(googleLayout, T::googleFolderSection(), &rows);
    m_googleFolder = field(PreferencesCloudCredentialFormModel::defaultGoogleFolder, &PreferencesCloudCredentialFormModel::setGoogleFolderName);
    rows->addWidget(row(u"folder"_s, T::googleFolderName(), std::nullopt, m_googleFolder, this));
    QLabel* folderText = smallText(T::googleFolderDescription(), this);
    tint(folderText, formSecondaryColour(this));
    folderText->setContentsMargins(0, 4, 0, 4);
    rows->addWidget(folderText);

    // 5. Protection password.
    m_passwordSection = section(form, T::protectionPasswordSection(), &rows);
    m_password = field(T::optional(), &PreferencesCloudCredentialFormModel::setProtectionPassword, true);
    m_password->setFixedWidth(kFieldWidth);
    rows->addWidget(row(u"lock.shield"_s, T::password(), T::passwordTooltip(), m_password, this));
    m_confirmPassword = field(QString(), &PreferencesCloudCredentialFormModel::setConfirmProtectionPassword, true);
    m_confirmPassword->setFixedWidth(kFieldWidth);
    m_confirmRow = row(u"lock.rotation"_s, T::confirmPassword(), T::confirmPasswordTooltip(), m_confirmPassword, this);
    rows->addWidget(m_confirmRow);
    QLabel* shieldText = nullptr;
    rows->addWidget(noteRow(u"shield.checkered"_s, accent(this), T::protectionRecommendation(), this, nullptr, &shieldText));
    tint(shieldText, formSecondaryColour(this));

    // 6. Status and buttons.
    section(form, QString(), &rows);
    m_errorRow = noteRow(u"xmark.circle.fill"_s, PreferencesPaneLayout::red(), QString(), this, nullptr, &m_errorText);
    m_errorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows->addWidget(m_errorRow);
    m_successRow = noteRow(u"checkmark.circle.fill"_s, PreferencesPaneLayout::green(), T::connectionVerifiedSuccessfully(), this);
    rows->addWidget(m_successRow);
    m_warningRow = noteRow(u"exclamationmark.triangle.fill"_s, PreferencesPaneLayout::orange(), T::limitedPermissionsWarning(), this);
    rows->addWidget(m_warningRow);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(12);
    m_save = new QPushButton(this);
    // A small spinner at 0.7 in a 14 by 14 frame.
    m_saveProgress = new ButtonSpinner(*m_save, 14, 16 * 0.7);
    m_save->setObjectName(u"saveAndTest"_s);
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, &m_model, &PreferencesCloudCredentialFormModel::handleSave);
    buttons->addWidget(m_save);
    m_cancel = new QPushButton(L10n::Common::cancel(), this);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, &m_model, &PreferencesCloudCredentialFormModel::cancel);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    rows->addLayout(buttons);
    // The same gap a titled group leaves before the pane's next section.
    rows->addSpacing(12);
    form->addStretch(1);
}

void PreferencesCloudCredentialForm::refresh()
{
    namespace T = L10n::CloudSettings;
    const PreferencesCloudCredentialFormModel& m = m_model;
    const bool google = m.isGoogleDrive();
    const bool r2 = m.providerType() == CloudProviderType::cloudflareR2;
    m_importNotice->setVisible(m.inputs().importNotice.has_value());
    m_transfer->setVisible(m.showsTransferSection());
    m_provider->setCurrentIndex(google ? 2 : r2 ? 1 : 0);
    m_s3Sections->setVisible(!google);
    m_googleSections->setVisible(google);
    m_regionRow->setVisible(!r2);
    m_endpointRowS3->setVisible(!r2);
    m_endpointRowR2->setVisible(r2);

    setTextKeepingCursor(m_accessKey, m.accessKey());
    setTextKeepingCursor(m_secretKey, m.secretKey());
    setTextKeepingCursor(m_bucket, m.bucket());
    setTextKeepingCursor(m_region, m.region());
    setTextKeepingCursor(m_endpointS3, m.endpoint());
    setTextKeepingCursor(m_endpointR2, m.endpoint());
    setTextKeepingCursor(m_customDomain, m.customDomain());
    setTextKeepingCursor(m_googleClientId, m.googleClientId());
    setTextKeepingCursor(m_googleClientSecret, m.googleClientSecret());
    setTextKeepingCursor(m_googleFolder, m.googleFolderName());
    setTextKeepingCursor(m_password, m.protectionPassword());
    setTextKeepingCursor(m_confirmPassword, m.confirmProtectionPassword());
    const QLineEdit::EchoMode echo = m.showSecretKey() ? QLineEdit::Normal : QLineEdit::Password;
    m_secretKey->setEchoMode(echo);
    m_googleClientSecret->setEchoMode(echo);
    for (QToolButton* eye : m_eyes)
        eye->setIcon(QIcon(
            tintedSymbol(m.showSecretKey() ? u"eye.slash"_s : u"eye"_s, kSmallIconSize, formSecondaryColour(this), devicePixelRatioF())));

    int expiry = 0;
    for (int i = 0; i < int(std::size(kExpiries)); ++i)
        if (kExpiries[i] == m.expireTime())
            expiry = i;
    m_expiry->setCurrentIndex(expiry);
    const bool permanent = m.expireTime() == CloudExpireTime::permanent;
    const QColor noteColour = permanent ? PreferencesPaneLayout::orange() : formSecondaryColour(this);
    m_expiryNoteIcon->setPixmap(tintedSymbol(permanent ? u"exclamationmark.triangle.fill"_s : u"info.circle"_s, kSmallIconSize, noteColour,
        devicePixelRatioF()));
    m_expiryNote->setText(permanent ? T::noLifecycleRuleWarning() : T::lifecycleRuleInfo());
    tint(m_expiryNote, noteColour);
    // The storage refused the rule: the warning below says that nothing expires, so the note's
    // promise of an auto-delete goes.
    const bool ruleRefused = m.showLimitedPermissionWarning() && !permanent;
    m_expiryNoteIcon->setVisible(!ruleRefused);
    m_expiryNote->setVisible(!ruleRefused);

    m_authorizeProgress->setRunning(m.isAuthorizing());
    if (m.isAuthorizing()) {
        m_authorize->setText(T::googleAuthorizing());
    } else if (m.authorizationSuccess()) {
        m_authorize->setIcon(QIcon(tintedSymbol(u"checkmark.circle.fill"_s, kSmallIconSize, PreferencesPaneLayout::green(), devicePixelRatioF())));
        m_authorize->setText(T::googleAuthorized());
    } else {
        m_authorize->setIcon(QIcon());
        m_authorize->setText(T::googleAuthorize());
    }
    m_authorize->setEnabled(m.canAuthorize());
    m_connectedAs->setVisible(!m.googleUserEmail().isEmpty());
    m_connectedAs->setText(m.googleUserEmail().isEmpty() ? QString() : T::googleConnectedAs(m.googleUserEmail()));

    m_passwordSection->setVisible(m.showsPasswordSection());
    m_confirmRow->setVisible(m.showsConfirmPassword());

    m_errorRow->setVisible(m.validationError().has_value());
    m_errorText->setText(m.validationError().value_or(QString()));
    m_successRow->setVisible(m.validationSuccess());
    m_warningRow->setVisible(m.showLimitedPermissionWarning());
    // "&" would mark a mnemonic.
    m_saveProgress->setRunning(m.isValidating());
    if (!m.isValidating())
        m_save->setIcon(QIcon());
    m_save->setText((m.isValidating() ? T::testing() : T::saveAndTest()).replace(u'&', u"&&"_s));
    m_save->setEnabled(m.canSave());
    m_cancel->setVisible(m.showsCancel());
}

void PreferencesCloudCredentialForm::askToSkipPassword()
{
    if (!m_model.showSkipPasswordWarning())
        return;
    const QPointer<PreferencesCloudCredentialForm> self(this);
    const AnnotateAlertAnswer answer = m_dialogs.runAlert(window(),
        {.style = AnnotateAlertRequest::Style::warning, .message = L10n::CloudSettings::proceedWithoutPasswordTitle(),
            .informativeText = L10n::CloudSettings::proceedWithoutPasswordMessage(),
            .buttons = {L10n::CloudSettings::skip(), L10n::CloudSettings::setPassword()}, .defaultButton = 1, .escapeButton = 1,
            .destructiveButton = 0});
    if (!self)
        return;
    if (answer.button == 0)
        m_model.skipPassword();
    else
        m_model.keepPassword();
}
