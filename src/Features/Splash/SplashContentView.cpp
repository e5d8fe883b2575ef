#include "Features/Splash/SplashContentView.h"

#include "Features/Onboarding/Components/OnboardingStepParts.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/OnboardingWrappedLabel.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Splash.h"
#include "Shared/Styles/AppIcon.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

using VSDesignSystem::systemFont;
namespace Colors = VSDesignSystem::Colors;

VSDesignSystem::Label* label(const QString& text, const QFont& font, VSDesignSystem::ColorToken color, QWidget* parent)
{
    auto* made = new VSDesignSystem::Label(text, font, color, parent);
    made->setAlignment(Qt::AlignHCenter);
    return made;
}

double mix(double from, double to, double t)
{
    return from + (to - from) * t;
}

} // namespace

// The program's icon, 100 × 100 in rounded corners of radius 18, scaled about its centre and
// faded by the entrance.
class SplashLogoView final : public QWidget {
public:
    static constexpr int kSize = 100;

    explicit SplashLogoView(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(kSize + 40, kSize + 40);  // room for the shadow and the scale
        m_icon = AppIcon::icon();
    }
    void setLook(double opacity, double scale)
    {
        m_opacity = opacity;
        m_scale = scale;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_opacity <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(m_opacity);
        painter.translate(width() / 2.0, height() / 2.0);
        painter.scale(m_scale, m_scale);
        const QRectF box(-kSize / 2.0, -kSize / 2.0, kSize, kSize);
        // A soft shadow below: black at 25 %, 4 points down.
        for (int i = 8; i > 0; --i) {
            QPainterPath shadow;
            shadow.addRoundedRect(box.adjusted(-i, -i + 4, i, i + 4), 18 + i, 18 + i);
            painter.fillPath(shadow, QColor(0, 0, 0, int(0.25 * 255 / 8.0 * (9 - i) / 4.5)));
        }
        QPainterPath clip;
        clip.addRoundedRect(box, 18, 18);
        painter.setClipPath(clip);
        const QPixmap pixmap = m_icon.pixmap(QSize(kSize, kSize), devicePixelRatioF());
        painter.drawPixmap(box, pixmap, QRectF(QPointF(), pixmap.size()));
    }

private:
    QIcon m_icon;
    double m_opacity = 0;
    double m_scale = 0.5;
};

