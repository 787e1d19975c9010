#pragma once
// The first direct child of an object that is of a given class. For helper
// objects without a meta-object of their own, which Qt's findChild cannot
// tell from any other child.
#include <QObject>

template <class T> T* DirectChild(const QObject* parent)
{
    if (!parent)
        return nullptr;
    for (QObject* child : parent->children()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}
