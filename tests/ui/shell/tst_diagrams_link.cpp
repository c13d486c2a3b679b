// The diagrams window beside the main window: F2 opens it, Escape closes it, it
// comes back where it was left, and each view is empty exactly when the main
// window's matching result fields are, showing their texts when it is not.

#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "tests/support/form_driver.h"
#include "tests/support/test_main.h"
#include "ui/diagrams/diagrams_window.h"
#include "ui/diagrams/shown_number.h"
#include "ui/main/main_window.h"
#include "ui/shell/diagrams_link.h"

namespace {

QString Field(const MainWindow& window, int number)
{
    return window.findChild<QLabel*>(QStringLiteral("StaticText%1").arg(number))->text();
}

bool AllShown(const MainWindow& window, std::initializer_list<int> numbers)
{
    return std::all_of(numbers.begin(), numbers.end(), [&](int n) { return !Field(window, n).isEmpty(); });
}

bool Waiting(const std::string& description)
{
    return description == EmptyPhasorDiagram(EmptyCause::NoResultYet).description
        || description == EmptyPhasorDiagram(EmptyCause::ResultCleared).description
        || description == EmptyFrequencyCharacteristic(EmptyCause::NoResultYet).description
        || description == EmptyFrequencyCharacteristic(EmptyCause::ResultCleared).description;
}

} // namespace

class TestDiagramsLink : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f2OpensEscapeClosesPlaceKept();
    void viewsFollowTheResultFields_data();
    void viewsFollowTheResultFields();

private:
    MainWindow* main_ = nullptr;
    DiagramsWindow* diagrams_ = nullptr;
};

void TestDiagramsLink::init()
{
    main_ = new MainWindow;
    diagrams_ = new DiagramsWindow;
    LinkDiagrams(*main_, *diagrams_);
    main_->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void TestDiagramsLink::cleanup()
{
    delete diagrams_;
    delete main_;
}

void TestDiagramsLink::f2OpensEscapeClosesPlaceKept()
{
    QVERIFY(!diagrams_->isVisible());
    QTest::keyClick(Named<QLineEdit>(*main_, "Edit1"), Qt::Key_F2);
    QVERIFY(QTest::qWaitForWindowActive(diagrams_));
    QCOMPARE(diagrams_->windowTitle(), QStringLiteral("Діаграми"));
    const QRect screen = diagrams_->screen()->geometry();
    QVERIFY(qAbs(diagrams_->frameGeometry().center().x() - screen.center().x()) <= 1);

    diagrams_->move(31, 47);
    const QPoint movedTo = diagrams_->pos();
    QTest::keyClick(Named<QTabWidget>(*diagrams_, "tabs"), Qt::Key_Escape);
    QVERIFY(!diagrams_->isVisible());
    QVERIFY(main_->isVisible());

    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    QTest::keyClick(main_, Qt::Key_F2);
    QVERIFY(QTest::qWaitForWindowActive(diagrams_));
    QCOMPARE(diagrams_->pos(), movedTo);

    // Again while it is open: the same window comes to the front.
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    QTest::keyClick(Named<QLineEdit>(*main_, "Edit7"), Qt::Key_F2);
    QVERIFY(QTest::qWaitForWindowActive(diagrams_));
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        open += window->isVisible() && window->inherits("DiagramsWindow") ? 1 : 0;
    QCOMPARE(open, 1);
}

void TestDiagramsLink::viewsFollowTheResultFields_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("phasors");
    QTest::addColumn<bool>("frequency");
    QTest::addColumn<QString>("title");

    const QString conversion = QStringLiteral("Edit1=50|Edit2=100|Edit3=10|SB5");
    const QString sum = QStringLiteral("Edit7=3|Edit10=4|Edit8=1|Edit9=2|SB3");
    QTest::newRow("nothing yet") << "" << false << false << "";
    QTest::newRow("conversion 1") << conversion << false << true << "";
    QTest::newRow("F edited") << conversion + "|Edit1+0" << false << false << "";
    QTest::newRow("L edited, ω and XC still shown") << conversion + "|Edit2+1" << false << false << "";
    QTest::newRow("C edited") << conversion + "|Edit3=" << false << false << "";
    QTest::newRow("conversion 1 reset") << conversion + "|SB7" << false << false << "";
    QTest::newRow("failed click after an edit") << conversion + "|Edit3=0|SB5" << false << false << "";
    QTest::newRow("computed again after an edit") << conversion + "|Edit2=200|SB5" << false << true << "";
    QTest::newRow("negative L: fields shown, characteristic explains") << "Edit1=50|Edit2=-100|Edit3=10|SB5" << false
                                                                       << true << "";
    QTest::newRow("conversion 2 and a sum leave it") << conversion + "|Edit4=7|SB6|" + sum << true << true
                                                     << "Z = Z1 + Z2";
    QTest::newRow("sum") << sum << true << false << "Z = Z1 + Z2";
    QTest::newRow("then the product") << sum + "|SB4" << true << false << "Z = Z1 * Z2";
    QTest::newRow("a1 edited") << sum + "|Edit7+1" << false << false << "";
    QTest::newRow("b1 edited") << sum + "|Edit10+1" << false << false << "";
    QTest::newRow("a2 edited") << sum + "|Edit8+1" << false << false << "";
    QTest::newRow("b2 edited") << sum + "|Edit9+1" << false << false << "";
    QTest::newRow("complex reset") << sum + "|SB10" << false << false << "";
    QTest::newRow("complex reset with every input already 0") << "Edit7=0|Edit10=0|Edit8=0|Edit9=0|SB4|SB10" << false
                                                              << false << "";
    QTest::newRow("quotient by zero fails after the edits") << sum + "|Edit8=0|Edit9=0|SB1" << false << false << "";
    QTest::newRow("conversion 1 reset leaves the phasors") << sum + "|" + conversion + "|SB7" << true << false
                                                           << "Z = Z1 + Z2";
}

