#pragma once
// What the two views draw alike: paper, text, colours, the message of an empty view.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

class QPainter;

namespace paint {

inline const QColor kPaper{255, 255, 255};
inline const QColor kInk{0, 0, 0};
inline const QColor kFaint{110, 110, 110};
inline const QColor kGrid{222, 222, 222};
inline const QColor kBlue{25, 80, 190};
inline const QColor kGreen{20, 130, 60};
inline const QColor kRed{195, 35, 40};
inline const QColor kPurple{120, 40, 150};

inline QString text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The widget's face at a fixed pixel size, so that files look like the screen.
QFont font(const QFont& base, int pixelSize, bool bold = false);

void paper(QPainter& painter, const QRectF& area);

// A bold line centred along the top of the area.
void title(QPainter& painter, const QRectF& area, const QString& text);

// The view's name and why it is empty, centred and wrapped.
void emptyMessage(QPainter& painter, const QRectF& area, const QString& name, const QString& reason);

// Wrapped lines along the bottom of the area; returns the height they take.
double footLines(QPainter& painter, const QRectF& area, const QStringList& lines);
double footLinesHeight(const QPainter& painter, const QRectF& area, const QStringList& lines);

// The title, then the notes along the bottom in the 13-pixel face, which stays set; returns the
// notes' height.
double titleAndNotes(QPainter& painter, const QRectF& area, const std::string& title,
                     const std::vector<std::string>& notes);

// A line from `from` with a filled head at `to`, in the pen's colour.
void arrow(QPainter& painter, const QPointF& from, const QPointF& to, double headLength);

} // namespace paint
