#pragma once
// The window "Коло RLC": R, L, C, f and U in series or in parallel, its results, the working
// and two pictures, all following the inputs as they are typed. A field that does not read says
// beside itself what it expected. Return or "До журналу" records the calculation; F5 copies the
// working as plain text and as HTML. Non-modal; closing only hides it; Escape closes it.

#include <array>

#include "ui/app/save_file.h"
#include "ui/rlc/rlc_model.h"
#include "ui/rlc/ui_rlc_window.h"
#include "ui/widgets/top_level_window.h"

class DiagramView;

class RlcWindow : public TopLevelWindow, private Ui::RlcWindow {
    Q_OBJECT
public:
    explicit RlcWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is open.
    void open();

    const RlcModel& model() const { return model_; }

    // The working on the clipboard, as text and as HTML.
    void copySolution() const;

    void setSaveAsking(SaveAsking asking);
    // The picture on the front tab, saved as the user asks; the path written, or empty.
    QString saveShownPicture();

private:
    // Reads the five texts with the regional separator and stores what the core makes of them.
    void recalculate();
    void record();
    void showModel();
    void arrangeResults(const calc::RlcResult& result);
    DiagramView* shownPicture() const;
    void updateSaveAction();

    RlcModel model_;
    std::array<QLineEdit*, 5> edits_{};
    std::array<QLabel*, 5> messages_{};
    std::array<ResultField*, calc::kRlcQuantityCount> results_{};
    std::array<QLabel*, calc::kRlcQuantityCount> captions_{};
    // Refusals are shown once something was typed, not at the first showing.
    bool touched_ = false;
    SaveAsking saveAsking_;
};
