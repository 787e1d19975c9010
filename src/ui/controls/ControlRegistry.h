#pragma once
// The controls of one window by name, in the order they were created. A
// control set is several controls under one name, told apart by an index;
// every other control has no index (kNoIndex). Each control also carries the
// page it lies on: 0 for the window itself, 1 and up for the pages of the
// window's tab panel.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

class ControlRegistry
{
public:
    static constexpr std::int32_t kNoIndex = std::numeric_limits<std::int32_t>::min();

    struct Entry
    {
        QPointer<QObject> control;
        QString name;
        std::int32_t index = kNoIndex;
        std::int32_t page = 0;
    };

    // Registers a control and gives it its ObjectName, so that tests, style
    // sheets and accessibility tools find it by the name the code uses; a
    // name (and index) that is taken already is a fault of the window's
    // design and throws std::logic_error.
    void Add(QObject* control, const QString& name, std::int32_t index = kNoIndex,
             std::int32_t page = 0);

    // A control's objectName: its name, followed by its index within a set
    // ("EditLeaseRate", "BevelButtonResult0").
    static QString ObjectName(const QString& name, std::int32_t index = kNoIndex);

    // The control of that name (and index), or null.
    QObject* Find(const QString& name, std::int32_t index = kNoIndex) const;
    template <class T> T* Find(const QString& name, std::int32_t index = kNoIndex) const
    {
        return qobject_cast<T*>(Find(name, index));
    }

    // The entry of a registered control, or null.
    const Entry* EntryOf(const QObject* control) const;
    // The index of a registered control; kNoIndex for one outside any set.
    std::int32_t IndexOf(const QObject* control) const;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }

private:
    static QString Key(const QString& name, std::int32_t index);

    std::vector<Entry> entries_;
    QHash<QString, std::size_t> byKey_;
    QHash<const QObject*, std::size_t> byControl_;
};