// The capsule "Continue" button: semibold text on the button fill, outlined by the button stroke.
class SplashCapsuleButton final : public QAbstractButton {
public:
    explicit SplashCapsuleButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
    {
        setText(text);
        setFont(systemFont(15, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 64, metrics.height() + 20};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = box.height() / 2;
        painter.setPen(QPen(Colors::buttonStroke.resolve(palette()), 1));
        painter.setBrush(Colors::buttonFill.resolve(palette()));
        painter.drawRoundedRect(box, radius, radius);
        if (isDown())
            painter.fillPath([&] { QPainterPath p; p.addRoundedRect(box, radius, radius); return p; }(), QColor(0, 0, 0, 30));
        painter.setPen(Colors::primary.resolve(palette()));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

SplashContentView::SplashContentView(DelayScheduler& scheduler, const QStringList& localizations,
                                     std::function<void(bool)> onContinue, QWidget* parent)
    : QWidget(parent)
    , m_onContinue(std::move(onContinue))
    , m_entrance(new SplashEntrance(scheduler, this))
    , m_shown(splashPhaseValues(SplashPhase::idle))
{
    setObjectName(u"SplashContentView"_s);
    setFocusPolicy(Qt::StrongFocus);

    m_column = new QWidget(this);
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_logo = new SplashLogoView(m_column);
    column->addWidget(m_logo, 0, Qt::AlignHCenter);

    m_text = new QWidget(m_column);
    auto* text = new QVBoxLayout(m_text);
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(6);
    text->addWidget(label(L10n::Splash::welcomeTitle(), systemFont(22, QFont::Bold), Colors::primary, m_text));
    auto* subtitle = new OnboardingWrappedLabel(L10n::Splash::welcomeSubtitle(), systemFont(14), Colors::secondary, 380, m_text);
    text->addWidget(subtitle, 0, Qt::AlignHCenter);
    column->addWidget(m_text, 0, Qt::AlignHCenter);

    m_continueGroup = new QWidget(m_column);
    auto* group = new QVBoxLayout(m_continueGroup);
    group->setContentsMargins(0, 4, 0, 0);
    group->setSpacing(6);
    m_button = new SplashCapsuleButton(L10n::Common::continueAction(), m_continueGroup);
    group->addWidget(m_button, 0, Qt::AlignHCenter);
    group->addWidget(label(L10n::Splash::pressEnter(), systemFont(11), Colors::quaternary, m_continueGroup));
    m_checkbox = new QCheckBox(L10n::Splash::doNotShowAgain(), m_continueGroup);
    m_checkbox->setFont(systemFont(12));
    QPalette checkboxText = m_checkbox->palette();
    checkboxText.setColor(QPalette::WindowText, Colors::secondary.resolve(palette()));
    m_checkbox->setPalette(checkboxText);
    auto* checkboxRow = new QHBoxLayout;
    checkboxRow->setContentsMargins(0, 4, 0, 0);
    checkboxRow->addWidget(m_checkbox, 0, Qt::AlignHCenter);
    group->addLayout(checkboxRow);
    column->addWidget(m_continueGroup, 0, Qt::AlignHCenter);

    m_languages = new QWidget(this);
    auto* languages = new QVBoxLayout(m_languages);
    languages->setContentsMargins(0, 0, 0, 0);
    languages->setSpacing(6);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(5);
    heading->addStretch();
    auto* globe = new QLabel(m_languages);
    globe->setPixmap(tintedSymbol(u"globe"_s, 11, Colors::quaternary.resolve(palette()), devicePixelRatioF()));
    heading->addWidget(globe);
    // Fixed, untranslated.
    heading->addWidget(label(u"Supported Languages"_s, systemFont(11, QFont::Medium), Colors::quaternary, m_languages));
    heading->addStretch();
    languages->addLayout(heading);
    m_languageNames = new OnboardingWrappedLabel(supportedLanguageNames(localizations), systemFont(12, QFont::Medium),
                                                 Colors::tertiary, 420, m_languages);
    languages->addWidget(m_languageNames, 0, Qt::AlignHCenter);

    m_textOpacity = new QGraphicsOpacityEffect(m_text);
    m_text->setGraphicsEffect(m_textOpacity);
    m_buttonOpacity = new QGraphicsOpacityEffect(m_continueGroup);
    m_continueGroup->setGraphicsEffect(m_buttonOpacity);
    m_languagesOpacity = new QGraphicsOpacityEffect(m_languages);
    m_languages->setGraphicsEffect(m_languagesOpacity);

    connect(m_button, &QAbstractButton::clicked, this, [this] { m_onContinue(m_checkbox->isChecked()); });
    answerReturn(this, m_button);
    connect(m_entrance, &SplashEntrance::phaseChanged, this, &SplashContentView::animateTo);
    apply(m_shown);
}

QAbstractButton* SplashContentView::continueButton() const
{
    return m_button;
}

QString SplashContentView::languageNames() const
{
    return m_languageNames->text();
}

void SplashContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_entrance->start();
}

void SplashContentView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutColumns();
}

void SplashContentView::animateTo(SplashPhase phase)
{
    const SplashPhaseValues from = m_shown;
    const SplashPhaseValues to = splashPhaseValues(phase);
    if (m_animation)
        m_animation->stop();
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    switch (phase) {
    case SplashPhase::logoVisible:
        // A spring of 0.6 s response that overshoots a little.
        m_animation->setDuration(600);
        m_animation->setEasingCurve(QEasingCurve::OutBack);
        break;
    case SplashPhase::contentVisible:
        m_animation->setDuration(500);
        m_animation->setEasingCurve(QEasingCurve::OutCubic);
        break;
    default:
        m_animation->setDuration(400);
        m_animation->setEasingCurve(QEasingCurve::InOutCubic);
        break;
    }
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this, from, to](const QVariant& value) {
        const double t = value.toDouble();
        // Opacities stay in range while the spring overshoots.
        const auto fade = [t](double a, double b) { return std::clamp(mix(a, b, t), 0.0, 1.0); };
        apply({fade(from.logoOpacity, to.logoOpacity), mix(from.logoScale, to.logoScale, t),
               mix(from.logoOffset, to.logoOffset, t), fade(from.textOpacity, to.textOpacity),
               fade(from.buttonOpacity, to.buttonOpacity)});
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this, to] { apply(to); });
    m_animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SplashContentView::apply(const SplashPhaseValues& values)
{
    m_shown = values;
    m_logo->setLook(values.logoOpacity, values.logoScale);
    // Effects only while something is see-through, so a settled screen draws directly.
    const auto setOpacity = [](QGraphicsOpacityEffect* effect, double opacity) {
        effect->setOpacity(opacity);
        effect->setEnabled(opacity < 1.0);
    };
    setOpacity(m_textOpacity, values.textOpacity);
    setOpacity(m_buttonOpacity, values.buttonOpacity);
    setOpacity(m_languagesOpacity, values.textOpacity);
    layoutColumns();
}

void SplashContentView::layoutColumns()
{
    // The column is as wide as its widest line allows (the subtitle wraps at 380).
    const int columnWidth = std::min(width(), std::max(m_column->sizeHint().width(), 420));
    const int columnHeight = m_column->hasHeightForWidth() ? m_column->heightForWidth(columnWidth) : m_column->sizeHint().height();
    const int top = (height() - columnHeight) / 2 + int(m_shown.logoOffset);
    m_column->setGeometry((width() - columnWidth) / 2, top, columnWidth, columnHeight);
    const QSize languages = m_languages->sizeHint();
    const int languagesWidth = std::min(width(), std::max(languages.width(), 420));
    const int languagesHeight = m_languages->hasHeightForWidth() ? m_languages->heightForWidth(languagesWidth) : languages.height();
    m_languages->setGeometry((width() - languagesWidth) / 2, height() - 28 - languagesHeight, languagesWidth, languagesHeight);
}
