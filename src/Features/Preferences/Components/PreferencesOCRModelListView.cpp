#include "Features/Preferences/Components/PreferencesOCRModelListView.h"

#include "Features/Preferences/Components/PreferencesCustomOCRModelSheet.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Models/PreferencesCustomOCRModelSheetModel.h"
#include "Features/Preferences/Models/PreferencesOCRModelListViewModel.h"
#include "Shared/Components/StatusBadge.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/SymbolIcon.h"
#include "Shared/Styles/TextColour.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor secondaryLabelColour(const QWidget* widget)
{
    return ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(widget->palette());
}

QLabel* listLabel(const QString& text, QWidget* parent, double pointDelta = 0, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() + pointDelta);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

QLabel* secondaryListLabel(const QString& text, QWidget* parent, double pointDelta, QFont::Weight weight = QFont::Normal)
{
    QLabel* label = listLabel(text, parent, pointDelta, weight);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondaryLabelColour(label));
    label->setPalette(palette);
    return label;
}

// A one-line text shortened in the middle to the width it gets.
class MiddleElidedLabel final : public QLabel {
public:
    MiddleElidedLabel(QString text, QWidget* parent) : QLabel(parent), m_full(std::move(text))
    {
        setTextFormat(Qt::PlainText);
        setMinimumWidth(40);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setText(m_full);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_full, Qt::ElideMiddle, width()));
    }

private:
    QString m_full;
};

// The text in a small capsule filled with a faint label colour.
QLabel* badge(const QString& text, QWidget* parent)
{
    QLabel* label = secondaryListLabel(text, parent, -2, QFont::DemiBold);
    const QColor fill = ColorToken{ColorToken::Source::primaryLabel, 0.1}.resolve(label->palette());
    label->setContentsMargins(7, 3, 7, 3);
    label->setStyleSheet(u"QLabel { background: %1; border-radius: 8px; }"_s.arg(fill.name(QColor::HexArgb)));
    return label;
}

QLabel* checkmark(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(tintedSymbol(u"checkmark"_s, 12, ColorToken{ColorToken::Source::accent, 1}.resolve(parent->palette()),
                                  parent->devicePixelRatioF()));
    label->setAccessibleName(u"checkmark"_s);
    label->setObjectName(u"selectionCheckmark"_s);
    return label;
}

