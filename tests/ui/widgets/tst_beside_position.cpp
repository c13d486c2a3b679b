// Where the second window goes at its first showing: beside the main window on
// the side with more room, or nowhere (the caller centres it).

#include <QTest>

#include "tests/support/test_main.h"
#include "ui/widgets/beside_position.h"

class TestBesidePosition : public QObject {
    Q_OBJECT
private slots:
    void besideOrNot_data();
    void besideOrNot();
};

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestBesidePosition::besideOrNot_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QPoint>("at");

    const QRect wide(0, 0, 1920, 1040);
    const QSize diagrams(772, 600);
    QTest::newRow("more room on the right, top aligned")
        << wide << QRect(300, 250, 791, 570) << diagrams << true << QPoint(1091, 250);
    QTest::newRow("centred on 1920: 564 pixels a side are too few")
        << wide << QRect(565, 250, 791, 570) << diagrams << false << QPoint();
    QTest::newRow("more room on the left") << wide << QRect(1000, 100, 791, 570) << diagrams << true << QPoint(228, 100);
    QTest::newRow("exactly fits on the right") << wide << QRect(0, 0, 1148, 570) << diagrams << true << QPoint(1148, 0);
    QTest::newRow("one pixel short") << wide << QRect(0, 0, 1149, 570) << diagrams << false << QPoint();
    QTest::newRow("1024 wide: no room either side") << QRect(0, 0, 1024, 768) << QRect(116, 99, 791, 570) << diagrams
                                                    << false << QPoint();
    QTest::newRow("low main window: moved up to stay on the screen")
        << wide << QRect(100, 800, 791, 570) << diagrams << true << QPoint(891, 440);
    QTest::newRow("taller than the area") << QRect(0, 0, 1920, 500) << QRect(0, 0, 791, 400) << diagrams << false
                                          << QPoint();
    QTest::newRow("second screen to the right, offset area")
        << QRect(1920, 30, 1920, 1050) << QRect(1920, 30, 791, 570) << diagrams << true << QPoint(2711, 30);
}
// clang-format on

void TestBesidePosition::besideOrNot()
{
    QFETCH(QRect, area);
    QFETCH(QRect, anchor);
    QFETCH(QSize, frame);
    QFETCH(bool, fits);
    QFETCH(QPoint, at);
    const std::optional<QPoint> beside = besidePosition(area, anchor, frame);
    QCOMPARE(beside.has_value(), fits);
    if (fits) {
        QCOMPARE(*beside, at);
        // Inside the area and clear of the anchor.
        QVERIFY(area.contains(QRect(*beside, frame)));
        QVERIFY(!QRect(*beside, frame).intersects(anchor));
    }
}

VELTRA_TEST_MAIN(TestBesidePosition)
#include "tst_beside_position.moc"
