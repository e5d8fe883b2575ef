#include "Features/Onboarding/Components/ShortcutsView.h"

#include "Features/Onboarding/Components/OnboardingStepWidgets.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace VSDesignSystem;
using namespace Qt::StringLiterals;

using OnboardingStepWidgets::paintCard;

namespace {

// A key cap: the keys in a 13 point monospaced face, at least 56 wide, on a rounded rectangle.
class KeyCap : public QWidget {
public:
    KeyCap(const QString& keys, QWidget* parent) : QWidget(parent), m_keys(keys)
    {
        QFont font = systemFont(13, QFont::Medium);
        font.setStyleHint(QFont::Monospace);
        font.setFamily(u"monospace"_s);
        setFont(font);
        // Desktop key names ("Ctrl+Shift+A") are wider than three symbols: the cap grows for them.
        setFixedSize(std::max(56, fontMetrics().horizontalAdvance(m_keys) + 8) + 12, fontMetrics().height() + 10);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const ColorScheme scheme = schemeOf(*this);
        paintCard(p, QRectF(rect()), 6, Colors::secondaryButtonFill.resolve(scheme), Colors::cardStroke.resolve(scheme), 1);
        p.setPen(Colors::primary.resolve(scheme));
        p.drawText(rect(), Qt::AlignCenter, m_keys);
    }

private:
    QString m_keys;
};

// A titled card of shortcut lines with dividers between them.
class ShortcutGroupView : public QWidget {
public:
    ShortcutGroupView(const ShortcutsStepModel::Group& group, QWidget* parent) : QWidget(parent)
    {
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        QFont titleFont = systemFont(10, QFont::DemiBold);
        titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        auto* title = new Label(group.title.toUpper(), titleFont, Colors::quaternary, this);
        title->setContentsMargins(14, 0, 14, 8);
        outer->addWidget(title);
        m_card = new QWidget(this);
        auto* rows = new QVBoxLayout(m_card);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (qsizetype i = 0; i < group.items.size(); ++i) {
            const auto& item = group.items[i];
            auto* row = new QWidget(m_card);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(14, 8, 14, 8);
            line->setSpacing(12);
            line->addWidget(new KeyCap(item.keyCaps.join(u'+'), row));
            line->addWidget(new Label(item.action, systemFont(13), Colors::secondary, row));
            line->addStretch(1);
            if (!item.desktopNote.isEmpty())
                line->addWidget(new Label(item.desktopNote, systemFont(11), Colors::quaternary, row));
            rows->addWidget(row);
            if (i + 1 < group.items.size()) {
                auto* divider = new QWidget(m_card);
                divider->setFixedHeight(1);
                divider->setContentsMargins(14, 0, 14, 0);
                m_dividers.append(divider);
                rows->addWidget(divider);
            }
        }
        m_card->installEventFilter(this);
        outer->addWidget(m_card);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_card && event->type() == QEvent::Paint) {
            QPainter p(m_card);
            const ColorScheme scheme = schemeOf(*this);
            paintCard(p, QRectF(m_card->rect()), 10, Colors::cardFill.resolve(scheme), Colors::cardStroke.resolve(scheme), 1);
            for (QWidget* divider : m_dividers)
                p.fillRect(QRect(14, divider->y(), m_card->width() - 28, 1), Colors::divider.resolve(scheme));
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    QWidget* m_card;
    QList<QWidget*> m_dividers;
};

// Green at 0.08 behind the all-clear line, outlined at 0.25.
class AllClearBanner : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintCard(p, QRectF(rect()), 10, systemGreen(0.08), systemGreen(0.25), 1);
    }
};

} // namespace