// A row whose whole rectangle selects its engine.
class ClickableRow final : public QWidget {
public:
    ClickableRow(std::function<void()> onClick, QWidget* parent) : QWidget(parent), m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
            m_onClick();
        QWidget::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

PreferencesOCRModelListView::PreferencesOCRModelListView(PreferencesOCRModelListViewModel* model, SheetModelFactory sheetModel,
                                                         QWidget* parent)
    : QWidget(parent), m_model(model), m_sheetModel(std::move(sheetModel))
{
    m_model->setParent(this);
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* group = PreferencesPaneLayout::addGroup(form, L10n::PreferencesCapture::ocrModelSection());
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setSpacing(0);
    group->addLayout(m_rowsLayout);
    auto* addRow = new QHBoxLayout;
    addRow->addStretch(1);
    auto* add = new QPushButton(L10n::PreferencesCapture::ocrModelAddCustom(), this);
    add->setObjectName(u"addCustomModel"_s);
    connect(add, &QPushButton::clicked, m_model, &PreferencesOCRModelListViewModel::requestAdd);
    addRow->addWidget(add);
    group->addLayout(addRow);

    using VM = PreferencesOCRModelListViewModel;
    connect(m_model, &VM::modelsChanged, this, &PreferencesOCRModelListView::rebuildRows);
    connect(m_model, &VM::selectionChanged, this, &PreferencesOCRModelListView::rebuildRows);
    connect(m_model, &VM::testingConnectionModelIDChanged, this, &PreferencesOCRModelListView::rebuildRows);
    connect(m_model, &VM::sheetRequestChanged, this, &PreferencesOCRModelListView::showSheet);
    connect(m_model, &VM::removeCustomCandidateChanged, this, &PreferencesOCRModelListView::showRemovalAlert);
    connect(m_model, &VM::connectionTestResultChanged, this, &PreferencesOCRModelListView::showResultAlert);
    rebuildRows();
}

QWidget* PreferencesOCRModelListView::makeRow(const std::optional<CustomOCRModel>& custom)
{
    const OCRModelSelection selection = custom ? OCRModelSelection::custom(custom->id) : OCRModelSelection::builtIn();
    auto* row = new ClickableRow([model = m_model, selection] { model->select(selection); }, this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(12);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    titleLine->addWidget(listLabel(custom ? custom->name : L10n::PreferencesCapture::ocrModelBuiltinTitle(), row, 0, QFont::Medium));
    titleLine->addWidget(badge(custom ? L10n::PreferencesCapture::ocrModelCustomBadge() : L10n::PreferencesCapture::ocrModelDefaultBadge(), row));
    titleLine->addStretch(1);
    column->addLayout(titleLine);
    if (custom) {
        auto* url = new MiddleElidedLabel(custom->baseURL, row);
        QPalette palette = url->palette();
        palette.setColor(QPalette::WindowText, secondaryLabelColour(url));
        url->setPalette(palette);
        QFont font = url->font();
        font.setPointSizeF(font.pointSizeF() - 1);
        url->setFont(font);
        column->addWidget(url);
    } else {
        column->addWidget(secondaryListLabel(L10n::PreferencesCapture::ocrModelBuiltinDescription(), row, -1));
    }
    layout->addLayout(column, 1);

    auto* trailing = new QHBoxLayout;
    trailing->setSpacing(10);
    if (m_model->isSelected(selection))
        trailing->addWidget(checkmark(row));
    if (custom) {
        if (m_model->testingConnectionModelID() == custom->id) {
            auto* progress = new StatusBadge(
                {.label = L10n::PreferencesCapture::ocrModelTestConnection(), .systemImage = std::nullopt,
                 .tint = secondaryLabelColour(row), .style = StatusBadge::Style::circle(14), .showsProgress = true},
                row);
            progress->setObjectName(u"testProgress"_s);
            trailing->addWidget(progress);
        }
        auto* actions = new QToolButton(row);
        actions->setObjectName(u"modelActions"_s);
        actions->setIcon(SymbolIcon::named(u"ellipsis.circle"_s));
        actions->setAutoRaise(true);
        actions->setFixedWidth(20);
        actions->setPopupMode(QToolButton::InstantPopup);
        actions->setStyleSheet(u"QToolButton::menu-indicator { image: none; }"_s);
        auto* menu = new QMenu(actions);
        const CustomOCRModel m = *custom;
        menu->addAction(L10n::PreferencesCapture::ocrModelEdit(), m_model, [model = m_model, m] { model->requestEdit(m); });
        menu->addAction(L10n::PreferencesCapture::ocrModelTestConnection(), m_model, [model = m_model, m] { model->testConnection(m); });
        menu->addSeparator();
        menu->addAction(L10n::PreferencesCapture::ocrModelRemove(), m_model, [model = m_model, m] { model->requestRemove(m); });
        actions->setMenu(menu);
        trailing->addWidget(actions);
    }
    layout->addLayout(trailing);
    return row;
}

void PreferencesOCRModelListView::rebuildRows()
{
    while (QLayoutItem* item = m_rowsLayout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_rows.clear();
    m_dividers = 0;
    m_rows.append(makeRow(std::nullopt));
    m_rowsLayout->addWidget(m_rows.last());
    for (const CustomOCRModel& custom : m_model->models()) {
        auto* divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        QPalette palette = divider->palette();
        palette.setColor(QPalette::WindowText, ColorToken{ColorToken::Source::separator, 1}.resolve(palette));
        divider->setPalette(palette);
        m_rowsLayout->addWidget(divider);
        ++m_dividers;
        m_rows.append(makeRow(custom));
        m_rowsLayout->addWidget(m_rows.last());
    }
}

void PreferencesOCRModelListView::showSheet()
{
    const auto& request = m_model->sheetRequest();
    if (m_sheet) {
        // A sheet belongs to one request: a new or cleared request closes it.
        m_sheet->hide();
        m_sheet->deleteLater();
        m_sheet = nullptr;
    }
    if (!request || !m_sheetModel)
        return;
    m_sheet = new PreferencesCustomOCRModelSheet(m_sheetModel(request->editing), [model = m_model] { model->setSheetRequest(std::nullopt); },
                                                 this);
    m_sheet->setWindowFlag(Qt::Sheet);
    m_sheet->open();
}

namespace {

// The title leads the alert's body: a window manager may cut the window title short. Names and
// server replies show as typed.
QMessageBox* ocrListAlert(QMessageBox::Icon icon, const QString& title, const QString& message, QWidget* parent)
{
    auto* alert = new QMessageBox(icon, title, title, QMessageBox::NoButton, parent);
    alert->setTextFormat(Qt::PlainText);
    alert->setInformativeText(message);
    if (auto* informative = alert->findChild<QLabel*>(u"qt_msgbox_informativelabel"_s))
        informative->setTextFormat(Qt::PlainText);
    return alert;
}

} // namespace

void PreferencesOCRModelListView::showRemovalAlert()
{
    const std::optional<CustomOCRModel>& candidate = m_model->removeCustomCandidate();
    if (!candidate) {
        if (m_removalAlert)
            m_removalAlert->deleteLater();
        m_removalAlert = nullptr;
        return;
    }
    if (m_removalAlert)
        return;
    auto* alert = ocrListAlert(QMessageBox::Warning, L10n::PreferencesCapture::ocrModelRemoveCustomTitle(),
                           L10n::PreferencesCapture::ocrModelRemoveCustomMessage(candidate->name), this);
    alert->setWindowModality(Qt::WindowModal);
    QPushButton* remove = alert->addButton(L10n::PreferencesCapture::ocrModelRemove(), QMessageBox::DestructiveRole);
    styleAsDestructive(remove);
    alert->addButton(L10n::Common::cancel(), QMessageBox::RejectRole);
    // Any way out clears the request; only Remove removes.
    connect(alert, &QMessageBox::finished, m_model, [model = m_model, alert, remove] {
        if (alert->clickedButton() == remove)
            model->confirmRemove();
        else
            model->setRemoveCustomCandidate(std::nullopt);
    });
    m_removalAlert = alert;
    alert->open();
}

void PreferencesOCRModelListView::showResultAlert()
{
    const auto& result = m_model->connectionTestResult();
    if (m_resultAlert) {
        m_resultAlert->disconnect(m_model);
        m_resultAlert->hide();
        m_resultAlert->deleteLater();
        m_resultAlert = nullptr;
    }
    if (!result)
        return;
    auto* alert = ocrListAlert(QMessageBox::Information, result->title, result->message, this);
    alert->setWindowModality(Qt::WindowModal);
    alert->addButton(L10n::Common::ok(), QMessageBox::RejectRole);
    connect(alert, &QMessageBox::finished, m_model, [model = m_model] { model->setConnectionTestResult(std::nullopt); });
    m_resultAlert = alert;
    alert->open();
}
