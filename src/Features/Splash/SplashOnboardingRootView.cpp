#include "Features/Splash/SplashOnboardingRootView.h"

#include "Features/Onboarding/Components/CompletionView.h"
#include "Features/Onboarding/Components/OnboardingLanguageSelectionView.h"
#include "Features/Onboarding/Components/OnboardingStepContainer.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Features/Splash/SplashContentView.h"
#include "Services/Localization/AppLanguageManager.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

// One dot per step, the current one filled with the primary colour. A change of the current dot
// and showing or hiding the row fade over 0.3 s.
class SplashStepDots final : public QWidget {
public:
    static constexpr int kDiameter = 7;
    static constexpr int kSpacing = 8;
    static constexpr int kFadeMs = 300;

    explicit SplashStepDots(QWidget* parent) : QWidget(parent), m_animation(new QVariantAnimation(this))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_animation->setDuration(kFadeMs);
        m_animation->setEasingCurve(QEasingCurve::InOutCubic);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_progress = value.toDouble();
            update();
        });
        connect(m_animation, &QVariantAnimation::finished, this, [this] {
            if (!m_shown)
                hide();
        });
    }

    bool isShown() const { return m_shown; }
    void setDots(qsizetype count, int current, bool shown, bool animated)
    {
        m_fromIndex = m_current;
        m_fromOpacity = isVisible() ? opacity() : 0.0;
        m_count = count;
        m_current = current;
        m_shown = shown;
        setFixedSize(sizeHint());
        if (shown)
            show();
        m_animation->stop();
        m_progress = 1;
        if (animated && (shown || isVisible()))
            m_animation->start();
        else if (!shown)
            hide();
        update();
    }
    QSize sizeHint() const override
    {
        const int count = int(m_count);
        return {count > 0 ? count * kDiameter + (count - 1) * kSpacing : 0, kDiameter};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setOpacity(opacity());
        const QColor on = VSDesignSystem::Colors::primary.resolve(palette());
        const QColor off = VSDesignSystem::Colors::quaternary.resolve(palette());
        for (int i = 0; i < int(m_count); ++i) {
            const double from = i == m_fromIndex ? 1 : 0;
            const double to = i == m_current ? 1 : 0;
            const double t = from + (to - from) * m_progress;
            painter.setBrush(QColor::fromRgbF(off.redF() + (on.redF() - off.redF()) * t, off.greenF() + (on.greenF() - off.greenF()) * t,
                                              off.blueF() + (on.blueF() - off.blueF()) * t,
                                              off.alphaF() + (on.alphaF() - off.alphaF()) * t));
            painter.drawEllipse(QRectF(i * (kDiameter + kSpacing), 0, kDiameter, kDiameter));
        }
    }

private:
    double opacity() const { return m_fromOpacity + ((m_shown ? 1.0 : 0.0) - m_fromOpacity) * m_progress; }

    QVariantAnimation* m_animation;
    qsizetype m_count = 0;
    int m_current = 0;
    int m_fromIndex = 0;
    double m_fromOpacity = 0;
    double m_progress = 1;
    bool m_shown = false;
};

SplashOnboardingRootView::SplashOnboardingRootView(Dependencies dependencies, const SplashPresentation& presentation,
                                                   std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent)
    , m_deps(std::move(dependencies))
    , m_localization(std::make_unique<OnboardingLocalizationController>(m_deps.languageManager))
{
    setObjectName(u"SplashOnboardingRootView"_s);
    m_sequence = new SplashOnboardingSequence(
        {
            .defaults = m_deps.defaults,
            .logger = m_deps.logger,
            .scheduler = m_deps.scheduler,
            .language = {.requiresRelaunchOnCompletion = [this] { return m_localization->requiresRelaunchOnCompletion(); },
                         .commitLanguageSelection = [this] { m_localization->commitLanguageSelection(); },
                         .relaunchApplication = [this] { return m_localization->relaunchApplication(); }},
            .enableShortcuts = m_deps.enableShortcuts,
        },
        {.needsOnboarding = presentation.needsOnboarding,
         .initialScreen = presentation.initialScreen,
         .onboardingSteps = presentation.onboardingSteps},
        std::move(onDismiss), this);

    m_background = new OnboardingSurfaceBackground(this);
    m_content = new QWidget(this);
    m_contentOpacity = new QGraphicsOpacityEffect(m_content);
    m_contentOpacity->setOpacity(1.0);
    m_contentOpacity->setEnabled(false);
    m_content->setGraphicsEffect(m_contentOpacity);
    m_dots = new SplashStepDots(m_content);

    connect(m_sequence, &SplashOnboardingSequence::screenChanged, this,
            [this](SplashScreen screen, NavigationDirection direction) { showScreen(screen, direction, true); });
    connect(m_sequence, &SplashOnboardingSequence::fadeOutStarted, this, &SplashOnboardingRootView::startFadeOut);
    showScreen(m_sequence->currentScreen(), NavigationDirection::forward, false);
}

SplashOnboardingRootView::~SplashOnboardingRootView()
{
    // The screens hold the controller; they go first.
    delete m_content;
    m_content = nullptr;
}

bool SplashOnboardingRootView::showsStepDots() const
{
    return m_dots && m_dots->isShown();
}

