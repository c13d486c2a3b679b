#include "ui/diagrams/diagram_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include "ui/diagrams/diagram_svg.h"
#include "ui/diagrams/diagram_view.h"

namespace {

const QString kPngFilter = QStringLiteral("Зображення PNG (*.png)");
const QString kSvgFilter = QStringLiteral("Рисунок SVG (*.svg)");

// A view that was never laid out still saves at a readable size.
QSize pictureSize(const DiagramView& view)
{
    const QSize size = view.size();
    return size.width() >= view.minimumWidth() && size.height() >= view.minimumHeight() ? size : QSize(800, 560);
}

QString writePng(const DiagramView& view, QSaveFile& file, const QSize& size)
{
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

SaveChoices diagramSaveDialogs()
{
    SaveChoices choices = saveQuestionBoxes(QStringLiteral("Зберегти як"));
    choices.chooseFile = [](QWidget* parent, const QString& suggested) {
        QString filter =
            kSvgAvailable && suggested.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? kSvgFilter : kPngFilter;
        const QString filters = kSvgAvailable ? kPngFilter + QStringLiteral(";;") + kSvgFilter : kPngFilter;
        // We ask about replacing ourselves, after the suffix is settled.
        QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Зберегти діаграму як"), suggested, filters,
                                                    &filter, QFileDialog::DontConfirmOverwrite);
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += filter == kSvgFilter ? QStringLiteral(".svg") : QStringLiteral(".png");
        return path;
    };
    return choices;
}

QString writeDiagram(const DiagramView& view, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!kSvgAvailable && suffix != QStringLiteral("png"))
        return QStringLiteral("зберегти можна лише як PNG (.png)");
    if (suffix != QStringLiteral("png") && suffix != QStringLiteral("svg"))
        return QStringLiteral("зберегти можна лише як PNG (.png) або SVG (.svg)");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QSize size = pictureSize(view);
    QString error = suffix == QStringLiteral("png") ? writePng(view, file, size) : writeSvg(view, file, size);
    if (error.isEmpty() && !file.commit())
        error = file.errorString();
    return error;
}

QString saveDiagramAs(QWidget* parent, const DiagramView& view, const QString& folder, const SaveChoices& choices)
{
    return saveAsked(
        parent, QDir(folder).filePath(view.fileStem() + QStringLiteral(".png")), choices,
        [&view](const QString& path) { return writeDiagram(view, path); },
        QStringLiteral("Не вдалося зберегти діаграму у файл «%1»: %2."));
}
