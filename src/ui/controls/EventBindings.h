#pragma once
// The bindings of a window's control events to the window's handlers: which
// event of which control runs which handler, in the order they were bound.
// The window connects each event itself; this keeps the record, can raise an
// event as its control would (a window raises its controls' Open events this
// way), and lets a test watch every handler call as it happens.
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class EventBindings
{
public:
    struct Binding
    {
        QPointer<QObject> control;
        QString controlName;
        std::int32_t index = 0; // the control's index in its set, if any
        QString event;
        QString handler;
        // Runs the handler as the event would, with neutral arguments
        // (positions 0, no drag item text, no menu item).
        std::function<void()> raise;
    };

    void Add(Binding binding);

    const std::vector<Binding>& All() const { return bindings_; }
    std::size_t Count() const { return bindings_.size(); }
    // The number of different handlers the bindings run.
    std::size_t DistinctHandlers() const;
    // The binding of one event of one control, or null.
    const Binding* Find(const QObject* control, const QString& event) const;

    // Raises the event of every binding of that name, in binding order.
    void RaiseAll(const QString& event) const;

    // Every handler call made through a binding reports here first, so that a
    // test can watch them; no observer is set outside tests.
    using Observer = std::function<void(const QObject* control, const QString& handler)>;
    static void SetObserver(Observer observer);
    static void Dispatching(const QObject* control, const QString& handler);

private:
    std::vector<Binding> bindings_;
};
