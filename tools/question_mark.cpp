/*
 * Builds a raised question mark from one-bit masks and paints it in two colour schemes. Layers
 * derives every layer from the stroked face: an extruded body and its side, a one-pixel outline, a
 * drop shadow and two highlight bands along the upper-left edges. Both painters test the layers in
 * a fixed order, so each pixel takes the colour of the first layer that contains it.
 */
#include "tools/question_mark.h"

#include "tools/palette.h"
#include "tools/pixel_mask.h"

#include <QPainterPathStroker>

namespace {

constexpr int kSize = 32;

PixelMask QuestionFace()
{
    QPainterPath hook;
    const QRectF bowl(8.5, 3.5, 13, 12);
    // The hook runs clockwise from 165 degrees round the bowl for 245 degrees, then straight down
    // to the stem's end. It is stroked 5 wide with flat ends, and the dot is a separate 5 by 5
    // square.
    hook.arcMoveTo(bowl, 165);
    hook.arcTo(bowl, 165, -245);
    hook.lineTo(15.5, 18.5);
    hook.lineTo(15.5, 20.5);
    QPainterPathStroker stroker;
    stroker.setWidth(5);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath face = stroker.createStroke(hook);
    QPainterPath dot;
    dot.addRect(13, 23, 5, 5);
    return PixelMask::FromPath(kSize, kSize, face.united(dot));
}

struct QuestionLayers {
    PixelMask face;
    PixelMask side;
    PixelMask outline;
    PixelMask shadow;
    PixelMask light; // the face's edge towards the upper left
    PixelMask glow; // one pixel further in
};

QuestionLayers Layers()
{
    QuestionLayers l{QuestionFace(),          PixelMask(kSize, kSize), PixelMask(kSize, kSize),
                     PixelMask(kSize, kSize), PixelMask(kSize, kSize), PixelMask(kSize, kSize)};
    // Copies of the face shifted by (1, 1) and (2, 1) extrude it down and to the right. The part
    // of that body not covered by the face is the visible side.
    const PixelMask body = l.face.Or(l.face.Shifted(1, 1)).Or(l.face.Shifted(2, 1));
    l.side = body.Minus(l.face);
    l.outline = body.Grown().Minus(body);
    // The shadow is the grown body shifted by (2, 2), minus the grown body itself. This keeps it
    // clear of the outline and the shape.
    l.shadow = body.Shifted(2, 2).Grown().Minus(body.Grown());
    // The light band holds face pixels whose left, upper or upper-left neighbour is outside the
    // face.
    l.light = l.face.EdgeFacing(-1, 0).Or(l.face.EdgeFacing(0, -1)).Or(l.face.EdgeFacing(-1, -1));
    const PixelMask inner = l.face.Minus(l.light);
    // The glow is the next band in, taken from the left and upper edges of what remains.
    l.glow = inner.EdgeFacing(-1, 0).Or(inner.EdgeFacing(0, -1));
    return l;
}

} // namespace

QImage MakeQuestionButton()
{
    const QuestionLayers l = Layers();
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(vga::kWhite);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            QRgb c = vga::kWhite;
            if (l.outline.At(x, y))
                c = vga::kBlack;
            else if (l.shadow.At(x, y))
                c = vga::kGrey;
            else if (l.side.At(x, y))
                c = vga::kSilver;
            else if (l.light.At(x, y))
                c = (x + y) % 2 == 0 ? vga::kWhite : vga::kYellow;
            else if (l.glow.At(x, y))
                c = (x + y) % 4 == 1 ? vga::kWhite : vga::kYellow;
            else if (l.face.At(x, y))
                c = vga::kYellow;
            image.setPixel(x, y, c);
        }
    }
    return image;
}

QImage MakeQuestionIcon()
{
    const QuestionLayers l = Layers();
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The icon has no shadow layer, so those pixels stay transparent.
            if (l.outline.At(x, y))
                image.setPixel(x, y, vga::kBlack);
            else if (l.side.At(x, y))
                image.setPixel(x, y, vga::kOlive);
            else if (l.light.At(x, y))
                image.setPixel(x, y, (x + y) % 2 == 0 ? vga::kWhite : vga::kSilver);
            else if (l.glow.At(x, y))
                image.setPixel(x, y, (x + y) % 2 == 0 ? vga::kYellow : vga::kWhite);
            else if (l.face.At(x, y))
                image.setPixel(x, y, vga::kYellow);
        }
    }
    return image;
}