class ShortcutConflictCard::RefreshButton : public QAbstractButton {
public:
    explicit RefreshButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(16, 16);
        setCursor(Qt::PointingHandCursor);
        m_symbol = new OnboardingSymbol(u"arrow.clockwise"_s, 11, Colors::quaternary, this);
        m_symbol->setFixedSize(16, 16);
        m_spin = new QVariantAnimation(this);
        m_spin->setStartValue(0.0);
        m_spin->setEndValue(360.0);
        m_spin->setDuration(800);
        m_spin->setLoopCount(-1);
        connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { m_symbol->setRotation(value.toDouble()); });
    }

    void setChecking(bool checking)
    {
        const auto colour = [](ColorScheme scheme) { return Colors::quaternary.resolve(scheme); };
        m_symbol->setSymbol(checking ? u"arrow.triangle.2.circlepath"_s : u"arrow.clockwise"_s, colour);
        if (checking) {
            m_spin->start();
        } else {
            m_spin->stop();
            m_symbol->setRotation(0);
        }
    }
    bool isSpinning() const { return m_spin->state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    OnboardingSymbol* m_symbol;
    QVariantAnimation* m_spin;
};

ShortcutConflictCard::ShortcutConflictCard(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new OnboardingSymbol(u"exclamationmark.triangle.fill"_s, 14, [](ColorScheme) { return systemOrange(); }, this));
    m_title = new Label({}, systemFont(12, QFont::DemiBold), Colors::primary, this);
    m_title->setWordWrap(true);
    header->addWidget(m_title, 1);
    m_refresh = new RefreshButton(this);
    header->addWidget(m_refresh);
    m_openSettings = OnboardingStepWidgets::colouredLabel({}, systemFont(11, QFont::Medium), systemOrange(), this);
    header->addWidget(m_openSettings);
    column->addLayout(header);
    auto* steps = new QVBoxLayout;
    steps->setSpacing(4);
    for (int i = 1; i <= 3; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* number = new QLabel(QString::number(i), this);
        QFont font = systemFont(10, QFont::Bold);
        font.setStyleHint(QFont::Monospace);
        number->setFont(font);
        number->setAlignment(Qt::AlignCenter);
        number->setFixedSize(16, 16);
        number->setStyleSheet(u"color: %1; background: %2; border-radius: 8px"_s.arg(systemOrange().name(QColor::HexArgb),
                                                                                     systemOrange(0.15).name(QColor::HexArgb)));
        row->addWidget(number, 0, Qt::AlignTop);
        auto* text = new Label({}, systemFont(11), Colors::tertiary, this);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        m_steps.append(text);
        steps->addLayout(row);
    }
    column->addLayout(steps);
    m_highlight = new QVariantAnimation(this);
    m_highlight->setDuration(250);
    m_highlight->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_highlight, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
}

QAbstractButton* ShortcutConflictCard::refreshButton() const
{
    return m_refresh;
}

void ShortcutConflictCard::setTexts(const QString& title, const QString& openSettings, const QStringList& steps)
{
    m_title->setText(title);
    m_openSettings->setText(openSettings);
    for (qsizetype i = 0; i < m_steps.size() && i < steps.size(); ++i)
        m_steps[i]->setText(steps[i]);
}

void ShortcutConflictCard::setHighlighted(bool highlighted)
{
    m_highlight->stop();
    m_highlight->setStartValue(m_progress);
    m_highlight->setEndValue(highlighted ? 1.0 : 0.0);
    m_highlight->start();
}

void ShortcutConflictCard::setChecking(bool checking)
{
    m_refresh->setChecking(checking);
}

bool ShortcutConflictCard::isSpinning() const
{
    return m_refresh->isSpinning();
}

void ShortcutConflictCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Grows by up to 2 % about its centre; drawn inside its own rectangle, inset to leave room.
    const double scale = 1 + 0.02 * m_progress;
    const QRectF full(rect());
    QRectF frame(0, 0, full.width() / 1.02 * scale, full.height() / 1.02 * scale);
    frame.moveCenter(full.center());
    paintCard(p, frame, 10, systemOrange(0.08 + 0.10 * m_progress), systemOrange(0.25 + 0.35 * m_progress), 1 + 0.5 * m_progress);
}

