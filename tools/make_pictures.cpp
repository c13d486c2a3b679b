// Draws every picture and icon of the program into resources/ and, optionally, a
// contact sheet to look them over.
//   make_pictures <resources dir> [contact-sheet.png]
#include "tools/bmp_file.h"
#include "tools/button_pictures.h"
#include "tools/colours.h"
#include "tools/contact_sheet.h"
#include "tools/gradient_glyphs.h"
#include "tools/ico_file.h"
#include "tools/palette.h"
#include "tools/product_name.h"
#include "tools/program_icon.h"
#include "tools/question_mark.h"
#include "tools/smiley_icon.h"
#include "tools/stipple_tile.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// 256-entry palette: the colours the picture uses first, the rest left black.
std::vector<QRgb> Palette256(std::initializer_list<QRgb> used)
{
    // The colours in used take indices 0 upward in the order given, and the rest of the 256
    // entries are black. If black is also in used, it appears at its earlier index as well.
    std::vector<QRgb> palette(used);
    // If more than 256 colours are given, resize cuts the list to 256.
    palette.resize(256, vga::kBlack);
    return palette;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object is created before any drawing or saving, so the Qt GUI classes used
    // below have one.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures <resources dir> [contact-sheet.png]\n");
        return 1;
    }
    const std::string dir = argv[1];
    const std::string pictures = dir + "/pictures/";
    const std::string icons = dir + "/icons/";
    std::vector<SheetEntry> sheet;

    // Each helper writes its file and then records the same image under its file name. The contact
    // sheet therefore shows the pictures in the order they are written.
    auto bmp24 = [&](const char* name, const QImage& image) {
        WriteBmp(pictures + name, image, 24);
        sheet.push_back({name, image});
    };
    // The colours in used set the order of the palette, with the first at index 0.
    auto bmp8 = [&](const char* name, const QImage& image, std::initializer_list<QRgb> used) {
        WriteBmp(pictures + name, image, 8, Palette256(used));
        sheet.push_back({name, image});
    };
    auto bmp4 = [&](const char* name, const QImage& image) {
        WriteBmp(pictures + name, image, 4, StandardPalette16());
        sheet.push_back({name, image});
    };
    auto ico = [&](const char* name, const QImage& image) {
        WriteIco16(icons + name, image);
        sheet.push_back({name, image});
    };

    bmp24("plus.bmp", MakePlusGlyph());
    bmp24("minus.bmp", MakeMinusGlyph());
    bmp24("cross.bmp", MakeCrossGlyph());
    bmp24("colon.bmp", MakeColonGlyph());
    bmp24("arrows.bmp", MakeArrowsGlyph());
    bmp4("reset.bmp", MakeResetCross());
    bmp4("question.bmp", MakeQuestionButton());
    bmp8("door.bmp", MakeDoor(), {colours::kLightGrey, vga::kGrey, vga::kBlack, vga::kTeal, vga::kAqua, vga::kWhite});
    bmp8("indicator.bmp", MakeIndicator(), {vga::kSilver, vga::kWhite, vga::kGrey});
    bmp4("tile.bmp", MakeStippleTile());
    bmp24("product_name.bmp", MakeProductName());

    // The unsmoothed 32-pixel drawing is used for the .ico. Its alpha is only 0 or 255, so the
    // icon's one-bit AND mask reproduces it exactly.
    ico("main.ico", MakeSmileyIcon());
    ico("help.ico", MakeQuestionIcon());
    ico("program.ico", MakeProgramIcon(32, false));
    // Each size is drawn smooth, with real alpha. The first PNG that cannot be saved ends the run
    // with status 1, and any files written before it stay on disk.
    for (int size : {32, 48, 64, 128, 256}) {
        const QImage png = MakeProgramIcon(size, true);
        const std::string name = "program-" + std::to_string(size) + ".png";
        if (!png.save(QString::fromStdString(icons + name))) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
        sheet.push_back({QString::fromStdString(name), png});
    }

    // The sheet is built only when a second argument is given. It then holds every picture, icon
    // and PNG recorded above.
    if (argc >= 3 && !MakeContactSheet(sheet).save(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
