/*
 * Writes a DiagramView to a PNG or SVG file through a QSaveFile, and wraps that in a SaveRequest
 * that saveFileAs can drive. writeDiagram checks the suffix, opens the save file, renders at
 * pictureSize and commits only when rendering succeeded. An uncommitted QSaveFile never replaces
 * the target.
 */
#include "ui/diagrams/diagram_export.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QSaveFile>

#include "ui/diagrams/diagram_svg.h"
#include "ui/diagrams/diagram_view.h"

namespace {

// A view that was never laid out still saves at a readable size.
QSize pictureSize(const DiagramView& view)
{
    // Falls back to 800×560 when the view is smaller than its minimum in either direction, as it
    // is for a view that was never laid out.
    const QSize size = view.size();
    return size.width() >= view.minimumWidth() && size.height() >= view.minimumHeight() ? size : QSize(800, 560);
}

QString writePng(const DiagramView& view, QSaveFile& file, const QSize& size)
{
    // Renders at the device pixel ratio, at least 1. On a 2× screen, an 800×560 view becomes a
    // 1600×1120 image that still reports 800×560 logical pixels.
    const qreal ratio = std::max<qreal>(1, view.devicePixelRatioF());
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        view.render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image))
        return writer.errorString();
    return {};
}

} // namespace

QString writeDiagram(const DiagramView& view, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Without SVG support, any suffix but png is refused before a file is opened.
    if (!kSvgAvailable && suffix != QStringLiteral("png"))
        return QStringLiteral("зберегти можна лише як PNG (.png)");
    if (suffix != QStringLiteral("png") && suffix != QStringLiteral("svg"))
        return QStringLiteral("зберегти можна лише як PNG (.png) або SVG (.svg)");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QSize size = pictureSize(view);
    // At this point the suffix is known to be either png or svg.
    QString error = suffix == QStringLiteral("png") ? writePng(view, file, size) : writeSvg(view, file, size);
    // The file is committed only when rendering reported no error; otherwise it is discarded when
    // it goes out of scope.
    if (error.isEmpty() && !file.commit())
        error = file.errorString();
    return error;
}

SaveRequest diagramSaveRequest(const DiagramView& view)
{
    // The write lambda captures view by reference, which is why the view must outlive the request.
    SaveRequest request{QStringLiteral("Зберегти діаграму як"),
                        view.fileStem() + QStringLiteral(".png"),
                        {{QStringLiteral("Зображення PNG"), QStringLiteral("png")}},
                        [&view](const QString& path) { return writeDiagram(view, path); },
                        QStringLiteral("Не вдалося зберегти діаграму у файл «%1»: %2.")};
    if (kSvgAvailable)
        request.types.append({QStringLiteral("Рисунок SVG"), QStringLiteral("svg")});
    return request;
}

QString saveShownDiagram(QWidget* window, const DiagramView* view, const SaveAsking& asking, QLabel& notice)
{
    // A null or empty view returns empty, just as a cancelled save does, without asking anything.
    if (!view || view->isEmpty())
        return {};
    const QString written = saveFileAs(window, diagramSaveRequest(*view), asking);
    if (!written.isEmpty()) {
        notice.setText(savedNotice(written));
        notice.show();
    }
    return written;
}
