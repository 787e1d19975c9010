#include "ui/controls/QWProgress.h"

#include <algorithm>

QWProgress::QWProgress(QWidget* parent) : QProgressBar(parent)
{
    value_ = value();
    maximum_ = maximum();
}

void QWProgress::reset(std::int32_t max)
{
    SetKeptValue(0);
    SetKeptMaximum(max);
    setVisible(true);
    tenth_ = max / 10;
}

bool QWProgress::increment(std::int32_t n)
{
    if (isHidden())
        return false;
    // Widened so that the lowest value divided by -1 cannot overflow.
    const std::int64_t remainder = tenth_ == 0 ? n : static_cast<std::int64_t>(n) % tenth_;
    if (remainder != 0)
        return false;
    SetKeptValue(n);
    return true;
}

void QWProgress::done()
{
    setVisible(false);
}

void QWProgress::start()
{
    SetKeptValue(0);
    SetKeptMaximum(0);
    setVisible(true);
}

void QWProgress::incrementone(std::int32_t n)
{
    SetKeptValue(n);
}

void QWProgress::SetKeptValue(std::int32_t n)
{
    value_ = n;
    // The platform bar ignores a value outside its range; show the nearest end.
    setValue(std::clamp(n, minimum(), std::max(minimum(), maximum())));
}

void QWProgress::SetKeptMaximum(std::int32_t max)
{
    maximum_ = max;
    setRange(0, std::max(max, 0));
    SetKeptValue(value_);
}
