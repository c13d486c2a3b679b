#pragma once
// The history window "Журнал обчислень": a table of the history's rows with
// headers, whose selected rows Ctrl+C copies as tab-separated text (all rows
// when none is selected) and which saves as CSV, saying where. Non-modal; closing only hides
// it; Escape closes it. The model outlives the window: rows are kept from the
// first calculation, whether or not the window has been made.

#include <QStringList>

#include "ui/app/save_file.h"
#include "ui/history/history_model.h"
#include "ui/history/ui_history_window.h"
#include "ui/widgets/top_level_window.h"

class HistoryWindow : public TopLevelWindow, private Ui::HistoryWindow {
    Q_OBJECT
public:
    explicit HistoryWindow(HistoryModel& model, QWidget* parent = nullptr);

    const HistoryModel& model() const { return model_; }

    // The rows to copy with the header row, a column per quantity, tab-separated, in table order.
    QString selectedRowsText() const;
    void copySelectedRows() const;

    void setSaveAsking(SaveAsking asking);
    // The whole history with its headers; the path written, or empty.
    QString saveCsv();

private:
    // Widens the columns that the row's texts do not fit.
    void fitToRow(int row);

    HistoryModel& model_;
    SaveAsking saveAsking_;
};
