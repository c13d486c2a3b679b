// Saving the shown view from the window's context menu: PNG or SVG by the name
// chosen, never replacing a file unasked, a clear message when it cannot be written.
// The file choice and the questions are answered by the test, never by a dialog.

#include <QAction>
#include <QFile>
#include <QImage>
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
    bool replace = false;
    QStringList suggested, askedToReplace, failures;
};

SaveChoices answering(Dialogue& d, const QString& folder)
{
    SaveChoices choices;
    choices.chooseFile = [&d, folder](QWidget*, const QString& suggested) {
        d.suggested << suggested;
        return d.answer.isEmpty() ? QString() : folder + u'/' + d.answer;
    };
    choices.allowReplace = [&d](QWidget*, const QString& path) {
        d.askedToReplace << path;
        return d.replace;
    };
    choices.reportFailure = [&d](QWidget*, const QString& message) { d.failures << message; };
    return choices;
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
    void savesAsAskedAndReplacesOnlyWhenAllowed_data();
    void savesAsAskedAndReplacesOnlyWhenAllowed();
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
void TestDiagramExport::savesAsAskedAndReplacesOnlyWhenAllowed_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("outcome");  // png, svg, old (file untouched), none (no file), or a failure's words

    // Without SVG in the build an SVG name is refused like any other that is not PNG.
    const QString svg = kSvgAvailable ? QStringLiteral("svg") : QStringLiteral("лише як PNG (.png)");
    QTest::newRow("new PNG") << "a.png" << false << false << "png";
    QTest::newRow("new SVG") << "a.svg" << false << false << svg;
    QTest::newRow("suffix in capitals") << "A.PNG" << false << false << "png";
    QTest::newRow("replacing refused") << "a.png" << true << false << "old";
    QTest::newRow("replacing allowed") << (kSvgAvailable ? "a.svg" : "a.png") << true << true
                                        << (kSvgAvailable ? "svg" : "png");
    QTest::newRow("given up") << "" << false << false << "none";
    QTest::newRow("folder missing") << "missing/a.png" << false << false << "Не вдалося зберегти діаграму у файл";
    QTest::newRow("neither PNG nor SVG") << "a.jpg" << false << false
                                          << (kSvgAvailable ? "лише як PNG (.png) або SVG (.svg)" : "лише як PNG (.png)");
}
// clang-format on

void TestDiagramExport::savesAsAskedAndReplacesOnlyWhenAllowed()
{
    QFETCH(QString, answer);
    QFETCH(bool, exists);
    QFETCH(bool, replace);
    QFETCH(QString, outcome);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(answer);
    if (exists) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOld);
    }
    Dialogue d{answer, replace, {}, {}, {}};
    DiagramsWindow window;
    window.resize(700, 500);
    window.setSaveChoices(answering(d, folder.path()));
    showSum(window);
    saveEntry(window)->trigger();

    QCOMPARE(d.suggested.size(), 1);
    QCOMPARE(d.askedToReplace, exists ? QStringList{path} : QStringList{});
    QFile file(path);
    if (outcome == "none") {
        QVERIFY(QDir(folder.path()).isEmpty());
    } else if (outcome == "old") {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kOld);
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
        return;
    }
    QVERIFY(d.failures.isEmpty());
}

void TestDiagramExport::offersTheViewsNameInTheLastFolder()
{
    QTemporaryDir folder;
    Dialogue d{"picture.png", false, {}, {}, {}};
    DiagramsWindow window;
    window.setSaveChoices(answering(d, folder.path()));
    showSum(window);
    window.showConversion1Result(calc::CalcConversion1("50", "100", "10", ','), kSeparator);
    window.saveShownView();
    named<QTabWidget>(window, "tabs")->setCurrentWidget(named<FrequencyView>(window, "frequencyView"));
    window.saveShownView();
    QCOMPARE(d.suggested.size(), 2);
    QCOMPARE(d.suggested[0], QDir::home().filePath(QStringLiteral("vektorna-diahrama.png")));
    QCOMPARE(d.suggested[1], QDir(folder.path()).filePath(QStringLiteral("chastotna-kharakterystyka.png")));
}

VELTRA_TEST_MAIN(TestDiagramExport)
#include "tst_diagram_export.moc"
