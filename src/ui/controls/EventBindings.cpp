/*
 * Keeps the records in one vector and answers by walking it from the front, so the order of Add
 * decides which record Find returns and which handler RaiseAll runs first. The observer is shared
 * by the whole process.
 */
#include "ui/controls/EventBindings.h"

#include <set>

namespace {

EventBindings::Observer& CurrentObserver()
{
    static EventBindings::Observer observer;
    return observer;
}

} // namespace

void EventBindings::Add(Binding binding)
{
    bindings_.push_back(std::move(binding));
}

std::size_t EventBindings::DistinctHandlers() const
{
    std::set<QString> handlers;
    for (const Binding& binding : bindings_)
        handlers.insert(binding.handler);
    return handlers.size();
}

const EventBindings::Binding* EventBindings::Find(const QObject* control,
                                                  const QString& event) const
{
    for (const Binding& binding : bindings_) {
        // A destroyed control's QPointer reads null, so its record stays in the vector but stops
        // matching.
        if (binding.control == control && binding.event == event)
            return &binding;
    }
    return nullptr;
}

void EventBindings::RaiseAll(const QString& event) const
{
    // A raised handler must not call Add here: growing the vector would invalidate this loop.
    for (const Binding& binding : bindings_) {
        if (binding.event == event && binding.raise)
            binding.raise();
    }
}

void EventBindings::SetObserver(Observer observer)
{
    CurrentObserver() = std::move(observer);
}

void EventBindings::Dispatching(const QObject* control, const QString& handler)
{
    if (const Observer& observer = CurrentObserver())
        observer(control, handler);
}
