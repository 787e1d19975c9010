#pragma once
// Places a window's controls where its design puts them and moves or
// stretches them when the window is resized: each control keeps its distance
// to the window edges it is anchored to. A control anchored left and right
// stretches with the width, one anchored right only moves with the right edge,
// and likewise top and bottom for the height.
//
// Places are given in the coordinates of the window's content area, also for
// controls that sit in a container inside it (a tab panel's page); they are
// turned into the parent's coordinates when applied.
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>
#include <vector>

namespace Anchor {
inline constexpr unsigned kLeft = 1;
inline constexpr unsigned kTop = 2;
inline constexpr unsigned kRight = 4;
inline constexpr unsigned kBottom = 8;
} // namespace Anchor

class AnchorLayout
{
public:
    // `area` is the window's content area, laid out for `designSize`.
    AnchorLayout(QWidget* area, QSize designSize);

    // The place of a control designed at `design` for an area of
    // `designSize`, when the area has `size`. Never narrower or lower than 0.
    static QRect AnchoredRect(QRect design, unsigned anchors, QSize designSize, QSize size);

    QSize DesignSize() const { return designSize_; }

    // Adds a control (a descendant of the area) with its design place in area
    // coordinates and places it for the area's current size.
    void Add(QWidget* control, QRect design, unsigned anchors);

    // Places every control for the area's current size, in the order they
    // were added (a container before the controls inside it).
    void Apply();

    // The design place and anchors of a control, when it was added.
    std::optional<QRect> DesignPlace(const QWidget* control) const;
    std::optional<unsigned> Anchors(const QWidget* control) const;

    // Where a control is now, in area coordinates.
    QRect PlaceInArea(const QWidget* control) const;

private:
    struct Item
    {
        QPointer<QWidget> control;
        QRect design;
        unsigned anchors = 0;
    };
    const Item* Find(const QWidget* control) const;
    void Place(const Item& item, QSize size) const;

    QPointer<QWidget> area_;
    QSize designSize_;
    std::vector<Item> items_;
};
