#pragma once
// A progress bar for long loops: reset shows it with a maximum, increment
// moves it only at every tenth of that maximum and says whether it moved (the
// caller repaints only then), start shows it busy, done hides it, and
// incrementone sets a value unconditionally.
//
// The bar keeps the value and maximum it was given, also outside the range a
// progress bar can show, and clamps only what it displays.
#include <QProgressBar>

#include <cstdint>

class QWProgress : public QProgressBar
{
    Q_OBJECT
public:
    explicit QWProgress(QWidget* parent = nullptr);

    // The step of increment: a tenth of the maximum last given to reset.
    std::int32_t tenth() const { return tenth_; }
    // The value and maximum as given, before clamping for display.
    std::int32_t Value() const { return value_; }
    std::int32_t Maximum() const { return maximum_; }

    // Value 0, maximum max, shown, tenth = max / 10.
    void reset(std::int32_t max);
    // Sets the value to n when the bar is shown and n is a multiple of tenth
    // (n must be 0 while tenth is 0); true when it did.
    bool increment(std::int32_t n);
    // Hides the bar; value, maximum and tenth stay.
    void done();
    // Value 0, maximum 0 (the busy form), shown.
    void start();
    // Sets the value to n, shown or hidden.
    void incrementone(std::int32_t n);

private:
    void SetKeptValue(std::int32_t n);
    void SetKeptMaximum(std::int32_t max);

    std::int32_t tenth_ = 0;
    std::int32_t value_ = 0;
    std::int32_t maximum_ = 100;
};
