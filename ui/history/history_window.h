#pragma once
// The history window "Журнал обчислень": a table of the calculations with
// headers, whose selected rows Ctrl+C copies as tab-separated text (all rows
// when none is selected) and which saves as CSV. Non-modal; closing only hides
// it; Escape closes it.

#include <QStringList>

#include "ui/app/save_choices.h"
#include "ui/history/history_model.h"
#include "ui/history/ui_history_window.h"
#include "ui/widgets/top_level_window.h"

class HistoryWindow : public TopLevelWindow, private Ui::HistoryWindow {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is open.
    void open();

    void addRecord(const QString& time, const ToolRecord& record);
    const HistoryModel& model() const { return model_; }

    // The rows to copy with the header row, a column per quantity, tab-separated, in table order.
    QString selectedRowsText() const;
    void copySelectedRows() const;

    void setSaveChoices(SaveChoices choices);
    // The whole history with its headers; the path written, or empty.
    QString saveCsv();

private:
    // Widens the columns that the row's texts do not fit.
    void fitToRow(int row);

    HistoryModel model_;
    SaveChoices saveChoices_;
    QString saveFolder_;
    bool fitted_ = false;
};
