#include "Features/Preferences/Components/AfterCaptureMatrixView.h"

#include "Features/Preferences/PreferencesManager.h"
#include "Shared/Localization/Texts/AfterCapture.h"
#include "Shared/Styles/DesignTokens.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kIconColumn = 28;
constexpr int kCellWidth = 70;

QLabel* secondaryLabel(const QString& text, double scale, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

} // namespace

AfterCaptureMatrixView::AfterCaptureMatrixView(PreferencesManager& manager, QWidget* parent) : QWidget(parent), m_manager(manager)
{
    setObjectName(u"afterCaptureMatrix"_s);
    auto* grid = new QVBoxLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->setContentsMargins(0, 0, 0, 4);
    header->addSpacing(kIconColumn);
    header->addStretch(1);
    auto* titles = new QHBoxLayout;
    titles->setSpacing(16);
    for (const CaptureType type : kCaptureTypes) {
        QLabel* title = secondaryLabel(displayName(type), 0.8, this);
        title->setFixedWidth(kCellWidth);
        title->setAlignment(Qt::AlignCenter);
        titles->addWidget(title);
    }
    header->addLayout(titles);
    grid->addLayout(header);

    for (const AfterCaptureAction action : kAfterCaptureActions) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->setContentsMargins(0, 4, 0, 4);
        auto* icon = new QLabel(this);
        icon->setFixedWidth(kIconColumn);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(tintedSymbol(iconName(action), 22, palette().color(QPalette::PlaceholderText), devicePixelRatioF()));
        row->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = new QLabel(displayName(action), this);
        title->setTextFormat(Qt::PlainText);
        QFont medium = title->font();
        medium.setWeight(QFont::Medium);
        title->setFont(medium);
        texts->addWidget(title);
        texts->addWidget(secondaryLabel(description(action), 0.85, this));
        row->addLayout(texts);
        row->addStretch(1);
        auto* cells = new QHBoxLayout;
        cells->setSpacing(16);
        for (const CaptureType type : kCaptureTypes) {
            auto* holder = new QWidget(this);
            holder->setFixedWidth(kCellWidth);
            auto* centre = new QHBoxLayout(holder);
            centre->setContentsMargins(0, 0, 0, 0);
            auto* box = new QCheckBox(holder);
            box->setObjectName(u"afterCapture.%1.%2"_s.arg(toRaw(action), toRaw(type)));
            box->setAccessibleName(accessibilityLabel(action, type));
            centre->addWidget(box, 0, Qt::AlignCenter);
            if (!isCellEnabled(action, type)) {
                box->setEnabled(false);
                auto* faded = new QGraphicsOpacityEffect(box);
                faded->setOpacity(0.3);
                box->setGraphicsEffect(faded);
            }
            connect(box, &QCheckBox::toggled, this, [this, action, type](bool on) { m_manager.setAction(action, type, on); });
            m_cells[{action, type}] = box;
            cells->addWidget(holder);
        }
        row->addLayout(cells);
        grid->addLayout(row);
    }

    connect(&m_manager, &PreferencesManager::afterCaptureActionsChanged, this, &AfterCaptureMatrixView::refresh);
    refresh();
}

bool AfterCaptureMatrixView::isCellEnabled(AfterCaptureAction action, CaptureType type)
{
    return !(action == AfterCaptureAction::openAnnotate && type == CaptureType::recording);
}

QString AfterCaptureMatrixView::iconName(AfterCaptureAction action)
{
    switch (action) {
    case AfterCaptureAction::showQuickAccess: return u"rectangle.on.rectangle.angled"_s;
    case AfterCaptureAction::copyFile: return u"doc.on.clipboard"_s;
    case AfterCaptureAction::save: return u"square.and.arrow.down"_s;
    case AfterCaptureAction::openAnnotate: return u"pencil.and.outline"_s;
    }
    return {};
}

QString AfterCaptureMatrixView::description(AfterCaptureAction action)
{
    namespace A = L10n::AfterCapture;
    switch (action) {
    case AfterCaptureAction::showQuickAccess: return A::showQuickAccessDescription();
    case AfterCaptureAction::copyFile: return A::copyFileDescription();
    case AfterCaptureAction::save: return A::saveDescription();
    case AfterCaptureAction::openAnnotate: return A::openAnnotateDescription();
    }
    return {};
}

QString AfterCaptureMatrixView::accessibilityLabel(AfterCaptureAction action, CaptureType type)
{
    return L10n::AfterCapture::accessibilityLabel(displayName(action), displayName(type));
}

QCheckBox* AfterCaptureMatrixView::cell(AfterCaptureAction action, CaptureType type) const
{
    const auto found = m_cells.find({action, type});
    return found == m_cells.end() ? nullptr : found->second;
}

void AfterCaptureMatrixView::refresh()
{
    for (const auto& [cell, box] : m_cells) {
        const QSignalBlocker blocker(box);
        box->setChecked(m_manager.isActionEnabled(cell.first, cell.second));
    }
}