ShortcutsView::ShortcutsView(ShortcutsStepModel::Dependencies services, OnboardingLocalizationController& localization,
                             std::function<void()> onBack, std::function<void()> onDecline, std::function<void()> onAccept,
                             QWidget* parent)
    : QWidget(parent), m_localization(localization)
{
    services.texts = OnboardingStepWidgets::texts(localization);
    services.onDecline = std::move(onDecline);
    services.onAccept = std::move(onAccept);
    m_model = new ShortcutsStepModel(std::move(services), this);

    auto* content = new QWidget;
    QVBoxLayout* column = OnboardingStepWidgets::framed(this, content, std::move(onBack));
    const auto header = OnboardingStepWidgets::addHeader(column, content, u"keyboard"_s, 44, 20, 340);
    m_title = header.title;
    m_subtitle = header.subtitle;

    m_groups = new QWidget(content);
    m_groupsLayout = new QVBoxLayout(m_groups);
    m_groupsLayout->setContentsMargins(0, 0, 0, 0);
    m_groupsLayout->setSpacing(14);
    OnboardingStepWidgets::addCentred(column, m_groups, 20, 380);

    auto* status = new QWidget(content);
    auto* statusLayout = new QVBoxLayout(status);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    m_card = new ShortcutConflictCard(status);
    connect(m_card, &QAbstractButton::clicked, this, [this] { m_model->pressConflictCard(); });
    connect(m_card->refreshButton(), &QAbstractButton::clicked, this, [this] { m_model->refreshConflictStatus(); });
    statusLayout->addWidget(m_card);
    m_banner = new AllClearBanner(status);
    auto* banner = new QHBoxLayout(m_banner);
    banner->setContentsMargins(14, 10, 14, 10);
    banner->setSpacing(10);
    m_bannerSymbol = new OnboardingSymbol(u"checkmark.circle.fill"_s, 16, [](ColorScheme) { return systemGreen(); }, m_banner);
    banner->addWidget(m_bannerSymbol);
    m_bannerText = new Label({}, systemFont(12, QFont::Medium), Colors::primary, m_banner);
    m_bannerText->setWordWrap(true);
    banner->addWidget(m_bannerText, 1);
    statusLayout->addWidget(m_banner);
    OnboardingStepWidgets::addCentred(column, status, 12, 380);
    column->addSpacing(8);

    auto* hint = new QWidget(content);
    auto* hintRow = new QHBoxLayout(hint);
    hintRow->setContentsMargins(0, 0, 0, 0);
    hintRow->setSpacing(8);
    hintRow->addWidget(new OnboardingSymbol(u"gearshape"_s, 12, Colors::quaternary, hint));
    m_hint = new Label({}, systemFont(12), Colors::quaternary, hint);
    m_hint->setWordWrap(true);
    hintRow->addWidget(m_hint, 1);
    OnboardingStepWidgets::addCentred(column, hint, 4, 420);

    auto* buttons = new QWidget(content);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 48);
    row->setSpacing(16);
    m_decline = new Button({}, ButtonStyle::secondary, buttons);
    connect(m_decline, &QAbstractButton::clicked, this, [this] { m_model->pressDecline(); });
    row->addWidget(m_decline);
    // The accept button swings inside a holder 8 points wider on each side than itself.
    m_acceptHolder = new QWidget(buttons);
    m_accept = new Button({}, ButtonStyle::primary, m_acceptHolder);
    connect(m_accept, &QAbstractButton::clicked, this, [this] { m_model->pressAccept(); });
    OnboardingStepWidgets::bindReturnKey(m_accept);
    row->addWidget(m_acceptHolder);
    OnboardingStepWidgets::addCentred(column, buttons, 20);

    m_shake = new QVariantAnimation(this);
    m_shake->setDuration(60);
    connect(m_shake, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_accept->move(8 + qRound(value.toDouble()), 0); });
    m_swap = new QVariantAnimation(this);
    m_swap->setDuration(300);
    m_swap->setEasingCurve(QEasingCurve::InOutQuad);
    m_swap->setStartValue(0.0);
    m_swap->setEndValue(1.0);

    connect(m_model, &ShortcutsStepModel::conflictChanged, this, &ShortcutsView::renderConflict);
    connect(m_model, &ShortcutsStepModel::checkingChanged, this, [this] { m_card->setChecking(m_model->isCheckingConflict()); });
    connect(m_model, &ShortcutsStepModel::highlightChanged, this, [this] { m_card->setHighlighted(m_model->isConflictCardHighlighted()); });
    connect(m_model, &ShortcutsStepModel::shakeOffsetChanged, this, [this] {
        m_shake->stop();
        m_shake->setStartValue(double(m_accept->x() - 8));
        m_shake->setEndValue(m_model->shakeOffset());
        m_shake->start();
    });
    connect(&localization, &OnboardingLocalizationController::selectedLanguageIdentifierChanged, this, &ShortcutsView::render);
    render();
}

