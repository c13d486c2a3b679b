// Where the second window goes at its first showing: beside the main window on
// the side with more room, narrowed to its usable width if need be, or nowhere
// (the caller centres it).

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
    // The screen area the window must fit in, which can start away from (0, 0) on a second screen.
    QTest::addColumn<QRect>("area");
    // The main window's rectangle; the placed window must not overlap it.
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("frame");
    // The narrowest width the second window may be cut down to.
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<QRect>("at"); // empty: not beside (centred by the caller)

    const QRect wide(0, 0, 1920, 1040);
    const QSize diagrams(772, 600);
    const QSize history(1212, 400);
    // The anchor spans x 300..1091, which leaves 829 px on the right and 300 px on the left. The
    // right side wins, so x = 1091 and the top edge matches the anchor's.
    QTest::newRow("more room on the right, top aligned")
        << wide << QRect(300, 250, 791, 570) << diagrams << 492 << QRect(1091, 250, 772, 600);
    // The anchor spans 565..1356, leaving 565 px on the left and 564 px on the right. The left
    // side wins, and since 565 < 772 the window is cut to 565 px at x = 0.
    QTest::newRow("centred on 1920: narrowed into the left 565 pixels")
        << wide << QRect(565, 250, 791, 570) << diagrams << 492 << QRect(0, 250, 565, 600);
    QTest::newRow("centred on 1920: the history narrowed too")
        << wide << QRect(565, 250, 791, 570) << history << 492 << QRect(0, 250, 565, 400);
    // There are 129 px on the right and 1000 px on the left, so the window ends at the anchor: x =
    // 1000 - 772 = 228.
    QTest::newRow("more room on the left") << wide << QRect(1000, 100, 791, 570) << diagrams << 492 << QRect(228, 100, 772, 600);
    QTest::newRow("exactly fits on the right") << wide << QRect(0, 0, 1148, 570) << diagrams << 492 << QRect(1148, 0, 772, 600);
    QTest::newRow("one pixel short: narrowed by one") << wide << QRect(0, 0, 1149, 570) << diagrams << 492 << QRect(1149, 0, 771, 600);
    // 1920 - 1428 = 492, exactly the minimum width, so the window is still placed. The next row
    // leaves 491 px and gets no place.
    QTest::newRow("exactly the usable width") << wide << QRect(0, 0, 1428, 570) << diagrams << 492 << QRect(1428, 0, 492, 600);
    QTest::newRow("one pixel under the usable width") << wide << QRect(0, 0, 1429, 570) << diagrams << 492 << QRect();
    // There are 116 px on the left and 117 px on the right, both under 492.
    QTest::newRow("1024 wide: no room either side") << QRect(0, 0, 1024, 768) << QRect(116, 99, 791, 570) << diagrams << 492 << QRect();
    QTest::newRow("a window narrower than its usable width, beside as it is")
        << wide << QRect(0, 0, 1600, 570) << QSize(300, 200) << 492 << QRect(1600, 0, 300, 200);
    // 800 + 600 = 1400 would pass the area's bottom at 1040, so y becomes 1040 - 600 = 440.
    QTest::newRow("low main window: moved up to stay on the screen")
        << wide << QRect(100, 800, 791, 570) << diagrams << 492 << QRect(891, 440, 772, 600);
    // A 600 px frame cannot fit a 500 px high area, whatever the width.
    QTest::newRow("taller than the area") << QRect(0, 0, 1920, 500) << QRect(0, 0, 791, 400) << diagrams << 492 << QRect();
    // x = 1920 + 791 = 2711: the area's offset carries through.
    QTest::newRow("second screen to the right, offset area")
        << QRect(1920, 30, 1920, 1050) << QRect(1920, 30, 791, 570) << diagrams << 492 << QRect(2711, 30, 772, 600);
}
// clang-format on

void TestBesidePosition::besideOrNot()
{
    QFETCH(QRect, area);
    QFETCH(QRect, anchor);
    QFETCH(QSize, frame);
    QFETCH(int, minimumWidth);
    QFETCH(QRect, at);
    // Beyond the exact rectangle, any placement must lie inside the area and must not overlap the
    // anchor.
    const std::optional<QRect> beside = besidePlacement(area, anchor, frame, minimumWidth);
    QCOMPARE(beside.value_or(QRect()), at);
    if (beside) {
        QVERIFY(area.contains(*beside));
        QVERIFY(!beside->intersects(anchor));
    }
}

VELTRA_TEST_MAIN(TestBesidePosition)
#include "tst_beside_position.moc"
