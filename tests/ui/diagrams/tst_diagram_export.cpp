// Saving the shown view from the window's context menu: PNG or SVG by the name
// chosen, a clear message when it cannot be written, a line that says where it
// went. The file choice is answered by the test, never by a dialog (the dialog
// itself is tested in tests/ui/app/tst_save_file.cpp).

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "calculated.h"
#include "ink.h"
#include "tests/support/test_main.h"
#include "ui/diagrams/diagram_painting.h"
#include "ui/diagrams/diagram_svg.h"
#include "ui/diagrams/diagrams_window.h"

namespace {

const QByteArray kOld = "old contents";

// What the window asked and reported while saving.
struct Dialogue {
    QString answer; // the file chosen, relative to the folder; empty gives up
    QStringList suggested, types, failures;
};

SaveAsking answering(Dialogue& d, const QString& folder)
{
    return {[&d, folder](QWidget*, const SaveRequest& request, const QString& suggested) {
                d.suggested << suggested;
                for (const SaveType& type : request.types)
                    d.types << type.suffix;
                return d.answer.isEmpty() ? QString() : folder + u'/' + d.answer;
            },
            [&d](QWidget*, const QString&, const QString& message) { d.failures << message; }};
}

void showSum(DiagramsWindow& window)
{
    window.showComplexResult(calc::CalcComplex(calc::ComplexOp::Sum, "3", "4", "1", "2", ','), kSeparator);
}

QAction* saveEntry(const DiagramsWindow& window)
{
    for (QAction* action : window.actions())
        if (action->text() == QStringLiteral("Зберегти як…"))
            return action;
    return nullptr;
}

} // namespace

class TestDiagramExport : public QObject {
    Q_OBJECT
private slots:
    // Texts as under Ukrainian regional settings.
    void contextMenuSavesOnlyWhatIsThere();
    void savesAsAsked_data();
    void savesAsAsked();
    void offersTheViewsNameInTheLastFolder();
};

void TestDiagramExport::contextMenuSavesOnlyWhatIsThere()
{
    DiagramsWindow window;
    QCOMPARE(window.contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* save = saveEntry(window);
    QVERIFY(save);
    QVERIFY(!save->isEnabled());
    showSum(window);
    QVERIFY(save->isEnabled());
    named<QTabWidget>(window, "tabs")->setCurrentWidget(named<FrequencyView>(window, "frequencyView"));
    QVERIFY(!save->isEnabled());
    window.showConversion1Result(calc::CalcConversion1("50", "100", "10", ','), kSeparator);
    QVERIFY(save->isEnabled());
    window.clearConversion1Result();
    QVERIFY(!save->isEnabled());
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestDiagramExport::savesAsAsked_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("outcome");  // png, svg, old (file untouched), none (no file), or a failure's words

    // Without SVG in the build an SVG name is refused like any other that is not PNG.
    const QString svg = kSvgAvailable ? QStringLiteral("svg") : QStringLiteral("лише як PNG (.png)");
    QTest::newRow("new PNG") << "a.png" << false << "png";
    QTest::newRow("new SVG") << "a.svg" << false << svg;
    QTest::newRow("suffix in capitals") << "A.PNG" << false << "png";
    QTest::newRow("replacing, which the dialog asked about") << (kSvgAvailable ? "a.svg" : "a.png") << true
                                                             << (kSvgAvailable ? "svg" : "png");
    QTest::newRow("given up") << "" << false << "none";
    QTest::newRow("folder missing") << "missing/a.png" << false << "Не вдалося зберегти діаграму у файл";
    QTest::newRow("neither PNG nor SVG") << "a.jpg" << false
                                          << (kSvgAvailable ? "лише як PNG (.png) або SVG (.svg)" : "лише як PNG (.png)");
}
// clang-format on

void TestDiagramExport::savesAsAsked()
{
    QFETCH(QString, answer);
    QFETCH(bool, exists);
    QFETCH(QString, outcome);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(answer);
    if (exists) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOld);
    }
    Dialogue d{answer, {}, {}, {}};
    DiagramsWindow window;
    window.resize(700, 500);
    window.setSaveAsking(answering(d, folder.path()));
    showSum(window);
    saveEntry(window)->trigger();

    QCOMPARE(d.suggested.size(), 1);
    QCOMPARE(d.types, kSvgAvailable ? QStringList({"png", "svg"}) : QStringList{"png"});
    auto* saved = named<QLabel>(window, "savedLabel");
    QFile file(path);
    if (outcome == "none") {
        QVERIFY(QDir(folder.path()).isEmpty());
        QVERIFY(saved->isHidden());
    } else if (outcome == "png") {
        QImage image(path, "PNG");
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(),
                 named<PhasorView>(window, "phasorView")->size()
                     * named<PhasorView>(window, "phasorView")->devicePixelRatio());
        QVERIFY(inkCount(image, image.rect(), paint::kRed) > 50);
    } else if (outcome == "svg") {
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains(QStringLiteral("<svg")));
        QVERIFY(svg.contains(QStringLiteral("Z1 = 3 + j4")));
        QVERIFY(svg.contains(QStringLiteral("<title>Векторна діаграма</title>")));
    } else {
        QCOMPARE(d.failures.size(), 1);
        QVERIFY2(d.failures.front().contains(outcome), qPrintable(d.failures.front()));
        QVERIFY(d.failures.front().contains(QDir::toNativeSeparators(path)));
        QVERIFY(!QFile::exists(path));
        QVERIFY(saved->isHidden());
        return;
    }
    QVERIFY(d.failures.isEmpty());
    if (outcome != "none")
        QCOMPARE(saved->text(), QStringLiteral("Збережено у файл «%1».").arg(QDir::toNativeSeparators(path)));
}

void TestDiagramExport::offersTheViewsNameInTheLastFolder()
{
    QTemporaryDir folder;
    Dialogue d{"picture.png", {}, {}, {}};
    DiagramsWindow window;
    window.setSaveAsking(answering(d, folder.path()));
    showSum(window);
    window.showConversion1Result(calc::CalcConversion1("50", "100", "10", ','), kSeparator);
    window.saveShownView();
    named<QTabWidget>(window, "tabs")->setCurrentWidget(named<FrequencyView>(window, "frequencyView"));
    window.saveShownView();
    QCOMPARE(d.suggested.size(), 2);
    QCOMPARE(QFileInfo(d.suggested[0]).fileName(), QStringLiteral("vektorna-diahrama.png"));
    QCOMPARE(d.suggested[1], QDir(folder.path()).filePath(QStringLiteral("chastotna-kharakterystyka.png")));
}

VELTRA_TEST_MAIN(TestDiagramExport)
#include "tst_diagram_export.moc"
