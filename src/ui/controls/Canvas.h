#pragma once
// A plain drawing surface: its owner draws it in Paint, with the areas to be
// repainted. It takes neither the keyboard focus nor the tab key.
#include <QRegion>
#include <QWidget>

#include <functional>

class QPainter;

class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    std::function<void(QPainter& g, const QRegion& areas)> Paint;

protected:
    void paintEvent(QPaintEvent* event) override;
};
