#pragma once
// The history window "Журнал обчислень": a table of the calculations with
// headers, whose selected rows Ctrl+C copies as tab-separated text (all rows
// when none is selected) and which saves as CSV. Non-modal; closing only hides
// it; Escape closes it.

#include <QStringList>

#include "ui/history/history_model.h"
#include "ui/history/ui_history_window.h"
#include "ui/kit/save_choices.h"
#include "ui/kit/top_level_window.h"

class HistoryWindow : public TopLevelWindow, private Ui::HistoryWindow {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is open.
    void Open();

    void AddRow(const QStringList& row);
    const HistoryModel& Model() const { return model_; }

    // The rows to copy, tab-separated, in table order.
    QString SelectedRowsText() const;
    void CopySelectedRows() const;

    void SetSaveChoices(SaveChoices choices);
    // The whole history with its headers; the path written, or empty.
    QString SaveCsv();

private:
    HistoryModel model_;
    SaveChoices saveChoices_;
    QString saveFolder_;
    bool fitted_ = false;
};
