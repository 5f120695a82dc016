#pragma once

#include <QSlider>

// A horizontal slider whose value is a double: the int value divided by factor (10000), so it
// resolves 0.0001. Every double-to-int conversion truncates toward zero, so a value read back may
// lie up to 0.0001 below the value set. Every change of the int value is re-emitted as
// valueChanged(double); the double setters hide QSlider's int ones of the same name.
class QDoubleSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QDoubleSlider(QWidget* parent = nullptr);

    double value() const;
    double minimum() const;
    double maximum() const;
    void setMinimum(double min);
    void setMaximum(double max);
    void setRange(double min, double max);

    static constexpr double factor = 10000.0;

signals:
    void valueChanged(double Value);
    void rangeChanged(double Min, double Max);

public slots:
    // Reports an int value as a double; it does not move the slider.
    void setValue(int value);
    // Moves the slider; with BlockSignals nothing at all is emitted. Either way the slider's
    // signals are open afterwards, also when someone had blocked them before.
    void setValue(double Value, bool BlockSignals = false);

private:
    static int toInt(double value) { return int(value * factor); }
};