void TestDiagramsLink::viewsFollowTheResultFields()
{
    QFETCH(QString, steps);
    QFETCH(bool, phasors);
    QFETCH(bool, frequency);
    QFETCH(QString, title);
    RunSteps(*main_, steps);

    const PhasorDiagram& p = Named<PhasorView>(*diagrams_, "phasorView")->Diagram();
    const FrequencyCharacteristic& f = Named<FrequencyView>(*diagrams_, "frequencyView")->Characteristic();
    QCOMPARE(!p.empty, phasors);
    QCOMPARE(!Waiting(f.description), frequency);
    // The screen's promise, kept by the views too.
    QCOMPARE(!p.empty, AllShown(*main_, {7, 8, 9, 10, 11, 12, 13, 14}));
    QCOMPARE(!Waiting(f.description), AllShown(*main_, {1, 2, 3}));

    if (phasors) {
        QCOMPARE(QString::fromStdString(p.title), title);
        QCOMPARE(QString::fromStdString(p.phasors[2].valueText),
                 QString::fromStdString(ComplexText(Field(*main_, 13).toStdString(), Field(*main_, 14).toStdString())));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(QString::fromStdString(p.phasors[i].modulusText), Field(*main_, 7 + 2 * i));
            QCOMPARE(QString::fromStdString(p.phasors[i].fieldAngleText), Field(*main_, 8 + 2 * i));
        }
    }
    if (frequency && !f.empty) {
        const QString words = QString::fromStdString(f.description);
        QVERIFY(words.contains("XL = " + Field(*main_, 2) + " Ом, XC = " + Field(*main_, 3) + " Ом"));
        QVERIFY(words.contains("L = " + Named<QLineEdit>(*main_, "Edit2")->text() + " мГн"));
    }
}

VELTRA_TEST_MAIN(TestDiagramsLink)
#include "tst_diagrams_link.moc"
