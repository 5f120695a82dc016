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
    void blockedSetValueEmitsNothing();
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
    QTest::newRow("fit scale") << 0.199 << 1990;
    QTest::newRow("fifth digit dropped") << 0.12345 << 1234;
    QTest::newRow("just below one") << 0.99999 << 9999;
    QTest::newRow("one") << 1.0 << 10000;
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

    slider.setMinimum(value);
    QCOMPARE(slider.QSlider::minimum(), position);
    slider.setMaximum(value);
    QCOMPARE(slider.QSlider::maximum(), position);
}

void TestDoubleSlider::blockedSetValueEmitsNothing()
{
    QDoubleSlider slider;
    slider.setRange(0.0, 1.0);
    QSignalSpy doubles(&slider, &QDoubleSlider::valueChanged);
    QSignalSpy ints(&slider, &QAbstractSlider::valueChanged);

    slider.setValue(0.75, true);
    QCOMPARE(slider.value(), 0.75);
    QCOMPARE(doubles.count(), 0);
    QCOMPARE(ints.count(), 0);
    QVERIFY(!slider.signalsBlocked());

    // A blocking state set by someone else survives the call.
    slider.blockSignals(true);
    slider.setValue(0.5, true);
    QVERIFY(slider.signalsBlocked());
    slider.blockSignals(false);

    // Unblocked, the exact value is the last one reported.
    slider.setValue(0.12345);
    QVERIFY(!doubles.isEmpty());
    QCOMPARE(doubles.last().at(0).toDouble(), 0.12345);
}

void TestDoubleSlider::intMovesAreReportedAsDoubles()
{
    QDoubleSlider slider;
    slider.setRange(0.0, 1.0);
    QSignalSpy doubles(&slider, &QDoubleSlider::valueChanged);
    slider.setSliderPosition(2388);
    QCOMPARE(doubles.count(), 1);
    QCOMPARE(doubles.at(0).at(0).toDouble(), 0.2388);
}

void TestDoubleSlider::rangeSettersReportTheRange()
{
    QDoubleSlider slider;
    QSignalSpy ranges(&slider, &QDoubleSlider::rangeChanged);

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
    QSignalSpy values(&slider, &QDoubleSlider::valueChanged);
    slider.setMinimum(0.5);
    QCOMPARE(slider.value(), 0.5);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toDouble(), 0.5);
}

LUMENCACHE_TEST_MAIN(TestDoubleSlider)
#include "TestDoubleSlider.moc"