QStringList ShortcutsView::overviewLines() const
{
    QStringList lines;
    for (const auto& group : m_model->groups())
        for (const auto& item : group.items)
            lines << item.keyCaps.join(u'+') + u'|' + item.action + (item.desktopNote.isEmpty() ? QString() : u'|' + item.desktopNote);
    return lines;
}

QString ShortcutsView::allClearBannerText() const
{
    return m_bannerText->text();
}

double ShortcutsView::acceptButtonOffset() const
{
    return m_accept->x() - 8;
}

void ShortcutsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    rebuildGroups();
    m_model->appear();
}

void ShortcutsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_model->disappear();
}

void ShortcutsView::republish()
{
    rebuildGroups();
}

void ShortcutsView::rebuildGroups()
{
    while (QLayoutItem* item = m_groupsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& group : m_model->groups())
        m_groupsLayout->addWidget(new ShortcutGroupView(group, m_groups));
}

void ShortcutsView::render()
{
    const OnboardingStepTexts& t = m_model->texts();
    m_title->setText(t(ShortcutsStepModel::title));
    m_subtitle->setText(t(ShortcutsStepModel::subtitle));
    rebuildGroups();
    m_card->setTexts(t(ShortcutsStepModel::resolveOverlap), t(ShortcutsStepModel::openSettings),
                     {t(ShortcutsStepModel::guideStep1), t(ShortcutsStepModel::guideStep2), t(ShortcutsStepModel::guideStep3)});
    m_hint->setText(t(ShortcutsStepModel::customizeHint));
    m_decline->setText(t(ShortcutsStepModel::noThanks));
    m_accept->setText(t(ShortcutsStepModel::enable));
    m_accept->adjustSize();
    m_acceptHolder->setFixedSize(m_accept->sizeHint() + QSize(16, 0));
    m_accept->move(8 + qRound(m_model->shakeOffset()), 0);
    renderConflict(false);
}

void ShortcutsView::renderConflict(bool animated)
{
    const bool conflict = m_model->hasConflict();
    // Without a clash: all clear, or the desktop's shortcuts could not be read to be sure.
    const bool unchecked = m_model->isConflictUnchecked();
    m_bannerSymbol->setSymbol(unchecked ? u"questionmark.circle"_s : u"checkmark.circle.fill"_s,
                              [unchecked](ColorScheme) { return unchecked ? systemOrange() : systemGreen(); });
    m_bannerText->setText(m_model->texts()(unchecked ? ShortcutsStepModel::conflictsUnchecked : ShortcutsStepModel::noConflict));
    m_card->setVisible(conflict);
    m_banner->setVisible(!conflict);
    m_accept->setDisabledLook(conflict);
    if (!animated)
        return;
    // The newly shown one fades in.
    QWidget* shown = conflict ? static_cast<QWidget*>(m_card) : m_banner;
    auto* effect = new QGraphicsOpacityEffect(shown);
    effect->setOpacity(0);
    shown->setGraphicsEffect(effect);
    m_swap->stop();
    disconnect(m_swap, nullptr, nullptr, nullptr);
    connect(m_swap, &QVariantAnimation::valueChanged, effect, [effect](const QVariant& value) { effect->setOpacity(value.toDouble()); });
    connect(m_swap, &QVariantAnimation::finished, shown, [shown] { shown->setGraphicsEffect(nullptr); });
    m_swap->start();
}
