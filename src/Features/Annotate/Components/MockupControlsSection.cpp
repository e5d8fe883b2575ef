#include "Features/Annotate/Components/MockupControlsSection.h"

#include "Shared/Components/SidebarSectionHeader.h"
#include "Shared/Components/WheelNeedsFocus.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr ColorToken kResetFill {ColorToken::Source::primaryLabel, 0.10};

// The full-width reset button: its title on a rounded plate of the primary colour at 10 %.
class MockupResetButton : public QAbstractButton {
public:
    static constexpr int verticalPadding = 6;
    static constexpr double cornerRadius = 6;

    explicit MockupResetButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
    {
        setText(title);
        setFont(Typography::labelMedium());
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 2 * verticalPadding, metrics.height() + 2 * verticalPadding};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath plate;
        plate.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
        painter.fillPath(plate, kResetFill.resolve(palette()));
        painter.setFont(font());
        painter.setPen(SidebarColors::labelPrimary.resolve(palette()));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};

QVBoxLayout* sectionStack(QWidget* owner, const QString& title)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SidebarSectionHeader(title, owner));
    return column;
}

} // namespace

// MockupSlider --------------------------------------------------------------------------------------

MockupSlider::MockupSlider(const QString& label, Binding value, double minimum, double maximum, const QString& format,
                           QWidget* parent)
    : QWidget(parent), m_value(std::move(value)), m_minimum(minimum), m_maximum(maximum), m_format(format)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->addWidget(new SidebarLabel(label, Typography::labelSmall(), SidebarColors::labelSecondary, this));
    captionRow->addStretch(1);
    m_readout = new SidebarLabel(QString(), Typography::labelSmall(), SidebarColors::labelSecondary, this);
    m_readout->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    captionRow->addWidget(m_readout);
    column->addLayout(captionRow);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(int(std::lround(minimum * stepsPerUnit)), int(std::lround(maximum * stepsPerUnit)));
    m_slider->setSingleStep(int(stepsPerUnit / 10));
    m_slider->setPageStep(int(std::lround((maximum - minimum) * stepsPerUnit / 10)));
    m_slider->setFocusPolicy(Qt::NoFocus);
    wheelNeedsFocus(*m_slider);
    column->addWidget(m_slider);

    // A move writes the member at once, so the card follows the knob.
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (m_value.set)
            m_value.set(position / stepsPerUnit);
    });
    refresh();
}

void MockupSlider::refresh()
{
    const double value = m_value.get ? m_value.get() : 0;
    m_readout->setText(readout());
    const QSignalBlocker blocker(m_slider);
    if (std::isfinite(value))
        m_slider->setValue(int(std::lround(std::clamp(value, m_minimum, m_maximum) * stepsPerUnit)));
}

QString MockupSlider::readout() const
{
    return QString::asprintf(m_format.toUtf8().constData(), m_value.get ? m_value.get() : 0.0);
}

// MockupControlsSection -----------------------------------------------------------------------------

MockupControlsSection::MockupControlsSection(AnnotateState& state, QWidget* parent) : QWidget(parent), m_state(&state)
{
    using Getter = const double& (AnnotateState::*)() const;
    using Setter = void (AnnotateState::*)(double);
    const auto row = [this](const QString& label, Getter get, Setter set, double minimum, double maximum, const QString& format) {
        MockupSlider::Binding binding {
            .get = [this, get] { return m_state ? ((*m_state).*get)() : 0.0; },
            .set = [this, set](double value) {
                if (m_state)
                    ((*m_state).*set)(value);
            },
        };
        return new MockupSlider(label, std::move(binding), minimum, maximum, format, this);
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    QVBoxLayout* rotation = sectionStack(this, L10n::Common::rotation());
    m_x = row(L10n::AnnotateUI::xAxis(), &AnnotateState::mockupRotationX, &AnnotateState::setMockupRotationX, -45, 45, u"%.1f°"_s);
    m_y = row(L10n::AnnotateUI::yAxis(), &AnnotateState::mockupRotationY, &AnnotateState::setMockupRotationY, -45, 45, u"%.1f°"_s);
    m_z = row(L10n::AnnotateUI::zAxis(), &AnnotateState::mockupRotationZ, &AnnotateState::setMockupRotationZ, -180, 180,
              u"%.1f°"_s);
    rotation->addWidget(m_x);
    rotation->addWidget(m_y);
    rotation->addWidget(m_z);
    column->addLayout(rotation);

    QVBoxLayout* perspective = sectionStack(this, L10n::Common::perspective());
    m_depth = row(L10n::AnnotateUI::depth(), &AnnotateState::mockupPerspective, &AnnotateState::setMockupPerspective, 0.1, 1.0,
                  u"%.2f"_s);
    perspective->addWidget(m_depth);
    column->addLayout(perspective);

    m_reset = new MockupResetButton(L10n::AnnotateUI::resetMockup(), this);
    m_reset->setObjectName(u"mockup.reset"_s);
    connect(m_reset, &QAbstractButton::clicked, this, [this] {
        if (m_state)
            m_state->resetMockup();
    });
    column->addWidget(m_reset);

    for (auto changed : {&AnnotateState::mockupRotationXChanged, &AnnotateState::mockupRotationYChanged,
                         &AnnotateState::mockupRotationZChanged, &AnnotateState::mockupPerspectiveChanged})
        connect(&state, changed, this, &MockupControlsSection::refresh);
}

void MockupControlsSection::refresh()
{
    for (MockupSlider* row : {m_x, m_y, m_z, m_depth})
        if (row)
            row->refresh();
}
