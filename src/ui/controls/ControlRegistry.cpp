/*
 * Keeps the controls in a vector in order of registration, with two hashes holding positions in
 * it, one by name and index, one by the control's address. The positions stay valid because
 * entries are only appended.
 */
#include "ui/controls/ControlRegistry.h"

#include <stdexcept>

QString ControlRegistry::Key(const QString& name, std::int32_t index)
{
    // Name "A" with index 2 becomes "A(2)", which stays apart from a control simply named "A2".
    return index == kNoIndex ? name
                             : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

void ControlRegistry::Add(QObject* control, const QString& name, std::int32_t index,
                          std::int32_t page)
{
    const QString key = Key(name, index);
    // Checked before anything is stored, so a refused control leaves the registry unchanged.
    if (byKey_.contains(key))
        throw std::logic_error("control registered twice: " + key.toStdString());
    byKey_.insert(key, entries_.size());
    byControl_.insert(control, entries_.size());
    entries_.push_back({control, name, index, page});
    control->setObjectName(ObjectName(name, index));
}

QString ControlRegistry::ObjectName(const QString& name, std::int32_t index)
{
    return index == kNoIndex ? name : name + QString::number(index);
}

QObject* ControlRegistry::Find(const QString& name, std::int32_t index) const
{
    const auto found = byKey_.constFind(Key(name, index));
    // The QPointer turns null once its control is destroyed, although the key stays taken.
    return found == byKey_.constEnd() ? nullptr : entries_[*found].control.data();
}

const ControlRegistry::Entry* ControlRegistry::EntryOf(const QObject* control) const
{
    const auto found = byControl_.constFind(control);
    // This points into the vector, so a later Add may invalidate it.
    return found == byControl_.constEnd() ? nullptr : &entries_[*found];
}

std::int32_t ControlRegistry::IndexOf(const QObject* control) const
{
    const Entry* entry = EntryOf(control);
    return entry ? entry->index : kNoIndex;
}
