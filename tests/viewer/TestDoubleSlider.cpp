/*
 * Checks QDoubleSlider, whose double values sit on the underlying QSlider as whole positions at
 * 10000 per unit, cut toward zero. It covers value, minimum and maximum conversions, the
 * valueChanged signals a setValue sends with and without blocking, int moves reported as doubles,
 * and rangeChanged from each range setter.
 */
#include "support/TestMain.h"

#include "viewer/QDoubleSlider.h"

#include <QSignalSpy>
#include <QTest>

class TestDoubleSlider : public QObject
{
    Q_OBJECT

private slots:
    void setup();
    void valuesTruncateTowardZero_data();
    void valuesTruncateTowardZero();
    void setValueSignals_data();
    void setValueSignals();
    void intMovesAreReportedAsDoubles();
    void rangeSettersReportTheRange();
};

void TestDoubleSlider::setup()
{
    QDoubleSlider slider;
    QCOMPARE(slider.orientation(), Qt::Horizontal);
    QCOMPARE(slider.focusPolicy(), Qt::NoFocus);
    QCOMPARE(slider.singleStep(), 1);
}

void TestDoubleSlider::valuesTruncateTowardZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("exact") << 0.25 << 2500;
    // The row expects 1990: the conversion must not lose a step to the binary form of 0.199.
    QTest::newRow("fit scale") << 0.199 << 1990;
    QTest::newRow("fifth digit dropped") << 0.12345 << 1234;
    QTest::newRow("just below one") << 0.99999 << 9999;
    QTest::newRow("one") << 1.0 << 10000;
    // Cut toward zero, -0.12345 gives -1234, not the -1235 that flooring would.
    QTest::newRow("negative rounds up") << -0.12345 << -1234;
}

void TestDoubleSlider::valuesTruncateTowardZero()
{
    QFETCH(double, value);
    QFETCH(int, position);
    QDoubleSlider slider;
    slider.setRange(-1.0, 1.0);

    slider.setValue(value, true);
    QCOMPARE(slider.QSlider::value(), position);
    QCOMPARE(slider.value(), position / 10000.0);
    QVERIFY(qAbs(value - slider.value()) < 1e-4);

    // Both bounds set to the same value leave a one-point range; each must truncate exactly as the
    // value does.
    slider.setMinimum(value);
    QCOMPARE(slider.QSlider::minimum(), position);
    slider.setMaximum(value);
    QCOMPARE(slider.QSlider::maximum(), position);
}

void TestDoubleSlider::setValueSignals_data()
{
    QTest::addColumn<bool>("blockedBefore"); // someone else had blocked the slider's signals
    QTest::addColumn<bool>("blockSignals");
    QTest::addColumn<QVariantList>("doubles"); // the values valueChanged(double) reports
    QTest::addColumn<int>("ints");

    // Open, the int move is reported truncated, then the exact value comes last.
    QTest::newRow("open") << false << false << QVariantList{0.1234, 0.12345} << 1;
    // With blocking asked for, neither signal is sent.
    QTest::newRow("blocked") << false << true << QVariantList{} << 0;
    // Signals blocked by someone else swallow the move too, and are open afterwards.
    QTest::newRow("blocked before, open") << true << false << QVariantList{} << 0;
    QTest::newRow("blocked before, blocked") << true << true << QVariantList{} << 0;
}

void TestDoubleSlider::setValueSignals()
{
    QFETCH(bool, blockedBefore);
    QFETCH(bool, blockSignals);
    QFETCH(QVariantList, doubles);
    QFETCH(int, ints);
    QDoubleSlider slider;
    slider.setRange(0.0, 1.0);
    QSignalSpy doubleSpy(&slider, &QDoubleSlider::valueChanged);
    QSignalSpy intSpy(&slider, &QAbstractSlider::valueChanged);

    slider.blockSignals(blockedBefore);
    slider.setValue(0.12345, blockSignals);
    // 0.12345 reads back as 0.1234 in every row: the fifth digit is cut.
    QCOMPARE(slider.value(), 0.1234);
    QVERIFY(!slider.signalsBlocked());
    QVariantList reported;
    // Each spy entry is one emission's argument list; its first item is the reported double.
    for (const QVariantList& arguments : qAsConst(doubleSpy))
        reported << arguments.at(0);
    QCOMPARE(reported, doubles);
    QCOMPARE(intSpy.count(), ints);
}

void TestDoubleSlider::intMovesAreReportedAsDoubles()
{
    QDoubleSlider slider;
    slider.setRange(0.0, 1.0);
    QSignalSpy doubles(&slider, &QDoubleSlider::valueChanged);
    // A raw position of 2388 is reported once as 2388 / 10000 = 0.2388.
    slider.setSliderPosition(2388);
    QCOMPARE(doubles.count(), 1);
    QCOMPARE(doubles.at(0).at(0).toDouble(), 0.2388);
}

void TestDoubleSlider::rangeSettersReportTheRange()
{
    QDoubleSlider slider;
    QSignalSpy ranges(&slider, &QDoubleSlider::rangeChanged);

    // Three setters give three rangeChanged emissions, each carrying the truncated bounds: 0.12345
    // becomes 0.1234 and 0.98765 becomes 0.9876.
    slider.setRange(0.2, 0.9);
    slider.setMinimum(0.12345);
    slider.setMaximum(0.98765);
    QCOMPARE(ranges.count(), 3);
    QCOMPARE(ranges.at(0), (QVariantList{0.2, 0.9}));
    QCOMPARE(ranges.at(1), (QVariantList{0.1234, 0.9}));
    QCOMPARE(ranges.at(2), (QVariantList{0.1234, 0.9876}));
    QCOMPARE(slider.minimum(), 0.1234);
    QCOMPARE(slider.maximum(), 0.9876);

    // A minimum above the value pushes the value up, and the move is reported.
    slider.setValue(0.3, true);
    // The spy starts after setValue, so only the move caused by setMinimum is counted.
    QSignalSpy values(&slider, &QDoubleSlider::valueChanged);
    slider.setMinimum(0.5);
    QCOMPARE(slider.value(), 0.5);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toDouble(), 0.5);
}

// Expands to the program's main, running these tests inside a fresh sandbox after the application
// exists.
LUMENCACHE_TEST_MAIN(TestDoubleSlider)
#include "TestDoubleSlider.moc"
