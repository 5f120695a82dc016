/*
 * The base QSlider holds the value times factor. Getters divide back, setters truncate, and the
 * base valueChanged(int) is routed into setValue(int) to be re-emitted as a double.
 */
#include "viewer/QDoubleSlider.h"

QDoubleSlider::QDoubleSlider(QWidget* parent) : QSlider(parent)
{
    // The cast picks the int overload of the two setValue slots.
    connect(this, &QAbstractSlider::valueChanged, this,
            static_cast<void (QDoubleSlider::*)(int)>(&QDoubleSlider::setValue));
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
}

double QDoubleSlider::value() const
{
    return QSlider::value() / factor;
}

double QDoubleSlider::minimum() const
{
    return QSlider::minimum() / factor;
}

double QDoubleSlider::maximum() const
{
    return QSlider::maximum() / factor;
}

void QDoubleSlider::setMinimum(double min)
{
    QSlider::setMinimum(toInt(min));
    emit rangeChanged(minimum(), maximum());
}

void QDoubleSlider::setMaximum(double max)
{
    QSlider::setMaximum(toInt(max));
    emit rangeChanged(minimum(), maximum());
}

void QDoubleSlider::setRange(double min, double max)
{
    QSlider::setRange(toInt(min), toInt(max));
    // Emits the doubles as passed, not read back after truncation as setMinimum and setMaximum do.
    emit rangeChanged(min, max);
}

void QDoubleSlider::setValue(int value)
{
    emit valueChanged(value / factor);
}

void QDoubleSlider::setValue(double Value, bool BlockSignals)
{
    if (BlockSignals)
        blockSignals(true);
    // For example, 0.12345 is stored as 1234 and read back as 0.1234.
    QSlider::setValue(toInt(Value));
    if (!BlockSignals)
        emit valueChanged(Value);
    // Open afterwards whatever the state before, so no move can leave the slider mute.
    blockSignals(false);
}