QWidget* SplashOnboardingRootView::makeScreen(SplashScreen screen)
{
    SplashOnboardingSequence* s = m_sequence;
    OnboardingLocalizationController& l = *m_localization;
    const SplashStepFactories& f = m_deps.steps;
    QWidget* made = nullptr;
    switch (screen) {
    case SplashScreen::splash:
        made = new SplashContentView(m_deps.scheduler, m_deps.localizations, [s](bool skip) { s->splashContinue(skip); });
        break;
    case SplashScreen::language:
        made = new OnboardingLanguageSelectionView(l, [s] { s->languageBack(); }, [s] { s->languageContinue(); });
        break;
    case SplashScreen::permissions:
        if (f.permissions)
            made = f.permissions(l, [s] { s->permissionsBack(); }, [s] { s->permissionsNext(); });
        break;
    case SplashScreen::configAccess:
        if (f.configAccess)
            made = f.configAccess(l, s->configAccessOffersBack() ? SplashStepFactories::Action([s] { s->configAccessBack(); }) : nullptr,
                                  [s] { s->configAccessContinue(); }, [s] { s->configAccessContinue(); });
        break;
    case SplashScreen::shortcuts:
        if (f.shortcuts)
            made = f.shortcuts(l, [s] { s->shortcutsBack(); }, [s] { s->shortcutsDecline(); }, [s] { s->shortcutsAccept(); });
        break;
    case SplashScreen::diagnostics:
        if (f.diagnostics)
            made = f.diagnostics(l, [s] { s->diagnosticsBack(); }, [s] { s->diagnosticsNext(); });
        break;
    case SplashScreen::completion:
        made = new CompletionView(l, [s] { s->completionBack(); }, [s] { s->complete(); }, m_deps.openPreferences);
        break;
    }
    if (!made)
        made = new QWidget;
    made->setObjectName(u"SplashScreen."_s + splashScreenName(screen).toString());
    return made;
}

void SplashOnboardingRootView::showScreen(SplashScreen screen, NavigationDirection direction, bool animated)
{
    finishTransition();
    QWidget* arriving = makeScreen(screen);
    arriving->setParent(m_content);
    arriving->setGeometry(m_content->rect());
    QWidget* leaving = m_screen;
    m_screen = arriving;
    m_leaving = leaving;
    if (leaving)
        leaving->setEnabled(false);  // its keys and buttons no longer act

    m_dots->setDots(m_sequence->onboardingSteps().size(), m_sequence->currentStepIndex(), m_sequence->isOnboardingStep(),
                    animated);
    m_dots->raise();
    layoutChildren();
    arriving->show();
    arriving->setFocus(Qt::OtherFocusReason);

    if (!animated || !leaving) {
        finishTransition();
        return;
    }
    // Forward: the new screen comes from the trailing edge and the old one leaves by the leading
    // edge; backward the other way. The splash screen only fades.
    const int width = m_content->width();
    const int sign = direction == NavigationDirection::forward ? 1 : -1;
    auto* group = new QParallelAnimationGroup(this);
    const auto add = [&](QWidget* widget, bool isSplash, int fromX, int toX, double fromOpacity, double toOpacity) {
        auto* effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(fromOpacity);
        widget->setGraphicsEffect(effect);
        auto* fade = new QPropertyAnimation(effect, "opacity", group);
        fade->setDuration(kTransitionMs);
        fade->setStartValue(fromOpacity);
        fade->setEndValue(toOpacity);
        fade->setEasingCurve(QEasingCurve::InOutCubic);
        group->addAnimation(fade);
        if (isSplash)
            return;
        auto* slide = new QPropertyAnimation(widget, "pos", group);
        slide->setDuration(kTransitionMs);
        slide->setStartValue(QPoint(fromX, 0));
        slide->setEndValue(QPoint(toX, 0));
        slide->setEasingCurve(QEasingCurve::InOutCubic);
        group->addAnimation(slide);
        widget->move(fromX, 0);
    };
    const bool leavingIsSplash = leaving->objectName() == u"SplashScreen.splash"_s;
    add(arriving, screen == SplashScreen::splash, sign * width, 0, 0.0, 1.0);
    add(leaving, leavingIsSplash, 0, -sign * width, 1.0, 0.0);
    connect(group, &QParallelAnimationGroup::finished, this, &SplashOnboardingRootView::finishTransition);
    m_transition = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SplashOnboardingRootView::finishTransition()
{
    if (m_transition) {
        QParallelAnimationGroup* group = m_transition;
        m_transition = nullptr;
        group->stop();
        group->deleteLater();
    }
    if (m_leaving) {
        m_leaving->hide();
        m_leaving->deleteLater();
        m_leaving = nullptr;
    }
    if (m_screen) {
        m_screen->setGraphicsEffect(nullptr);
        m_screen->setGeometry(m_content->rect());
    }
}

void SplashOnboardingRootView::startFadeOut()
{
    // One effect at a time: the move in progress ends before the content fades.
    finishTransition();
    m_contentOpacity->setEnabled(true);
    auto* fade = new QPropertyAnimation(m_contentOpacity, "opacity", this);
    fade->setDuration(kFadeOutMs);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::InCubic);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void SplashOnboardingRootView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void SplashOnboardingRootView::layoutChildren()
{
    m_background->setGeometry(rect());
    m_content->setGeometry(rect());
    if (m_screen && !m_transition)
        m_screen->setGeometry(m_content->rect());
    const QSize dots = m_dots->sizeHint();
    m_dots->setGeometry((width() - dots.width()) / 2, height() - 32 - dots.height(), dots.width(), dots.height());
}
