#include "core/dates/DaycountNotifier.h"

void DaycountNotifier::Notify(const std::string& message)
{
    if (shown_.insert(message).second)
        Show(message);
}

void DaycountNotifier::BeginCalculation()
{
    shown_.clear();
}
