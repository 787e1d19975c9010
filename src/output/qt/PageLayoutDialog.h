#pragma once
// A small page-setup dialog over a page layout: paper size, orientation and
// the four margins. Qt's own page-setup dialog serves only the platform's
// printers; with no printer installed the printer is a PDF printer, and this
// dialog gives the user the same choices for it.
#include <QDialog>
#include <QPageLayout>

class QComboBox;
class QDoubleSpinBox;

class PageLayoutDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows `layout` for the user to change.
    explicit PageLayoutDialog(const QPageLayout& layout, QWidget* parent = nullptr);

    // The layout as the dialog shows it now.
    QPageLayout Layout() const;

    QComboBox* Paper() const { return paper_; }
    QComboBox* Orientation() const { return orientation_; }
    // Left, top, right and bottom, in millimetres.
    QDoubleSpinBox* Margin(int side) const { return margins_[side]; }

private:
    // Keeps the margins within what the paper in its orientation allows.
    void LimitMargins();

    QPageLayout initial_;
    QComboBox* paper_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QDoubleSpinBox* margins_[4] = {};
    double shownAtStart_[4] = {};
};
