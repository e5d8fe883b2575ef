#pragma once

#include "Features/Preferences/Components/PreferencesCustomOCRModelSheet.h"
#include "Services/TextRecognition/CustomOCRModel.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class PreferencesCustomOCRModelSheetModel;
class PreferencesOCRModelListViewModel;
class QVBoxLayout;

// The "OCR Model" section of the text-recognition settings: the built-in engine and each custom
// model as a row (a click selects it), an actions menu per custom model (Edit, Test Connection,
// Remove) and "Add Custom Model…". The sheet and both alerts follow the model's requests. Names,
// URLs and reply texts come from outside and show as plain text.
class PreferencesOCRModelListView final : public QWidget {
    Q_OBJECT
public:
    // Builds the sheet's model for a request (none adds a model).
    using SheetModelFactory = std::function<PreferencesCustomOCRModelSheetModel*(const std::optional<CustomOCRModel>& editing)>;

    // Takes `model` as its child.
    PreferencesOCRModelListView(PreferencesOCRModelListViewModel* model, SheetModelFactory sheetModel, QWidget* parent = nullptr);

    PreferencesOCRModelListViewModel* model() const { return m_model; }
    // The row of the built-in engine, then one per custom model.
    QList<QWidget*> rows() const { return m_rows; }
    int dividerCount() const { return m_dividers; }
    PreferencesCustomOCRModelSheet* sheet() const { return m_sheet; }
    QMessageBox* removalAlert() const { return m_removalAlert; }
    QMessageBox* resultAlert() const { return m_resultAlert; }

private:
    void rebuildRows();
    void showSheet();
    void showRemovalAlert();
    void showResultAlert();
    QWidget* makeRow(const std::optional<CustomOCRModel>& custom);

    PreferencesOCRModelListViewModel* m_model;
    SheetModelFactory m_sheetModel;
    QVBoxLayout* m_rowsLayout;
    QList<QWidget*> m_rows;
    int m_dividers = 0;
    QPointer<PreferencesCustomOCRModelSheet> m_sheet;
    QPointer<QMessageBox> m_removalAlert;
    QPointer<QMessageBox> m_resultAlert;
};
