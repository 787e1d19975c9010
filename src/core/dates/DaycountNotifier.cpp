/*
 * Passes each message straight to the subclass's Show, unchanged and unstored.
 */
#include "core/dates/DaycountNotifier.h"

void DaycountNotifier::Notify(const std::string& message)
{
    Show(message);
}
